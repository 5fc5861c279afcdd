#pragma once

#include "ui/hud/UIFollow3DBase.h"

namespace game {

class BootyStruct;

/// Points at something until that is gone or, being a piece of loot, has been lifted.
class UIGuide_Finger final : public UIFollow3DBase {
public:
    void SetBooty(Ref<BootyStruct> booty);
    void SetBooty(Ref<Transform> tf);
    void FrameStep() override;

private:
    Ref<BootyStruct> m_bs;
    Ref<Transform> m_tf;
};

} // namespace game
