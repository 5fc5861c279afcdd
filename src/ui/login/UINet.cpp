/*
 * Shows the banner on each network event, with the new text set before the tips appear; hiding the
 * banner hides the tips too.
 */
#include "ui/login/UINet.h"

namespace game {

EventMap UINet::GetUIEventMap() {
    return {{EEventType::Net_Disconnected, {this, &UINet::NetDisconnected}},
            {EEventType::Net_Connecting, {this, &UINet::NetConnecting}},
            {EEventType::Net_Connected, {this, &UINet::NetConnected}}};
}

bool UINet::Announce(std::string text) {
    ShowSelf();
    m_tips->SetTips(std::move(text));
    m_tips->Show();
    return true;
}

} // namespace game
