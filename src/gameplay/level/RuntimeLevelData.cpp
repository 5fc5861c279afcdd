/*
 * Pays out delivered loot and keeps the running level's tally. The constructor loads the loot list
 * and prunes the saved ids, InitGoldEaring then fixes the multipliers and start figures, and a
 * delivery is paid, marked as collected and parked. Money goes straight into the saved bag,
 * progress into the ObjLevel. The counting methods at the end read the loot list through the hub,
 * which must therefore hold this object before InitGoldEaring asks for the percentage.
 */
#include "gameplay/level/RuntimeLevelData.h"

#include "engine/assets/Resources.h"
#include "foundation/logging/Debugger.h"
#include "gameplay/Tuning.h"
#include "gameplay/bigloot/BigBooty.h"
#include "gameplay/level/GameController.h"
#include "player/GameSaver.h"
#include "ui/hud/UIBubbleController.h"

namespace game {

namespace {

constexpr Vec3 kParkingPlace{-10000, 0, 0};

ObjBag& Bag() {
    return GameSaver::Instance().Recoder.m_bag;
}

std::optional<LevelData> ReadLootFile(const std::string& path) {
    const std::optional<std::string> bytes = Resources::ReadBytes(path);
    if (!bytes) {
        Debugger::LogError("读取关卡配置文件失败:{0}", path);
        return {};
    }
    try {
        std::optional<LevelData> data = LevelData::Decode(*bytes);
        // An empty list is treated as a failed read, which lets later code take a present
        // m_levelDatas as a total above zero.
        if (data && !data->m_bootys.empty()) {
            Debugger::Log("序列化关卡文件成功,bootys:{0}", data->m_bootys.size());
            return data;
        }
    } catch (const ContentError& error) {
        Debugger::LogException(error);
    }
    Debugger::LogError("序列化关卡文件失败");
    return {};
}

/// One level uses up all that the bag holds of a boost, however many.
bool UseBoost(EItemId boost) {
    const double count = Bag().GetItemCount(boost);
    if (count > 0)
        Bag().ReduceItem(boost, count);
    return count > 0;
}

} // namespace

RuntimeLevelData::RuntimeLevelData(ObjLevel& level)
    : m_levelData(&level), m_levelDatas(ReadLootFile("LevelDatas\\" + std::string(level.m_DATA->SCENE_NAME))) {
    // A stale id would still count as collected: with 10 listed pieces and 4 saved ids, one of
    // them stale, the share must come from 3 of 10.
    if (m_levelDatas)
        std::erase_if(level.m_collectionBootys, [&](int id) { return !m_levelDatas->Lists(id); });
    UpdateCollectionPrecent();
}

void RuntimeLevelData::UpdateCollectionPrecent() {
    // Without a loot file there is no total to divide by, so the saved share stays as it was.
    if (m_levelDatas) {
        m_levelData->m_collectionPrecent = ObjLevel::ShareOf(static_cast<int>(m_levelData->m_collectionBootys.size()),
                                                             static_cast<int>(m_levelDatas->m_bootys.size()));
    }
}

void RuntimeLevelData::InitGoldEaring() {
    const ObjTab& tab = GameSaver::Instance().Recoder.m_tab;
    m_goldIncomes = {};
    m_goldIncomes.SetValue(EFloatValueType::GoldBase, 1);
    m_goldIncomes.SetValue(EFloatValueType::GoldTabUpgrade, tab.GetGoldIncome());
    if (UseBoost(EItemId::GoldEarning))
        m_goldIncomes.SetValue(EFloatValueType::GoldUseItem, Tuning(ETuning::GoldBoost));

    const float speed = tab.GetTransportSpeed();
    m_robborCarrySpeed = {};
    m_robborCarrySpeed.SetValue(EFloatValueType::RobborTabSpeed, speed);
    if (UseBoost(EItemId::CarrySpeedItem))
        m_robborCarrySpeed.SetValue(EFloatValueType::RobborCarrySpeedItem, speed * Tuning(ETuning::CarrySpeedBoost));
    Debugger::Log("金币收益:{0}", m_goldIncomes.CurrentValue());

    // Taken from the same sources as in TakeEndSnapshots, so that the two sets can be compared; it
    // has to happen before the first delivery.
    m_startCollectionPercent = Hub().m_bootyCount.GetCollectionPer();
    m_startCollectionGold = Bag().GetItemCount(EItemId::Gold);
    m_startCollectionDiamond = Bag().GetItemCount(EItemId::Diamond);
}

void RuntimeLevelData::TakeEndSnapshots() {
    m_endCollectionPercent = Hub().m_bootyCount.GetCollectionPer();
    m_endCollectionGold = Bag().GetItemCount(EItemId::Gold);
    m_endCollectionDiamond = Bag().GetItemCount(EItemId::Diamond);
}

void RuntimeLevelData::AddReward(BootyRewardItem& item) {
    ObjItem& reward = item.m_rewardItem;
    if (item.IsDiamond()) {
        Bag().AddItem(reward);
    } else {
        // Changes the item itself: 100 at a multiplier of 1.5 becomes 150 for the run, the level,
        // the bag and the bubble. A second call with the same item would multiply again.
        reward.Count *= m_goldIncomes.CurrentValue();
        m_collectionGold += reward.Count;
        m_levelData->m_gold.AddGold(reward.Count);
        Bag().AddItem(EItemId::Gold, reward.Count);
    }
    Hub().m_bubbleController->AddMoney(item);
}

// The reward is taken by reference and paid before parking, so the tally entry records the
// multiplied amount. A piece without a reward is still marked and parked.
void RuntimeLevelData::RecycleBooty(BootyStruct& booty) {
    std::optional<BootyRewardItem>& reward = booty.RecycleReward();
    if (reward) {
        AddReward(*reward);
        Debugger::Log("回收赃物,获得金币:{0},{1}", reward->m_rewardItem.ToString(), booty.m_bootyIndexId);
    }
    MarkCollected(booty.m_bootyIndexId);
    ParkForTally(booty);
}

void RuntimeLevelData::RecycleBooty(BigBooty& booty) {
    Debugger::Log("回收大物件,{0}", booty.Name());
    for (BootyRewardItem& line : booty.GetReward())
        AddReward(line);
    for (const Ref<BootyStruct>& part : booty.m_bootyStructs) {
        // A part collected in an earlier run was left uninitialised by its Init, so it is neither
        // marked nor parked again.
        if (!part || !part->m_init)
            continue;
        MarkCollected(part->m_bootyIndexId);
        if (part->RecycleReward())
            ParkForTally(*part);
        else
            Debugger::LogError("获取回收收益失败,{0}", part->Name());
    }
}

void RuntimeLevelData::CarCarshRoadBlock() {
    // The share is taken of what is left: at 0.1, a run total of 200 loses 20, and a second crash
    // takes 18 of the remaining 180.
    const double loss = std::max(0.0, m_collectionGold * Tuning(ETuning::CrashGoldShare));
    Debugger::Log("已收集金币:{0},移除金币:{1}", m_collectionGold, loss);
    m_collectionGold -= loss;
    Bag().ReduceItem(EItemId::Gold, loss);
}

void RuntimeLevelData::MarkCollected(int bootyIndexId) {
    std::vector<int>& collected = m_levelData->m_collectionBootys;
    // Only listed ids count, each once, so a repeated delivery or a piece outside the loot file
    // cannot raise the share.
    if (m_levelDatas && m_levelDatas->Lists(bootyIndexId) && std::ranges::count(collected, bootyIndexId) == 0)
        collected.push_back(bootyIndexId);
    UpdateCollectionPrecent();
    // The next level opens with the share that earns it, so that a game closed before the tally keeps it open.
    if (ObjLevel* next = m_levelData->GetNextLevel())
        next->CheckCanUnlockSelf();
}

void RuntimeLevelData::ParkForTally(BootyStruct& booty) {
    // The throw has left the model shrunken and far from its piece, and the tally places the piece.
    booty.m_bootyObj->RestorePose();
    booty.GetTransform().SetParent({});
    booty.GetTransform().SetPosition(kParkingPlace);
    const double count = booty.RecycleReward() ? booty.RecycleReward()->m_rewardItem.Count : 0;
    // Zero stands for a piece without a reward; for a diamond piece the number is of diamonds, not
    // gold.
    m_collectionBootyIds.push_back({booty.m_DATA, booty.m_ASSETBUNDLE, count, booty.Owner()});
}

int BootyCollectionManager::CollectionCount() const {
    return static_cast<int>(Hub().m_levelData->m_collectionBootys.size());
}

int BootyCollectionManager::TotalCount() const {
    const std::optional<LevelData>& loot = Hub().m_runtimeLevelData->m_levelDatas;
    return loot ? static_cast<int>(loot->m_bootys.size()) : 0;
}

int BootyCollectionManager::GoalCount() const {
    return Hub().m_levelData->GoalPieces(TotalCount());
}

float BootyCollectionManager::GetCollectionPer() const {
    // Counted in whole pieces, so that a piece short of the goal never reads as reached; without a loot file only
    // the saved share tells.
    if (Hub().m_levelData->HasMetThreshold())
        return 1;
    const int goal = GoalCount();
    // With a goal of 9, 6 collected pieces give 0.67. Both tests keep a missing file or a zero
    // goal from reaching the division.
    return TotalCount() > 0 && goal > 0 ? Clamp01(static_cast<float>(CollectionCount()) / static_cast<float>(goal)) : 0;
}

} // namespace game
