#include "bake/tables/TableChecks.h"

#include "bake/tables/RowCheck.h"
#include "player/ObjLevel.h"

namespace bake {

namespace {

using namespace game;

enum EShopPage { kBuffPage = 1, kCarPage, kBossPage };

constexpr int32_t kRoadBlockRange = 8002;

template <class Table>
const RowMap<typename Table::Row>& RowsOf(Bakery& bakery) {
    return bakery.Shared<DesignTables>().Rows<Table>();
}

template <class Table>
void RequireRows(Bakery& bakery, std::initializer_list<int32_t> ids) {
    for (const int32_t id : ids)
        CheckWhole<Table>(bakery).template Names<Table>("ID", id);
}

void CheckRowsThatTheCodeNames(Bakery& bakery) {
    RequireRows<LEVEL>(bakery, {kFirstLevelId, 1020100});
    RequireRows<LEVEL_TAB_ROBBER_COUNT>(bakery, {1020101});
    RequireRows<LEVEL_TAB_TRANSPORT_SPEED>(bakery, {1030101});
    RequireRows<LEVEL_TAB_GOLD>(bakery, {1040101});
    RequireRows<CONSTANT>(bakery,
                          {1005, 2001, 2002, 2003,  2004,  2005,  3001,  3003,  4001,  4002,  5001,  5002,  6001, 8001,
                           8002, 9001, 9002, 10001, 11001, 12001, 13001, 13002, 13003, 13004, 13005, 13006, 13007});
    RequireRows<CONSTANT_TEXT>(bakery,
                               {2013001, 2013002, 5010000, 5010004, 5010005, 5011001, 5012001, 5012003, 5012004});
    RequireRows<CONSTANT_ICON>(bakery, {2010001, 2010002, 5020006});
    RequireRows<ITEMS>(bakery, {2010001, 2010002, 2016001, 2017001});
    RequireRows<STOLEN_GOODS>(bakery, {2020047});
    RequireRows<CAR>(bakery, {2030001});
    RequireRows<COMMON_LABEL>(bakery, {54});

    CheckEachRow<CONSTANT>(bakery, [](const CONSTANT_DATA& constant, const RowCheck& check) {
        if (constant.ID == kRoadBlockRange)
            check.Pair("VALUE5", constant.VALUE5.size());
    });
}

void CheckLevels(Bakery& bakery) {
    CheckEachRow<LEVEL>(bakery, [&](const LEVEL_DATA& level, const RowCheck& check) {
        check.That(level.ID != kFirstLevelId || &level == &*RowsOf<LEVEL>(bakery).begin(), "ID",
                   "the tutorial must be the first row");
        check.That(level.UNLOCK_NEXT_LEVEL_PERCENT > 0 && level.UNLOCK_NEXT_LEVEL_PERCENT <= 1,
                   "UNLOCK_NEXT_LEVEL_PERCENT", "must be above 0 and at most 1");
        check.That(!level.SCENE_NAME.empty(), "SCENE_NAME", "it is empty");
        check.Pair("CHAPTER", level.CHAPTER.size());
        check.NamesUnlessZero<LEVEL>("NEXT_LEVEL", level.NEXT_LEVEL);
        check.NamesUnlessZero<CONSTANT_ICON>("CHAPTER_ICON", level.CHAPTER_ICON);
        check.NamesUnlessZero<CONSTANT_ICON>("NEXT_CHAPTER_CION", level.NEXT_CHAPTER_CION);
        if (level.UNLOCK_BOSS != 0)
            check.NamesItemOf<BOSS>("UNLOCK_BOSS", level.UNLOCK_BOSS);
    });
}

template <class Track>
void CheckTrack(Bakery& bakery) {
    CheckEachRow<Track>(bakery, [](const auto& step, const RowCheck& check) {
        check.NamesUnlessZero<Track>("NEXT_LEVEL", step.NEXT_LEVEL);
    });
}

void CheckRobbers(Bakery& bakery) {
    CheckWhole<ROBBER>(bakery).That(RowsOf<ROBBER>(bakery).FindBy(&ROBBER_DATA::ACTIVE_BAD_FAME, 0), "ACTIVE_BAD_FAME",
                                    "one kind must have 0, to fill the crew up");
    CheckEachRow<ROBBER>(bakery, [](const ROBBER_DATA& robber, const RowCheck& check) {
        check.Positive("STRENGTH", robber.STRENGTH);
        check.Positive("PROPORTION", robber.PROPORTION);
    });
}

void CheckLoot(const STOLEN_GOODS_DATA& loot, const RowCheck& check) {
    check.Positive("WEIGHT", loot.WEIGHT);
    check.Names<CONSTANT_ASSETBUNDLE>("ASSETBUNDLE", loot.ASSETBUNDLE);
    check.NamesUnlessZero<CONSTANT_ICON>("HEAD_ICON", loot.HEAD_ICON);
    check.NamesUnlessZero<CONSTANT_ICON>("ICON", loot.ICON);
    if (check.Pair("RECYCLE_REWARD_", loot.RECYCLE_REWARD_.size())) {
        check.Names<ITEMS>("RECYCLE_REWARD_", loot.RECYCLE_REWARD_[0]);
        check.Names<CONSTANT_ICON>("RECYCLE_REWARD_", loot.RECYCLE_REWARD_[0]);
    }
}

template <class Row>
void CheckLooks(const Row& row, const RowCheck& check) {
    check.NamesUnlessZero<CONSTANT_ASSETBUNDLE>("ASSETBUNDLE", row.ASSETBUNDLE);
    check.NamesUnlessZero<CONSTANT_ICON>("ICON", row.ICON);
}

template <class Row>
void CheckOwnable(const Row& row, const RowCheck& check) {
    check.Names<ITEMS>("ITEM_ID", row.ITEM_ID);
    CheckLooks(row, check);
}

void CheckShopEntry(const SHOP_DIAMOND_DATA& entry, const RowCheck& check) {
    CheckLooks(entry, check);
    check.That(entry.DIAMOND >= 0, "DIAMOND", "must not be negative");
    if (!check.Pair("COMMODITY", entry.COMMODITY.size()))
        return;
    check.Names<ITEMS>("COMMODITY", entry.COMMODITY[0]);
    check.Positive("COMMODITY", entry.COMMODITY[1]);
    if (entry.SHOP_TYPE == kCarPage)
        check.NamesItemOf<CAR>("COMMODITY", entry.COMMODITY[0]);
    if (entry.SHOP_TYPE == kBossPage)
        check.NamesItemOf<BOSS>("COMMODITY", entry.COMMODITY[0]);
}

void CheckShop(Bakery& bakery) {
    for (const int32_t page : {kBuffPage, kCarPage, kBossPage}) {
        CheckWhole<SHOP_DIAMOND>(bakery).That(RowsOf<SHOP_DIAMOND>(bakery).FindBy(&SHOP_DIAMOND_DATA::SHOP_TYPE, page),
                                              "SHOP_TYPE", "page " + std::to_string(page) + " has no entry");
    }
    CheckEachRow<SHOP_DIAMOND>(bakery, CheckShopEntry);
    CheckEachRow<SHOP_MONEY>(bakery, CheckLooks<SHOP_MONEY_DATA>);
}

void CheckSystemScreens(Bakery& bakery) {
    const auto checkProduct = [](const auto& product, const RowCheck& check) {
        check.NamesUnlessZero<ITEMS>("ITEM_ID", product.ITEM_ID);
    };
    CheckEachRow<PAY>(bakery, checkProduct);
    CheckEachRow<PAY_STANDALONE>(bakery, checkProduct);
    CheckEachRow<ITEMS>(
        bakery, [](const ITEMS_DATA& item, const RowCheck& check) { check.Names<ITEMS_TYPE>("TYPE", item.TYPE); });
    CheckEachRow<SHOP>(bakery, [](const SHOP_DATA& offer, const RowCheck& check) {
        check.Names<ITEMS>("REWARD", offer.REWARD);
        check.Names<ITEMS>("SPEND_ITEM", offer.SPEND_ITEM);
    });
    CheckEachRow<SIGN_ACTIVITY>(bakery, [](const SIGN_ACTIVITY_DATA& day, const RowCheck& check) {
        if (day.REWARD_TYPE == 1)
            check.Names<ITEMS>("REWARD", day.REWARD);
    });
    CheckEachRow<ACHIEVEMENT>(bakery, [](const ACHIEVEMENT_DATA& achievement, const RowCheck& check) {
        check.NamesUnlessZero<ACHIEVEMENT_TYPE>("TYPE", achievement.TYPE);
        check.NamesUnlessZero<ITEMS>("REWARD_ITEM", achievement.REWARD_ITEM);
    });
}

template <class Row>
void CheckSprite(const std::map<std::string, AssetFile>& assets, const Row& row, std::string_view column,
                 const std::string& sprite, const RowCheck& check) {
    if (row.ATLAS.empty() || sprite.empty())
        return;
    const std::string name = sprite.starts_with(row.ATLAS + '#') ? sprite.substr(row.ATLAS.size() + 1) : sprite;
    const auto atlas = assets.find(row.ATLAS);
    if (check.That(atlas != assets.end(), "ATLAS", "there is no atlas " + row.ATLAS))
        check.That(atlas->second.data["sprites"].Has(name), column, "the atlas has no sprite " + sprite);
}

} // namespace

void CheckTables(Bakery& bakery) {
    CheckRowsThatTheCodeNames(bakery);
    CheckLevels(bakery);
    CheckTrack<LEVEL_TAB_ROBBER_COUNT>(bakery);
    CheckTrack<LEVEL_TAB_TRANSPORT_SPEED>(bakery);
    CheckTrack<LEVEL_TAB_GOLD>(bakery);
    CheckRobbers(bakery);
    CheckEachRow<STOLEN_GOODS>(bakery, CheckLoot);
    CheckEachRow<CAR>(bakery, CheckOwnable<CAR_DATA>);
    CheckEachRow<BOSS>(bakery, CheckOwnable<BOSS_DATA>);
    CheckShop(bakery);
    CheckSystemScreens(bakery);
}

void CheckTableAssets(Bakery& bakery) {
    CheckEachRow<LEVEL>(bakery, [&](const LEVEL_DATA& level, const RowCheck& check) {
        check.That(bakery.Assets().contains("scenes/" + level.SCENE_NAME + ".scene"), "SCENE_NAME",
                   "there is no level " + level.SCENE_NAME);
    });
    CheckEachRow<CONSTANT_ASSETBUNDLE>(bakery, [&](const CONSTANT_ASSETBUNDLE_DATA& model, const RowCheck& check) {
        check.That(bakery.BundledAssets().contains(model.ASSETBUNDLE), "ASSETBUNDLE",
                   "there is no template " + model.ASSETBUNDLE);
    });
    CheckEachRow<CONSTANT_ICON>(bakery, [&](const CONSTANT_ICON_DATA& icon, const RowCheck& check) {
        CheckSprite(bakery.BundledAssets(), icon, "SPRITE", icon.SPRITE, check);
    });
    const auto checkIcon = [&](const auto& row, const RowCheck& check) {
        CheckSprite(bakery.Assets(), row, "ICON", row.ICON, check);
    };
    CheckEachRow<ITEMS>(bakery, checkIcon);
    CheckEachRow<ITEMS_TYPE>(bakery, checkIcon);
    CheckEachRow<SHOP_TYPE>(bakery, checkIcon);
}

} // namespace bake
