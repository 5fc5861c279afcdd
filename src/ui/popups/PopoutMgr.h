#pragma once

#include "framework/events/EventRecords.h"
#include "framework/events/NodoBase_Manager.h"
#include "ui/popups/PopoutResources.h"

#include <queue>

namespace game {

class PopoutBase;

/// Opens popups on `ShowPopout`. One exclusive popup is on screen at a time, and requests for others wait for it.
class PopoutMgr final : public NodoBase_Manager {
public:
    bool ShowPopout(const IEvent& evt);
    bool HidePopout(const IEvent& evt);

    Ref<PopoutBase> GetShowingPopout(EPopoutType type) const;
    bool PopoutIsShowing(EPopoutType type) const;

    Ref<PopoutResources> m_popoutResources;

protected:
    EventMap GetUIEventMap() override;

private:
    void RequestExclusive(const PopoutResData& record, const ShowPopoutArgs& args);
    /// False when no popup came of it.
    bool Open(const PopoutResData& record, const IEvent& evt);
    void OpenNextWaiting();

    Ref<Transform> m_popupDepth0;
    Ref<Transform> m_popupDepth1;

    Ref<PopoutBase> m_level1Popout; ///< The exclusive one.
    std::vector<Ref<PopoutBase>> m_level2Popouts;
    std::shared_ptr<const IEvent> m_level1Data;
    std::queue<std::shared_ptr<const IEvent>> m_popoutQueue;

    AUTHORED_FIELDS(PopoutMgr, Component, m_popoutResources, m_popupDepth0, m_popupDepth1)
};

} // namespace game
