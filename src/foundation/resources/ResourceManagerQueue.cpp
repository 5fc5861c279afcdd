/*
 * Queues asynchronous loads by checksum and works them off in a coroutine that pauses for the next
 * frame when its time is used up. Both request methods answer from the cache when they can and
 * otherwise join a load through `Enqueue`. The dictionary owns a load until its asset has arrived,
 * but a queue points to it only until it begins, so a load that is in the dictionary and in no
 * queue is in progress. `AsyncLoadCor` takes loads off the queues, and `Load` fetches the asset,
 * caches it and calls the waiters.
 */
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "foundation/resources/AssetBundleManager.h"
#include "foundation/resources/Crc32.h"
#include "foundation/resources/ResourceManager.h"

namespace game {
namespace {

// Ticks of 100 ns turned into seconds: 200000 * 1e-7 = 0.02, which is 20 ms.
constexpr double kSliceSeconds = ResourceManager::MAXLOADRESTIME * 1e-7;

} // namespace

void ResourceManager::AsyncLoadResource(const std::string& path, OnAsyncObjFinish dealFinish, LoadResPriority priority,
                                        bool isSprite, std::any param1, std::any param2, std::any param3,
                                        uint32_t crc) {
    if (crc == 0)
        crc = Crc32::GetCrc32(path);
    if (const ResourceItem* cached = GetCacheResouceItem(crc)) {
        if (dealFinish)
            dealFinish(path, cached->m_Obj, param1, param2, param3);
        return;
    }
    // `m_ResObj` stays null for this kind of waiter, so `CancleLoad` never withdraws it.
    Enqueue(crc, path, isSprite, priority) = {.m_DealObjFinish = std::move(dealFinish),
                                              .m_Param1 = std::move(param1),
                                              .m_Param2 = std::move(param2),
                                              .m_Param3 = std::move(param3)};
}

void ResourceManager::AsyncLoadResource(const std::string& path, ObjectItem* resObj, OnAsyncFinsih dealfinish,
                                        LoadResPriority priority) {
    if (!resObj)
        return;
    resObj->m_ResItem = GetCacheResouceItem(resObj->m_Crc);
    if (!resObj->m_ResItem)
        Enqueue(resObj->m_Crc, path, false, priority) = {std::move(dealfinish), resObj};
    else if (dealfinish)
        dealfinish(path, resObj, {}, {}, {});
}

AsyncCallBack& ResourceManager::Enqueue(uint32_t crc, const std::string& path, bool isSprite,
                                        LoadResPriority priority) {
    LoadQueue& queue = QueueOf(priority);
    // A new checksum gets an empty pointer here, so one lookup serves both cases. A request that
    // joins keeps the path, sprite flag and priority of the first. It can join even after loading
    // has begun, since `Load` collects the waiters only at the end.
    std::unique_ptr<AsyncLoadResParam>& load = m_LoadingAssetDic[crc];
    if (!load) {
        load = m_AsyncLoadResParamPool.Spawn();
        *load = {.m_Crc = crc, .m_Path = path, .m_Sprite = isSprite, .m_Priority = priority};
        queue.push_back(load.get());
    }
    return *load->m_CallBackList.emplace_back(m_AsyncCallBackPool.Spawn());
}

bool ResourceManager::CancleLoad(ObjectItem* res) {
    const auto found = res ? m_LoadingAssetDic.find(res->m_Crc) : m_LoadingAssetDic.end();
    if (found == m_LoadingAssetDic.end())
        return false;
    AsyncLoadResParam* load = found->second.get();
    LoadQueue& queue = QueueOf(load->m_Priority);
    // Off the queue but still in the dictionary, the load has begun and `Load` holds its pointer,
    // so it must not be recycled.
    if (std::ranges::count(queue, load) == 0)
        return false;

    for (auto& waiter : load->m_CallBackList | std::views::reverse) {
        if (waiter->m_ResObj == res)
            m_AsyncCallBackPool.ResetAndRecycle(std::move(waiter));
    }
    std::erase(load->m_CallBackList, nullptr);
    if (!load->m_CallBackList.empty())
        return false;
    // An entry left in the queue would hand `AsyncLoadCor` a recycled load.
    std::erase(queue, load);
    Forget(res->m_Crc);
    return true;
}

bool ResourceManager::IsQueued(const ObjectItem& res) const {
    return std::ranges::any_of(m_LoadingAssetList | std::views::join, [&](const AsyncLoadResParam* load) {
        return std::ranges::any_of(load->m_CallBackList, [&](const auto& waiter) { return waiter->m_ResObj == &res; });
    });
}

// The checksum must be in the dictionary, as an empty node has no mapped value. It is passed by
// value because `Load` takes it from the very object that is reset here.
void ResourceManager::Forget(uint32_t crc) {
    m_AsyncLoadResParamPool.ResetAndRecycle(std::move(m_LoadingAssetDic.extract(crc).mapped()));
}

// One pass takes every high and middle load and then one slow one, looking at the higher queues after each.
Routine ResourceManager::AsyncLoadCor() {
    double lastYield = Time::Real();
    for (;;) {
        bool yielded = false;
        for (bool tookSlowLoad = false; !tookSlowLoad;) {
            const auto queue = std::ranges::find(m_LoadingAssetList, false, &LoadQueue::empty);
            if (queue == m_LoadingAssetList.end())
                break;
            AsyncLoadResParam* load = queue->front();
            queue->erase(queue->begin());
            tookSlowLoad = load->m_Priority == LoadResPriority::RES_SLOW;

            co_await Load(load, &lastYield);
            if (Time::Real() - lastYield > kSliceSeconds) {
                co_await NextFrame{};
                lastYield = Time::Real();
                yielded = true;
            }
        }
        // A pass that never paused must pause here, or empty queues would make this loop spin
        // without end. After a pause, another pass may follow in the same frame while the slice
        // lasts.
        if (!yielded || Time::Real() - lastYield > kSliceSeconds) {
            lastYield = Time::Real();
            co_await NextFrame{};
        }
    }
}

Routine ResourceManager::Load(AsyncLoadResParam* load, double* lastYield) {
    ResourceItem* item = AssetBundleManager::Instance().LoadResouceAssetBundle(load->m_Crc);
    Ref<Object> asset;
    if (item && item->m_AssetBundle) {
        const auto request = load->m_Sprite ? item->m_AssetBundle->LoadAssetAsync<Sprite>(item->m_AssetName)
                                            : item->m_AssetBundle->LoadAssetAsync<Object>(item->m_AssetName);
        // Time spent waiting is not charged to the slice, which starts anew once the request is
        // done.
        co_await request;
        asset = request->Result();
        *lastYield = Time::Real();
    }
    // The load is over before anyone hears of it, so a callback that asks for a failed asset again starts a new one.
    const std::string path = load->m_Path;
    auto waiters = std::move(load->m_CallBackList);
    // `load` must not be used from here on, which is why the path and the waiters were taken out
    // first.
    Forget(load->m_Crc);
    // Counts one reference for each waiter, so three requests that shared the load make three. A
    // failed load comes through here too, with an empty asset.
    CacheResource(path, item, asset, static_cast<int>(waiters.size()));
    for (std::unique_ptr<AsyncCallBack>& waiter : waiters) {
        Guarded([&] { CallWaiter(*waiter, path, item, asset); });
        m_AsyncCallBackPool.ResetAndRecycle(std::move(waiter));
    }
}

void ResourceManager::CallWaiter(const AsyncCallBack& waiter, const std::string& path, ResourceItem* item,
                                 Ref<Object> asset) {
    // The three values come from the record, because the waiter's own stay empty on this route.
    if (ObjectItem* record = waiter.m_ResObj; record && waiter.m_DealFinish) {
        record->m_ResItem = item;
        waiter.m_DealFinish(path, record, record->m_Param1, record->m_Param2, record->m_Param3);
    }
    if (waiter.m_DealObjFinish)
        waiter.m_DealObjFinish(path, asset, waiter.m_Param1, waiter.m_Param2, waiter.m_Param3);
}

} // namespace game
