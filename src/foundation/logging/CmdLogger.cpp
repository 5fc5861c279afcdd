/*
 * Queues each message, then at once drains the queue into the console method for its kind. Log
 * folds kinds together, exceptions into errors and asserts into warnings, while CmdException keeps
 * its own.
 */
#include "foundation/logging/CmdLogger.h"

namespace game {

void CmdLogger::Log(const std::string& text, engine::ELogType type) {
    switch (type) {
    case engine::ELogType::Error:
    case engine::ELogType::Exception: return CmdError(text);
    case engine::ELogType::Assert:
    case engine::ELogType::Warning: return CmdWarning(text);
    case engine::ELogType::Log: return CmdLog(text);
    }
}

void CmdLogger::Send(cacheLog message) {
    logList().push_back(std::move(message));
    FlushLog();
}

void CmdLogger::FlushLog() {
    ConsoleMgr& console = ConsoleMgr::Instance();
    // The loop holds references into the list, so a console method must not log through CmdLogger:
    // a push_back could move the elements.
    for (const auto& [type, msg] : logList()) {
        switch (type) {
        case engine::ELogType::Error: console.LogError(msg); break;
        case engine::ELogType::Warning: console.LogWarning(msg); break;
        case engine::ELogType::Exception: console.LogException(msg); break;
        default: console.Log(msg);
        }
    }
    logList().clear();
}

/// Never destroyed: destructors of other statics still log.
std::vector<CmdLogger::cacheLog>& CmdLogger::logList() {
    static auto* messages = new std::vector<cacheLog>;
    return *messages;
}

} // namespace game
