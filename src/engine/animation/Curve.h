#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace engine {

/// Up to four numbers that change with time. Before its first key and after its last it holds their values.
class Curve {
public:
    struct Key {
        float time = 0;
        Vec4 value;
        /// Shapes the way to this key. Without one the curve is smooth, and never overshoots a key.
        std::optional<EEase> ease;
        Vec4 slope{};
    };

    /// At least one key, in rising order of time. A curve that `repeats` is smooth across its two ends too.
    Curve(std::vector<Key> keys, bool repeats);

    Vec4 At(float time) const;
    float EndTime() const { return m_keys.back().time; }

private:
    std::vector<Key> m_keys;
};

} // namespace engine
