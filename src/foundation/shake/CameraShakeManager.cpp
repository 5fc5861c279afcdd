/*
 * Repeats a group of shakes by counting starts and polling for rest each frame; empty references
 * count as done.
 */
#include "foundation/shake/CameraShakeManager.h"

namespace game {

void CameraShakeManager::doShake(int count) {
    m_count = count;
    m_idx = 0;
    doShake();
}

void CameraShakeManager::doShake() {
    ++m_idx;
    for (const Ref<WHCameraShake>& shake : m_shakes) {
        if (shake)
            shake->doShake();
    }
}

bool CameraShakeManager::isAllDone() const {
    return std::ranges::all_of(m_shakes, [](Ref<WHCameraShake> shake) { return !shake || shake->isDone(); });
}

void CameraShakeManager::FrameStep() {
    // After doShake(3) the index is 1, so two more starts follow.
    if (m_idx < m_count && isAllDone())
        doShake();
}

} // namespace game
