#include "bake/Bake.h"

#include "app/Game.h"
#include "bake/Animations.h"
#include "bake/Bundles.h"
#include "bake/Icons.h"
#include "bake/Materials.h"
#include "bake/Sounds.h"
#include "bake/Templates.h"
#include "bake/level/LevelBaker.h"
#include "bake/model/ModelLibrary.h"
#include "bake/tables/DesignTables.h"
#include "bake/tables/TableChecks.h"
#include "bake/tables/Translations.h"
#include "engine/assets/Resources.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectLoader.h"

namespace bake {
namespace {

void BakeSettings(Bakery& bakery) {
    const Value settings = ContentFile{bakery.ContentFolder() / "settings.yaml"}.ReadYaml();
    SetProjectSettings(settings);
    bakery.AddAsset("settings", AssetFile::kSettings, settings);
}

void BakeStreaming(Bakery& bakery) {
    for (const ContentFile& file : bakery.List("streaming", ""))
        bakery.AddStreaming(file.name + file.path.extension().string(), file.ReadText());
}

/// One word a line. The word filter splits its lists at CR LF only, whatever an editor has saved.
void BakeWordLists(Bakery& bakery) {
    for (const ContentFile& file : bakery.List("words", ".txt")) {
        std::string list;
        for (const char character : file.ReadText()) {
            if (character != '\r')
                list += character == '\n' ? "\r\n" : std::string{character};
        }
        bakery.AddResource("WordFilter/" + file.name, list);
    }
}

/// In order: a step may use what earlier ones have left in the bakery.
constexpr void (*kSteps[])(Bakery&) = {
    BakeStreaming,    BakeWordLists, BakeTables,

    BakeModels,

    BakeMaterials,

    BakeIcons,        BakeFonts,

    BakeAnimations,   BakeSounds,

    BakeLevels,

    BakeTemplates,    BakeScenes,    CheckLabelTranslations,
    CheckTableAssets, BakeBundles,
};

void CheckSettings(const Value& settings) {
    settings.AllowKeys({"firstScene", "layers", "tags", "gravity", "collisions", "colors"});
    if (const Value& first = settings.Require("firstScene"); !Scenes::Exists(first.AsText()))
        first.Fail("there is no scene \"" + first.AsText() + '"');
    std::ignore = LayerMatrix(settings["collisions"]);
    std::ignore = Read<Vec3>(settings["gravity"]);
}

/// Loads the asset as the game will, but from values that still know their file and line.
void Check(const std::string& path, const AssetFile& asset) {
    if (asset.type == AssetFile::kScene) {
        Scene scene(path, true);
        Lifecycle::DestroyNow(BuildObjects(asset.data["objects"].Items(), scene));
    } else if (asset.type == AssetFile::kSettings) {
        CheckSettings(asset.data);
    } else {
        LoadedAsset(path, asset).Get();
    }
}

void CheckAll(Bakery& bakery) {
    for (const auto* assets : {&bakery.Assets(), &bakery.BundledAssets()}) {
        for (const auto& [path, asset] : *assets) {
            bakery.Attempt([&] { Check(path, asset); });
            Lifecycle::EndFrame();
        }
    }
}

} // namespace

std::vector<std::string> Bake(const BakeOptions& options) {
    game::RegisterAllTypes();
    Bakery bakery(options.content, options.cache, options.threads);
    if (!bakery.Attempt([&] { BakeSettings(bakery); }))
        return bakery.Errors();
    for (const auto step : kSteps)
        bakery.Attempt([&] { step(bakery); });
    // Checking half a bake would bury the real mistake under everything that depends on it.
    if (!bakery.Errors().empty())
        return bakery.Errors();

    bakery.Attempt([&] {
        bakery.WriteTo(options.assets);
        Resources::Mount(options.assets);
        CheckAll(bakery);
    });
    return bakery.Errors();
}

} // namespace bake
