#pragma once

#include "engine/core/Format.h"
#include "engine/host/kits/KitRecord.h"

namespace game {

/// One named value of an analytics event. Not itself an event.
struct EventArgs {
    std::string m_evtKey;
    engine::KitValue m_evtValue;

    std::string ValueText() const { return engine::ToText(m_evtValue); }
    std::string ToString() const { return engine::Format("EventArg: Key = {0}   Value = {1}", m_evtKey, ValueText()); }
};

} // namespace game
