/*
 * Groups the bundled assets by folder, packs each group into a streaming file and adds a catalogue
 * with one row per asset. It reads what earlier steps have put in the bakery, so a bundled asset
 * added afterwards would be in neither a bundle nor the catalogue.
 */
#include "bake/Bundles.h"

#include "bake/NrbfWriter.h"
#include "engine/assets/AssetBundle.h"
#include "foundation/resources/AssetBundleManager.h"
#include "foundation/resources/Crc32.h"

namespace bake {
namespace {

using game::AssetBundleManager;

/// "Assets/AssetBundle/Prefab/Car/Van.prefab" lies in "Prefab_Car".
std::string BundleName(const std::filesystem::path& assetPath) {
    // An asset directly in "Assets/AssetBundle" has the relative path "." and goes to the bundle
    // "Assets".
    std::string name = assetPath.parent_path().lexically_relative("Assets/AssetBundle").generic_string();
    std::ranges::replace(name, '/', '_');
    return name == "." ? "Assets" : name;
}

/// What a bundled asset refers to is a built-in resource, so no bundle depends on another.
NrbfObject CatalogueRow(const std::string& path) {
    return {"ABBase",
            {{"Path", path},
             {"Crc", game::Crc32::GetCrc32(path)},
             {"ABName", BundleName(path)},
             {"AssetName", std::filesystem::path(path).filename().string()},
             {"ABDependce", std::vector<std::string>()}}};
}

void AddBundle(Bakery& bakery, const std::string& name, const std::map<std::string, std::string>& files) {
    bakery.AddStreaming("AssetBundle/" + AssetBundleManager::BundleFileName(name), AssetBundle::Pack(name, files));
}

} // namespace

void BakeBundles(Bakery& bakery) {
    NrbfObjectList rows{"ABBase"};
    std::map<std::string, std::map<std::string, std::string>> bundles;
    std::map<uint32_t, std::string> pathsByKey;
    for (const auto& [path, asset] : bakery.BundledAssets()) {
        // Catalogue rows carry the CRC of the full path, so two paths with the same CRC could not
        // be told apart by it. The bake fails here, naming both.
        if (const auto [first, isNew] = pathsByKey.try_emplace(game::Crc32::GetCrc32(path), path); !isNew)
            asset.data.Fail(path + " has the same CRC as " + first->second + "; rename one of them");
        rows.items.push_back(CatalogueRow(path));
        bundles[BundleName(path)][path] = asset.Encode();
    }
    for (const auto& [name, files] : bundles)
        AddBundle(bakery, name, files);

    const std::string catalogue(AssetBundleManager::m_ABConfigABName);
    // The catalogue is itself a bundle, holding a single file with the bundle's own name.
    AddBundle(bakery, catalogue, {{catalogue, WriteNrbf({"AssetBundleConfig", {{"ABList", rows}}}, "VormiPacker")}});
}

} // namespace bake
