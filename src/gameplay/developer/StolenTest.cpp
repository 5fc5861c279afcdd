/*
 * Puts up a button whose click logs the name of each collider the sweep returns.
 */
#include "gameplay/developer/StolenTest.h"

#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/ui/controls/Button.h"
#include "foundation/logging/Debugger.h"

namespace game {

void StolenTest::CreationStep() {
    const Ref<GameObject> overlay =
        Instantiate(Resources::Load<GameObject>("templates/developer/TestButton"), GetTransform());
    overlay->GetComponentInChildren<Button>()->OnClick().Add(this, &StolenTest::Sweep);
}

void StolenTest::Sweep() {
    // The centre and radius are read at each click, so a change to them shows at the next one.
    for (const Ref<Collider>& collider : Physics::SweepSphereUp(m_center->Position(), m_r))
        Log::Info(collider->Name());
}

} // namespace game
