#pragma once

#include <memory>

namespace bench {

/// The engine's simulation as it stands, copied body for body and joint for joint into a world of Bullet alone, with
/// the layers' pairs as Bullet's own filter: the reference for what the game adds to a step of the same bodies.
class WorldCopy {
public:
    /// Copies the engine's world as it is now.
    WorldCopy();
    ~WorldCopy();

    void Step();
    int Bodies() const;
    int Joints() const;

private:
    struct World;

    std::unique_ptr<World> m_world;
};

} // namespace bench
