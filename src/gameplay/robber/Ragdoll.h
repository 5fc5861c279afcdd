#pragma once

#include "engine/physics/Contacts.h"
#include "foundation/Engine.h"
#include "gameplay/SmoothHeading.h"

namespace game {

/// A robber's limbs: loose while it flies and tumbles, then handed back to its animations without a jump.
class Ragdoll {
public:
    /// Takes charge of everything on and below `root`, which may be missing.
    void Init(Ref<Transform> root, const std::function<void(const Collision&)>& onContact);

    /// Notes how the figure lies, before the robber is set upright at `standingPlace`.
    void NoteFall(Vec3 standingPlace);
    /// Keeps the limbs as they lie, out of the physics' reach, so that the figure can be moved as a whole.
    void Hold();
    /// Takes the limbs out of the physics for good, and restores the pose they had at the start.
    void Close();

    /// After `NoteFall` the figure rises from where it lay into whatever pose it has been given. Call the first of
    /// these before the frame's animation and the second after it.
    void TakeOutFall();
    void BlendInFall();
    /// Once closed, the figure swings round after the robber, who turns in one go. Call it before `BlendInFall`.
    void EaseHeading();

private:
    struct TransformInitData {
        Vec3 m_localposition;
        Quat m_localRotation;

        static TransformInitData Of(const Transform& bone) { return {bone.LocalPosition(), bone.LocalRotation()}; }
        void ApplyTo(Transform& bone) const;
    };

    struct Bone {
        Ref<Transform> transform;
        TransformInitData initial;
        TransformInitData fallen; ///< As far as it has risen.
        TransformInitData animated;
    };

    void NotePose(Vec3 standingPlace);
    /// The robber turns as it runs off, while the figure should stay as it fell; so its root is noted in world axes.
    void TurnFallToRobber();

    std::vector<Bone> m_bones; ///< The root is the last.
    LaggingHeading m_heading;
    Vec3 m_fallenOffset;
    Quat m_fallenRotation;
    float m_fallWeight = 0; ///< From 1 while lying to 0.
    bool m_isBlended = false;
    bool m_isClosed = false;
};

} // namespace game
