/*
 * Copies scene objects from loaded templates, hands them out and takes them back for reuse. An
 * ObjectItem record follows each copy: m_ObjectItemDic owns it while the copy is live or parked,
 * m_AsyncResObjs owns it while a request waits, and m_ObjectPoolDic merely points at parked ones.
 * A path is hashed to a key; a parked copy under that key is preferred, otherwise ResourceManager
 * loads the asset and Enter registers a new copy. Init has to run first, because SpawnRecord
 * throws without the record pool.
 */
#include "foundation/resources/ObjectManager.h"

#include "engine/render/ParticleSystem.h"
#include "foundation/logging/Debugger.h"
#include "foundation/resources/Crc32.h"
#include "foundation/resources/FxPathBase.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/timers/TimersManager.h"

namespace game {
namespace {

/// Out of sight until the caller has placed it.
constexpr Vec3 kBirthplace{0, -100, 0};

// Empty in three cases alike: no catalogue entry, an asset that did not load, and an asset that is
// not a GameObject.
Ref<GameObject> TemplateOf(const ObjectItem& record) {
    return record.m_ResItem ? record.m_ResItem->m_Obj.As<GameObject>() : Ref<GameObject>();
}

/// Undoes the reference that loading took for a record whose asset turned out to be no template.
void GiveBackAsset(const ObjectItem& record) {
    if (record.m_ResItem)
        ResourceManager::Instance().ReleaseResouce(record.m_ResItem->m_Obj);
}

// Accepts an empty copy, so a failed instantiation can be passed straight in.
Ref<ParticleSystem> PlayParticles(Ref<GameObject> copy) {
    const Ref<ParticleSystem> particles = copy ? copy->GetComponentInChildren<ParticleSystem>() : nullptr;
    if (particles)
        particles->Play();
    return particles;
}

} // namespace

/// A timer is known by its action, so each playing effect has an object of its own to call.
struct ObjectManager::FxRelease {
    void Run() {
        if (!manager)
            return;
        std::vector<std::shared_ptr<FxRelease>>& releases = manager->m_fxReleases;
        const auto found = std::ranges::find(releases, this, &std::shared_ptr<FxRelease>::get);
        if (found == releases.end())
            return;
        // The list may hold the last owner of this object. Erasing without this extra owner would
        // destroy it before copy and onDestroy are used below.
        const std::shared_ptr<FxRelease> keptAlive = *found;
        releases.erase(found);
        // If a copy of the same asset is already parked, this one is destroyed. A copy that died
        // with its scene is ignored here, and onDestroy still runs.
        manager->ReleaseObject(copy, 1);
        if (onDestroy)
            onDestroy();
    }

