/*
 * Bakes the game's design tables with one of them replaced and compares the complaints, or the
 * rows that result. Parsing and the checks between tables run while the TablesWith helper is
 * constructed. Checks that need scenes, atlases or templates are separate calls, made after the
 * test has added those assets to the same bakery. The other tables stay real, so a replacement may
 * also upset rows elsewhere, and most tests look for particular complaints instead of the full
 * list.
 */
#include "bake/tables/DesignTables.h"
#include "bake/tables/TableChecks.h"
#include "bake/tables/Translations.h"
#include "engine/core/Files.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game's tables, with one file replaced.
struct TablesWith {
    // The body runs once folder and bakery both exist, and the tables must be in place before
    // BakeTables reads them. A name that matches no table, such as SKILLS, simply adds a file. The
    // source path is relative, so the tests depend on the working directory.
    TablesWith(const std::string& table, std::string_view text) {
        std::filesystem::copy("content/tables", folder.Path() / "tables");
        EXPECT_FALSE(Files::Replace(folder.Path() / "tables" / (table + ".tsv"), text));
        BakeTables(bakery);
    }

    // Declared before bakery, which is built from its path and is destroyed before the folder
    // goes.
    Files::TemporaryFolder folder;
    Bakery bakery{folder.Path(), {}};
};

TEST(TableImport, ReadsColumnsInAnyOrderAndNumbersRowsWithoutIds) {
    // Covers a byte order mark, both kinds of line ending, a comment and a blank line. The last
    // two take no row number, so the data rows become 1 and 2. In a cell, backslash n turns into a
    // line break and a double backslash into one.
    TablesWith tables("SKILL", "\xEF\xBB\xBF"
                               "DURATION\tCOMMENT\tNAME\r\n# Comment\r\n\r\n1.5\t\"\"\tA\\nB\\\\\r\n\t\t海\n");
    EXPECT_THAT(tables.bakery.Errors(), IsEmpty());
    const auto& rows = tables.bakery.Shared<DesignTables>().Rows<game::SKILL>();
    ASSERT_EQ(rows.Count(), 2u);
    EXPECT_EQ(rows[1].DURATION, 1.5f);
    EXPECT_EQ(rows[1].NAME, "A\nB\\");
    // A quoted empty cell is a text that exists and is empty; a bare empty cell leaves the field
    // unset.
    EXPECT_TRUE(rows[1].COMMENT.Exists());
    EXPECT_FALSE(rows[2].COMMENT.Exists());
    EXPECT_EQ(rows[2].NAME, "海");
}

TEST(TableImport, AMistakeNamesItsFileLineAndColumn) {
    const std::string shop = "ID\tSHOP_TYPE\tCOMMODITY\n";
    const std::string language = "NAME\tSIMPLIFIED_CHINESE\tTRADITIONAL_CHINESE\tENGLISH\n";
    const struct {
        std::string table, text, complaint;
    } cases[] = {
        {"SKILL", "ID\tSPEED\n", "1: column SPEED: SKILL has no such column"},
        {"SKILL", "ID\tID\n", "1: column ID: it is named twice"},
        {"SKILL", "ID\n1.5\n", "2: column ID: \"1.5\" is not"},
        {"SKILL", "ID\n3000000000\n", "2: column ID: \"3000000000\" is not"},
        {"SKILL", "ID\tDURATION\n1\tinf\n", "2: column DURATION: \"inf\" is not"},
        {"SKILL", "ID\tNAME\n1\t\xFF\n", "2: column NAME: the text is not UTF-8"},
        {"SKILL", "ID\tNAME\n1\tA\\\n", "2: column NAME: a backslash"},
        {"SKILL", "ID\n1\n# Comment\n1\n", "4: column ID: 1 is the id of an earlier row"},
        {"SKILL", "ID\n1\t2\n", "2: column 2: the row has more cells"},
        {"SKILLS", "ID\n", "1: the game has no table"},
        {"CONSTANT", "ID\tVALUE5\n8002\t1,,2\n", "2: column VALUE5: \"\" is not"},
        {"CONSTANT", "ID\n", "1: column ID: CONSTANT has no row 1005"},
        {"LEVEL_TAB_GOLD", "ID\tNEXT_LEVEL\n1040101\t7\n", "2: column NEXT_LEVEL: LEVEL_TAB_GOLD has no row 7"},
        {"LEVEL", "ID\n1020100\n1021000\n", "3: column ID: the tutorial must be the first row"},
        {"LEVEL", "ID\tHIGH_PRICE_RATIO\n1021000\t1.5\n", "2: column HIGH_PRICE_RATIO: must be from 0 to 1"},
        {"LEVEL", "ID\tNEXT_LEVEL\n1021000\t1020100\n1020100\t1021000\n",
         "1: column NEXT_LEVEL: the rows run in a loop"},
        {"LEVEL_TAB_GOLD", "ID\tNEXT_LEVEL\n1040101\t1040102\n1040102\t1040101\n",
         "1: column NEXT_LEVEL: the rows run in a loop"},
        {"LEVEL", "ID\tNEXT_LEVEL\n1021000\t0\n1020100\t1021000\n", "3: column ID: no level before it leads to it"},
        {"CONSTANT", "ID\tVALUE5\n8002\t0.4,0.2\n", "2: column VALUE5: the minimum comes first"},
        {"CONSTANT", "ID\tVALUE3\n10001\tUS$\n", "2: column VALUE3: the format has no {0}"},
        {"CONSTANT_TEXT", "ID\tVALUE3\n5010000\tm/s\n", "2: column VALUE3: the format has no {0}"},
        {"COMMON_LABEL", "ID\tDESCRIPTION\n54\tDay\n", "2: column DESCRIPTION: the format has no {0}"},
        {"CONSTANT_TEXT", "ID\tVALUE3\n5010005\torange\n", "2: column VALUE3: \"orange\" is no colour"},
        {"STOLEN_GOODS", "ID\tTX_COLOR\n1\t#FFCE2\n", "2: column TX_COLOR: \"#FFCE2\" is no colour"},
        {"ITEMS_TYPE", "ID\n0\n9\n2\n", "4: column ID: the bag's tab 1 shows the type 1"},
        {"STOLEN_GOODS", "ID\tASSETBUNDLE\n1\t7\n", "2: column ASSETBUNDLE: CONSTANT_ASSETBUNDLE has no row 7"},
        {"SHOP_DIAMOND", shop + "1\t1\t2016001\n", "2: column COMMODITY: needs two numbers"},
        {"SHOP_DIAMOND", shop + "1\t2\t2016001,1\n", "2: column COMMODITY: no row of CAR"},
        {"SHOP_DIAMOND", shop + "1\t3\t2016001,1\n", "2: column COMMODITY: no row of BOSS"},
        {"SHOP_DIAMOND", shop + "1\t1\t2016001,1\n", "1: column SHOP_TYPE: page 2 has no entry"},
        {"TEXT_CONST", "NAME\nNever seen\n", "2: column NAME: \"Never seen\" has no row in a language table"},
        {"Z_LANGUAGE_LEVEL_NAME", language + "Hi\t嗨\t\tHi\n", "2: column TRADITIONAL_CHINESE: the translation is"},
        {"Z_LANGUAGE_LEVEL_NAME", language + "{0} m\t{0}米\t{1}米\tnull\n", "2: column TRADITIONAL_CHINESE: its place"},
        {"Z_LANGUAGE_LEVEL_NAME", language + "Hi\t嗨\t嗨\tHi\nHi\t嗨\t嗨\tHo\n", "3: column NAME: an earlier row"},
    };
    // Each case bakes in a temporary folder of its own, which lasts until the check on its errors
    // is finished.
    for (const auto& [table, text, complaint] : cases)
        EXPECT_THAT(TablesWith(table, text).bakery.Errors(), Contains(HasSubstr(table + ".tsv:" + complaint)));
}

