/*
 * Switches a robber's limbs between physics and animation. Init records the bones and their first
 * pose, NoteFall keeps the pose of the fall, and Close removes the physics parts. After that each
 * frame runs TakeOutFall, the animation, then BlendInFall, until the weight of the fall has
 * dropped to zero.
 */
#include "gameplay/robber/Ragdoll.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "framework/helpers/ObjColliderCallback.h"
#include "framework/helpers/VE3Zuduze.h"

namespace game {

namespace {

constexpr float kRiseSeconds = 0.3f;
constexpr float kHeadingLag = 0.08f;

template <class... Types>
void DestroyComponents(GameObject& limb) {
    (DestroyNow(limb.GetComponent<Types>()), ...);
}

} // namespace

void Ragdoll::TransformInitData::ApplyTo(Transform& bone) const {
    bone.SetLocalPosition(m_localposition);
    bone.SetLocalRotation(m_localRotation);
}

void Ragdoll::Init(Ref<Transform> root, const std::function<void(const Collision&)>& onContact) {
    for (const Ref<Transform>& bone : VE3Zuduze::GetAllChildren(root)) {
        m_bones.push_back({.transform = bone, .initial = TransformInitData::Of(*bone)});
        if (const Ref<Rigidbody> body = bone->GetComponent<Rigidbody>())
            body->SetCollisionDetectionMode(ECollisionDetectionMode::ContinuousSpeculative);
        if (bone->GetComponent<Collider>())
            bone->Owner().AddComponent<ObjColliderCallback>()->Init(onContact);
    }
}

void Ragdoll::NoteFall(Vec3 standingPlace) {
    if (m_bones.empty())
        return;
    NotePose(standingPlace);
    m_fallWeight = 1;
}

void Ragdoll::NotePose(Vec3 standingPlace) {
    for (Bone& bone : m_bones)
        bone.fallen = TransformInitData::Of(*bone.transform);
    const Transform& root = *m_bones.back().transform;
    // Offset and rotation are kept in world axes, so that a later turn of the robber does not
    // swing the fallen figure round.
    m_fallenOffset = root.Position() - standingPlace;
    m_fallenRotation = root.Rotation();
}

void Ragdoll::Hold() {
    if (m_isClosed)
        return;
    for (const Bone& bone : m_bones) {
        if (const Ref<Rigidbody> body = bone.transform->GetComponent<Rigidbody>())
            body->SetIsKinematic(true);
    }
}

void Ragdoll::Close() {
    // Closing works once. Repeated calls would otherwise reset the bones to their first pose in
    // the middle of an animation.
    if (std::exchange(m_isClosed, true))
        return;
    for (const Bone& bone : m_bones) {
        // The types are destroyed in the order given: joints go before the bodies they connect.
        DestroyComponents<Joint, ObjColliderCallback, Rigidbody, Collider>(bone.transform->Owner());
        bone.initial.ApplyTo(*bone.transform);
    }
}

// Puts back the pure animated pose, so that the blend of the last frame does not leak into bones
// the animation leaves alone.
void Ragdoll::TakeOutFall() {
    if (!std::exchange(m_isBlended, false))
        return;
    for (const Bone& bone : m_bones)
        bone.animated.ApplyTo(*bone.transform);
}

void Ragdoll::BlendInFall() {
    if (m_fallWeight <= 0)
        return;
    TurnFallToRobber();
    // Each frame goes on from the one before. A blend from the first pose would flip over whenever the robber's
    // turning made the other way round the shorter.
    const float before = glm::smoothstep(0.f, 1.f, m_fallWeight);
    m_fallWeight -= Time::Delta() / kRiseSeconds;
    // The weight is relative to the frame before. Going from 0.5 to 0.4, the smoothed values are
    // 0.5 and 0.352, so 0.704 of the last pose remains. Below zero the result is 0, and the
    // animation has taken over fully.
    const float weight = glm::smoothstep(0.f, 1.f, m_fallWeight) / before;
    for (Bone& bone : m_bones) {
        bone.animated = TransformInitData::Of(*bone.transform);
        bone.transform->SetLocalPosition(Lerp(bone.animated.m_localposition, bone.fallen.m_localposition, weight));
        bone.transform->SetLocalRotation(Slerp(bone.animated.m_localRotation, bone.fallen.m_localRotation, weight));
    }
    // The blended pose becomes the starting point of the next frame.
    NotePose(m_bones.back().transform->Parent()->Position());
    m_isBlended = true;
}

void Ragdoll::EaseHeading() {
    if (m_isClosed && !m_bones.empty())
        m_heading.Follow(*m_bones.back().transform, kHeadingLag);
}

void Ragdoll::TurnFallToRobber() {
    Bone& root = m_bones.back();
    const Transform& robber = *root.transform->Parent();
    root.fallen = {robber.InverseTransformPoint(robber.Position() + m_fallenOffset),
                   glm::inverse(robber.Rotation()) * m_fallenRotation};
}

} // namespace game
