/*
 * Eases a heading of its own towards the parent's, since the parent's turns carry the model along.
 */
#include "gameplay/car/SmoothHeading.h"

namespace game {

void SmoothHeading::LateStep() {
    const Quat target = GetTransform().Parent()->Rotation();
    m_heading = Slerp(m_heading.value_or(target), target, 1 - std::exp(-Time::Delta() / m_lag));
    GetTransform().SetRotation(*m_heading);
}

} // namespace game
