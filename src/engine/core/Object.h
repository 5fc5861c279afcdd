#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

class Object;

/// An object's place in the table of all objects. The generation tells it from later users of that place.
struct ObjectSlot {
    uint32_t index = 0;
    uint32_t generation = 0;

    auto operator<=>(const ObjectSlot&) const = default;
};

/// The base of scene objects, components and assets: whatever a `Ref` can point to. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const = 0;

    /// Never reused, and rising in order of creation.
    int InstanceId() const { return m_instanceId; }
    ObjectSlot Slot() const { return m_slot; }

    /// False for an object that has been destroyed and only waits for its memory to be freed.
    bool IsAlive() const { return Find(m_slot) != nullptr; }

    static Object* Find(ObjectSlot slot) {
        const Entry& entry = s_entries[slot.index];
        return entry.generation == slot.generation ? entry.object : nullptr;
    }
    static size_t LiveCount();

protected:
    /// Makes every `Ref` to this object false.
    void Retire();

private:
    struct Entry {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    struct Table;

    // Following a Ref is the hottest path there is, so it reads the table through a plain pointer.
    static const Entry* s_entries;

    ObjectSlot m_slot;
    int m_instanceId = 0;
};

/// Thrown on following a `Ref` that is empty or whose target is gone.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    [[noreturn]] static void Throw(const std::type_info& type, bool wasSet);
};

/// A weak handle: false once its target is destroyed, and throwing when followed then.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_slot(target ? static_cast<const Object*>(target)->Slot() : ObjectSlot{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : m_slot(other.Slot()) {}

    explicit operator bool() const { return Object::Find(m_slot) != nullptr; }

    /// The target, or null. The pointer must not outlive the call that asked for it.
    T* Get() const { return static_cast<T*>(Object::Find(m_slot)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target)
            MissingReference::Throw(typeid(T), m_slot.index != 0);
        return *target;
    }

    /// The same target as a more specific type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Handles compare by identity, dead or alive, so they can key maps. Test presence with `if (ref)`.
    ObjectSlot Slot() const { return m_slot; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_slot == other.Slot();
    }
    bool operator==(const Object* object) const { return Object::Find(m_slot) == object; }
    bool operator<(const Ref& other) const { return m_slot < other.m_slot; }

private:
    ObjectSlot m_slot;
};

/// A type's name as written in the source, without its namespace.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return ref.Slot().index; }
};
