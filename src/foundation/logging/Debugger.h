#pragma once

#include "engine/core/Log.h"
#include "foundation/Engine.h"

#include <atomic>

namespace game {

/// The game's logging. It stamps each message with the time, and copies all that the engine logs, whoever wrote it,
/// to "Debug.log" in the data folder. Any thread may call it.
///
/// With arguments a text is a composite format ("{0}"); without any it is printed as it stands. A line that its
/// switch drops is never composed, so such lines may stay in code that runs every step.
class Debugger {
public:
    using Callback = std::function<void(const std::string& text, const std::string& stack, ELogType type)>;

    static inline std::atomic<bool> logSwitch = false; ///< Lets `Log` and `LogWarning` through.
    static inline std::atomic<bool> isDebug = true;    ///< Lets `LogDebug` through.

    template <class... Args>
    static void Log(std::string_view text, const Args&... args) {
        if (logSwitch)
            Print(ELogType::Log, text, args...);
    }
    template <class... Args>
    static void LogWarning(std::string_view text, const Args&... args) {
        if (logSwitch)
            Print(ELogType::Warning, text, args...);
    }
    template <class... Args>
    static void LogDebug(std::string_view text, const Args&... args) {
        if (isDebug)
            Print(ELogType::Log, text, args...);
    }
    template <class... Args>
    static void LogError(std::string_view text, const Args&... args) {
        Print(ELogType::Error, text, args...);
    }
    /// Always, and without a time stamp.
    static void LogException(const std::exception& error);
    /// `LogError`, `LogWarning` or `Log`, whichever suits the kind.
    static void LogWithTime(std::string_view text, ELogType type);

    /// Opens the log file, the first time, and listens to the engine's log. The first printed line does it too.
    static void Start();
    /// Stops listening, and closes the log file for the rest of the run.
    static void ShutDown();

    /// Takes in one message: console, file, callback and history.
    static void LogCallBack(const std::string& text, const std::string& stack, ELogType type);
    static void SetOnLogCallBack(Callback callback);
    /// Stands in for the stack text of the next message.
    static void SetThreadStack(std::string stack);
    /// Appends the last 16 messages, oldest first, a line each.
    static void GetHistory(std::string& builder);

private:
    template <class... Args>
    static void Print(ELogType type, std::string_view text, const Args&... args) {
        if constexpr (sizeof...(Args) == 0)
            PrintStamped(type, text, text);
        else
            PrintStamped(type, text, Format(text, args...));
    }
    /// The file counts the repeats of a message by its format, whatever is filled in.
    static void PrintStamped(ELogType type, std::string_view format, std::string_view text);
};

} // namespace game
