#pragma once

#include "data/tables/ActorRows.h"

namespace game {

struct Storage_PlayerUseBoss;
struct Storage_PlayerUseItem;

/// The car in use.
class ObjPlayerUseItem {
public:
    void LoadData(const Storage_PlayerUseItem& useItem);

    /// An id that is no car gives the default car and puts its item in the bag: that is how a new player gets it.
    void SetCarId(int carId);

    int m_carId = 0;
    const CAR_DATA* m_CAR_DATA = nullptr;
};

/// The boss in use, if any.
class ObjPlayerUseBoss {
public:
    void LoadData(const Storage_PlayerUseBoss& storage);

    /// An id that is no boss leaves none in use.
    void SetBossId(int bossId);

    int m_bossId = 0;
    const BOSS_DATA* m_BOSS_DATA = nullptr;
    int m_unlockBossItemId = 0; ///< The boss that a level has granted, until the unlock screen has shown it.
};

} // namespace game
