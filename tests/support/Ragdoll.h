#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

#include <array>

namespace support {

/// A bare figure of six capsules, built as the robbers are. The first is the torso, and the root.
struct RagdollPart {
    const char* name;
    engine::Vec3 joint;
    engine::Vec3 center; ///< From the joint.
    float radius, height, mass;
};

inline constexpr std::array<RagdollPart, 6> kRagdollParts{{
    {"Torso", {0, 0, 0}, {0, 0, 0}, 0.3f, 0.8f, 1},
    {"Head", {0, 0.4f, 0}, {0, 0.4f, 0}, 0.4f, 0.85f, 0.05f},
    {"ArmL", {-0.4f, 0.3f, 0}, {0, -0.3f, 0}, 0.12f, 0.6f, 0.0375f},
    {"ArmR", {0.4f, 0.3f, 0}, {0, -0.3f, 0}, 0.12f, 0.6f, 0.0375f},
    {"LegL", {-0.17f, -0.3f, 0}, {0, -0.25f, 0}, 0.14f, 0.5f, 0.0625f},
    {"LegR", {0.17f, -0.3f, 0}, {0, -0.25f, 0}, 0.14f, 0.5f, 0.0625f},
}};
inline constexpr float kRagdollMass = 1.25f;
inline constexpr float kRagdollInertiaScale = 4;
inline constexpr float kRagdollRestDamping = 0.99f;

/// The figure as a YAML list of one inactive object.
std::string RagdollYaml();

/// The velocity of the torso alone that takes the whole figure from `from` to `to` in a robber's flight time.
engine::Vec3 LaunchVelocity(engine::Vec3 from, engine::Vec3 to);

/// An active copy of `figure`, on its way.
engine::Ref<engine::GameObject> Launch(engine::GameObject& figure, engine::Vec3 from, engine::Vec3 to, float yaw);

} // namespace support
