#pragma once

#include <functional>

namespace game {

/// Calls a copy, so that the callback may replace or clear the field that holds it.
template <class... Params, class... Args>
void CallIfSet(std::function<void(Params...)> callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

} // namespace game
