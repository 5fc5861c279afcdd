#pragma once

#include "foundation/Engine.h"
#include "framework/IInitSelf.h"

namespace game {

/// Decides, when play begins, which pieces pay double, which hides the fever object and which carry a diamond.
class DropItemController final : public Component, public IInitSelf {
public:
    void InitSelf() override {}
    void CreateDropItem();
};

} // namespace game