TEST(TableImport, AnIconMustBeInItsAtlas) {
    const std::string atlas = "Assets/AssetBundle/A.spriteatlas";
    TablesWith tables("CONSTANT_ICON",
                      "ID\tSPRITE\tATLAS\n1\tcoin\t" + atlas + "\n2\tgem\t" + atlas + "\n3\tcoin\tB\n");
    tables.bakery.AddBundledAsset(atlas, "SpriteAtlas", Value::Map({{"sprites", Value::Map({{"coin", 0}})}}));
    CheckTableAssets(tables.bakery);
    EXPECT_THAT(tables.bakery.Errors(), AllOf(testing::Not(Contains(HasSubstr("CONSTANT_ICON.tsv:2:"))),
                                              Contains(HasSubstr("CONSTANT_ICON.tsv:3: column SPRITE")),
                                              Contains(HasSubstr("CONSTANT_ICON.tsv:4: column ATLAS"))));
}

TEST(TableImport, ALevelNamesASceneWithItsLootFile) {
    TablesWith tables("LEVEL", "ID\tSCENE_NAME\n1021000\tShore\n1020100\tMainHome\n1020101\tNowhere\n");
    // Both scenes exist but only Shore gets a loot file, and Nowhere gets neither. That gives one
    // row that passes and one for each of the two complaints. An empty loot file is enough, since
    // the check asks for its presence.
    for (const char* scene : {"scenes/Shore.scene", "scenes/MainHome.scene"})
        tables.bakery.AddAsset(scene, AssetFile::kScene, Value::Map({{"objects", Value::List()}}));
    tables.bakery.AddResource("LevelDatas/Shore", "");
    CheckTableAssets(tables.bakery);
    EXPECT_THAT(tables.bakery.Errors(),
                AllOf(testing::Not(Contains(HasSubstr("LEVEL.tsv:2: column SCENE_NAME"))),
                      Contains(HasSubstr("LEVEL.tsv:3: column SCENE_NAME: the scene MainHome has no loot file")),
                      Contains(HasSubstr("LEVEL.tsv:4: column SCENE_NAME: there is no level Nowhere"))));
}

TEST(TableImport, ALabelWithWordsNeedsTranslations) {
    // A table with only a header is accepted. It has to be, because the exact match at the end
    // leaves no room for a second error.
    TablesWith tables("SKILL", "ID\n");
    Value labels = Value::List();
    // Only the last text may be reported: "Max" passes, and so does "12.5K" although it contains a
    // letter.
    for (const char* text : {"Max", "12.5K", "Never seen"})
        labels.Append(
            Value::Map({{"TextEx", Value::Map({{"text", Value(text).SetPlace(SourcePlace::At("A.yaml", 3))}})}}));
    // The complaint must cite the place set on the text, A.yaml:3, and not the name of the asset.
    tables.bakery.AddAsset("templates/A", AssetFile::kTemplate, Value::Map({{"children", labels}}));
    CheckLabelTranslations(tables.bakery);
    EXPECT_THAT(tables.bakery.Errors(), ElementsAre(AllOf(HasSubstr("A.yaml:3"), HasSubstr("Never seen"))));
}

} // namespace
} // namespace bake
