#pragma once

#include "foundation/Engine.h"

namespace game {

/// The touch surface: it hands the point under a held finger to the launcher, which decides what comes of it.
class Floor final : public Component {
public:
    void Init() {}
    void FrameStep() override;
};

} // namespace game
