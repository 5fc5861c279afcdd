/*
 * Checks the imported tables for values out of range and for ids that lead nowhere, reporting each
 * mistake through a `RowCheck` and going on. `CheckTables` compares tables only with one another
 * and expects a complete import. `CheckTableAssets` is a separate pass that compares them with the
 * scenes, templates and atlases of the bakery. Small checks such as `CheckLooks` and
 * `CheckOwnable` are shared by tables with the same columns and are handed to `CheckEachRow` as
 * visitors. Where a list has to be a pair, its elements are read only after `Pair` has held.
 */
#include "bake/tables/TableChecks.h"

#include "bake/tables/RowCheck.h"
#include "engine/core/Math.h"
#include "player/ObjLevel.h"

#include <set>

namespace bake {

namespace {

using namespace game;

// The values of SHOP_TYPE, counted from 1. `CheckShop` wants at least one entry for each of them.
enum EShopPage { kBuffPage = 1, kCarPage, kBossPage };

// The three first steps are where `CheckTrack` starts its chains. A missing one gives an empty
// chain there without complaint, so `RequireRows` has to report it.
constexpr int32_t kFirstCrewStep = 1020101;
constexpr int32_t kFirstSpeedStep = 1030101;
constexpr int32_t kFirstIncomeStep = 1040101;
constexpr int32_t kRoadBlockRange = 8002;
constexpr int32_t kPackPriceFormat = 10001;
constexpr int32_t kSignInDayFormat = 54;
constexpr int32_t kHighPriceColour = 5010005;
constexpr int32_t kCurrencyType = 9;

template <class Table>
const RowMap<typename Table::Row>& RowsOf(Bakery& bakery) {
    return bakery.Shared<DesignTables>().Rows<Table>();
}

/// Calls `visit(row, check)` for the row of that id, when the table has it.
template <class Table, class Visitor>
void CheckRow(Bakery& bakery, int32_t id, Visitor visit) {
    const DesignTables& tables = bakery.Shared<DesignTables>();
    // A missing row is passed over, because `RequireRows` reports it. An id checked through here
    // should therefore be listed there as well.
    if (const typename Table::Row* row = tables.Rows<Table>().Find(id))
        visit(*row, RowCheck(bakery, tables.PlaceOf(Table::kName, id)));
}

/// A colour of a reward text. An empty one leaves the text white.
void CheckColour(const RowCheck& check, std::string_view column, std::string_view colour) {
    check.That(colour.empty() || engine::Color::Parse(colour), column, "\"" + std::string(colour) + "\" is no colour");
}

/// A format that is shown with a number put into it.
void CheckFormat(const RowCheck& check, std::string_view column, std::string_view format) {
    check.That(format.find("{0}") != std::string_view::npos, column, "the format has no {0}");
}

template <class Table>
void RequireRows(Bakery& bakery, std::initializer_list<int32_t> ids) {
    // A missing row has no line of its own, so the complaint points at the column names.
    for (const int32_t id : ids)
        CheckWhole<Table>(bakery).template Names<Table>("ID", id);
}

void CheckRowsThatTheCodeNames(Bakery& bakery) {
    RequireRows<LEVEL>(bakery, {kFirstLevelId, 1020100});
    RequireRows<LEVEL_TAB_ROBBER_COUNT>(bakery, {kFirstCrewStep});
    RequireRows<LEVEL_TAB_TRANSPORT_SPEED>(bakery, {kFirstSpeedStep});
    RequireRows<LEVEL_TAB_GOLD>(bakery, {kFirstIncomeStep});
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

    CheckRow<CONSTANT>(bakery, kRoadBlockRange, [](const CONSTANT_DATA& range, const RowCheck& check) {
        // The elements may be read only once there are known to be two. Equal ends are allowed:
        // 5,5 passes and 6,5 does not.
        if (check.Pair("VALUE5", range.VALUE5.size()))
            check.That(range.VALUE5[0] <= range.VALUE5[1], "VALUE5", "the minimum comes first");
    });
    CheckRow<CONSTANT>(bakery, kPackPriceFormat, [](const CONSTANT_DATA& price, const RowCheck& check) {
        CheckFormat(check, "VALUE3", price.VALUE3);
    });
    for (const int32_t id : {2013001, 2013002, 5010000, 5010004}) {
        CheckRow<CONSTANT_TEXT>(bakery, id, [](const CONSTANT_TEXT_DATA& text, const RowCheck& check) {
            CheckFormat(check, "VALUE3", text.VALUE3);
        });
    }
    CheckRow<CONSTANT_TEXT>(bakery, kHighPriceColour, [](const CONSTANT_TEXT_DATA& text, const RowCheck& check) {
        // `CheckColour` lets an empty colour pass, so this row needs a test of its own.
        check.That(!text.VALUE3.empty(), "VALUE3", "it is empty");
        CheckColour(check, "VALUE3", text.VALUE3);
    });
    CheckRow<COMMON_LABEL>(bakery, kSignInDayFormat, [](const COMMON_LABEL_DATA& label, const RowCheck& check) {
        CheckFormat(check, "DESCRIPTION", label.DESCRIPTION);
    });
}

/// The rows reached from `first` through NEXT_LEVEL. A loop would never end, so it is a mistake.
template <class Table>
std::set<int32_t> FollowChain(Bakery& bakery, const typename Table::Row* first) {
    const RowMap<typename Table::Row>& rows = RowsOf<Table>(bakery);
    std::set<int32_t> reached;
    // Ends where NEXT_LEVEL names no row, which is how the last row with its 0 stops the walk. A
    // null `first` gives an empty set.
    for (const typename Table::Row* row = first; row; row = rows.Find(row->NEXT_LEVEL)) {
        // An id that is already in the set closes a loop. With 1 leading to 2, 2 to 3 and 3 back
        // to 2, the second visit to 2 fails to insert, and the complaint names 2.
        if (!reached.insert(row->ID).second) {
            CheckWhole<Table>(bakery).That(false, "NEXT_LEVEL",
                                           "the rows run in a loop through " + std::to_string(row->ID));
            break;
        }
    }
    return reached;
}

/// The campaign is one chain from the first row: a level that no level leads to would be open from the start.
void CheckLevelChain(Bakery& bakery) {
    const RowMap<LEVEL_DATA>& levels = RowsOf<LEVEL>(bakery);
    // An empty table has no first row to dereference, so the walk then starts from null and
    // reaches nothing.
    const std::set<int32_t> reached =
        FollowChain<LEVEL>(bakery, levels.begin() != levels.end() ? &*levels.begin() : nullptr);
    CheckEachRow<LEVEL>(bakery, [&](const LEVEL_DATA& level, const RowCheck& check) {
        check.That(reached.contains(level.ID), "ID", "no level before it leads to it");
    });
}

void CheckLevels(Bakery& bakery) {
    CheckEachRow<LEVEL>(bakery, [&](const LEVEL_DATA& level, const RowCheck& check) {
        // Compares addresses, which works because `CheckEachRow` passes the rows of the table by
        // reference. It says nothing when no row has this id; that is left to `RequireRows`.
        check.That(level.ID != kFirstLevelId || &level == &*RowsOf<LEVEL>(bakery).begin(), "ID",
                   "the tutorial must be the first row");
        // A fraction, not a number out of a hundred: 0.6 passes, 60 does not. Unlike the ratio
        // below, it may not be 0.
        check.That(level.UNLOCK_NEXT_LEVEL_PERCENT > 0 && level.UNLOCK_NEXT_LEVEL_PERCENT <= 1,
                   "UNLOCK_NEXT_LEVEL_PERCENT", "must be above 0 and at most 1");
        check.That(level.HIGH_PRICE_RATIO >= 0 && level.HIGH_PRICE_RATIO <= 1, "HIGH_PRICE_RATIO",
                   "must be from 0 to 1");
        check.That(!level.SCENE_NAME.empty(), "SCENE_NAME", "it is empty");
        check.Pair("CHAPTER", level.CHAPTER.size());
        // 0 marks a level with nothing after it.
        check.NamesUnlessZero<LEVEL>("NEXT_LEVEL", level.NEXT_LEVEL);
        check.NamesUnlessZero<CONSTANT_ICON>("CHAPTER_ICON", level.CHAPTER_ICON);
        check.NamesUnlessZero<CONSTANT_ICON>("NEXT_CHAPTER_CION", level.NEXT_CHAPTER_CION);
        // The column holds the id of a bag item, not of a BOSS row, so the boss is looked up by
        // its ITEM_ID.
        if (level.UNLOCK_BOSS != 0)
            check.NamesItemOf<BOSS>("UNLOCK_BOSS", level.UNLOCK_BOSS);
    });
    CheckLevelChain(bakery);
}

template <class Track>
void CheckTrack(Bakery& bakery, int32_t firstStep) {
    CheckEachRow<Track>(bakery, [](const auto& step, const RowCheck& check) {
        check.NamesUnlessZero<Track>("NEXT_LEVEL", step.NEXT_LEVEL);
    });
    // Only the complaint about a loop matters here; the ids reached are dropped. Steps outside the
    // chain are thus accepted, whereas `CheckLevelChain` reports such levels.
    FollowChain<Track>(bakery, RowsOf<Track>(bakery).Find(firstStep));
}

void CheckRobbers(Bakery& bakery) {
    // No single row is at fault when this kind is missing, so the complaint is about the table as
    // a whole.
    CheckWhole<ROBBER>(bakery).That(RowsOf<ROBBER>(bakery).FindBy(&ROBBER_DATA::ACTIVE_BAD_FAME, 0), "ACTIVE_BAD_FAME",
                                    "one kind must have 0, to fill the crew up");
    CheckEachRow<ROBBER>(bakery, [](const ROBBER_DATA& robber, const RowCheck& check) {
        check.Positive("STRENGTH", robber.STRENGTH);
        check.Positive("PROPORTION", robber.PROPORTION);
    });
}

void CheckLoot(const STOLEN_GOODS_DATA& loot, const RowCheck& check) {
    check.Positive("WEIGHT", loot.WEIGHT);
    // Loot must have a model, while `CheckLooks` accepts 0 for none.
    check.Names<CONSTANT_ASSETBUNDLE>("ASSETBUNDLE", loot.ASSETBUNDLE);
    check.NamesUnlessZero<CONSTANT_ICON>("HEAD_ICON", loot.HEAD_ICON);
    check.NamesUnlessZero<CONSTANT_ICON>("ICON", loot.ICON);
    CheckColour(check, "TX_COLOR", loot.TX_COLOR);
    if (check.Pair("RECYCLE_REWARD_", loot.RECYCLE_REWARD_.size())) {
        // The first number is used as an id in two tables, so both need a row for it. 2010001 is
        // such an id: `CheckRowsThatTheCodeNames` demands it of ITEMS and of CONSTANT_ICON.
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
    // Makes sure that the item exists. `NamesItemOf` goes the other way, from an item to the row
    // that it stands for.
    check.Names<ITEMS>("ITEM_ID", row.ITEM_ID);
    CheckLooks(row, check);
}

void CheckShopEntry(const SHOP_DIAMOND_DATA& entry, const RowCheck& check) {
    CheckLooks(entry, check);
    check.That(entry.DIAMOND >= 0, "DIAMOND", "must not be negative");
    // Everything below reads the two elements, so a list of another length ends the checks of this
    // entry.
    if (!check.Pair("COMMODITY", entry.COMMODITY.size()))
        return;
    check.Names<ITEMS>("COMMODITY", entry.COMMODITY[0]);
    check.Positive("COMMODITY", entry.COMMODITY[1]);
    // Being in ITEMS is not enough on this page: some CAR row must also have the item as its
    // ITEM_ID. The boss page asks the same of BOSS.
    if (entry.SHOP_TYPE == kCarPage)
        check.NamesItemOf<CAR>("COMMODITY", entry.COMMODITY[0]);
    if (entry.SHOP_TYPE == kBossPage)
        check.NamesItemOf<BOSS>("COMMODITY", entry.COMMODITY[0]);
}

void CheckShop(Bakery& bakery) {
    // An empty page shows up in no row, so it has to be looked for by its number.
    for (const int32_t page : {kBuffPage, kCarPage, kBossPage}) {
        CheckWhole<SHOP_DIAMOND>(bakery).That(RowsOf<SHOP_DIAMOND>(bakery).FindBy(&SHOP_DIAMOND_DATA::SHOP_TYPE, page),
                                              "SHOP_TYPE", "page " + std::to_string(page) + " has no entry");
    }
    CheckEachRow<SHOP_DIAMOND>(bakery, CheckShopEntry);
    CheckEachRow<SHOP_MONEY>(bakery, CheckLooks<SHOP_MONEY_DATA>);
}

void CheckSystemScreens(Bakery& bakery) {
    // Generic, because the two product tables have different row types.
    const auto checkProduct = [](const auto& product, const RowCheck& check) {
        check.NamesUnlessZero<ITEMS>("ITEM_ID", product.ITEM_ID);
    };
    CheckEachRow<PAY>(bakery, checkProduct);
    CheckEachRow<PAY_STANDALONE>(bakery, checkProduct);
    CheckEachRow<ITEMS>(
        bakery, [](const ITEMS_DATA& item, const RowCheck& check) { check.Names<ITEMS_TYPE>("TYPE", item.TYPE); });
    // The bag shows everything under its first tab, and from the second on takes a tab's position as its type.
    int32_t tab = 0;
    // The first type may have any id, and those after it must be 1, 2, 3 and so on, with the
    // currency type left out of the count. The ids 5, 1, 9, 2 pass; 5, 1, 3 fails at the 3, which
    // stands at tab 2.
    CheckEachRow<ITEMS_TYPE>(bakery, [&](const ITEMS_TYPE_DATA& type, const RowCheck& check) {
        if (type.ID == kCurrencyType)
            return;
        check.That(tab == 0 || type.ID == tab, "ID",
                   "the bag's tab " + std::to_string(tab) + " shows the type " + std::to_string(tab));
        // Counts a row that failed as well, so the rows after it are still held against their own
        // positions.
        ++tab;
    });
    CheckEachRow<SHOP>(bakery, [](const SHOP_DATA& offer, const RowCheck& check) {
        check.Names<ITEMS>("REWARD", offer.REWARD);
        check.Names<ITEMS>("SPEND_ITEM", offer.SPEND_ITEM);
    });
    CheckEachRow<SIGN_ACTIVITY>(bakery, [](const SIGN_ACTIVITY_DATA& day, const RowCheck& check) {
        // REWARD is looked up as an item only for this type.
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
    // A row without an atlas or without a sprite names no picture, so there is nothing to look up.
    if (row.ATLAS.empty() || sprite.empty())
        return;
    // The sprite may be written with its atlas in front. With the atlas "icons", both "icons#coin"
    // and "coin" look for "coin"; the 1 skips the #.
    const std::string name = sprite.starts_with(row.ATLAS + '#') ? sprite.substr(row.ATLAS.size() + 1) : sprite;
    const auto atlas = assets.find(row.ATLAS);
    // The second check dereferences `atlas`, so it may run only when the atlas was found.
    if (check.That(atlas != assets.end(), "ATLAS", "there is no atlas " + row.ATLAS))
        check.That(atlas->second.data["sprites"].Has(name), column, "the atlas has no sprite " + sprite);
}

} // namespace

// Relies on `BakeTables` to call it only after a complete import. The order of the calls decides
// only the order of the complaints, since no check uses the result of another.
void CheckTables(Bakery& bakery) {
    CheckRowsThatTheCodeNames(bakery);
    CheckLevels(bakery);
    CheckTrack<LEVEL_TAB_ROBBER_COUNT>(bakery, kFirstCrewStep);
    CheckTrack<LEVEL_TAB_TRANSPORT_SPEED>(bakery, kFirstSpeedStep);
    CheckTrack<LEVEL_TAB_GOLD>(bakery, kFirstIncomeStep);
    CheckRobbers(bakery);
    CheckEachRow<STOLEN_GOODS>(bakery, CheckLoot);
    CheckEachRow<CAR>(bakery, CheckOwnable<CAR_DATA>);
    CheckEachRow<BOSS>(bakery, CheckOwnable<BOSS_DATA>);
    CheckShop(bakery);
    CheckSystemScreens(bakery);
}

// Asks the bakery for resources as well as assets, so the loot files under LevelDatas must have
// been added before this runs.
void CheckTableAssets(Bakery& bakery) {
    CheckEachRow<LEVEL>(bakery, [&](const LEVEL_DATA& level, const RowCheck& check) {
        // One name leads to two things: "Harbour" needs the asset scenes/Harbour.scene and the
        // resource LevelDatas/Harbour. The second is asked for only if the first is there, so a
        // misspelt name gives one complaint.
        if (check.That(bakery.Assets().contains("scenes/" + level.SCENE_NAME + ".scene"), "SCENE_NAME",
                       "there is no level " + level.SCENE_NAME))
            check.That(bakery.HasResource("LevelDatas/" + level.SCENE_NAME), "SCENE_NAME",
                       "the scene " + level.SCENE_NAME + " has no loot file, so it is no level");
    });
    CheckEachRow<CONSTANT_ASSETBUNDLE>(bakery, [&](const CONSTANT_ASSETBUNDLE_DATA& model, const RowCheck& check) {
        check.That(bakery.BundledAssets().contains(model.ASSETBUNDLE), "ASSETBUNDLE",
                   "there is no template " + model.ASSETBUNDLE);
    });
    CheckEachRow<CONSTANT_ICON>(bakery, [&](const CONSTANT_ICON_DATA& icon, const RowCheck& check) {
        // These icons must be in an atlas among the bundled assets, while `checkIcon` below
        // searches `Assets()`.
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
