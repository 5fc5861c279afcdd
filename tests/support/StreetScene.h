#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

namespace support {

/// A street in the middle of a raid, with a little HUD, made of the game's models but none of its logic: something
/// to draw, for tests and benchmarks. The engine must have been started.
class StreetScene {
public:
    struct Counts {
        int robbers;
        int loot;
    };

    explicit StreetScene(Counts counts);

    /// Moves the camera and the crew a little, as a frame of play does.
    void Stir();

private:
    engine::Mesh m_ground;
    engine::Ref<engine::GameObject> m_root;
    int m_stirs = 0;
};

} // namespace support
