#pragma once

#include "foundation/Singleton.h"

#include <memory>
#include <mutex>

namespace csproto {
struct CSGamePlayer;
}

namespace game {

class ObjPlayer;

/// Keeps the player record that the game server sent with the login. The live progress is `GameSaver`'s.
class GamePlayer : public Singleton<GamePlayer> {
public:
    void Init(const csproto::CSGamePlayer& playerInfo);
    /// Null before the first login.
    std::shared_ptr<const csproto::CSGamePlayer> PlayerInfo() const { return m_playerInfo; }

    /// A model of its own, made on first use.
    std::shared_ptr<ObjPlayer> Obj();
    void SetObj(std::shared_ptr<ObjPlayer> obj);

    void Dispose() {}

private:
    std::shared_ptr<const csproto::CSGamePlayer> m_playerInfo;
    std::shared_ptr<ObjPlayer> m_obj;
    std::mutex m_lock; ///< Guards the making of `m_obj`. One holder, so one lock, and no static.
};

} // namespace game
