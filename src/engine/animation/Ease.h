#pragma once

#include "engine/core/Enum.h"

#include <cstdint>

namespace engine {

enum class EEase : uint8_t {
    Linear,
    Step, ///< Stays at the start until the very end.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
BOOST_DESCRIBE_ENUM(EEase, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                    InOutCubic, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
                    InOutBounce)

/// The share of the way covered at `t`, which is held to [0, 1]. Back and elastic eases overshoot.
float Ease(EEase ease, float t);

} // namespace engine
