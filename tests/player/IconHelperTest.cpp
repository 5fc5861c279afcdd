/*
 * Checks how `IconHelper` files icons by id and puts their sprites on images and renderers. The
 * first entry for an id stays, and a later one is refused with a logged error. A target keeps its
 * sprite unless another one can really be loaded for it.
 */
#include "player/IconHelper.h"

#include "data/Lookups.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/resources/AssetBundleManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using Icons = support::EngineTest;

TEST_F(Icons, AnIdKeepsItsFirstIcon) {
    IconHelper::Init();
    IconExcelData* gold = IconHelper::GetIcon(2010001);
    ASSERT_NE(gold, nullptr);
    // Makes 7 a second id for the same icon data, so both ids give the same pointer.
    IconHelper::AddIconData(7, 2010001);
    EXPECT_EQ(IconHelper::GetIcon(7), gold);
    EXPECT_EQ(IconHelper::GetIcon(gold->m_icon, gold->m_atlas), gold);
    EXPECT_EQ(IconHelper::GetIcon(8), nullptr);
    EXPECT_EQ(Log::ErrorCount(), 0);

    IconHelper::AddIconData(2010001, "other", "Elsewhere");
    EXPECT_EQ(IconHelper::GetIcon(2010001), gold);
    EXPECT_THAT(Logged(), HasSubstr("icon:other,atlas:Elsewhere\n数据2,id:2010001,icon:" + gold->m_icon));

    // Null data and the unknown id 8 add nothing and log nothing. The three errors counted below
    // are the refused entry above and the two for 7 that follow.
    IconHelper::AddIconData(9, nullptr);
    IconHelper::AddIconData(10, 8);
    IconHelper::AddIconData(7, std::make_shared<IconExcelData>(7, "other", "Elsewhere"));
    IconHelper::AddIconData(7, 2010002);
    EXPECT_EQ(IconHelper::GetIcon(7), gold);
    EXPECT_EQ(IconHelper::GetIcon(9), nullptr);
    EXPECT_EQ(IconHelper::GetIcon(10), nullptr);
    EXPECT_EQ(Log::ErrorCount(), 3);
    const std::string duplicate = "初始化图标数据出错,id重复\n数据1:id:7\n";
    const std::string logged = Logged();
    // The first and the last place differ only if the message occurs at least twice; if it were
    // missing, both would be `npos` and equal.
    EXPECT_NE(logged.find(duplicate), logged.rfind(duplicate)) << "logged once for each overload";
}

TEST_F(Icons, EveryRowIsShownFromItsBundledAtlas) {
    const auto image = LoadObjects("[{name: _AppObject, RectTransform: {}, Image: {}}]")->GetComponent<Image>();
    ASSERT_TRUE(AssetBundleManager::Instance().LoadAssetBundleConfig());
    IconHelper::Init();
    for (const CONSTANT_ICON_DATA& row : DICT_CONSTANT_ICON::Para()) {
        IconHelper::LoadSprite(image, row.ID);
        // Id 0 and the unknown id 8 must leave the row's sprite in place and log no error.
        IconHelper::LoadSprite(image, 0);
        IconHelper::LoadSprite(image, 8);
        EXPECT_THAT(image->GetSprite()->Name(), testing::StartsWith(row.SPRITE));
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Icons, ATargetChangesOnlyForAnotherSpriteThatLoads) {
    const auto renderer = LoadObjects("[{name: Sign, SpriteRenderer: {}}]")->GetComponent<SpriteRenderer>();
    Sprite copy({}, {});
    // The renderer already shows a clone of the coin, which counts as the same sprite. That is why
    // the missing atlas is not even asked for.
    copy.SetName("coin(Clone)");
    renderer->SetSprite(&copy);

    IconExcelData coin(1, "coin", "Nowhere");
    IconHelper::LoadSprite(renderer, &coin);
    EXPECT_EQ(Log::ErrorCount(), 0) << "it is shown already";

    IconExcelData gem(2, "gem", "Nowhere");
    IconHelper::LoadSprite(renderer, &gem);
    EXPECT_THAT(Logged(), HasSubstr("加载Sprite错误 iconName = gem spriteAtlasABPath = Nowhere"));
    EXPECT_EQ(renderer->GetSprite()->Name(), "coin(Clone)");

    Sprite loaded({}, {});
    loaded.SetName("gem");
    // With the sprite already set in the icon data, the missing atlas no longer matters, and only
    // the inactive object stands in the way.
    gem.m_sprite = &loaded;
    renderer->Owner().SetActive(false);
    IconHelper::LoadSprite(renderer, &gem);
    EXPECT_EQ(renderer->GetSprite()->Name(), "coin(Clone)") << "only an active object shows it";
    renderer->Owner().SetActive(true);
    IconHelper::LoadSprite(renderer, &gem);
    EXPECT_EQ(renderer->GetSprite()->Name(), "gem");
}

} // namespace
} // namespace game
