#pragma once

#include "framework/root/GameSystem.h"

namespace game {

/// Owns the connection to the game server. Play needs none, so entering `Root` leads straight on to `MainHome`.
class NetSys : public GameSystem {
public:
    bool SysEnter() override;
    void SysUpdate() override;
    void SysLeave() override;
    void SysFinalize() override;
};

} // namespace game
