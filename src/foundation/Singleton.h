#pragma once

namespace game {

/// Base of the plain objects that exist once per run. `T` derives from it and is default-constructible.
template <class T>
class Singleton {
public:
    /// The one `T`, made on first use by whichever thread asks first.
    /// A constructor that throws is tried again by the next call.
    static T& Instance() {
        static T instance;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace game
