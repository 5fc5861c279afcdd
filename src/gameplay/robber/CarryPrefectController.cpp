/*
 * Praises every third perfect landing in a row with a popup by the car. AddPrefectCount counts,
 * and at three CreatePrefectUI puts a new popup in place of the old one, has it pick a spot clear
 * of the loot's balloons and then starts its animation, whose end destroys it.
 */
#include "gameplay/robber/CarryPrefectController.h"

#include "engine/ui/Projection.h"
#include "framework/animation/Animator_Trigger.h"
#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/car/CarController.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/level/GameController.h"
#include "ui/hud/UIBootyBubble.h"
#include "ui/hud/UIBootyController.h"

namespace game {

void CarryPrefectItem::Init() {
    // Set before the animation starts, so its end cannot be missed. The handler holds a reference
    // to the owner, not to this component.
    m_trigger->m_onAnim1Finish = [popup = Ref(Owner())] { Destroy(popup); };
    m_trigger->PlayAnim1();
}

void CarryPrefectItem::PlaceClearOf(std::span<const Rect> taken) {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const Ref<Camera> camera = Camera::Main();
    const Ref<GameController> hub = GameController::Instance();
    // If anything needed is absent, the word stays where the prefab has it.
    if (!m_word || m_spots.empty() || !canvas || !camera || !hub || !hub->m_carController ||
        !hub->m_carController->m_carObj)
        return;
    PlaceOverWorldPoint(*m_word, *canvas, *camera, hub->Car().GetTransform().Position());
    // The car's place in the word's own anchored units, so that the spots can simply be added to
    // it.
    const Vec2 car = m_word->AnchoredPosition();
    const Transform& word = m_word->GetTransform();
    for (const Vec2& spot : m_spots) {
        m_word->SetAnchoredPosition(car + spot);
        // The rectangle follows the word, so the word has to be moved before it is measured.
        const Rect drawn = LocalToScreen(word, RectTransform::RectOf(word), Canvas::CameraOf(Owner()));
        if (std::ranges::none_of(taken, [&](const Rect& other) { return !drawn.Intersection(other).IsEmpty(); }))
            return;
    }
    m_word->SetAnchoredPosition(car + m_spots.front());
}

void CarryPrefectController::InitSelf() {
    VE3Zuduze::DestroyChildren(m_tf);
}

std::vector<Rect> CarryPrefectController::BalloonsOnScreen() {
    std::vector<Rect> balloons;
    const Ref<GameController> hub = GameController::Instance();
    if (!hub || !hub->m_uiBootyController)
        return balloons;
    for (const Ref<UIBootyBubble>& bubble : hub->m_uiBootyController->Bubbles()) {
        const Ref<Canvas> canvas = bubble ? bubble->GetComponentInParent<Canvas>() : nullptr;
        // A hidden balloon takes up no room and blocks no spot.
        if (canvas && bubble->Owner().ActiveInHierarchy())
            balloons.push_back(
                LocalToScreen(canvas->GetTransform(), bubble->Drawn(), Canvas::CameraOf(bubble->Owner())));
    }
    return balloons;
}

void CarryPrefectController::AddPrefectCount() {
    constexpr int kSeriesLength = 3;
    // The first two calls only count; the third resets to 0 and shows the praise, so six landings
    // in a row give two popups.
    if (++m_prefectCount < kSeriesLength)
        return;
    m_prefectCount = 0;
    CreatePrefectUI();
}

// The conditional in the loop yields a vector of its own, so destroying the children does not
// disturb the iteration.
void CarryPrefectController::CreatePrefectUI() {
    if (!m_prefabItem)
        return;
    // It takes the place of one that still shows: two a little apart would read as one word doubled.
    for (const Ref<Transform>& shown : m_tf ? m_tf->Children() : std::vector<Ref<Transform>>{})
        DestroyNow(Ref<Object>(shown->Owner()));
    // Created under its parent first, because PlaceClearOf looks for the canvas among the parents.
    const Ref<CarryPrefectItem> popup = Instantiate(m_prefabItem, m_tf);
    popup->GetTransform().SetLocalPosition({});
    popup->PlaceClearOf(BalloonsOnScreen());
    popup->Init();
}

} // namespace game
