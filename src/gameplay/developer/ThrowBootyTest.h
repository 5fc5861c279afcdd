#pragma once

#include "foundation/Engine.h"

namespace game {

/// For looking the loot over: the key A tosses every model into the air. It needs no other scene.
class ThrowBootyTest final : public Component {
public:
    void FirstFrameStep() override;
    void FrameStep() override;

private:
    Routine CreateBootyObjs();
    void Toss(GameObject& model);
};

} // namespace game
