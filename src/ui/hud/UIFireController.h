#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/Engine.h"
#include "framework/IInitSelf.h"

namespace game {

class FireController;

/// The label that tells how many of the crew are in the car.
class PeopleCountTx final : public Component, public IInitSelf {
public:
    void InitSelf() override { m_tx->SetText(""); }

    Ref<Label> m_tx;

    AUTHORED_FIELDS(PeopleCountTx, Component, m_tx)
};

/// The launcher's panel: the crew that is left, and the cooling after a shot.
class UIFireController final : public Component {
public:
    void Init(Ref<FireController> fireController);
    void Tick();
    /// Gives the label its pose for after a left turn.
    void TurnLeft();
    /// The panel looks the same in fever mode.
    void StartFever() {}
    void EndFever() {}

private:
    void ShowCrew();

    Ref<FireController> m_fireController;
    Ref<Slider> m_fireSlider;
    Ref<PeopleCountTx> m_peopleCount;
    Vec3 m_turnLeftPosition{0, 0.79f, 1.94f};
    float m_turnLeftYRotate = 90;
    Ref<CanvasGroup> m_panel; ///< Fades in when play begins and out when it is over.
    std::optional<std::pair<int, int>> m_shownCrew;

    AUTHORED_FIELDS(UIFireController, Component, m_fireSlider, m_turnLeftPosition, m_turnLeftYRotate, m_panel)
};

} // namespace game
