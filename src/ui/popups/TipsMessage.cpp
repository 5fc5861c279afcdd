/*
 * Fills the label if the popup's arguments are a ShowTipsArgs, waits until the popup's state is no
 * longer Show, and hides it m_seconds later.
 */
#include "ui/popups/TipsMessage.h"

#include "framework/events/EventRecords.h"

namespace game {

Routine TipsMessage::Run(Ref<PopoutBase> popup) {
    if (const auto* tip = dynamic_cast<const ShowTipsArgs*>(popup->Args().get()))
        m_label->SetText(tip->m_tipsContent);
    co_await Until{[&] { return popup->PopoutState() != EPopoutState::Show; }};
    co_await Seconds{m_seconds};
    popup->Hide();
}

} // namespace game
