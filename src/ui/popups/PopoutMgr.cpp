/*
 * Answers show and hide events by instantiating popup templates and tracking what is open. An
 * exclusive request takes the single slot, marked by m_level1Data, or waits in a first-in,
 * first-out queue; other popups open at once into their own list. When the exclusive popup closes
 * or fails to open, the queue is served until a request takes the slot or none is left.
 */
#include "ui/popups/PopoutMgr.h"

#include "ui/popups/PopoutBase.h"

namespace game {
namespace {

EPopoutType TypeOf(const IEvent& showEvent) {
    return showEvent.As<ShowPopoutArgs>().m_type;
}

bool IsExclusive(const PopoutResData& record) {
    return record.m_showSequence == EPopoutShowSequence::Level0;
}

} // namespace

EventMap PopoutMgr::GetUIEventMap() {
    return {{EEventType::ShowPopout, {this, &PopoutMgr::ShowPopout}},
            {EEventType::HidePopout, {this, &PopoutMgr::HidePopout}}};
}

bool PopoutMgr::ShowPopout(const IEvent& evt) {
    const auto* args = dynamic_cast<const ShowPopoutArgs*>(&evt);
    const PopoutResData* record = args ? m_popoutResources->GetPopoutResData(args->m_type) : nullptr;
    if (!record || !record->m_prefab)
        return true;
    if (IsExclusive(*record))
        RequestExclusive(*record, *args);
    else
        Open(*record, evt);
    return true;
}

void PopoutMgr::RequestExclusive(const PopoutResData& record, const ShowPopoutArgs& args) {
    if (!m_level1Data) {
        // The slot is taken before opening, so an exclusive request made while this popup is being
        // shown waits instead of opening beside it.
        m_level1Data = args.Keep();
        if (!Open(record, args))
            OpenNextWaiting();
    } else if (TypeOf(*m_level1Data) != record.m_popoutType) {
        // With type A in the slot, another A is dropped, while B is queued, twice if asked for
        // twice.
        m_popoutQueue.push(args.Keep());
    }
}

bool PopoutMgr::Open(const PopoutResData& record, const IEvent& evt) {
    // Checked on the template, so that nothing is instantiated that could not be shown.
    if (!record.m_prefab->FindComponent<PopoutBase>())
        return false;
    const Ref<GameObject> copy =
        Instantiate(record.m_prefab, record.m_depth == EPopoutDepth::Death1 ? m_popupDepth1 : m_popupDepth0);
    try {
        if (const auto rect = copy->GetComponent<RectTransform>())
            rect->SetOffsets(Vec2(0), Vec2(0));
        // It is on record before it is shown, because a popup without an animation may close again at once.
        Ref<PopoutBase>& entry = IsExclusive(record) ? m_level1Popout : m_level2Popouts.emplace_back();
        entry = copy->GetComponent<PopoutBase>();
        entry->Show(evt);
        return true;
    } catch (...) {
        Log::CurrentException();
        DestroyNow(copy);
        return false;
    }
}

bool PopoutMgr::HidePopout(const IEvent& evt) {
    const auto* args = dynamic_cast<const HidePopoutArgs*>(&evt);
    const PopoutResData* record =
        args && args->m_args ? m_popoutResources->GetPopoutResData(TypeOf(*args->m_args)) : nullptr;
    if (!record)
        return true;
    // Others are matched by their opening event, not by type, so of two popups of one type opened
    // by separate events only the closed one goes. Entries whose popup is gone are dropped too.
    if (!IsExclusive(*record))
        std::erase_if(m_level2Popouts, [&](Ref<PopoutBase> popup) { return !popup || popup->Args() == args->m_args; });
    else if (m_level1Data && TypeOf(*m_level1Data) == record->m_popoutType)
        OpenNextWaiting();
    return true;
}

void PopoutMgr::OpenNextWaiting() {
    m_level1Popout = nullptr;
    m_level1Data = nullptr;
    // A request that leaves the slot empty is passed over for the next one.
    while (!m_level1Data && !m_popoutQueue.empty()) {
        // Held and popped before it is shown, because showing may re-enter here and serve the
        // queue.
        const std::shared_ptr<const IEvent> next = m_popoutQueue.front();
        m_popoutQueue.pop();
        ShowPopout(*next);
    }
}

Ref<PopoutBase> PopoutMgr::GetShowingPopout(EPopoutType type) const {
    const PopoutResData* record = m_popoutResources->GetPopoutResData(type);
    if (!record)
        return {};
    for (const Ref<PopoutBase>& popup : IsExclusive(*record) ? std::vector{m_level1Popout} : m_level2Popouts) {
        if (popup && popup->PopoutType() == type)
            return popup;
    }
    return {};
}

bool PopoutMgr::PopoutIsShowing(EPopoutType type) const {
    return bool(GetShowingPopout(type));
}

} // namespace game
