#pragma once

namespace game {

/// Something that its owner sets up, in an order of the owner's choosing, rather than the engine.
class IInitSelf {
public:
    virtual void InitSelf() = 0;

protected:
    ~IInitSelf() = default;
};

} // namespace game
