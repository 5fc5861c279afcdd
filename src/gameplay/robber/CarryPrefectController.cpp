#include "gameplay/robber/CarryPrefectController.h"

#include "framework/animation/Animator_Trigger.h"
#include "framework/helpers/VE3Zuduze.h"

namespace game {

void CarryPrefectItem::Init() {
    m_trigger->m_onAnim1Finish = [popup = Ref(Owner())] { Destroy(popup); };
    m_trigger->PlayAnim1();
}

void CarryPrefectController::InitSelf() {
    VE3Zuduze::DestroyChildren(m_tf);
}

void CarryPrefectController::AddPrefectCount() {
    constexpr int kSeriesLength = 3;
    if (++m_prefectCount < kSeriesLength)
        return;
    m_prefectCount = 0;
    CreatePrefectUI();
}

void CarryPrefectController::CreatePrefectUI() {
    if (!m_prefabItem)
        return;
    // It takes the place of one that still shows: two a little apart would read as one word doubled.
    for (const Ref<Transform>& shown : m_tf ? m_tf->Children() : std::vector<Ref<Transform>>{})
        DestroyNow(Ref<Object>(shown->Owner()));
    const Ref<CarryPrefectItem> popup = Instantiate(m_prefabItem, m_tf);
    popup->GetTransform().SetLocalPosition({});
    popup->Init();
}

} // namespace game