    Ref<ObjectManager> manager;
    Ref<GameObject> copy;
    std::function<void()> onDestroy;
};

void ObjectManager::Init() {
    m_ResourceObjClassPool = GetOrCreatClassPool<ObjectItem>(100);
}

Ref<GameObject> ObjectManager::InstantiateObject(const std::string& path, bool bClear) {
    if (path.empty() || path == "-")
        return {};
    const uint32_t crc = Crc32::GetCrc32(path);
    // A reused copy keeps the record it was made with, so bClear has no effect on it.
    if (const ObjectItem* parked = GetObjectFromPool(crc))
        return parked->m_CloneObj;

    // LoadResource finds the asset by the key in the record and uses the path only for messages,
    // so the key is filled in first.
    std::unique_ptr<ObjectItem> record = SpawnRecord(crc, bClear);
    ResourceManager::Instance().LoadResource(path, record.get());
    if (const Ref<GameObject> original = TemplateOf(*record))
        return Enter(std::move(record), Instantiate(original, kBirthplace, Quat()));

    Debugger::Log("ObjectManager实例化物体失败,path:{0}", path);
    GiveBackAsset(*record);
    m_ResourceObjClassPool->ResetAndRecycle(std::move(record));
    return {};
}

Ref<GameObject> ObjectManager::InstantiateObject(int fxType) {
    return InstantiateObject(FxPathBase::GetFxPath(fxType));
}

ObjectItem* ObjectManager::GetObjectFromPool(uint32_t crc) {
    const auto found = m_ObjectPoolDic.find(crc);
    while (found != m_ObjectPoolDic.end() && !found->second.empty()) {
        ObjectItem* record = found->second.front();
        found->second.erase(found->second.begin());
        if (!record->m_CloneObj) {
            // It died with its scene.
            Forget(*record);
            continue;
        }
        // Parking gave the reference back, so it is taken again: a single copy counts 1 while
        // live, 0 while parked and 1 after reuse.
        ResourceManager::Instance().IncreaseResouceRef(crc);
        record->m_CloneObj->GetTransform().SetParent(nullptr);
        // Otherwise ReleaseObject would take the live copy for a parked one and refuse it.
        record->m_Already = false;
        return record;
    }
    return nullptr;
}

std::unique_ptr<ObjectItem> ObjectManager::SpawnRecord(uint32_t crc, bool bClear) {
    if (!m_ResourceObjClassPool)
        throw std::logic_error("the object pool has not been initialised");
    std::unique_ptr<ObjectItem> record = m_ResourceObjClassPool->Spawn();
    record->m_Crc = crc;
    record->m_bClear = bClear;
    return record;
}

Ref<GameObject> ObjectManager::Enter(std::unique_ptr<ObjectItem> record, Ref<GameObject> copy) {
    // The limit starts at 0, so the first call sweeps an empty map and sets the limit to 64.
    if (m_ObjectItemDic.size() >= m_nextSweepSize)
        ForgetDestroyedCopies();
    record->m_CloneObj = copy;
    // Forget needs this key even after the copy has died and can no longer be asked for it.
    record->m_cloneId = copy->InstanceId();
    m_ObjectItemDic[copy->InstanceId()] = std::move(record);
    return copy;
}

// The record must be in m_ObjectItemDic. It is wiped for reuse, so callers take what they need
// from it beforehand.
void ObjectManager::Forget(const ObjectItem& record) {
    m_ResourceObjClassPool->ResetAndRecycle(std::move(m_ObjectItemDic.extract(record.m_cloneId).mapped()));
}

// Most copies die with their scene, unreleased. Their assets stay referenced for the rest of the run, but their
// records would pile up level after level.
void ObjectManager::ForgetDestroyedCopies() {
    for (auto entry = m_ObjectItemDic.begin(); entry != m_ObjectItemDic.end();) {
        // Steps on first, because Forget takes the current entry out of the map.
        const ObjectItem& record = *(entry++)->second;
        // Parked records are left alone even when their copy is dead, since m_ObjectPoolDic still
        // points at them. GetObjectFromPool drops those when it meets them.
        if (!record.m_CloneObj && !record.m_Already)
            Forget(record);
    }
    // With 100 records left, the next sweep comes at 264, so sweeps stay rare as the map grows.
    m_nextSweepSize = 2 * m_ObjectItemDic.size() + 64;
}

Ref<GameObject> ObjectManager::PlaceFx(const std::string& path, Ref<Transform> parent, Vec3 pos) {
    const Ref<GameObject> copy = InstantiateObject(path);
    if (copy) {
        Transform& transform = copy->GetTransform();
        // Local values are relative to the parent, so the parent comes first. Both are overwritten
        // because a reused copy still has its old placement.
        transform.SetParent(parent);
        transform.SetLocalPosition(pos);
        transform.SetLocalRotation(Quat());
    }
    return copy;
}

void ObjectManager::CreateFx(const std::string& path, Ref<Transform> parent, Vec3 pos) {
    PlayParticles(PlaceFx(path, parent, pos));
}

void ObjectManager::CreateFx(int fxType, Ref<Transform> parent, Vec3 pos) {
    CreateFx(FxPathBase::GetFxPath(fxType), parent, pos);
}

void ObjectManager::CreateFxDelayDelete(const std::string& path, Ref<Transform> parent, Vec3 pos,
                                        const CopyCallback& afterCreate, std::function<void()> onDestroy) {
    const Ref<GameObject> copy = PlaceFx(path, parent, pos);
    // Runs before the particles start, so the caller can still adjust the copy.
    if (copy && afterCreate)
        afterCreate(copy);
    if (const Ref<ParticleSystem> particles = PlayParticles(copy)) {
        const auto release = std::make_shared<FxRelease>(this, copy, std::move(onDestroy));
        // The timer gets a bare pointer; the entry in m_fxReleases is what keeps the object alive
        // until it fires.
        const TimerAction run{release.get(), &FxRelease::Run};
        TimersManager::SetTimer(this, particles->Duration(), run);
        // No timer takes a duration of 0 or less: that copy stays, like one without particles.
        if (TimersManager::IsTimerActive(run))
            m_fxReleases.push_back(release);
    }
}

void ObjectManager::CreateFxDelayDelete(int fxType, Ref<Transform> parent, Vec3 pos, const CopyCallback& afterCreate,
                                        std::function<void()> onDestroy) {
    CreateFxDelayDelete(FxPathBase::GetFxPath(fxType), parent, pos, afterCreate, std::move(onDestroy));
}

void ObjectManager::ReleaseObject(Ref<GameObject> obj, int maxCacheCount, bool destoryCache, bool recycleParent) {
    if (!obj)
        return;
    if (!IsObjectManagerCreat(obj)) {
        Debugger::Log("{0}对象不是ObjectManager创建的!", obj->Name());
        return Destroy(obj);
    }
    // The map owns its records, so a known copy always has one: there is no empty record to complain of.
    ObjectItem& record = *m_ObjectItemDic.at(obj->InstanceId());
    // Parking a copy twice would list it twice, and two callers could then be given the same
    // object.
    if (record.m_Already)
        return Debugger::LogError("该对象已经放回对象池了，检测自己是否清空引用!:{0}", obj->Name());
    // When Park finds no room it has not touched the reference count, so the release below still
    // has that reference to give back.
    if (maxCacheCount != 0 && Park(record, maxCacheCount, recycleParent))
        return;
    // Needs the copy and the key from the record, so it comes before Forget.
    ResourceManager::Instance().ReleaseResouce(&record, destoryCache);
    Forget(record);
}

bool ObjectManager::Park(ObjectItem& record, int maxCacheCount, bool recycleParent) {
    if (recycleParent) {
        record.m_CloneObj->GetTransform().SetParent(RecyclePoolTrs);
        record.m_CloneObj->GetTransform().SetLocalPosition(Vec3());
    } else {
        record.m_CloneObj->SetActive(false);
    }
    std::vector<ObjectItem*>& parked = m_ObjectPoolDic[record.m_Crc];
    // With a limit of 2 and two copies parked, this one is turned away and destroyed by
    // ReleaseObject. A negative limit is not checked.
    if (maxCacheCount > 0 && std::ssize(parked) >= maxCacheCount)
        return false;
    parked.push_back(&record);
    record.m_Already = true;
    // Lowers the count and nothing more: even at 0 this call neither unloads the asset nor lists
    // it as released.
    ResourceManager::Instance().DecreaseResoucerRef(record.m_Crc);
    return true;
}

void ObjectManager::PreloadObject(const std::string& path, int count, bool clear) {
    std::vector<Ref<GameObject>> copies;
    // A failed attempt adds an empty entry, so the loop still ends, and ReleaseObject ignores that
    // entry.
    while (!path.empty() && std::ssize(copies) < count)
        copies.push_back(InstantiateObject(path, clear));
    for (const Ref<GameObject>& copy : copies)
        ReleaseObject(copy);
}

void ObjectManager::ClearPoolObject(uint32_t crc) {
    const auto found = m_ObjectPoolDic.find(crc);
    if (found == m_ObjectPoolDic.end())
        return;
    for (ObjectItem*& record : found->second | std::views::reverse) {
        // Removed records become null and are erased together after the loop, so the list does not
        // shift during it. With A, B and C parked and only B made to stay, C and A go and B is
        // left.
        if (record->m_bClear) {
            Destroy(record->m_CloneObj);
            Forget(*std::exchange(record, nullptr));
        }
    }
    std::erase(found->second, nullptr);
    if (found->second.empty())
        m_ObjectPoolDic.erase(found);
}

void ObjectManager::ClearCache() {
    // Steps on first, because ClearPoolObject may erase the entry.
    for (auto entry = m_ObjectPoolDic.begin(); entry != m_ObjectPoolDic.end();)
        ClearPoolObject((entry++)->first);
}

bool ObjectManager::IsObjectManagerCreat(Ref<GameObject> obj) const {
    return obj && m_ObjectItemDic.contains(obj->InstanceId());
}

int64_t ObjectManager::InstantiateObjectAsync(const std::string& path, OnAsyncObjFinish dealFinish,
                                              LoadResPriority priority, std::any param1, std::any param2,
                                              std::any param3, bool bClear) {
    if (path.empty())
        return 0;
    const uint32_t crc = Crc32::GetCrc32(path);
    if (const ObjectItem* parked = GetObjectFromPool(crc)) {
        // Read before the callback, which may release the copy and wipe the record. It is the
        // number of the request that first made the copy, or 0 if it was made synchronously.
        const int64_t guid = parked->m_Guid;
        if (dealFinish)
            dealFinish(path, parked->m_CloneObj, param1, param2, param3);
        return guid;
    }

    const int64_t guid = ResourceManager::Instance().CreatGuid();
    // ResourceManager is given this record's address, so the map owns it until the answer arrives
    // or the request is cancelled.
    ObjectItem& record = *(m_AsyncResObjs[guid] = SpawnRecord(crc, bClear));
    record.m_Guid = guid;
    record.m_DealFinish = std::move(dealFinish);
    record.m_Param1 = std::move(param1);
    record.m_Param2 = std::move(param2);
    record.m_Param3 = std::move(param3);
    const auto onLoaded = [self = Ref(this)](const std::string& loaded, ObjectItem* resObj, const auto&...) {
        self->OnLoadResouceObjFinish(loaded, resObj);
    };
    ResourceManager::Instance().AsyncLoadResource(path, &record, onLoaded, priority);
    return guid;
}

void ObjectManager::OnLoadResouceObjFinish(const std::string& path, ObjectItem* resObj) {
    // A request that is no longer waiting gets no answer.
    if (!resObj || !IsingAsyncLoad(resObj->m_Guid))
        return;
    std::unique_ptr<ObjectItem> record = std::move(m_AsyncResObjs.extract(resObj->m_Guid).mapped());
    // The callback may release the copy, and the record with it.
    const ObjectItem request = *record;
    Ref<GameObject> copy;
    // Entered with or without a callback, so that the copy can be released like any other.
    if (const Ref<GameObject> original = TemplateOf(request)) {
        copy = Enter(std::move(record), Instantiate(original));
    } else {
        GiveBackAsset(request);
        m_ResourceObjClassPool->ResetAndRecycle(std::move(record));
    }
    if (request.m_DealFinish)
        request.m_DealFinish(path, copy, request.m_Param1, request.m_Param2, request.m_Param3);
}

void ObjectManager::CancleLoad(int64_t guid) {
    const auto found = m_AsyncResObjs.find(guid);
    if (found == m_AsyncResObjs.end() || !ResourceManager::Instance().IsQueued(*found->second))
        return;
    // Its answer says only whether others still wait for the same asset; this request is withdrawn either way.
    ResourceManager::Instance().CancleLoad(found->second.get());
    // Comes after the withdrawal above, which still needs the record that recycling wipes.
    m_ResourceObjClassPool->ResetAndRecycle(std::move(m_AsyncResObjs.extract(found).mapped()));
}

} // namespace game
