#pragma once

#include "foundation/resources/DoubleLinedList.h"

namespace game {

/// The asset behind an object pool's record has arrived.
using OnAsyncFinsih = std::function<void(const std::string& path, ObjectItem* resObj, const std::any& param1,
                                         const std::any& param2, const std::any& param3)>;

/// One caller who waits for a queued load.
struct AsyncCallBack {
    OnAsyncFinsih m_DealFinish;
    ObjectItem* m_ResObj = nullptr;
    OnAsyncObjFinish m_DealObjFinish;
    std::any m_Param1, m_Param2, m_Param3;

    void Reset() { *this = {}; }
};

/// One queued load.
struct AsyncLoadResParam {
    std::vector<std::unique_ptr<AsyncCallBack>> m_CallBackList;
    uint32_t m_Crc = 0;
    std::string m_Path;
    bool m_Sprite = false;
    LoadResPriority m_Priority = LoadResPriority::RES_SLOW;

    void Reset() { *this = {}; }
};

/// Keeps each asset of the catalogue in memory once and counts the references to it. One that is released stays
/// cached until too many others have been released after it.
class ResourceManager : public VessaSingleton<ResourceManager> {
public:
    static constexpr int MAXCACHECOUNT = 500;
    /// How long queued loads may hold up a frame, in ticks of 100 ns.
    static constexpr int64_t MAXLOADRESTIME = 200000;

    /// Starts the routine that works off the queued loads.
    void Init();

    /// Adds a reference, even when the cached asset turns out to be no `T`.
    template <class T>
    Ref<T> LoadResource(const std::string& path) {
        return LoadAsset(path, [](Ref<Object> asset) { return bool(asset.As<T>()); }).template As<T>();
    }
    /// Fills in the entry of the record's key and adds a reference. Null for a key that the catalogue lacks.
    ObjectItem* LoadResource(const std::string& path, ObjectItem* resObj);
    /// Caches the asset without a reference, and so that `ClearCache` leaves it.
    void PreloadRes(const std::string& path);
    /// Drops what has no references.
    void ClearCache();

    /// These four return the new count, or 0 for what is not cached.
    int IncreaseResouceRef(uint32_t crc = 0, int count = 1);
    int IncreaseResouceRef(ObjectItem* resObj, int count = 1);
    int DecreaseResoucerRef(uint32_t crc, int count = 1);
    int DecreaseResoucerRef(ObjectItem* resObj, int count = 1);

    /// Each gives back one reference; with `destoryObj` the last one takes the asset out of memory at once.
    /// The first also destroys the record's copy.
    bool ReleaseResouce(ObjectItem* resObj, bool destoryObj = false);
    bool ReleaseResouce(Ref<Object> obj, bool destoryObj = false);
    bool ReleaseResouce(const std::string& path, bool destoryObj = false);

    /// Calls back at once for a cached asset. Requests for one asset share a load, at the first one's priority.
    void AsyncLoadResource(const std::string& path, OnAsyncObjFinish dealFinish, LoadResPriority priority,
                           bool isSprite = false, std::any param1 = {}, std::any param2 = {}, std::any param3 = {},
                           uint32_t crc = 0);
    void AsyncLoadResource(const std::string& path, ObjectItem* resObj, OnAsyncFinsih dealfinish,
                           LoadResPriority priority);
    /// Withdraws the record from a load that has not begun. True when nobody else waited, so the load is gone too.
    bool CancleLoad(ObjectItem* res);
    /// Whether the record waits in a load that has not begun.
    bool IsQueued(const ObjectItem& res) const;
    int64_t CreatGuid() { return m_Guid++; }

private:
    using LoadQueue = std::vector<AsyncLoadResParam*>;

    Ref<Object> LoadAsset(const std::string& path, bool (*isWanted)(Ref<Object>));
    ResourceItem* FindCached(uint32_t crc) const;
    ResourceItem* GetCacheResouceItem(uint32_t crc, int addrefcount = 1);
    void CacheResource(const std::string& path, ResourceItem* item, Ref<Object> obj, int addrefcount = 1);
    CMapList<ResourceItem>& Released();
    void WashOut();
    bool Release(ResourceItem* item, const std::string& name, bool destroyCache);
    void DestoryResouceItme(ResourceItem* item, bool destroyCache = false);

    AsyncCallBack& Enqueue(uint32_t crc, const std::string& path, bool isSprite, LoadResPriority priority);
    LoadQueue& QueueOf(LoadResPriority priority) { return m_LoadingAssetList.at(static_cast<size_t>(priority)); }
    Routine AsyncLoadCor();
    Routine Load(AsyncLoadResParam* load, double* lastYield);
    static void CallWaiter(const AsyncCallBack& waiter, const std::string& path, ResourceItem* item, Ref<Object> asset);
    void Forget(uint32_t crc);

    int64_t m_Guid = 0;
    RoutineHandle m_loadRoutine;
    std::map<uint32_t, ResourceItem*> AssetDic;
    /// Entries whose last reference was released, the latest first.
    std::optional<CMapList<ResourceItem>> m_NoRefrenceAssetMapList;
    ClassObjectPool<AsyncLoadResParam> m_AsyncLoadResParamPool{50};
    ClassObjectPool<AsyncCallBack> m_AsyncCallBackPool{100};
    std::array<LoadQueue, static_cast<size_t>(LoadResPriority::RES_NUM)> m_LoadingAssetList;
    std::unordered_map<uint32_t, std::unique_ptr<AsyncLoadResParam>> m_LoadingAssetDic;
};

} // namespace game
