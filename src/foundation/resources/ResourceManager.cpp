/*
 * Caches loaded assets in AssetDic by key and counts their users. A load looks in the cache first,
 * then asks AssetBundleManager for the entry and stores it through CacheResource. Releasing lowers
 * the count; at 0 the entry is either dropped at once or put on the released list, from which
 * WashOut later drops the oldest. DestoryResouceItme does the dropping and leaves entries still in
 * use alone.
 */
#include "foundation/resources/ResourceManager.h"

#include "foundation/logging/Debugger.h"
#include "foundation/resources/AssetBundleManager.h"
#include "foundation/resources/Crc32.h"

namespace game {
namespace {

Ref<Object> AssetOf(const ResourceItem* item) {
    if (!item || !item->m_AssetBundle)
        return {};
    return item->m_Obj ? item->m_Obj : item->m_AssetBundle->LoadObject(item->m_AssetName);
}

std::string ReleasedTwice(const std::string& name) {
    return "AssetDic里不存在改资源：" + name + "  可能释放了多次";
}

} // namespace

// While the load routine runs, another call changes nothing, so there are not two of them.
void ResourceManager::Init() {
    if (!m_loadRoutine.IsRunning())
        m_loadRoutine = StartRoutine(AsyncLoadCor());
}

// Building the list asks ObjectManager for its node pool, which therefore happens on first use and
// not during construction.
CMapList<ResourceItem>& ResourceManager::Released() {
    return m_NoRefrenceAssetMapList ? *m_NoRefrenceAssetMapList : m_NoRefrenceAssetMapList.emplace();
}

Ref<Object> ResourceManager::LoadAsset(const std::string& path, bool (*isWanted)(Ref<Object>)) {
    if (path.empty())
        return {};
    const uint32_t crc = Crc32::GetCrc32(path);
    if (const ResourceItem* cached = GetCacheResouceItem(crc))
        return cached->m_Obj;

    ResourceItem* item = AssetBundleManager::Instance().LoadResouceAssetBundle(crc);
    const Ref<Object> asset = AssetOf(item);
    // An asset that isWanted rejects is still returned, but it is neither cached nor counted.
    CacheResource(path, item, isWanted(asset) ? asset : Ref<Object>());
    return asset;
}

// The caller must have set m_Crc. On failure m_ResItem stays null.
ObjectItem* ResourceManager::LoadResource(const std::string& path, ObjectItem* resObj) {
    if (!resObj)
        return nullptr;
    resObj->m_ResItem = GetCacheResouceItem(resObj->m_Crc);
    if (resObj->m_ResItem)
        return resObj;

    ResourceItem* item = AssetBundleManager::Instance().LoadResouceAssetBundle(resObj->m_Crc);
    if (!item)
        return nullptr;
    CacheResource(path, item, AssetOf(item));
    // Set only on a fresh load; a cache hit leaves the entry's setting as it was.
    item->m_Clear = resObj->m_bClear;
    resObj->m_ResItem = item;
    return resObj;
}

void ResourceManager::PreloadRes(const std::string& path) {
    const uint32_t crc = Crc32::GetCrc32(path);
    // Adding 0 looks the entry up without counting a user, though it does refresh the time of last
    // use.
    if (path.empty() || GetCacheResouceItem(crc, 0))
        return;
    ResourceItem* item = AssetBundleManager::Instance().LoadResouceAssetBundle(crc);
    CacheResource(path, item, AssetOf(item));
    if (item) {
        item->m_Clear = false;
        // Preloading has no user, so the reference is given back.
        ReleaseResouce(item->m_Obj);
    }
}

void ResourceManager::ClearCache() {
    // Walks a copy of the map, because DestoryResouceItme erases from the original.
    for (const auto& [crc, item] : std::map(AssetDic)) {
        if (item->m_Clear)
            DestoryResouceItme(item, true);
    }
}

ResourceItem* ResourceManager::FindCached(uint32_t crc) const {
    const auto found = AssetDic.find(crc);
    return found == AssetDic.end() ? nullptr : found->second;
}

ResourceItem* ResourceManager::GetCacheResouceItem(uint32_t crc, int addrefcount) {
    ResourceItem* item = FindCached(crc);
    if (item) {
        item->SetRefCount(item->RefCount() + addrefcount);
        item->m_LastUseTime = static_cast<float>(Time::Real());
    }
    return item;
}

void ResourceManager::CacheResource(const std::string& path, ResourceItem* item, Ref<Object> obj, int addrefcount) {
    // Makes room before the new entry goes in.
    WashOut();
    if (!item)
        return Log::Error("ResouceItem is null, path: " + path);
    if (!obj)
        return Log::Error("ResouceLoad Fail :  " + path);
    item->m_Obj = obj;
    item->m_Guid = obj->InstanceId();
    // Must precede the next call, which finds the entry through this map to count it.
    AssetDic[item->m_Crc] = item;
    GetCacheResouceItem(item->m_Crc, addrefcount);
}

void ResourceManager::WashOut() {
    CMapList<ResourceItem>& released = Released();
    // Drops half the limit per round until the list is below it: a limit of 10 would mean five at
    // a time. An entry that is in use again leaves the list here but stays cached, as its count is
    // above 0.
    while (released.Size() >= MAXCACHECOUNT) {
        for (int i = 0; i < MAXCACHECOUNT / 2; ++i) {
            ResourceItem* oldest = released.Back();
            released.Pop();
            DestoryResouceItme(oldest, true);
        }
    }
}

int ResourceManager::IncreaseResouceRef(uint32_t crc, int count) {
    if (const ResourceItem* item = GetCacheResouceItem(crc, count))
        return item->RefCount();
    Debugger::LogError("增加引用计数失败,crc:{0} 找不到对应ResourceItem", crc);
    return 0;
}

int ResourceManager::IncreaseResouceRef(ObjectItem* resObj, int count) {
    return resObj ? IncreaseResouceRef(resObj->m_Crc, count) : 0;
}

// Unlike Release, this does not go on to drop the entry or list it as released when the count
// reaches 0.
int ResourceManager::DecreaseResoucerRef(uint32_t crc, int count) {
    ResourceItem* item = FindCached(crc);
    if (!item)
        return 0;
    item->SetRefCount(item->RefCount() - count);
    return item->RefCount();
}

int ResourceManager::DecreaseResoucerRef(ObjectItem* resObj, int count) {
    return resObj ? DecreaseResoucerRef(resObj->m_Crc, count) : 0;
}

bool ResourceManager::ReleaseResouce(ObjectItem* resObj, bool destoryObj) {
    if (!resObj)
        return false;
    Destroy(resObj->m_CloneObj);
    if (ResourceItem* item = FindCached(resObj->m_Crc))
        return Release(item, {}, destoryObj);
    Debugger::LogError(ReleasedTwice(resObj->m_CloneObj ? resObj->m_CloneObj->Name() : ""));
    return false;
}

bool ResourceManager::ReleaseResouce(Ref<Object> obj, bool destoryObj) {
    if (!obj)
        return false;
    // There is no path to hash here, so the entry is found by a linear search for the asset's
    // instance id.
    const auto found =
        std::ranges::find(AssetDic, obj->InstanceId(), [](const auto& entry) { return entry.second->m_Guid; });
    return Release(found == AssetDic.end() ? nullptr : found->second, obj->Name(), destoryObj);
}

bool ResourceManager::ReleaseResouce(const std::string& path, bool destoryObj) {
    return !path.empty() && Release(FindCached(Crc32::GetCrc32(path)), path, destoryObj);
}

bool ResourceManager::Release(ResourceItem* item, const std::string& name, bool destroyCache) {
    if (!item) {
        Log::Error(ReleasedTwice(name));
        return false;
    }
    item->SetRefCount(item->RefCount() - 1);
    DestoryResouceItme(item, destroyCache);
    return true;
}

// With two users, the first release leaves a count of 1 and returns here; the second reaches 0 and
// goes on.
void ResourceManager::DestoryResouceItme(ResourceItem* item, bool destroyCache) {
    if (!item || item->RefCount() > 0)
        return;
    if (!destroyCache)
        return Released().InsertToHead(item);
    // An entry that is no longer cached has been dropped before, and its bundles must not be given
    // back again.
    if (AssetDic.erase(item->m_Crc) == 0)
        return;
    Released().Remove(item);
    AssetBundleManager::Instance().ReleaseAssetBundle(item);
    // Parked copies hold no reference, so they did not keep the asset from being dropped and are
    // cleared with it.
    ObjectManager::Instance().ClearPoolObject(item->m_Crc);
    // The entry itself lives on, and with this empty the next load fetches the asset from its
    // bundle again.
    item->m_Obj = nullptr;
    Debugger::Log("释放资源:{0},{1}", item->m_AssetName, item->m_ABName);
}

} // namespace game
