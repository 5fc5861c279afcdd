#include "foundation/logging/Debugger.h"

#include "foundation/helpers/DateTime.h"
#include "foundation/logging/CmdLogger.h"
#include "foundation/logging/FileLogger.h"

#include <deque>
#include <mutex>

namespace game {
namespace {

constexpr size_t kHistoryLength = 16;

struct Journal {
    /// Taken inside the engine's log lock, so never log through the engine while holding it.
    std::mutex mutex;
    FileLogger fileLogger;
    std::string threadStack;
    std::deque<std::string> history;
    Debugger::Callback onLogCallBack;
};

/// Never destroyed: destructors of other statics still log.
Journal& TheJournal() {
    static Journal* journal = new Journal;
    return *journal;
}

std::atomic<bool> isStart = false;
std::atomic<bool> wasStarted = false;

void StartOnFirstUse() {
    if (!wasStarted)
        Debugger::Start();
}

void Record(Journal& journal, const std::string& text, ELogType type) {
    CmdLogger::Log(text, type);
    journal.fileLogger.Write(text);
}

void AddToHistory(Journal& journal, const std::string& text) {
    if (journal.history.size() == kHistoryLength)
        journal.history.pop_front();
    journal.history.push_back(text);
}

bool IsFailure(ELogType type) {
    return type == ELogType::Error || type == ELogType::Exception;
}

} // namespace

void Debugger::PrintStamped(ELogType type, std::string_view text) {
    StartOnFirstUse();
    const std::chrono::hh_mm_ss now(TimeOfDay(LocalNow()));
    const std::string time = Format("{0:d2}:{1:d2}:{2:d2}.{3:d3}", now.hours().count(), now.minutes().count(),
                                    now.seconds().count(), now.subseconds().count());
    engine::Log::Write(type, Format("[{0}]: {1}", time, text));
}

void Debugger::LogException(const std::exception& error) {
    StartOnFirstUse();
    engine::Log::Exception(error);
}

void Debugger::LogWithTime(std::string_view text, ELogType type) {
    if (IsFailure(type))
        LogError(text);
    else if (type == ELogType::Assert || type == ELogType::Warning)
        LogWarning(text);
    else if (type == ELogType::Log)
        Log(text);
}

void Debugger::Start() {
    if (isStart.exchange(true))
        return;
    TheJournal();
    engine::Log::AddListener(&LogCallBack);
    wasStarted = true;
    Log("Debugger start");
}

void Debugger::ShutDown() {
    wasStarted = true;
    isStart = false;
    engine::Log::RemoveListener(&LogCallBack);
    Log("Debugger ShutDown");
    const std::lock_guard lock(TheJournal().mutex);
    TheJournal().fileLogger.ShutDown();
}

void Debugger::LogCallBack(const std::string& text, const std::string& stack, ELogType type) {
    Journal& journal = TheJournal();
    std::unique_lock lock(journal.mutex);
    const std::string threadStack = std::exchange(journal.threadStack, {});
    const bool withStack = type != ELogType::Log;
    const std::string& shownStack = withStack && !threadStack.empty() ? threadStack : stack;

    Record(journal, text, type);
    if (IsFailure(type) && text.find("java") == std::string::npos)
        ConsoleMgr::SetIsOpen(true);
    if (withStack)
        Record(journal, shownStack, type);
    AddToHistory(journal, text);

    // The callback comes last and outside the lock, so that it may log in its turn.
    const Callback callback = journal.onLogCallBack;
    lock.unlock();
    if (callback)
        callback(text, shownStack, type);
}

void Debugger::SetOnLogCallBack(Callback callback) {
    const std::lock_guard lock(TheJournal().mutex);
    TheJournal().onLogCallBack = std::move(callback);
}

void Debugger::SetThreadStack(std::string stack) {
    const std::lock_guard lock(TheJournal().mutex);
    TheJournal().threadStack = std::move(stack);
}

void Debugger::GetHistory(std::string& builder) {
    const std::lock_guard lock(TheJournal().mutex);
    for (const std::string& text : TheJournal().history)
        builder.append(text).push_back('\n');
}

} // namespace game
