/*
 * Turns the asset catalogue into entries found by CRC, and opens, counts and closes the bundles
 * behind them. LoadAssetBundleConfig has to run first, as it fills the index that the lookups use.
 * LoadResouceAssetBundle then opens an entry's bundle with its dependencies, and
 * ReleaseAssetBundle gives them back. Open bundles are shared between entries through records
 * keyed by the CRC of the bundle name, each with a reference count.
 */
#include "foundation/resources/AssetBundleManager.h"

#include "engine/core/Files.h"
#include "engine/formats/Nrbf.h"
#include "foundation/logging/Debugger.h"
#include "foundation/resources/Crc32.h"
#include "foundation/resources/ObjectManager.h"

namespace game {
namespace {

ABBase ReadRow(const Value& row) {
    return {Read<std::string>(row["Path"]), Read<uint32_t>(row["Crc"]), Read<std::string>(row["ABName"]),
            Read<std::string>(row["AssetName"]), Read<std::vector<std::string>>(row["ABDependce"])};
}

std::optional<AssetBundleConfig> ReadConfig(std::string_view bytes) {
    const Value root = ReadNrbf(bytes);
    // A null root is reported as an empty result, which the caller logs; an object of another type
    // throws instead.
    if (root.IsNull())
        return std::nullopt;
    if (!IsNrbfObject(root, "AssetBundleConfig"))
        throw ContentError("the asset catalogue holds no AssetBundleConfig");
    AssetBundleConfig config;
    std::ranges::transform(root["ABList"].Items(), std::back_inserter(config.ABList), ReadRow);
    return config;
}

/// Empty, with the caller's message alone in the log, when there is no such file.
Ref<AssetBundle> OpenBundle(const std::string& fileName) {
    // A name that leads out of the bundle folder is never read and ends like a missing file.
    const auto bytes =
        Files::StaysInside(fileName) ? Files::Read(AssetBundleManager::ABLoadPath() + fileName) : std::nullopt;
    return bytes ? AssetBundle::LoadFromMemory(*bytes) : Ref<AssetBundle>();
}

} // namespace

std::string AssetBundleManager::ABLoadPath() {
    return Resources::StreamingAssetsPath().string() + "/AssetBundle/";
}

std::string AssetBundleManager::BundleFileName(std::string bundleName) {
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::ranges::transform(bundleName, bundleName.begin(), [](unsigned char c) { return std::tolower(c); });
    return bundleName;
}

bool AssetBundleManager::LoadAssetBundleConfig() {
    const std::string name(m_ABConfigABName);
    if (!m_configBundle)
        m_configBundle = OpenBundle(name);
    if (!m_configBundle) {
        Debugger::LogError("初始化AssetBundle失败,配置文件不存在:{0}", ABLoadPath() + name);
        return false;
    }
    const Ref<TextAsset> text = m_configBundle->LoadAsset<TextAsset>(name);
    if (!text) {
        Debugger::LogError("初始化AssetBundle失败,配置文件无法转成TextAsset:{0}", name);
        return false;
    }
    // Emptied first, so that if ReadConfig throws, no rows of an earlier catalogue remain.
    m_config.reset();
    m_config = ReadConfig(text->Bytes());
    if (!m_config) {
        Debugger::LogError("反序列化AssetBundleConfig失败:{0}", name);
        return false;
    }

    const int rows = static_cast<int>(m_config->ABList.size());
    m_AssetBundleItemPool = ObjectManager::Instance().GetOrCreatClassPool<AssetBundleItem>(rows);
    // Only the index is emptied. Entries of an earlier call stay in m_entries, so pointers already
    // handed out remain valid.
    m_AssetBundleConfigDic.clear();
    for (const ABBase& row : m_config->ABList)
        CreateResourceItem(row);
    Debugger::Log("初始化AssetBundle成功,配置表中ab包数量:{0},游戏中ab包数量:{1}", rows, m_AssetBundleConfigDic.size());
    return true;
}

void AssetBundleManager::CreateResourceItem(const ABBase& abBase) {
    // The first row with a given CRC wins. This test also ends the recursion below when bundles
    // depend on each other, which works because the entry is indexed before its dependencies are
    // visited.
    if (m_AssetBundleConfigDic.contains(abBase.Crc))
        return;
    ResourceItem& item = m_entries.emplace_back();
    item.m_Crc = abBase.Crc;
    item.m_AssetName = abBase.AssetName;
    item.m_ABName = abBase.ABName;
    item.m_DependAssetBundle = abBase.ABDependce;
    m_AssetBundleConfigDic[abBase.Crc] = &item;

    const std::vector<ABBase>& rows = m_config->ABList;
    for (const std::string& dependency : abBase.ABDependce) {
        if (const auto row = std::ranges::find(rows, dependency, &ABBase::ABName); row != rows.end())
            CreateResourceItem(*row);
    }
}

ResourceItem* AssetBundleManager::FindResourceItme(uint32_t crc) const {
    const auto found = m_AssetBundleConfigDic.find(crc);
    return found == m_AssetBundleConfigDic.end() ? nullptr : found->second;
}

ResourceItem* AssetBundleManager::LoadResouceAssetBundle(uint32_t crc) {
    ResourceItem* item = FindResourceItme(crc);
    if (!item)
        Debugger::LogError("加载ab包失败,无法根据crc获取ab包信息,crc:{0} ", crc);
    else if (!item->m_AssetBundle)
        CreateResourceItemAssetBundle(*item);
    return item;
}

// An entry counts every bundle that it needs, however indirectly, and no other entry is touched. So the counts
// balance, and no bundle closes under an asset that is still cached.
void AssetBundleManager::CreateResourceItemAssetBundle(ResourceItem& item) {
    // An earlier attempt may have failed to open the entry's own bundle yet counted its
    // dependencies. Those counts are given back before new ones are taken.
    ReleaseAssetBundle(&item);
    item.m_AssetBundle = LoadAssetBundle(item.m_ABName);
    // The own name goes in before the dependencies are walked, so that a cycle leading back to it
    // does not count it twice.
    item.m_heldBundles = {item.m_ABName};
    LoadDependencies(item, item);
    // Moves the own bundle from the front to the end, {a, b, c} becoming {b, c, a}, so that a
    // release gives back the dependencies first and it last.
    std::ranges::rotate(item.m_heldBundles, item.m_heldBundles.begin() + 1);
}

void AssetBundleManager::LoadDependencies(ResourceItem& item, const ResourceItem& of) {
    for (const std::string& name : of.m_DependAssetBundle) {
        const auto dependency = std::ranges::find(m_entries, name, &ResourceItem::m_ABName);
        // The held list doubles as the set of visited names. If a needs b and c, and both need d,
        // then d is counted once. A name without an entry is skipped.
        if (dependency == m_entries.end() || std::ranges::count(item.m_heldBundles, name) > 0)
            continue;
        LoadAssetBundle(name);
        item.m_heldBundles.push_back(name);
        LoadDependencies(item, *dependency);
    }
}

void AssetBundleManager::ReleaseAssetBundle(ResourceItem* item) {
    if (!item)
        return;
    // The list is emptied as it is taken, so a second release of the same entry gives back
    // nothing.
    for (const std::string& name : std::exchange(item->m_heldBundles, {}))
        UnloadAssetBundle(name);
    item->m_AssetBundle = nullptr;
}

Ref<AssetBundle> AssetBundleManager::LoadAssetBundle(const std::string& name) {
    // Keyed by the name as given; only the file name is lowered. A new key yields an empty record,
    // filled below.
    std::unique_ptr<AssetBundleItem>& record = m_AssetBundleItemDic[Crc32::GetCrc32(name)];
    if (!record) {
        record = m_AssetBundleItemPool->Spawn();
        record->assetBundle = OpenBundle(BundleFileName(name));
        if (!record->assetBundle)
            Debugger::LogError("加载AssetBundle失败:{0}", ABLoadPath() + BundleFileName(name));
    }
    ++record->RefCount;
    return record->assetBundle;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& name) {
    const auto found = m_AssetBundleItemDic.find(Crc32::GetCrc32(name));
    // The record of a file that failed to open stays, so that the file is not tried again.
    if (found == m_AssetBundleItemDic.end() || --found->second->RefCount > 0 || !found->second->assetBundle)
        return;
    found->second->assetBundle->Unload(true);
    m_AssetBundleItemPool->ResetAndRecycle(std::move(found->second));
    // The move above leaves a null record under this key, which the next unload of the name would
    // dereference if it stayed.
    m_AssetBundleItemDic.erase(found);
    Debugger::Log("回收AssetBundle:{0}", name);
}

} // namespace game
