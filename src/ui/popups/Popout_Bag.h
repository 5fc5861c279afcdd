#pragma once

#include "framework/helpers/VE3Zuduze.h"
#include "ui/popups/PopoutBase.h"

namespace game {

/// A list that opens empty: the bag's items get no entries.
class Popout_Bag final : public PopoutBase {
private:
    void OnStartShowPopout(const IEvent&) override { VE3Zuduze::DestroyChildren(m_parent); }

    Ref<Transform> m_parent;

    AUTHORED_FIELDS(Popout_Bag, PopoutBase, m_parent)
};

} // namespace game
