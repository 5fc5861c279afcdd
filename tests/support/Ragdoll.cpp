/*
 * Writes the ragdoll's parts as YAML, with the limbs as children jointed to the torso, and throws
 * copies of the built figure along a ballistic arc.
 */
#include "support/Ragdoll.h"

#include "engine/physics/Physics.h"

namespace support {

using namespace engine;

std::string RagdollYaml() {
    const auto body = [](const RagdollPart& part) {
        return fmt::format(
            "name: {}, position: [{}, {}, 0], Rigidbody: {{mass: {}, inertiaScale: {}, restDamping: {}}}, "
            "CapsuleCollider: {{center: [0, {}, 0], radius: {}, height: {}}}",
            part.name, part.joint.x, part.joint.y, part.mass, kRagdollInertiaScale, kRagdollRestDamping, part.center.y,
            part.radius, part.height);
    };
    std::string limbs;
    for (const RagdollPart& limb : std::span(kRagdollParts).subspan(1))
        limbs += "{" + body(limb) + ", Joint: {connectedBody: Torso}}, ";
    return "- {" + body(kRagdollParts[0]) + ", layer: Robbor, active: false, children: [" + limbs + "]}\n";
}

Vec3 LaunchVelocity(Vec3 from, Vec3 to) {
    constexpr float kFlight = 1.5f;
    // Solves d = v*t + g*t*t/2 for v. Only the torso, of mass 1, gets the velocity, and the joints
    // share its momentum among 1.25, hence the factor: 3 units along X need 2 per second, so the
    // torso gets 2.5.
    return ((to - from) / kFlight - Physics::Gravity() * (kFlight / 2)) * kRagdollMass;
}

Ref<GameObject> Launch(GameObject& figure, Vec3 from, Vec3 to, float yaw) {
    const Ref<GameObject> copy = Instantiate(Ref<GameObject>(figure));
    copy->SetActive(true);
    copy->GetTransform().SetPosition(from);
    copy->GetComponent<Rigidbody>()->SetVelocity(LaunchVelocity(from, to));
    copy->GetTransform().SetLocalEulerAngles({0, yaw, 0});
    return copy;
}

} // namespace support
