/*
 * Works out world poses from local ones on demand and walks the hierarchy. Setters store local
 * values and mark the subtree stale; the next reading of a world value calls `Refresh`, which
 * brings the parents up to date first. World setters convert to the parent's space and go through
 * the local ones. `SetParent` leaves the relinking to `Lifecycle::Move` and restores the pose
 * around it.
 */
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

/// A scale of zero has no inverse; such an axis maps to zero.
Vec3 Divided(Vec3 v, Vec3 by) {
    for (int axis = 0; axis < 3; ++axis)
        v[axis] = std::abs(by[axis]) > 1e-12f ? v[axis] / by[axis] : 0;
    return v;
}

} // namespace

Transform::Transform() = default;
// Destroying `m_children` needs the complete `GameObject`, which the include above brings in.
Transform::~Transform() = default;

void Transform::SetLocalPosition(Vec3 position) {
    // `std::exchange` yields the old value, so setting an equal one leaves the subtree's cached
    // poses valid.
    if (std::exchange(m_localPosition, position) != position)
        MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_localRotation, rotation) != rotation)
        MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_localScale, scale) != scale)
        MarkStale();
}

Quat Transform::Rotation() const {
    if (m_stale)
        Refresh();
    return m_worldRotation;
}

Vec3 Transform::LossyScale() const {
    // `Rotation` also refreshes `m_localToWorld`, which the loop reads directly.
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    Vec3 scale;
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = glm::dot(axes[axis], Vec3(m_localToWorld[axis]));
    return scale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse; normalising keeps rounding errors from
    // piling up.
    SetLocalRotation(m_parent ? glm::normalize(glm::conjugate(m_parent->Rotation()) * rotation) : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3())
        SetRotation(LookRotation(direction, up));
}

Mat4 Transform::WorldToLocal() const {
    // Inverts scale, rotation and translation one by one, since a matrix with a zero scale has no
    // inverse.
    const Mat4 fromParent = glm::scale(Mat4(1), Divided(Vec3(1), m_localScale)) *
                            glm::translate(glm::mat4_cast(glm::conjugate(m_localRotation)), -m_localPosition);
    return m_parent ? fromParent * m_parent->WorldToLocal() : fromParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The outermost parent is undone first. At position 1 with scale 2 and no rotation, a 5 in the
    // parent's space becomes (5 - 1) / 2 = 2.
    const Vec3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    return Divided(glm::conjugate(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPose) {
    if (parent.Get() == m_parent || !IsAlive())
        return;
    if (parent && parent->IsChildOf(*this))
        throw std::logic_error("cannot put " + Owner().Path() + " below itself");

    // Read before the move, after which these would follow from the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    // Without a parent the object becomes a root of the scene it is in.
    Lifecycle::Move(Owner(), (parent ? parent->Owner() : Owner()).GetScene(), parent.Get());
    if (keepWorldPose) {
        SetPositionAndRotation(position, rotation);
        // With a local scale of one, `LossyScale` shows what the parents contribute. To keep a
        // scale of 6 below a parent of scale 2, it reads 2 and the local scale becomes 3. The
        // rotation has to be set by then, as the scale is measured along its axes.
        SetLocalScale(Vec3(1));
        SetLocalScale(Divided(scale, LossyScale()));
    }
    Lifecycle::Notify(Owner(), &Component::HierarchyNotice);
    Lifecycle::RefreshActivity(std::array{Ref(Owner())});
}

Transform& Transform::Root() {
    return m_parent ? m_parent->Root() : *this;
}

bool Transform::IsChildOf(const Transform& other) const {
    return this == &other || (m_parent && m_parent->IsChildOf(other));
}

Transform& Transform::Child(int index) const {
    // `at` throws for an index out of range, a negative one included.
    return m_children.at(index)->GetTransform();
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        children.push_back(child->GetTransform());
    return children;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : m_children) {
        if (child->Name() != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return child->GetTransform();
        // If the rest of the path is not below this child, a later sibling of the same name may
        // still have it.
        if (const Ref<Transform> found = child->GetTransform().Find(path.substr(slash + 1)))
            return found;
    }
    return {};
}

void Transform::MarkStale() {
    // Whatever lies below a stale transform is stale already.
    if (std::exchange(m_stale, true))
        return;
    for (const auto& child : m_children)
        child->GetTransform().MarkStale();
}

void Transform::Refresh() const {
    m_localToWorld = ComposeMatrix(m_localPosition, m_localRotation, m_localScale);
    m_worldRotation = m_localRotation;
    if (m_parent) {
        // `LocalToWorld` refreshes a stale parent, so its `m_worldRotation` can be read directly
        // on the next line. It also ensures that no fresh transform lies below a stale one, on
        // which `MarkStale` relies.
        m_localToWorld = m_parent->LocalToWorld() * m_localToWorld;
        m_worldRotation = m_parent->m_worldRotation * m_localRotation;
    }
    m_stale = false;
    ++m_version;
}

} // namespace engine
