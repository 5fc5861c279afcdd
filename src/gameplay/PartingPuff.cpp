/*
 * Destroys a figure, first leaving a copy of its effect that is itself destroyed after the
 * effect's duration.
 */
#include "gameplay/PartingPuff.h"

#include "engine/render/ParticleSystem.h"

namespace game {

void PartingPuff::Dismiss(GameObject& figure) {
    if (const Ref<PartingPuff> puff = figure.GetComponent<PartingPuff>())
        Destroy(Instantiate(puff->m_effect->Owner(), figure.GetTransform().Position(), {}), puff->m_effect->Duration());
    Destroy(figure);
}

} // namespace game
