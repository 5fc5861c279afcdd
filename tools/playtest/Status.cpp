#include "playtest/Playtest.h"

#include "engine/core/Log.h"

namespace playtest {

Value Playtest::Status() const {
    Value status = Value::Map();
    // TODO(framework): "state".

    // TODO(gameplay): "phase", "level", "gold", "diamonds", "collected", "loot_total", "crew", "crew_out"; always all
    // of them, "None" or 0 outside a level.

    status.Set("errors", Log::ErrorCount());
    return status;
}

} // namespace playtest
