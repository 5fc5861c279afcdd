#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace bench {

/// Ragdolls and sleeping loot in Bullet alone, with the engine's shapes, joints and layers: the reference that the
/// engine's own cost is measured against.
class BareBullet {
public:
    BareBullet();
    ~BareBullet();

    void AddLoot(engine::Vec3 center, engine::Vec3 size);
    void Launch(engine::Vec3 from, engine::Vec3 to, float yaw);
    void Step();

private:
    struct World;

    std::unique_ptr<World> m_world;
};

} // namespace bench
