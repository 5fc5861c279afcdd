#pragma once

#include "foundation/VessaSingleton.h"
#include "ui/popups/UIBase.h"

namespace game {

/// Makes screens from templates of the built-in resources. They survive scene changes.
class UISceneManager final : public VessaSingleton<UISceneManager> {
public:
    /// Throws when there is no such template.
    Ref<GameObject> LoadUIPrefab(std::string_view uiPath);
    template <class T>
    Ref<T> LoadUIPrefab(std::string_view uiPath) {
        return LoadUIPrefab(uiPath)->GetComponent<T>();
    }
    void UnLoadUIPrefab(Ref<UIBase> ui);
};

} // namespace game
