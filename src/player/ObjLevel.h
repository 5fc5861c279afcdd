#pragma once

#include "data/tables/ActorRows.h"
#include "data/tables/LevelRows.h"

#include <vector>

namespace game {

struct Storage_Level;
struct Storage_Level_BadFame;
struct Storage_Level_Gold;

/// The tutorial: always unlocked, and where a new player starts.
inline constexpr int kFirstLevelId = 1021000;

/// The gold earned in one level over all its runs.
class ObjLevelGold {
public:
    ObjLevelGold() = default;
    explicit ObjLevelGold(const Storage_Level_Gold& storage);

    /// The total never falls below zero.
    void AddGold(double gold);

    double m_accumulativeGold = 0;
    std::vector<int> m_collectionBootys;    ///< Only carried through the save.
    std::vector<int> m_collectionBigBootys; ///< Only carried through the save.
};

class ObjLevelBadFame {
public:
    ObjLevelBadFame() = default;
    explicit ObjLevelBadFame(const Storage_Level_BadFame& storage);

    double m_badFameValue = 0;
};

/// A kind of robber, and how many of it the launcher puts in the crew.
struct UnlockRobberData {
    explicit UnlockRobberData(const ROBBER_DATA& robber) : m_DATA(&robber) {}

    const ROBBER_DATA* m_DATA;
    int m_count = 0;
};

/// The player's progress in one level. Its neighbours are looked up among the levels of `GameSaver`'s player.
class ObjLevel {
public:
    explicit ObjLevel(const Storage_Level& storage);
    explicit ObjLevel(const LEVEL_DATA& data);

    /// Unlocks the level if the one before it has met its own threshold, or if none leads to it.
    /// True only when this call unlocked it.
    bool CheckCanUnlockSelf();

    /// The share of a level's loot that `pieces` of its `lootPieces` make, as it is kept in `m_collectionPrecent`.
    static float ShareOf(int pieces, int lootPieces);
    /// Whether the share collected so far opens the next level.
    bool HasMetThreshold() const;
    /// The level's goal, a whole number of pieces: the fewest of its `lootPieces` whose share meets the threshold, so
    /// that the next level opens exactly when that many are in. One more than all of them when none would do.
    int GoalPieces(int lootPieces) const;

    ObjLevel* GetPreLevelData() const;
    bool HasNextLevel() const;
    ObjLevel* GetNextLevel() const;
    void SetNoNew() { m_isNew = false; }

    /// Every kind of robber in table order, each with a count of zero.
    std::vector<UnlockRobberData> GetUnlockRobborData() const;

    /// The earlier row wins a tie. Null when there are no robbers.
    const ROBBER_DATA* GetMinStrengthData() const;
    const ROBBER_DATA* GetMaxStrengthData() const;

    int m_chapterId;          ///< The `LEVEL` id.
    const LEVEL_DATA* m_DATA; ///< Null only for a saved level that is about to be dropped.
    ObjLevelGold m_gold;
    bool m_isUnlock = false;
    bool m_isNew = false;                ///< From unlocking until a screen has shown it.
    std::vector<int> m_collectionBootys; ///< Index ids of the pieces delivered so far.
    float m_collectionPrecent = 0;       ///< Their share of the level's loot, 0 to 1.
};

} // namespace game
