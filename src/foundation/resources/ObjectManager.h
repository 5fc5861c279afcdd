#pragma once

#include "foundation/VessaSingleton.h"
#include "foundation/resources/ClassObjectPool.h"
#include "foundation/resources/ResourceItem.h"

#include <typeindex>

namespace game {

/// Makes scene objects from the catalogue's templates, and parks those that are handed back to use them again.
/// A live copy holds one reference on its asset; a parked one holds none.
class ObjectManager : public VessaSingleton<ObjectManager> {
public:
    using CopyCallback = std::function<void(Ref<GameObject>)>;

    /// Comes before any copy is made.
    void Init();

    /// A parked copy, or a new one at (0, -100, 0). Empty for the paths "" and "-" and for an asset that is not there.
    Ref<GameObject> InstantiateObject(const std::string& path, bool bClear = true);
    Ref<GameObject> InstantiateObject(int fxType);

    /// Plays an effect at a local position. It stays until its user destroys it.
    void CreateFx(const std::string& path, Ref<Transform> parent, Vec3 pos);
    void CreateFx(int fxType, Ref<Transform> parent, Vec3 pos);
    /// The same, but the copy is released when its particles have played. One without particles stays.
    void CreateFxDelayDelete(const std::string& path, Ref<Transform> parent, Vec3 pos,
                             const CopyCallback& afterCreate = {}, std::function<void()> onDestroy = {});
    void CreateFxDelayDelete(int fxType, Ref<Transform> parent, Vec3 pos, const CopyCallback& afterCreate = {},
                             std::function<void()> onDestroy = {});

    /// Parks the copy while fewer than `maxCacheCount` of its kind are parked (below 0: always); else destroys it.
    /// It is parked under `RecyclePoolTrs`, still active, or without `recycleParent` deactivated where it is.
    void ReleaseObject(Ref<GameObject> obj, int maxCacheCount = 0, bool destoryCache = false,
                       bool recycleParent = true);
    /// Brings the asset into the cache; no copy is kept.
    void PreloadObject(const std::string& path, int count = 1, bool clear = false);
    /// Destroys the parked copies of one asset, or of all, apart from those that were made to stay.
    void ClearPoolObject(uint32_t crc);
    void ClearCache();
    bool IsObjectManagerCreat(Ref<GameObject> obj) const;

    /// Returns the request's number. The callback gets the copy, or nothing when the asset cannot be had.
    int64_t InstantiateObjectAsync(const std::string& path, OnAsyncObjFinish dealFinish, LoadResPriority priority,
                                   std::any param1 = {}, std::any param2 = {}, std::any param3 = {},
                                   bool bClear = true);
    /// Does nothing once the asset has begun to load.
    void CancleLoad(int64_t guid);
    bool IsingAsyncLoad(int64_t guid) const { return m_AsyncResObjs.contains(guid); }

    /// The one pool of `T` records; `maxcount` counts only the first time.
    template <class T>
    SharedClassPool<T> GetOrCreatClassPool(int maxcount) {
        std::shared_ptr<void>& pool = m_ClassPoolDic[typeid(T)];
        if (!pool)
            pool = std::make_shared<ClassObjectPool<T>>(maxcount);
        return std::static_pointer_cast<ClassObjectPool<T>>(pool);
    }

    Ref<Transform> RecyclePoolTrs;

private:
    struct FxRelease;

    ObjectItem* GetObjectFromPool(uint32_t crc);
    std::unique_ptr<ObjectItem> SpawnRecord(uint32_t crc, bool bClear);
    Ref<GameObject> Enter(std::unique_ptr<ObjectItem> record, Ref<GameObject> copy);
    void Forget(const ObjectItem& record);
    void ForgetDestroyedCopies();
    bool Park(ObjectItem& record, int maxCacheCount, bool recycleParent);
    Ref<GameObject> PlaceFx(const std::string& path, Ref<Transform> parent, Vec3 pos);
    void OnLoadResouceObjFinish(const std::string& path, ObjectItem* resObj);

    /// Parked copies by asset key, the longest parked first.
    std::map<uint32_t, std::vector<ObjectItem*>> m_ObjectPoolDic;
    /// Every live or parked copy by its instance id.
    std::map<int, std::unique_ptr<ObjectItem>> m_ObjectItemDic;
    size_t m_nextSweepSize = 0;
    SharedClassPool<ObjectItem> m_ResourceObjClassPool;
    std::map<int64_t, std::unique_ptr<ObjectItem>> m_AsyncResObjs;
    std::map<std::type_index, std::shared_ptr<void>> m_ClassPoolDic;
    std::vector<std::shared_ptr<FxRelease>> m_fxReleases;

    AUTHORED_FIELDS(ObjectManager, Component, RecyclePoolTrs)
};

} // namespace game
