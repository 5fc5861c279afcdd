/*
 * Eases a model's world rotation toward its parent's, with an exponential that evens out varying
 * frame times.
 */
#include "gameplay/SmoothHeading.h"

namespace game {

void LaggingHeading::Follow(Transform& model, float lag) {
    const Quat target = model.Parent()->Rotation();
    m_heading = Slerp(m_heading.value_or(target), target, 1 - std::exp(-Time::Delta() / lag));
    model.SetRotation(*m_heading);
}

} // namespace game
