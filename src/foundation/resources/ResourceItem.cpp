/*
 * Sets an entry's reference count, naming the asset in the log if it goes negative.
 */
#include "foundation/resources/ResourceItem.h"

#include "engine/core/Log.h"

namespace game {

void ResourceItem::SetRefCount(int count) {
    m_RefCount = count;
    if (count < 0)
        Log::Error(Format("refcount < 0{0} ,{1}", count, m_Obj ? m_Obj->Name() : "name is null"));
}

} // namespace game
