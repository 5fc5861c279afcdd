/*
 * Checks how texts are looked up in the language tables and how labels, the picker and the loading
 * screen follow a change of language. Some tests write small tables into a baked folder of assets
 * and mount it, which gives them rows with gaps and duplicates; the others use the game's own
 * texts. The chosen language is shared by all labels, so a test sets it and then reads the labels
 * that already exist. Logged messages serve as evidence where a fault has to be reported.
 */
#include "data/Tables.h"
#include "data/VormiDataSerializer.h"
#include "data/wire/Writer.h"
#include "engine/assets/Resources.h"
#include "engine/host/Host.h"
#include "engine/ui/Image.h"
#include "foundation/logging/Debugger.h"
#include "framework/scenes/LoadingCurtain.h"
#include "framework/scenes/SceneChangeController.h"
#include "support/CanvasTest.h"
#include "ui/text/TextEx.h"

namespace game {
namespace {

using Localisation = support::CanvasTest;
using Translator = VormiTextLocalization;
using enum LANGUAGE;

/// The baker would refuse these rows, so they are written straight into a folder of assets.
template <class Table>
void WriteTable(const std::filesystem::path& assets, const std::vector<LanguageRow>& rows) {
    Table table;
    for (const LanguageRow& row : rows)
        table.Para.Add({row.ID, typename Table::Row{row}});
    const VormiDataSerializer model;
    wire::Writer writer;
    // The key found for the table's type tells the serializer what it is writing. The bytes then
    // go under the table's own name, where the mounted assets are searched for it.
    model.Serialize(model.GetKeyImpl(typeid(Table)), table, writer);
    ASSERT_FALSE(Files::Replace(assets / "resources/Data" / Table::kName, writer.Bytes()));
}

TEST_F(Localisation, TheFirstRowOfATextDecidesAndEmptyColumnsFallBack) {
    const support::BakedContent content({});
    // After the id and the source text, the last three columns are Simplified Chinese, Traditional
    // Chinese and English. "boss" and 头目 return in the second table, where they must change
    // neither the translation nor the way back to the source.
    WriteTable<Z_LANGUAGE_BOSS_DESCRIPTION>(content.Assets(), {{1, "boss", "", "头目", "", "Boss"},
                                                               {2, "bare", "", "", "", ""},
                                                               {3, "", "", "无名", "", "Nameless"},
                                                               {4, "silent", "", "null", "null", "null"}});
    WriteTable<Z_LANGUAGE_TEXT_CONST_NAME>(
        content.Assets(), {{1, "boss", "", "老板", "老闆", "Chief"}, {2, "alias", "", "头目", "", ""}});
    Resources::Mount(content.Assets());
    Debugger::logSwitch = true;

    // The empty Traditional column falls back to the English "Boss", as does Japanese, which has
    // no column here.
    for (const auto& [language, boss] : std::map<LANGUAGE, std::string>{
             {SIMPLIFIED_CHINESE, "头目"}, {TRADITIONAL_CHINESE, "Boss"}, {ENGLISH, "Boss"}, {JAPANESE, "Boss"}}) {
        Translator::SetLanguage(language);
        EXPECT_EQ(Translator::GetTranslageText("boss"), boss);
        EXPECT_EQ(Translator::GetOriginText(boss), "boss");
        // The word "null" in a column means a text that is meant to be empty, unlike an empty
        // column, which falls back.
        EXPECT_EQ(Translator::GetTranslageText("silent"), "");
        for (const std::string same : {"bare", "unknown", ""})
            EXPECT_EQ(Translator::GetTranslageText(same), same);
    }
    EXPECT_THAT(Logged(), testing::HasSubstr("翻译内容重复:\nboss, \n"));
}

TEST_F(Localisation, StartsInTheDevicesLanguageWhateverWasStored) {
    setenv("LANG", "zh_TW.UTF-8", 1);
    // Stored as English while the device says Traditional Chinese. Both are set before the first
    // label is shown, and the stored value must then be overwritten.
    Host::Current().Prefs().SetInt("LANGUAGE", int(ENGLISH));
    Show(" [{name: Word, TextEx: {text: Gold}}]");
    EXPECT_EQ(The<TextEx>("Word").Text(), "金幣");
    EXPECT_EQ(Host::Current().Prefs().GetInt("LANGUAGE"), int(TRADITIONAL_CHINESE));
}

TEST_F(Localisation, LabelsFollowTheLanguage) {
    Show(R"(
      - {name: Format, TextEx: {}}
      - {name: Copied, TextEx: {}}
      - {name: Spaced, TextEx: {text: 1 / 2}}
      - {name: Hidden, active: false, TextEx: {}}
      - {name: Gone, TextEx: {text: Gold}})");
    // The argument is a text with a translation of its own, so both the pattern and the "Gold"
    // inside it must change: 第金币天.
    The<TextEx>("Format").SetFormat("Day {0}", "Gold");
    The<TextEx>("Hidden").SetFormat("Day {0}", 5);
    // A destroyed label must not be reached by the changes of language below; the error count at
    // the end would tell.
    DestroyNow(Object("Gone"));

    Translator::SetLanguage(SIMPLIFIED_CHINESE);
    // The label was inactive during the change, so it has to catch up when it is switched on.
    Object("Hidden").SetActive(true);
    EXPECT_EQ(The<TextEx>("Format").Text(), "第金币天");
    EXPECT_EQ(The<TextEx>("Hidden").Text(), "第5天");
    // In Chinese the spaces become no-break spaces, and the change to English must bring the plain
    // ones back.
    EXPECT_EQ(The<TextEx>("Spaced").Text(), "1\u00A0/\u00A02");

    // The label is given a text that is already translated. It must be traced back to its source
    // for English to read "Gold".
    The<TextEx>("Copied").SetText("金币");
    Translator::SetLanguage(ENGLISH);
    EXPECT_EQ(The<TextEx>("Copied").Text(), "Gold");
    EXPECT_EQ(The<TextEx>("Spaced").Text(), "1 / 2");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Localisation, ALabelComesBackFromALanguageThatSharesOrDropsItsText) {
    const support::BakedContent content({});
    WriteTable<Z_LANGUAGE_TEXT_CONST_NAME>(
        content.Assets(),
        {{1, "boss", "", "头目", "", ""}, {2, "bosses", "", "头目", "", ""}, {3, "the", "", "null", "", ""}});
    Resources::Mount(content.Assets());

    // Neither text can be found again from its Chinese form: 头目 leads back to "boss", the first
    // row that has it, and "the" becomes empty. The label therefore has to keep its source. The
    // English columns are empty, so English shows the source itself.
    for (const auto& [source, chinese] : std::map<std::string, std::string>{{"bosses", "头目"}, {"the", ""}}) {
        const Ref<TextEx> label = GameObject::Create("Label")->AddComponent<TextEx>();
        label->SetText(source);
        Translator::SetLanguage(SIMPLIFIED_CHINESE);
        EXPECT_EQ(label->Text(), chinese);
        Translator::SetLanguage(ENGLISH);
        EXPECT_EQ(label->Text(), source);
    }
}

TEST_F(Localisation, PresetsStyleALabelAndOutlineItWithFourCopies) {
    Show(R"(
      - {name: Plain, TextEx: {text: ab, outline: 0, drop: 0, LocalizationTextHandler: {fontSize: _80号超大标题}}}
      - name: Styled
        TextEx:
          text: ab
          outline: 0
          drop: 0
          LocalizationTextHandler: {UseLocalization: true, fontSize: _80号超大标题, fontColor: 橙, fontOutline: 警告红,
                                    englishFont: fonts/Default, OutlineDistance: [2, 3]})");
    // Without UseLocalization the preset for size 80 is not applied, and the label stays at 42.
    EXPECT_EQ(The<TextEx>("Plain").FontSize(), 42);
    TextEx& styled = The<TextEx>("Styled");
    EXPECT_EQ(styled.FontSize(), 80);
    EXPECT_TRUE(styled.GetFont());

    const size_t count = The<TextEx>("Plain").GetMesh().indices.size();
    const std::vector<FlatVertex> mesh = styled.GetMesh().TriangleList();
    // Four outline copies come first and the face last, so the face starts at 4 * count. If the
    // plain text takes 12 indices, that is 48 of 60.
    ASSERT_EQ(mesh.size(), 5 * count);
    const FlatVertex& face = mesh[4 * count];
    EXPECT_EQ(face.color, Color32(255, 144, 1, 255));
    EXPECT_EQ(mesh[count].color, Color32(137, 0, 0, 255));
    // The second copy is moved by the outline distance with y turned round: [2, 3] gives (2, -3).
    EXPECT_LT(glm::distance(mesh[count].position - face.position, Vec3(2, -3, 0)), 0.001f);
}

TEST_F(Localisation, ThePickerChangesTheLanguageAndShowsIt) {
    StartSystems();
    Show(" [{template: ui/LanguagePicker}, {name: Word, TextEx: {text: Gold}}]");
    Click("languageButton");
    RunSeconds(0.3);
    Click("traditionalButton");
    EXPECT_EQ(The<TextEx>("Word").Text(), "金幣");
    EXPECT_EQ(The<Image>("Icon").GetSprite()->Name(), "language_TRADITIONAL_CHINESE");
    EXPECT_FALSE(Object("Languages").ActiveSelf());
}

TEST_F(Localisation, APickerThatLacksAButtonSaysSoAndStaysShut) {
    StartSystems();
    LoadObjects("[{template: ui/Canvas, children: [{template: ui/LanguagePicker}]}]");
    // The button is removed before any frames are run, so the picker starts up without it.
    DestroyNow(Object("simplifiedButton"));
    RunFrames();
    Click("languageButton");
    EXPECT_FALSE(Object("Languages").ActiveSelf());
    EXPECT_THAT(Logged(), testing::HasSubstr("isComponentValid VormiLogic - Language's component invalid!"));
}

TEST_F(Localisation, TheLoadingScreenNamesTheGameAsTheLoginLogoDoes) {
    StartSystems();
    for (const auto& [language, name] : std::map<LANGUAGE, std::string>{
             {SIMPLIFIED_CHINESE, "托瓦隆"}, {TRADITIONAL_CHINESE, "托瓦隆"}, {ENGLISH, "Tovalund"}}) {
        Translator::SetLanguage(language);
        SceneChangeController::Instance().StartChange({"ReStart"});
        ASSERT_TRUE(RunUntil([] { return bool(FindObjectOfType<LoadingCurtain>()); }));
        // The title can be read only while the curtain is up. The change is then brought to its
        // end before the next round starts another.
        const Ref<Transform> title = FindObjectOfType<LoadingCurtain>()->GetTransform().Find("Picture/Title");
        EXPECT_EQ(title->GetComponent<Label>()->Text(), name);
        FinishSceneChange();
        RunSeconds(1);
    }
}

} // namespace
} // namespace game
