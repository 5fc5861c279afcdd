#pragma once

#include "ui/popups/PopoutBase.h"

namespace game {

/// Beside the `PopoutBase` of the tips popup: shows the tip's text, and closes the popup after a while.
class TipsMessage final : public Component {
public:
    void FirstFrameStep() override { StartRoutine(Run(GetComponent<PopoutBase>())); }

private:
    Routine Run(Ref<PopoutBase> popup);

    Ref<TextEx> m_label;
    float m_seconds = 2;

    AUTHORED_FIELDS(TipsMessage, Component, m_label, m_seconds)
};

} // namespace game
