/*
 * Drives three upgrade tracks with one template: kCrew, kSpeed and kIncome name the table, columns
 * and price rule, while the current id and row stay in ObjTab. Load sets both and Upgrade moves
 * both, so they must not be changed apart. Gold is read from and taken out of the bag of
 * GameSaver's player, whichever ObjTab is asked. Before LoadData the rows are null, and the values
 * and prices read 0.
 */
#include "player/ObjTab.h"

#include "data/Lookups.h"
#include "player/GameSaver.h"
#include "player/save/StorageRecords.h"

namespace game {

namespace {

ObjBag& PlayerBag() {
    return GameSaver::Instance().Recoder.m_bag;
}

/// The rules of one track, applied to the step on which the player stands (null when there is none).
template <class Table, class Amount>
struct Track {
    using Row = typename Table::Row;

    int firstStep;
    Amount Row::*value;
    int32_t Row::*price;
    // With a price of 100 and 100 gold, true lets the player buy and false does not; 101 gold is
    // enough for both.
    bool exactPriceIsEnough;

    void Load(int savedId, int& id, const Row*& step) const {
        const RowMap<Row>& steps = Lookup<Table>::Para();
        // The fallback needs a first row to exist. If the table lacks that too, the saved id is
        // kept and step is null.
        id = !steps.Find(savedId) && steps.Find(firstStep) ? firstStep : savedId;
        step = steps.Find(id);
    }

    const Row* Next(const Row* step) const { return step ? Lookup<Table>::Para().Find(step->NEXT_LEVEL) : nullptr; }
    Amount ValueOf(const Row* step) const { return step ? step->*value : 0; }
    Amount NextValue(const Row* step) const { return ValueOf(Next(step)); }
    // Without the test, a last step worth 4 would report a gain of -4, as NextValue reads 0 there.
    Amount Gain(const Row* step) const { return Next(step) ? NextValue(step) - ValueOf(step) : 0; }
    double Price(const Row* step) const { return step ? step->*price : 0; }

    bool IsAffordable(const Row* step) const {
        const double gold = PlayerBag().GetItemCount(EItemId::Gold);
        return exactPriceIsEnough ? gold >= Price(step) : gold > Price(step);
    }

    UpgradeRes Upgrade(int& id, const Row*& step) const {
        const Row* next = Next(step);
        // Read before step moves, because afterwards Price would give the cost of the step after.
        const double paid = Price(step);
        // The order matters: ReduceItem really takes the gold, so it runs only once a next step
        // exists and the price rule is met. It raises its event before returning, and a handler
        // reading the track at that moment still sees the old step.
        if (!next || !IsAffordable(step) || !PlayerBag().ReduceItem(EItemId::Gold, paid))
            return {};
        step = next;
        id = next->ID;
        return {true, id, ObjItem(EItemId::Gold, paid)};
    }
};

constexpr Track<LEVEL_TAB_ROBBER_COUNT, int32_t> kCrew{
    .firstStep = 1020101,
    .value = &LEVEL_TAB_ROBBER_COUNT_DATA::ROBBER_COUNT,
    .price = &LEVEL_TAB_ROBBER_COUNT_DATA::UPGRADE_NEED_GOLD,
    .exactPriceIsEnough = true,
};
constexpr Track<LEVEL_TAB_TRANSPORT_SPEED, float> kSpeed{
    .firstStep = 1030101,
    .value = &LEVEL_TAB_TRANSPORT_SPEED_DATA::SPEED,
    .price = &LEVEL_TAB_TRANSPORT_SPEED_DATA::UPGRDE_NEED_GOLD,
    .exactPriceIsEnough = false,
};
constexpr Track<LEVEL_TAB_GOLD, float> kIncome{
    .firstStep = 1040101,
    .value = &LEVEL_TAB_GOLD_DATA::GOLD_MUTIL,
    .price = &LEVEL_TAB_GOLD_DATA::UPGRADE_NEED_GOLD,
    .exactPriceIsEnough = false,
};

} // namespace

void ObjTab::LoadData(const Storage_Tab& storage) {
    kCrew.Load(storage.m_tab1Id, m_tab1Id, m_ROBBOR_COUNT);
    kSpeed.Load(storage.m_tab2Id, m_tab2Id, m_ROBBOR_TRANSPORT_SPEED);
    kIncome.Load(storage.m_tab3Id, m_tab3Id, m_GOLD);
}

// clang-format off
int ObjTab::GetRobborCount() const { return kCrew.ValueOf(m_ROBBOR_COUNT); }
bool ObjTab::RobborCount_HasNextLevel() const { return kCrew.Next(m_ROBBOR_COUNT); }
double ObjTab::RobborCount_UpgradeNeedGold() const { return kCrew.Price(m_ROBBOR_COUNT); }
bool ObjTab::RobborCount_EnoughResourcesToUpgrade() const { return kCrew.IsAffordable(m_ROBBOR_COUNT); }
int ObjTab::RobborCount_UpgradeAddValue() const { return kCrew.Gain(m_ROBBOR_COUNT); }
int ObjTab::RobborCount_GetNextLevelRobborCount() const { return kCrew.NextValue(m_ROBBOR_COUNT); }
UpgradeRes ObjTab::RobborCount_Upgrade() { return kCrew.Upgrade(m_tab1Id, m_ROBBOR_COUNT); }

float ObjTab::GetTransportSpeed() const { return kSpeed.ValueOf(m_ROBBOR_TRANSPORT_SPEED); }
bool ObjTab::TransportSpeed_HasNextLevel() const { return kSpeed.Next(m_ROBBOR_TRANSPORT_SPEED); }
double ObjTab::TransportSpeed_UpgradeNeedGold() const { return kSpeed.Price(m_ROBBOR_TRANSPORT_SPEED); }
bool ObjTab::TransportSpeed_EnoughResourcesToUpgrade() const { return kSpeed.IsAffordable(m_ROBBOR_TRANSPORT_SPEED); }
float ObjTab::TransportSpeed_UpgradeAddValue() const { return kSpeed.Gain(m_ROBBOR_TRANSPORT_SPEED); }
float ObjTab::TransportSpeed_GetNextLevelRobborCount() const { return kSpeed.NextValue(m_ROBBOR_TRANSPORT_SPEED); }
UpgradeRes ObjTab::TransportSpeed_Upgrade() { return kSpeed.Upgrade(m_tab2Id, m_ROBBOR_TRANSPORT_SPEED); }

float ObjTab::GetGoldIncome() const { return kIncome.ValueOf(m_GOLD); }
bool ObjTab::Gold_HasNextLevel() const { return kIncome.Next(m_GOLD); }
double ObjTab::Gold_UpgradeNeedGold() const { return kIncome.Price(m_GOLD); }
bool ObjTab::Gold_EnoughResourcesToUpgrade() const { return kIncome.IsAffordable(m_GOLD); }
float ObjTab::Gold_UpgradeAddValue() const { return kIncome.Gain(m_GOLD); }
float ObjTab::Gold_GetNextLevelIncome() const { return kIncome.NextValue(m_GOLD); }
UpgradeRes ObjTab::Gold_Upgrade() { return kIncome.Upgrade(m_tab3Id, m_GOLD); }
// clang-format on

} // namespace game
