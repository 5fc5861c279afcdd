#pragma once

#include "engine/core/Log.h"
#include "foundation/Singleton.h"

#include <atomic>

namespace game {

/// The place of an in-game console. This build shows none.
class ConsoleMgr : public Singleton<ConsoleMgr> {
public:
    /// Set by the first error that a console should open for.
    static bool IsOpen() { return s_isOpen; }
    static void SetIsOpen(bool open) { s_isOpen = open; }

    void Log(const std::string&) {}
    void LogWarning(const std::string&) {}
    void LogError(const std::string&) {}
    void LogException(const std::string&) {}

private:
    static inline std::atomic<bool> s_isOpen = false;
};

/// Feeds the console. The console is made on first use, so no message ever has to wait for it.
struct CmdLogger {
    static void Log(const std::string& text, engine::ELogType type);

    static void CmdLog(const std::string& text) { ConsoleMgr::Instance().Log(text); }
    static void CmdWarning(const std::string& text) { ConsoleMgr::Instance().LogWarning(text); }
    static void CmdError(const std::string& text) { ConsoleMgr::Instance().LogError(text); }
    static void CmdException(const std::exception& error) {
        ConsoleMgr::Instance().LogException(engine::Describe(error));
    }
};

} // namespace game
