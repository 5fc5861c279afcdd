#pragma once

#include <functional>
#include <utility>

namespace game {

using DVoid = std::function<void()>;

/// A pair of actions: one runs at once, the other at every `Dispose`, or at the end of the scope if there was none.
class UsingHelper {
public:
    UsingHelper(const DVoid& onCreate, DVoid onDispose) : m_onDispose(std::move(onDispose)) {
        if (onCreate)
            onCreate();
    }
    UsingHelper(const UsingHelper&) = delete;
    UsingHelper& operator=(const UsingHelper&) = delete;
    ~UsingHelper() {
        if (!m_disposed)
            Dispose();
    }

    void Dispose() {
        m_disposed = true;
        if (m_onDispose)
            m_onDispose();
    }

private:
    DVoid m_onDispose;
    bool m_disposed = false;
};

} // namespace game
