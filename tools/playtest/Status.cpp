#include "playtest/Playtest.h"

#include "engine/core/Log.h"
#include "framework/root/GameRoot.h"

namespace playtest {

Value Playtest::Status() const {
    Value status = Value::Map();
    status.Set("state", EnumName(game::GameRoot::CurState()));

    // TODO(gameplay): "phase", "level", "gold", "diamonds", "collected", "loot_total", "crew", "crew_out"; always all
    // of them, "None" or 0 outside a level.

    status.Set("errors", Log::ErrorCount());
    return status;
}

} // namespace playtest
