#pragma once

#include "engine/core/Log.h"
#include "foundation/Singleton.h"

#include <atomic>
#include <vector>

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

/// Feeds the console. It takes no lock: `Debugger` calls it under its own.
class CmdLogger {
public:
    struct cacheLog {
        engine::ELogType type;
        std::string msg;
    };

    static void Log(const std::string& text, engine::ELogType type);
    static void CmdLog(const std::string& text) { Send({engine::ELogType::Log, text}); }
    static void CmdWarning(const std::string& text) { Send({engine::ELogType::Warning, text}); }
    static void CmdError(const std::string& text) { Send({engine::ELogType::Error, text}); }
    static void CmdException(const std::exception& error) {
        Send({engine::ELogType::Exception, engine::Describe(error)});
    }

    /// Hands the waiting messages to the console, oldest first.
    static void FlushLog();
    /// Messages that wait for the console. It is made on first use, so none outlasts the next flush.
    static std::vector<cacheLog>& logList();

private:
    static void Send(cacheLog message);
};

} // namespace game
