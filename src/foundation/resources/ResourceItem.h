#pragma once

#include "engine/assets/AssetBundle.h"
#include "foundation/Engine.h"

#include <any>

namespace game {

/// One asset of the catalogue, and its entry in the resource cache. It lasts for the whole run.
class ResourceItem {
public:
    uint32_t m_Crc = 0;
    std::string m_AssetName;
    std::string m_ABName;
    std::vector<std::string> m_DependAssetBundle;

    Ref<AssetBundle> m_AssetBundle;
    /// The bundles that were counted for this entry, in the order they are given back.
    std::vector<std::string> m_heldBundles;

    Ref<Object> m_Obj;
    /// The instance id of `m_Obj`.
    int m_Guid = 0;
    float m_LastUseTime = 0;
    /// Whether clearing the cache may drop it.
    bool m_Clear = true;

    int RefCount() const { return m_RefCount; }
    /// A count below 0 is kept, and logged.
    void SetRefCount(int count);

private:
    int m_RefCount = 0;
};

enum class LoadResPriority { RES_HIGHT, RES_MIDDLE, RES_SLOW, RES_NUM };

/// An asset or a copy of one has arrived; `obj` is empty when it could not be had.
using OnAsyncObjFinish = std::function<void(const std::string& path, Ref<Object> obj, const std::any& param1,
                                            const std::any& param2, const std::any& param3)>;

/// The object pool's record of one copy of an asset.
struct ObjectItem {
    uint32_t m_Crc = 0;
    ResourceItem* m_ResItem = nullptr;
    Ref<GameObject> m_CloneObj;
    /// The instance id of the copy, which outlasts the copy itself.
    int m_cloneId = 0;
    /// Whether clearing the pool may destroy the copy while it is parked.
    bool m_bClear = true;
    /// The number of an asynchronous request.
    int64_t m_Guid = 0;
    /// Parked.
    bool m_Already = false;
    OnAsyncObjFinish m_DealFinish;
    std::any m_Param1, m_Param2, m_Param3;

    void Reset() { *this = {}; }
};

} // namespace game
