#pragma once

#include "foundation/Engine.h"

namespace game {

/// The persistent object of the first scene under which component singletons are made.
inline constexpr std::string_view kAppObjectName = "_AppObject";

/// A new object under the application object. Without that one it is a root that survives scene changes.
Ref<GameObject> CreateUnderAppObject(std::string name);

/// Base of the components of which there is one at a time. `T` derives from it.
template <class T>
class VessaSingleton : public Component {
public:
    /// The recorded `T`, else the first active one in the loaded scenes, else a new one under the application object.
    static T& Instance() {
        if (!Existing())
            Recorded() = CreateUnderAppObject(TypeName<T>())->template AddComponent<T>();
        return *Recorded();
    }

    /// Like `Instance`, but empty rather than making one: for code that may run while everything is being destroyed.
    static Ref<T> Existing() {
        if (!Recorded())
            Recorded() = FindObjectOfType<T>();
        return Recorded();
    }

    /// A second `T` destroys its whole object. An override calls this first.
    void CreationStep() override {
        if (Recorded() && !IsTheInstance())
            Destroy(Owner());
        else
            Recorded() = static_cast<T*>(this);
    }

protected:
    /// False in a second `T`, which only waits for the end of the frame.
    bool IsTheInstance() const { return Recorded().Slot() == Slot(); }

private:
    static Ref<T>& Recorded() {
        static Ref<T> instance;
        return instance;
    }
};

/// A laxer base: the `T` that it makes belongs to the active scene, and a second one is left alone.
template <class T>
class VessaSingleton_1 : public Component {
public:
    static T& Instance() {
        static Ref<T> instance;
        if (!instance)
            instance = FindObjectOfType<T>();
        if (!instance)
            instance = GameObject::Create(TypeName<T>())->template AddComponent<T>();
        return *instance;
    }
};

} // namespace game
