#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

/// An object's pose and its place in the hierarchy. Every object has one.
class Transform final : public Component {
public:
    Transform();
    ~Transform() override;

    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_localRotation); }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The scale in the world, ignoring any skew.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Does nothing for its own position.
    void LookAt(Vec3 point, Vec3 up = kUp);

    const Mat4& LocalToWorld() const {
        if (m_stale)
            Refresh();
        return m_localToWorld;
    }
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Differs from its last value whenever the pose in the world may have changed.
    uint32_t WorldVersion() const {
        LocalToWorld();
        return m_version;
    }

    Ref<Transform> Parent() const { return m_parent; }
    /// Becomes the last child of `parent`, or a root of its scene. Throws when that would make a cycle.
    void SetParent(Ref<Transform> parent, bool keepWorldPose = true);
    Transform& Root();
    /// True for itself too.
    bool IsChildOf(const Transform& other) const;

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform& Child(int index) const;
    /// A snapshot, so the hierarchy may change while it is walked.
    std::vector<Ref<Transform>> Children() const;
    /// The child of that name, or the descendant at "a/b/c"; inactive ones too.
    Ref<Transform> Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Lifecycle;

    void MarkStale();
    void Refresh() const;

    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale{1};
    Transform* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;

    mutable Mat4 m_localToWorld;
    mutable Quat m_worldRotation;
    mutable uint32_t m_version = 0;
    mutable bool m_stale = true;

    AUTHORED_FIELDS(Transform, Component, m_localPosition, m_localRotation, m_localScale)
};

} // namespace engine
