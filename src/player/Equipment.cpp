/*
 * Turns saved ids into the car and the boss in use, each kept with a pointer to its table row.
 */
#include "player/Equipment.h"

#include "data/Lookups.h"
#include "player/GameSaver.h"
#include "player/save/StorageRecords.h"

namespace game {

namespace {
constexpr int kDefaultCarId = 2030001;
}

void ObjPlayerUseItem::LoadData(const Storage_PlayerUseItem& useItem) {
    SetCarId(useItem.m_carId);
}

void ObjPlayerUseItem::SetCarId(int carId) {
    m_CAR_DATA = DICT_CAR::Para().Find(carId);
    if (m_CAR_DATA) {
        m_carId = carId;
        return;
    }
    // If the default is missing as well, the pointer stays null and `m_carId` keeps its former
    // value.
    m_CAR_DATA = DICT_CAR::Para().Find(kDefaultCarId);
    if (m_CAR_DATA) {
        m_carId = kDefaultCarId;
        GameSaver::Instance().Recoder.m_bag.AddItem(m_CAR_DATA->ITEM_ID, 1);
    }
}

void ObjPlayerUseBoss::LoadData(const Storage_PlayerUseBoss& storage) {
    SetBossId(storage.m_bossId);
    m_unlockBossItemId = storage.m_unlockBossId;
}

void ObjPlayerUseBoss::SetBossId(int bossId) {
    m_BOSS_DATA = DICT_BOSS::Para().Find(bossId);
    // Id and row stay in step: an unknown id gives 0 and null.
    m_bossId = m_BOSS_DATA ? bossId : 0;
}

} // namespace game
