#pragma once

#include "ui/login/LoginScreen.h"
#include "ui/widgets/VormiPopupFrame.h"

namespace game {

/// The banner that tells of the link to the game server.
class UINet final : public LoginScreen {
private:
    EventMap GetUIEventMap() override;
    void OnHided(const IEvent&) override { m_tips->Hide(); }
    bool NetDisconnected(const IEvent&) { return Announce("网络已断开"); }
    bool NetConnecting(const IEvent&) { return Announce("正在重新连接"); }
    bool NetConnected(const IEvent&) { return Announce("连接服务器成功"); }
    bool Announce(std::string text);

    Ref<VormiTitleTips> m_tips;

    AUTHORED_FIELDS(UINet, UIBase, m_tips)
};

} // namespace game
