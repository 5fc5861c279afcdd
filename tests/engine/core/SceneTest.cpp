/*
 * Bakes a little content, then loads, holds, damages and unloads it to see which objects survive.
 * Scene loads and bundle openings are asynchronous: they are started, frames are run, and only
 * then is the outcome read. Preferences are tested on their own with a file in a temporary folder,
 * where a fresh instance on the same path plays the part of a restart.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/host/Host.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::HasSubstr;

class BakedScenes : public support::EngineTest {
protected:
    // The template is later found as crate in the bundle file things, so bundled names are looked
    // up in lower case.
    support::BakedContent m_content{{{"scenes/A.yaml", "objects: [{name: a}, {name: kept}]"},
                                     {"scenes/B.yaml", "objects: [{name: b}]"},
                                     {"templates/bundled/Things/Crate.yaml", "position: [1, 2, 3]"}}};
};

TEST_F(BakedScenes, AHeldSceneWaitsAndASingleOneReplacesTheOthers) {
    Scenes::Load("A");
    Scenes::KeepAcrossScenes(*GameObject::Find("kept"));
    std::string announced;
    Scenes::Loaded().Add([&](Ref<Scene> scene, ELoadSceneMode) { announced += scene->Name(); });

    const auto load = Scenes::LoadAsync("B");
    // While activation is held back, progress stops at exactly 0.9 and the old scene stays in
    // place.
    load->SetAllowSceneActivation(false);
    RunFrames(5);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(GameObject::Find("a"));

    load->SetAllowSceneActivation(true);
    RunFrames();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(announced, "B");
    EXPECT_EQ(Scenes::Active()->Name(), "B");
    EXPECT_FALSE(GameObject::Find("a"));
    EXPECT_TRUE(GameObject::Find("kept"));
}

TEST_F(BakedScenes, AMissingOrDamagedSceneFailsItsLoadAndUnloadsNothing) {
    const std::filesystem::path file = m_content.Assets() / "resources/scenes/B.scene";
    // Cutting off the last three bytes leaves a file that starts well, so the damage must be
    // noticed before the current scene is given up.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 3);
    // One scene is damaged, one doesn't exist, and one name would climb out of the scenes folder.
    for (const char* name : {"B", "Nowhere", "../../settings"}) {
        const auto load = Scenes::LoadAsync(name);
        RunFrames(2);
        EXPECT_TRUE(load->IsDone() && load->Failed()) << name;
        EXPECT_THAT(Logged(), HasSubstr(name));
        EXPECT_TRUE(Scenes::Find("Test"));
    }
}

TEST_F(BakedScenes, ABundleOpensFromAFileOrFromMemoryAndUnloadsWithOrWithoutItsObjects) {
    const std::filesystem::path file = Resources::StreamingAssetsPath() / "AssetBundle/things";
    for (const bool fromMemory : {false, true})
        for (const bool withObjects : {true, false}) {
            const auto opening = fromMemory ? AssetBundle::LoadFromMemoryAsync(Files::Read(file).value())
                                            : AssetBundle::LoadFromFileAsync(file);
            // Even bytes already in memory are not opened until a frame has run.
            EXPECT_FALSE(opening->IsDone());
            RunFrames();
            const Ref<AssetBundle> bundle = opening->Result().As<AssetBundle>();
            const Ref<GameObject> crate = bundle->LoadAsset<GameObject>("crate");
            const Ref<GameObject> copy = Instantiate(crate);
            EXPECT_FALSE(crate->ActiveInHierarchy());

            bundle->Unload(withObjects);
            EXPECT_FALSE(bundle);
            // Unloading with objects takes the loaded template along, without them it stays; the
            // instantiated copy survives both ways.
            EXPECT_EQ(bool(crate), !withObjects);
            EXPECT_EQ(copy->GetTransform().Position(), Vec3(1, 2, 3));
        }
}

TEST(Preferences, SurviveARestartAndADamagedFile) {
    const Files::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "preferences.json";
    // Empty, cut short, a list instead of a map, nested too deeply, and text where a number
    // belongs: each must fall back to the default.
    for (const std::string& damaged : {std::string(), std::string("{\"a\":"), std::string("[1]"),
                                       std::string(100000, '['), std::string("{\"count\":\"x\"}")}) {
        ASSERT_FALSE(Files::Replace(file, damaged));
        Preferences preferences(file);
        EXPECT_EQ(preferences.GetInt("count", 7), 7);
        preferences.SetInt("count", 3);
        preferences.SetFloat("volume", 1);
        // The first instance is still open here, so the setters must have written the file at
        // once.
        EXPECT_EQ(Preferences(file).GetInt("count"), 3);
        EXPECT_EQ(Preferences(file).GetFloat("volume"), 1);
    }
}

TEST(Preferences, KeepTheLastOfAKeyThatTheFileHoldsTwice) {
    const Files::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "preferences.json";
    // The last value wins on reading. Setting and deleting must deal with both entries, or the
    // older one would come back on the next load.
    ASSERT_FALSE(Files::Replace(file, R"({"Vibrate":1,"volume":0.5,"Vibrate":0})"));
    EXPECT_EQ(Preferences(file).GetInt("Vibrate", 1), 0);
    Preferences(file).SetInt("Vibrate", 1);
    EXPECT_EQ(Preferences(file).GetInt("Vibrate"), 1);
    Preferences(file).DeleteKey("Vibrate");
    EXPECT_FALSE(Preferences(file).HasKey("Vibrate"));
    EXPECT_EQ(Files::Read(file), R"({"volume":0.5})");
}

} // namespace
