/*
 * Steps the enabled drivers in the order in which they were enabled.
 */
#include "engine/ui/LayoutDriver.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<Ref<LayoutDriver>>& Running() {
    static std::vector<Ref<LayoutDriver>> drivers;
    return drivers;
}

} // namespace

void LayoutDriver::RunAll() {
    // The size is read anew each round, so a driver enabled by another's step still runs in this
    // frame.
    for (size_t i = 0; i < Running().size(); ++i)
        Guarded([&] { Running()[i]->LayoutStep(); });
}

void LayoutDriver::EnableStep() {
    Running().push_back(this);
}

void LayoutDriver::DisableStep() {
    std::erase(Running(), Ref<LayoutDriver>(this));
}

} // namespace engine
