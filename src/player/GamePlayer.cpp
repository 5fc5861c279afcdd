/*
 * Keeps the login's player record and a player model that is made on demand.
 */
#include "player/GamePlayer.h"

#include "net/messages/Records.h"
#include "player/ObjPlayer.h"

namespace game {

void GamePlayer::Init(const csproto::CSGamePlayer& playerInfo) {
    // Each login makes a new copy, so holders of the former record keep it unchanged.
    m_playerInfo = std::make_shared<csproto::CSGamePlayer>(playerInfo);
}

std::shared_ptr<ObjPlayer> GamePlayer::Obj() {
    const std::lock_guard lock(m_lock);
    if (!m_obj)
        m_obj = std::make_shared<ObjPlayer>();
    return m_obj;
}

void GamePlayer::SetObj(std::shared_ptr<ObjPlayer> obj) {
    const std::lock_guard lock(m_lock);
    m_obj = std::move(obj);
}

} // namespace game
