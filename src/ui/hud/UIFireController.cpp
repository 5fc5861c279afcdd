/*
 * Drives the launcher's panel from the `FireController` given to `Init`; until then `Tick` does
 * nothing. Each tick updates the cooling slider, the crew label and the panel's fade.
 */
#include "ui/hud/UIFireController.h"

#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/level/GameController.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.25f;

} // namespace

void UIFireController::Init(Ref<FireController> fireController) {
    m_fireController = fireController;
    m_peopleCount = FindObjectOfType<PeopleCountTx>();
    // `InitSelf` blanks the label, so the remembered crew is forgotten too; otherwise an unchanged
    // count would leave it blank.
    m_shownCrew.reset();
    if (m_peopleCount)
        m_peopleCount->InitSelf();
}

void UIFireController::Tick() {
    if (!m_fireController)
        return;
    const EGamePhaseState phase = Hub().m_phaseController.CurrentPhase();
    // During the guide the slider, the label and the fade all stay as they are.
    if (phase == EGamePhaseState::Guide)
        return;
    VE3Zuduze::SetValue(m_fireSlider, m_fireController->m_stateData.GetFireCoolingProgress());
    ShowCrew();
    if (m_panel) {
        const bool inPlay = phase == EGamePhaseState::Gaming || phase == EGamePhaseState::RecyclePeople;
        // A full fade takes `kFadeSeconds` if this runs once per fixed step.
        m_panel->SetAlpha(MoveTowards(m_panel->Alpha(), inPlay ? 1.f : 0.f, Time::kFixedDelta / kFadeSeconds));
    }
}

void UIFireController::ShowCrew() {
    const std::pair crew(m_fireController->m_currentPeopleCount, m_fireController->m_maxPeopleCount);
    // The text is rewritten only when a number changes; an empty `m_shownCrew` differs from any
    // pair.
    if (m_peopleCount && std::exchange(m_shownCrew, crew) != crew)
        m_peopleCount->m_tx->SetText(Format("{0}/{1}", crew.first, crew.second));
}

void UIFireController::TurnLeft() {
    if (!m_peopleCount)
        return;
    Transform& label = m_peopleCount->GetTransform();
    const Vec3 angles = label.LocalEulerAngles();
    label.SetLocalPosition(m_turnLeftPosition);
    label.SetLocalEulerAngles({angles.x, m_turnLeftYRotate, angles.z});
}

} // namespace game
