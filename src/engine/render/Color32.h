#pragma once

#include "engine/core/Math.h"

#include <glm/gtc/type_precision.hpp>

namespace engine {

/// A colour as vertices and pixels hold it: a byte a channel, not premultiplied.
using Color32 = glm::u8vec4;

inline Color32 ToColor32(Color color) {
    return glm::clamp(color.ToVec4(), 0.f, 1.f) * 255.f + .5f;
}

inline Color32 Modulate(Color32 color, Color32 tint) {
    return glm::uvec4(color) * glm::uvec4(tint) / 255u;
}

} // namespace engine
