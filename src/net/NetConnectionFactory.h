#pragma once

#include "foundation/Singleton.h"
#include "net/tcp/NetConnectionVanta.h"

namespace game {

/// Decides which transport the game uses.
class NetConnectionFactory : public Singleton<NetConnectionFactory> {
public:
    std::unique_ptr<NetConnectionBase> CreateConnection() const { return std::make_unique<NetConnectionVanta>(); }
};

} // namespace game
