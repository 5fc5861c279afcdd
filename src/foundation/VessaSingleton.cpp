/*
 * Makes the objects that hold component singletons, looking up the application object on each
 * call, so that one requested before it exists becomes a root of its own.
 */
#include "foundation/VessaSingleton.h"

#include "engine/scene/Scenes.h"

namespace game {

Ref<GameObject> CreateUnderAppObject(std::string name) {
    if (const Ref<GameObject> appObject = GameObject::Find(kAppObjectName))
        return GameObject::Create(std::move(name), appObject->GetTransform());
    const Ref<GameObject> object = GameObject::Create(std::move(name));
    Scenes::KeepAcrossScenes(*object);
    return object;
}

} // namespace game
