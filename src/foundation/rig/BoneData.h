#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace game {

/// What is done to one bone after its animation: a shift, a turn in degrees and a factor on its scale.
struct BoneData {
    float position_x = 0, position_y = 0, position_z = 0;
    float rotation_x = 0, rotation_y = 0, rotation_z = 0;
    float scale_x = 1, scale_y = 1, scale_z = 1;

    void setDefault() { *this = {}; }
    bool isDefault() const { return *this == BoneData{}; }
    void ApplyTo(Transform& bone) const;

    bool operator==(const BoneData&) const = default;
};

/// Offsets by bone name, in the order the names were first given.
class BoneMap {
public:
    using Entry = std::pair<std::string, BoneData>;

    const std::vector<Entry>& Entries() const { return m_entries; }
    BoneData* Find(std::string_view name);
    void Set(const std::string& name, const BoneData& data);
    bool Remove(std::string_view name);

private:
    std::vector<Entry> m_entries;
};

/// Offsets add to the pose, so they are due only when it is fresh: in each frame in which the model's animation
/// poses it, the last included, or once for a model that has never moved.
class FreshPoseCounter {
public:
    bool Step(const GameObject& model);

private:
    int m_counter = 0;
};

} // namespace game
