/*
 * Plays the tally after a run: loot is tossed up piece by piece while the percentage, gold and
 * diamonds climb from their start to their end values. `Show` takes the pieces and sets the pace,
 * and `FrameStep` then drops what is due, moves the numbers and, after a pause, calls `Finish`.
 * The numbers follow the clock and not the pieces, so they arrive even with no loot. From `Finish`
 * on, `m_isFinish` lets a click move the phase to End.
 */
#include "ui/level/UIGameFinish_.h"

#include "engine/animation/Tween.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/loot/BootyObj.h"
#include "ui/ScreenConstants.h"
#include "ui/hud/UIBootyCollection.h"
#include "ui/hud/UIBossController.h"
#include "ui/hud/UIFinishAddMoney.h"
#include "ui/hud/UIGameRunning.h"

namespace game {
namespace {

// Seconds between the end of the count and `Finish`, in which the final numbers stand.
constexpr float kClosingPause = 2;
constexpr float kLeastTossSpeed = 3;
constexpr float kFallSeconds = 5;
/// The money texts take turns, in canvas units from the middle, so that a large haul stays readable.
constexpr std::array kAmountLanes{-400.f, 360.f, -170.f, 130.f};

float TallySeconds() {
    return ScreenConstant(EScreenConstant::TallySeconds);
}

/// None in a level without loot parent.
Ref<UIBootyCollection> Meter() {
    return Hub().m_bootyController->m_uiCollection;
}

/// What follows the world: bubbles, hints and money texts. The tally's backdrop is drawn through its own camera, under
/// every screen that is not, so it hides them itself while it shows.
void ShowWhatFollowsTheWorld(bool show) {
    // Tolerates a missing hub, boss controller or canvas group, and then does nothing.
    const Ref<GameController> hub = GameController::Instance();
    if (const Ref<CanvasGroup> world =
            hub && hub->m_uiBossController ? hub->m_uiBossController->GetComponentInParent<CanvasGroup>() : nullptr)
        world->SetAlpha(show ? 1.f : 0.f);
}

template <class... Parts>
void RemoveAll(GameObject& object) {
    (std::ranges::for_each(object.GetComponentsInChildren<Parts>(true), &DestroyNow), ...);
}

/// Leaves nothing of a piece but its shape.
void StripForShow(GameObject& loot) {
    // The parts go at once, not at the end of the frame, because `Toss` adds a fresh `Rigidbody`
    // to the same object straight after.
    RemoveAll<NavMeshAgent, Collider, Rigidbody, BlobShadow>(loot);
    for (const Ref<ParticleSystem>& particles : loot.GetComponentsInChildren<ParticleSystem>())
        particles->Owner().SetActive(false);
    if (!loot.GetComponentInChildren<BootyObj>())
        return;
    for (const Ref<MeshRenderer>& renderer : loot.GetComponentsInChildren<MeshRenderer>())
        renderer->OwnMaterial()->SetFloat("_OpenOutline", 0);
}

} // namespace

void UIGameFinish_::CreationStep() {
    WhenClicked(m_clickMask, this, [this] {
        if (m_isFinish)
            Hub().Phase().SetGamePhase(EGamePhaseState::End);
    });
    VE3Zuduze::DestroyChildren(m_addMoneyTf);
}

void UIGameFinish_::InitSelf() {
    m_go->SetActive(false);
    m_tabToContinue->SetActive(false);
    m_clickMask->SetEnabled(false);
    m_unlockNewLevel->Hide();
    ShowWhatFollowsTheWorld(true);
}

void UIGameFinish_::Show(std::vector<FinishThrowData> obstacleId) {
    Vibrate(EScreenConstant::ShakeAtTally);
    m_go->SetActive(true);
    VE3Zuduze::DestroyChildren(m_objParent);
    m_runing = true;
    m_obstacleIds = std::move(obstacleId);
    m_seconds = m_totalSeconds = 0;
    // With a tally of 3 seconds, 10 pieces fall 0.3 apart. The floor of 1 avoids dividing by zero
    // when there are none.
    m_preSeconds = TallySeconds() / std::max<size_t>(m_obstacleIds.size(), 1);
    TakeOverFromHud();
    ShowProgress(0);
}

void UIGameFinish_::TakeOverFromHud() {
    ShowWhatFollowsTheWorld(false);
    SetOwnerActive(Hub().m_uiGameRunning->m_gold, false);
    SetOwnerActive(Hub().m_uiGameRunning->m_diamond, false);
    for (const Ref<UIResourcesItem>& counter : {m_gold, m_diamond}) {
        SetOwnerActive(counter, true);
        if (counter && counter->m_anim)
            counter->m_anim->PlayAnim1();
    }

    if (!Meter())
        return;
    const RuntimeLevelData& run = *Hub().m_runtimeLevelData;
    const Ref<Slider> meter = Meter()->m_collectionSlider;
    // Has to precede `ShowProgress(0)` in `Show`, which marks the meter finished again if the run
    // began at the full share.
    Meter()->ShowFinished(false);
    meter->SetValue(GoalBarFill(run.m_startCollectionPercent));
    // Linear, so that this meter keeps pace with `ShowProgress`, which interpolates evenly over
    // the same seconds.
    Tween::To(meter, run.m_startCollectionPercent, run.m_endCollectionPercent, TallySeconds(), [meter](float share) {
        meter->SetValue(GoalBarFill(share));
    }).SetEase(EEase::Linear);
}

void UIGameFinish_::FrameStep() {
    if (!m_runing)
        return;
    // `m_seconds` is paid down by each drop, while `m_totalSeconds` runs on and times the numbers
    // and the end.
    m_seconds += Time::Delta();
    m_totalSeconds += Time::Delta();
    DropDuePieces();
    // A tally of no length counts as done at once, which also avoids the division.
    ShowProgress(TallySeconds() > 0 ? Clamp01(m_totalSeconds / TallySeconds()) : 1);
    if (m_totalSeconds >= TallySeconds() + kClosingPause)
        Finish();
}

void UIGameFinish_::DropDuePieces() {
    // A loop, since a long frame can owe several pieces: 0.7 seconds at 0.3 apiece drops two and
    // carries 0.1 over. At an interval of zero the empty list ends it.
    while (m_seconds >= m_preSeconds && !m_obstacleIds.empty()) {
        m_seconds -= std::abs(m_preSeconds);
        const auto drawn = m_obstacleIds.begin() + Random::Range(0, static_cast<int>(m_obstacleIds.size()));
        // Copied out because the erase invalidates `drawn`.
        const FinishThrowData piece = *drawn;
        m_obstacleIds.erase(drawn);
        DropPiece(piece);
    }
}

void UIGameFinish_::DropPiece(const FinishThrowData& piece) {
    Vibrate(EScreenConstant::ShakeAtTally);
    // A piece without its table row or its bundle still gives the buzz, but no text and no toss.
    if (!piece.m_BOOTY || !piece.m_ASSETBUNDLE)
        return;
    const Ref<UIFinishAddMoney> amount = Instantiate(m_addMoneyPrefab, m_addMoneyTf);
    amount->SetData(piece.m_gold);
    // The piece is already off the list, so the count left picks the lane. Five pieces leave 4, 3,
    // 2, 1, 0 and take lanes 0, 3, 2, 1, 0.
    amount->GetTransform().SetLocalPosition({kAmountLanes[m_obstacleIds.size() % kAmountLanes.size()], 0, 0});
    if (piece.m_obj)
        Toss(*piece.m_obj);
}

void UIGameFinish_::Toss(GameObject& loot) const {
    StripForShow(loot);
    Transform& node = loot.GetTransform();
    // The local position, angles and scale are all set below, so nothing of the piece's place in
    // the level carries over.
    node.SetParent(m_objParent, false);
    node.SetLocalPosition({Random::Range(m_leftRightRange.x, m_leftRightRange.y), 0, 0});
    node.SetLocalEulerAngles(Vec3{Random::Range(0, 360), Random::Range(0, 360), Random::Range(0, 360)});
    node.SetLocalScale(Vec3(m_scale));
    const float speed = kLeastTossSpeed + Random::Range(m_throwVecRange.x, m_throwVecRange.y);
    loot.AddComponent<Rigidbody>()->SetVelocity(kUp * speed);
    Destroy(loot, kFallSeconds);
}

void UIGameFinish_::ShowProgress(float progress) {
    const RuntimeLevelData& run = *Hub().m_runtimeLevelData;
    const float share = std::lerp(run.m_startCollectionPercent, run.m_endCollectionPercent, progress);
    VE3Zuduze::SetValue(m_slider, GoalBarFill(share));
    // The text is held within 0 to 100 even when the share goes past the goal.
    VE3Zuduze::SetText(m_sliderPercent, "{0}%", std::clamp(WholePercent(share), 0, 100));
    if (share >= 1 && Meter())
        Meter()->ShowFinished(true);
    // Writes the label directly. The counter's own easing waits for its `InitSelf`, which this
    // class does not call.
    m_gold->ShowCount(std::lerp(run.m_startCollectionGold, run.m_endCollectionGold, progress));
    if (m_diamond)
        m_diamond->ShowCount(std::lerp(run.m_startCollectionDiamond, run.m_endCollectionDiamond, progress));
}

void UIGameFinish_::Finish() {
    // Cleared first, so that `FrameStep` stops and this runs once for each `Show`.
    m_runing = false;
    m_isFinish = true;
    Hub().Phase().SetGamePhase(EGamePhaseState::Balancing);
    m_tabToContinue->SetActive(true);
}

} // namespace game
