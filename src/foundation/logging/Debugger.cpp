#include "foundation/logging/Debugger.h"

#include "foundation/helpers/DateTime.h"
#include "foundation/logging/CmdLogger.h"
#include "foundation/logging/FileLogger.h"

#include <bit>
#include <cctype>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace game {
namespace {

constexpr size_t kHistoryLength = 16;
/// The messages with a stack that the file tells apart, to count their repeats. Later ones are written in full.
constexpr size_t kCountedMessages = 4096;

struct Journal {
    /// Taken inside the engine's log lock, so never log through the engine while holding it.
    std::mutex mutex;
    FileLogger fileLogger;
    std::string threadStack;
    std::deque<std::string> history;
    Debugger::Callback onLogCallBack;
    /// How often each message with a stack has come, by a digest of its text without the time and of its stack.
    std::unordered_map<size_t, uint64_t> timesOfMessage;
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

/// "[HH:mm:ss.fff]: " at the start of a stamped line.
std::string_view WithoutStamp(std::string_view text) {
    constexpr std::string_view kStamp = "[00:00:00.000]: ";
    if (text.size() < kStamp.size())
        return text;
    for (size_t i = 0; i < kStamp.size(); ++i) {
        if (kStamp[i] == '0' ? !std::isdigit(static_cast<unsigned char>(text[i])) : kStamp[i] != text[i])
            return text;
    }
    return text.substr(kStamp.size());
}

/// A message and its stack the first time they come. A repeat is written only when it has come a power of two times,
/// as one line that counts them, so that an error that recurs without end takes a few lines in all.
void WriteToFile(Journal& journal, const std::string& text, const std::string& stack) {
    const std::string key = std::string(WithoutStamp(text)).append(1, '\0').append(stack);
    const size_t digest = std::hash<std::string>()(key);
    const auto counted = journal.timesOfMessage.find(digest);
    if (counted == journal.timesOfMessage.end()) {
        if (journal.timesOfMessage.size() < kCountedMessages)
            journal.timesOfMessage.emplace(digest, 1);
        journal.fileLogger.Write(text);
        journal.fileLogger.Write(stack);
    } else if (std::has_single_bit(++counted->second)) {
        journal.fileLogger.Write(Format("{0} (the same, {1} times so far)", text, counted->second));
    }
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

    CmdLogger::Log(text, type);
    if (IsFailure(type) && text.find("java") == std::string::npos)
        ConsoleMgr::SetIsOpen(true);
    if (withStack) {
        CmdLogger::Log(shownStack, type);
        WriteToFile(journal, text, shownStack);
    } else {
        journal.fileLogger.Write(text);
    }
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
