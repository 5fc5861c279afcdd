/*
 * Feeds damaged versions of the game's own assets to their loaders and then uses whatever still
 * loads. A test names an asset type and a use; the fixture collects the good files of that type,
 * draws mutants from them and hands each to the reader. Loading alone would miss damage that shows
 * only later, so pictures are decoded, text is shaped, paths are walked and objects live through
 * frames.
 */
#include "Mutator.h"

#include "engine/assets/AssetBundle.h"
#include "engine/formats/Json.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavPath.h"
#include "engine/render/Texture.h"
#include "engine/scene/ObjectLoader.h"
#include "engine/ui/text/Font.h"
#include "support/GameTest.h"

namespace faults {
namespace {

using namespace engine;

/// Baked files are damaged as they lie on the disk, and also below their compression, whose checksum would stop
/// nearly everything.
class DamagedAssets : public support::GameTest {
protected:
    using Use = std::function<void(Object&)>;

    // Reads and decodes all resources on each call, so the fixture calls it once per type and not
    // once per mutant.
    static std::vector<AssetFile> FilesOf(std::string_view type) {
        std::vector<AssetFile> files;
        for (const std::string& path : Resources::List(".")) {
            if (const std::string bytes = *Resources::ReadBytes(path); AssetFile::Recognises(bytes)) {
                if (AssetFile file = AssetFile::Decode(bytes); file.type == type)
                    files.push_back(std::move(file));
            }
        }
        return files;
    }

    std::string MutateCbor(const std::string& cbor) {
        // Unless Below(4) gives 0, the tree of values is changed and encoded again, which yields
        // well-formed CBOR with wrong contents. Damage to the bare bytes would mostly stop at the
        // parser and seldom reach the loader behind it.
        return m_mutator.Below(4) ? ToCbor(m_mutator.Tree(ParseCbor(cbor))) : m_mutator.Bytes(cbor);
    }

    /// Each mutant is of another of the game's files of that type.
    void ExpectReads(std::string_view type, int count, const std::function<void(const Value&)>& read) {
        SCOPED_TRACE(type);
        const std::vector<AssetFile> files = FilesOf(type);
        // An empty list would leave front() and OneOf nothing to take. The assertion leaves only
        // this helper, so a test goes on to its next type.
        ASSERT_FALSE(files.empty());
        ExpectSurvives(
            ToCbor(files.front().data), m_mutator.Count(count),
            [&](const std::string&) { return MutateCbor(ToCbor(m_mutator.OneOf(files).data)); },
            [&](const std::string& cbor) { return ReadsWithout<ContentError>([&] { read(ParseCbor(cbor)); }); });
    }

    /// What loads is put to `use`.
    void ExpectLoads(
        const std::string& type, int count, const Use& use = [](Object&) {}) {
        // What LoadedAsset returns is a temporary that lasts until the end of this statement, so
        // `use` may work with the object but must not keep a reference to it.
        ExpectReads(type, count, [&](const Value& data) { use(*LoadedAsset("damaged", AssetFile{type, data}).Get()); });
    }

    // One generator serves all the draws of a test, so adding or reordering draws changes the
    // mutants that follow.
    Mutator m_mutator;
};

TEST_F(DamagedAssets, Bundles) {
    const std::string good = *Files::Read(Resources::StreamingAssetsPath() / "AssetBundle/prefab_car");
    const auto mutate = [&](const std::string& bytes) {
        AssetFile file = AssetFile::Decode(bytes);
        file.data = m_mutator.Tree(file.data);
        // Encoding the file again makes its wrapping fit the changed contents, so this half of the
        // damage gets past the checks on the container.
        return m_mutator.Below(2) ? file.Encode() : m_mutator.Bytes(bytes);
    };
    ExpectSurvives(good, m_mutator.Count(200), mutate, [](const std::string& bytes) {
        const int errors = Log::ErrorCount();
        const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(bytes);
        const auto loads = [&](const std::string& name) { return bool(bundle->LoadObject(name)); };
        const bool whole = bundle && std::ranges::all_of(bundle->AssetNames(), loads);
        // Holds in both directions: a bundle that is missing or has an object that does not load
        // must have logged an error, and one that loads whole must have logged none. The count
        // only grows, so it is compared with its value from before.
        EXPECT_EQ(whole, Log::ErrorCount() == errors);
        // Unloading and running a frame keep one mutant's bundle from being there when the next is
        // loaded.
        AssetBundle::UnloadAll();
        RunFrames();
        return whole;
    });
}

TEST_F(DamagedAssets, PicturesSoundsAndClips) {
    for (const char* type : {"Mesh", "Material", "SpriteAtlas", "AudioClip", "AnimationClip", "AnimatorController"})
        ExpectLoads(type, 60);
    ExpectLoads("Texture", 60, [](Object& texture) { dynamic_cast<Texture&>(texture).Pixels(); });
    ExpectLoads("Font", 30, [](Object& font) { dynamic_cast<Font&>(font).Shape("Gold 金币"); });
}

TEST_F(DamagedAssets, NavigationMeshes) {
    ExpectLoads("NavMesh", 300, [](Object& asset) {
        NavPath path;
        path.Place(dynamic_cast<NavMesh&>(asset), Vec3(0));
        dynamic_cast<NavMesh&>(asset).IsClosedAt({10, 0, 30});
        // Sets ten targets, from 0 to 180 along z, and steps to a corner each time, so later
        // searches start from where the damaged mesh has led.
        for (float along = 0; along < 200; along += 20) {
            path.SetTarget({10, 0, along});
            path.MoveTo(path.NextCorner());
        }
    });
}

TEST_F(DamagedAssets, Templates) {
    StartSystems();
    ExpectLoads(std::string(AssetFile::kTemplate), 200, [](Object& asset) {
        Ref<GameObject> copy = Instantiate(dynamic_cast<GameObject&>(asset));
        // The frames let the copy's components run with the damaged values; destroying it keeps
        // objects from piling up over the mutants.
        RunFrames(3);
        DestroyNow(copy);
    });
}

TEST_F(DamagedAssets, Scenes) {
    ExpectReads(AssetFile::kScene, 20, [](const Value& scene) {
        // The roots are destroyed straight away, before a frame runs, so this covers building a
        // scene and taking it down.
        for (const Ref<GameObject>& root : BuildObjects(scene["objects"].Items(), Scenes::Templates()))
            DestroyNow(root);
        RunFrames();
    });
}

} // namespace
} // namespace faults
