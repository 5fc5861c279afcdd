#pragma once

#include "engine/ui/controls/Button.h"
#include "framework/events/EventRecords.h"
#include "ui/popups/UIBase.h"

namespace game {

/// On a button: a click asks for a popup.
class PopoutButton : public UIBase {
public:
    virtual std::shared_ptr<ShowPopoutArgs> ClickEventArgs() const;
    virtual void OnClicked_Button();

protected:
    void OnCreated() override;

    Ref<Button> m_btn; ///< Leave it out: whoever sets it must also wire its click.
    EPopoutType m_popoutType = EPopoutType::None;

    AUTHORED_FIELDS(PopoutButton, UIBase, m_btn, m_popoutType)
};

} // namespace game
