#pragma once

#include "foundation/VessaSingleton.h"
#include "foundation/resources/ClassObjectPool.h"
#include "foundation/resources/ResourceItem.h"

#include <deque>

namespace game {

/// One row of the catalogue file.
struct ABBase {
    std::string Path;
    uint32_t Crc = 0;
    std::string ABName;
    std::string AssetName;
    /// The bundles that this asset's bundle needs.
    std::vector<std::string> ABDependce;
};

struct AssetBundleConfig {
    std::vector<ABBase> ABList;
};

/// One loaded bundle; without a handle when its file could not be opened.
struct AssetBundleItem {
    Ref<AssetBundle> assetBundle;
    int RefCount = 0;

    void Reset() { *this = {}; }
};

/// The catalogue, which knows each asset's bundle, and the bundles that are open for those assets.
class AssetBundleManager : public VessaSingleton<AssetBundleManager> {
public:
    static constexpr std::string_view m_ABConfigABName = "assetbundleconfig_bytes";

    static std::string ABLoadPath();
    static std::string BundleFileName(std::string bundleName);

    /// False, with an error in the log, when there is no catalogue. A damaged one throws a `ContentError`.
    bool LoadAssetBundleConfig();

    /// The entry of an asset's key, with its bundles opened; null, with an error in the log, for an unknown key.
    ResourceItem* LoadResouceAssetBundle(uint32_t crc);
    /// Gives back exactly the bundles that were counted for `item`.
    void ReleaseAssetBundle(ResourceItem* item);
    ResourceItem* FindResourceItme(uint32_t crc) const;

    /// One counted load, and its undoing.
    Ref<AssetBundle> LoadAssetBundle(const std::string& name);
    void UnloadAssetBundle(const std::string& name);

private:
    void CreateResourceItem(const ABBase& abBase);
    void CreateResourceItemAssetBundle(ResourceItem& item);
    void LoadDependencies(ResourceItem& item, const ResourceItem& of);

    std::optional<AssetBundleConfig> m_config;
    Ref<AssetBundle> m_configBundle;
    /// In the order they were made. The cache points into it, so entries never move or go.
    std::deque<ResourceItem> m_entries;
    std::unordered_map<uint32_t, ResourceItem*> m_AssetBundleConfigDic;
    std::unordered_map<uint32_t, std::unique_ptr<AssetBundleItem>> m_AssetBundleItemDic;
    SharedClassPool<AssetBundleItem> m_AssetBundleItemPool = std::make_shared<ClassObjectPool<AssetBundleItem>>(0);
};

} // namespace game
