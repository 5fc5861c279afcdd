/*
 * Keeps per-bone offsets, adds them to a bone's current local pose, and tells in which frames that
 * pose is new. Since ApplyTo builds on what the bone already holds, FreshPoseCounter has to be
 * asked first: a second application to the same pose would double the shift and the turn.
 */
#include "foundation/rig/BoneData.h"

#include "engine/animation/Animation.h"

namespace game {

void BoneData::ApplyTo(Transform& bone) const {
    bone.SetLocalPosition(bone.LocalPosition() + Vec3(position_x, position_y, position_z));
    // Y and Z are swapped on purpose: stored bone files rely on it.
    bone.SetLocalEulerAngles(bone.LocalEulerAngles() + Vec3(rotation_x, rotation_z, rotation_y));
    bone.SetLocalScale(bone.LocalScale() * Vec3(scale_x, scale_y, scale_z));
}

BoneData* BoneMap::Find(std::string_view name) {
    const auto found = std::ranges::find(m_entries, name, &Entry::first);
    return found == m_entries.end() ? nullptr : &found->second;
}

void BoneMap::Set(const std::string& name, const BoneData& data) {
    if (BoneData* known = Find(name))
        *known = data;
    else
        m_entries.emplace_back(name, data);
}

bool BoneMap::Remove(std::string_view name) {
    return std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == name; }) > 0;
}

bool FreshPoseCounter::Step(const GameObject& model) {
    const Ref<Animation> animation = model.GetComponent<Animation>();
    if (animation && animation->PosedThisFrame())
        m_counter = 0;
    // A posed frame goes from 0 to 1 and is due; later unposed ones go to 2 and stay there.
    m_counter = std::min(m_counter + 1, 2);
    return m_counter == 1;
}

} // namespace game
