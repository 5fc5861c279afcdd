/*
 * Maps each ease to a function through a table indexed by the enum's value, and pins both ends so
 * that every ease starts at 0 and arrives at 1.
 */
#include "engine/animation/Ease.h"

#include <glm/gtx/easing.hpp>

namespace engine {

namespace {

float Hold(const float& /*t*/) {
    return 0;
}

using Shape = float (*)(const float&);

/// In the order of `EEase`.
constexpr Shape kShapes[] = {
    glm::linearInterpolation<float>, Hold,
    glm::sineEaseIn<float>,          glm::sineEaseOut<float>,
    glm::sineEaseInOut<float>,       glm::quadraticEaseIn<float>,
    glm::quadraticEaseOut<float>,    glm::quadraticEaseInOut<float>,
    glm::cubicEaseIn<float>,         glm::cubicEaseOut<float>,
    glm::cubicEaseInOut<float>,      glm::backEaseIn<float>,
    glm::backEaseOut<float>,         glm::backEaseInOut<float>,
    glm::elasticEaseIn<float>,       glm::elasticEaseOut<float>,
    glm::elasticEaseInOut<float>,    glm::bounceEaseIn<float>,
    glm::bounceEaseOut<float>,       glm::bounceEaseInOut<float>,
};
// Catches an ease added without its shape, though not two shapes in the wrong order.
static_assert(std::size(kShapes) == static_cast<size_t>(EEase::InOutBounce) + 1);

} // namespace

float Ease(EEase ease, float t) {
    // This is what lets `Step` arrive, as `Hold` returns 0 throughout.
    if (t >= 1)
        return 1;
    const auto index = static_cast<size_t>(ease);
    // A value outside the enum falls back to the linear shape.
    return t > 0 ? kShapes[index < std::size(kShapes) ? index : 0](t) : 0;
}

} // namespace engine
