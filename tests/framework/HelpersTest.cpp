/*
 * Covers small helpers that do not depend on one another: arcs, lists, sums, object hierarchies,
 * UI groups, translation, materials, files and name tables. The plain TEST cases call pure
 * functions or value types, while those on the Helpers fixture need the engine. Where a helper
 * publishes an event or uses systems, the test calls StartSystems() first.
 */
#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/helpers/FileHelper.h"
#include "framework/helpers/FloatValues.h"
#include "framework/helpers/GameLayerManager.h"
#include "framework/helpers/GameTagManager.h"
#include "framework/helpers/PropertyData.h"
#include "framework/helpers/UsingHelper.h"
#include "framework/helpers/VE3Zuduze.h"
#include "support/GameTest.h"
#include "ui/text/VormiTextLocalization.h"

#include <fstream>

namespace game {
namespace {

using testing::ElementsAre;

using Helpers = support::GameTest;

// Positions are offsets from the start, not world positions. At a quarter of the flight x is 10 *
// 0.25 = 2.5 and the height is 4 * 2 * 0.25 * 0.75 = 1.5. A duration of 0 gives the full offset
// instead of a division by zero.
TEST(ThrownArc, RisesToItsHeightHalfwayAndStaysFinite) {
    const Vec3 start{1, 0, 0}, end{11, 0, 0};
    EXPECT_EQ(VE3Zuduze::GetProPosition(start, end, 2, 1, 0.25f), Vec3(2.5f, 1.5f, 0));
    EXPECT_EQ(VE3Zuduze::GetProPosition(start, end, 2, 2, 1), Vec3(5, 2, 0));
    EXPECT_EQ(VE3Zuduze::GetProPosition(start, start, 2, 1, 0.5f), Vec3(0, 2, 0));
    EXPECT_EQ(VE3Zuduze::GetProPosition(start, end, 2, 0, 0), end - start);
}

TEST(Lists, DifferAndAreDrawnFromWithoutRepeats) {
    // The difference goes both ways: 3 is in both lists and drops out, and the repeated 2 and 4
    // appear once.
    EXPECT_THAT(VE3Zuduze::FindDifference<int>({1, 2, 2, 3}, {3, 4, 4}), ElementsAre(1, 2, 4));
    // Asking for as many as there are gives the list in its own order, not a shuffle.
    EXPECT_THAT(VE3Zuduze::GetRandomList<int>({3, 1, 2}, 3), ElementsAre(3, 1, 2));
    EXPECT_THAT(VE3Zuduze::GetRandomList<int>({3, 1, 2}, -1), ElementsAre());
    // Repeats are judged by value, so the result can be shorter than the number asked for.
    EXPECT_THAT(VE3Zuduze::GetRandomList<int>({7, 7, 7}, 2), ElementsAre(7));
    std::set<std::vector<int>> draws;
    // If the six ordered pairs are equally likely, the chance of missing a given one in 200 draws
    // is (5/6)^200, about 1.5e-16, so the test is stable without a fixed seed.
    for (int i = 0; i < 200; ++i)
        draws.insert(VE3Zuduze::GetRandomList<int>({1, 2, 3}, 2));
    EXPECT_EQ(draws, (std::set<std::vector<int>>{{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}}));
}

TEST(Sums, ReplaceAContributionAndBoundTheTotal) {
    FloatValues gold;
    gold.SetValue(EFloatValueType::GoldBase, 1);
    gold.SetValue(EFloatValueType::GoldTabUpgrade, 0.5f);
    // Replaces the 0.5 of the same type: 1 + 0.25 = 1.25, not 1.75.
    gold.SetValue(EFloatValueType::GoldTabUpgrade, 0.25f);
    EXPECT_EQ(gold.CurrentValue(), 1.25f);

    PropertyData_Int strength;
    // 3 - 5 is raised to 0, and INT32_MAX + 5 stops at INT32_MAX instead of wrapping. The float
    // total has a floor of 0.001, while the double one may go negative.
    strength.SetValue(3, -5, 0);
    EXPECT_EQ(strength.TotalValue(), 0);
    strength.SetValue(INT32_MAX, 5, 0);
    EXPECT_EQ(strength.TotalValue(), INT32_MAX);
    PropertyData_Float speed;
    speed.SetValue(0, 0);
    EXPECT_EQ(speed.TotalValue(), 0.001f);
    PropertyData_Double debt;
    debt.SetValue(1, -3);
    EXPECT_EQ(debt.TotalValue(), -2);
}

TEST_F(Helpers, ActOnAWholeHierarchy) {
    const Ref<GameObject> root = LoadObjects(R"(
        - name: Root
          Rigidbody: {mass: 1}
          children:
            - {name: A, Rigidbody: {mass: 2}, children: [{name: B}]}
            - {name: Off, active: false, Rigidbody: {mass: 4}})");
    const int booty = Layers::NameToLayer(GameLayerManager::GetLayerName(EGameLayer::Booty));
    VE3Zuduze::SetLayer(root, booty);
    std::vector<std::string> paths;
    for (const Ref<Transform>& node : VE3Zuduze::GetAllChildren(root->GetTransform())) {
        paths.push_back(VE3Zuduze::GetHierarchyPath(node));
        EXPECT_EQ(node->Owner().Layer(), booty);
    }
    // Children come depth first and the root last. Paths leave out the root's name, so its own is
    // empty. The inactive object is listed and gets the layer too.
    EXPECT_THAT(paths, ElementsAre("/A", "/A/B", "/Off", ""));
    // 1 + 2: the inactive object's mass of 4 is not counted.
    EXPECT_EQ(VE3Zuduze::GetTotalMass(root), 3);

    VE3Zuduze::DestroyChildren(root->GetTransform());
    // Destruction is deferred, so the children are still attached until a frame has run.
    EXPECT_EQ(root->GetTransform().ChildCount(), 2);
    RunFrames();
    EXPECT_EQ(root->GetTransform().ChildCount(), 0);
}

TEST_F(Helpers, HideAGroupFromTouchOrOnlyFromSight) {
    const Ref<CanvasGroup> group = GameObject::Create("Panel")->AddComponent<CanvasGroup>();
    const auto state = [&] { return std::tuple(group->Alpha(), group->Interactable(), group->BlocksRaycasts()); };
    VE3Zuduze::Hide(group);
    EXPECT_EQ(state(), std::tuple(0.f, false, false));
    // Puts both input flags back to true, so the check below shows that Hide_Alpha leaves them
    // alone.
    VE3Zuduze::Show(group);
    VE3Zuduze::Hide_Alpha(group);
    EXPECT_EQ(state(), std::tuple(0.f, true, true));
}

// The first callback runs on construction, the second on disposal. Each explicit Dispose() adds an
// x, and the destructor then adds none; outer, which was not disposed by hand, closes at the end
// of the scope.
TEST(UsingHelper, DisposesAtEveryCallOrElseAtTheEndOfItsScope) {
    std::string calls;
    {
        const UsingHelper outer([&] { calls += '('; }, [&] { calls += ')'; });
        UsingHelper inner({}, [&] { calls += 'x'; });
        inner.Dispose();
        inner.Dispose();
    }
    EXPECT_EQ(calls, "(xx)");
}

TEST_F(Helpers, TranslateTheArgumentsOfAFormatToo) {
    VormiTextLocalization::SetLanguage(LANGUAGE::ENGLISH);
    // The text argument is looked up as well as the format, while the number passes through
    // unchanged.
    EXPECT_EQ(VE3Zuduze::GetFormatTranslate("{0} {1}", "正在加载", 5), "Loading 5");
    EXPECT_EQ(VE3Zuduze::GetFormatTranslate("", 5), "");
}

TEST_F(Helpers, TakeOffNoMaterialButTheGrayOne) {
    StartSystems();
    const Ref<Image> icon = GameObject::Create("Icon")->AddComponent<Image>();
    const Ref<Material> own = Resources::Load<Material>("materials/Default");
    icon->SetMaterial(own);
    VE3Zuduze::ImageSetMatGray(icon, false);
    EXPECT_EQ(icon->GetMaterial()->Name(), "Default");
    VE3Zuduze::ImageSetMatGray(icon, true);
    EXPECT_EQ(icon->GetMaterial()->Name(), "Gray");
    // Turning gray off clears the material; the one the icon had before is not brought back.
    VE3Zuduze::ImageSetMatGray(icon, false);
    EXPECT_FALSE(icon->GetMaterial());
}

TEST_F(Helpers, OpenTheTipsPopupAndDeleteOnlyAFileThatIsThere) {
    StartSystems();
    const support::EventLog log{EEventType::ShowPopout};
    VE3Zuduze::ShowTips("背包已满");
    ASSERT_EQ(log.Events().size(), 1u);
    const auto& tips = log.Events()[0]->As<ShowTipsArgs>();
    EXPECT_EQ(std::pair(tips.m_type, tips.m_tipsContent), std::pair(EPopoutType::Tips, std::string("背包已满")));

    const std::filesystem::path save = DataFolder() / "old.sav";
    std::ofstream(save) << "x";
    FileHelper::DeleteFile(DataFolder() / "missing.sav");
    FileHelper::DeleteFile("");
    // Checked before the real deletion: a missing file and an empty path count as nothing to do,
    // not as errors.
    EXPECT_EQ(Log::ErrorCount(), 0);
    FileHelper::DeleteFile(save);
    EXPECT_FALSE(std::filesystem::exists(save));
    EXPECT_THAT(Logged(), testing::HasSubstr("删除文件:" + save.string()));
}

TEST(NameTables, TellTheRobbersTagFromTheirLayer) {
    EXPECT_EQ(GameTagManager::GetTagName(EGameTag::Robber), "Robber");
    EXPECT_EQ(GameTagManager::GetTagName(EGameTag::Booty), "Booty");
    // The layer is spelled differently from the tag "Robber", so the two names cannot stand in for
    // each other.
    EXPECT_EQ(GameLayerManager::GetLayerName(EGameLayer::Robbor), "Robbor");
    EXPECT_EQ(GameLayerManager::GetLayerName(EGameLayer::Floor), "Floor");
    EXPECT_EQ(GameLayerManager::GetLayerName(EGameLayer::Police), "Police");
    EXPECT_THROW(GameLayerManager::GetLayerName(EGameLayer{4}), std::out_of_range);
}

} // namespace
} // namespace game
