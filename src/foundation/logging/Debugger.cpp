#include "foundation/logging/Debugger.h"

#include "foundation/helpers/DateTime.h"
#include "foundation/logging/CmdLogger.h"
#include "foundation/logging/FileLogger.h"

#include <bit>
#include <cctype>
#include <deque>
#include <list>
#include <mutex>
#include <unordered_map>

namespace game {
namespace {

constexpr size_t kHistoryLength = 16;
/// The kinds of message with a stack that the file tells apart at once, to count their repeats.
constexpr size_t kCountedMessages = 4096;

/// How often each kind of message has come, by a digest of its kind. When the table is full, the kind that has gone
/// longest without coming is forgotten, and counts from the start if it comes again.
class RepeatCounts {
public:
    /// How often the kind has come, this time included.
    uint64_t Count(size_t digest) {
        if (const auto found = m_byDigest.find(digest); found != m_byDigest.end()) {
            m_order.splice(m_order.end(), m_order, found->second);
            return ++found->second->second;
        }
        if (m_order.size() == kCountedMessages) {
            m_byDigest.erase(m_order.front().first);
            m_order.pop_front();
        }
        m_byDigest.emplace(digest, m_order.emplace(m_order.end(), digest, 1));
        return 1;
    }

private:
    /// Digests and counts, the kind that came last at the end.
    std::list<std::pair<size_t, uint64_t>> m_order;
    std::unordered_map<size_t, std::list<std::pair<size_t, uint64_t>>::iterator> m_byDigest;
};

struct Journal {
    /// Taken inside the engine's log lock, so never log through the engine while holding it.
    std::mutex mutex;
    FileLogger fileLogger;
    std::string threadStack;
    std::deque<std::string> history;
    Debugger::Callback onLogCallBack;
    RepeatCounts repeats;
};

/// The format of the message that this thread prints, while the engine hands it to the hook.
thread_local std::optional<std::string_view> printedFormat;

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

/// A message and its stack the first time that its kind comes. A repeat is written only when its kind has come a power
/// of two times, as one line that counts them, so that an error that recurs without end takes a few lines in all.
///
/// A message printed here is of the kind of its format and its stack, so that the numbers filled in make no new kind;
/// any other, of the kind of its text without the time and of its stack.
void WriteToFile(Journal& journal, const std::string& text, const std::string& stack,
                 std::optional<std::string_view> format) {
    const std::string key =
        (format ? std::string(1, '\1').append(*format) : std::string(WithoutStamp(text))).append(1, '\0').append(stack);
    const uint64_t times = journal.repeats.Count(std::hash<std::string>()(key));
    if (times == 1) {
        journal.fileLogger.Write(text);
        journal.fileLogger.Write(stack);
    } else if (std::has_single_bit(times)) {
        journal.fileLogger.Write(Format("{0} ({1} lines of this kind so far)", text, times));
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

void Debugger::PrintStamped(ELogType type, std::string_view format, std::string_view text) {
    StartOnFirstUse();
    const std::chrono::hh_mm_ss now(TimeOfDay(LocalNow()));
    const std::string time = Format("{0:d2}:{1:d2}:{2:d2}.{3:d3}", now.hours().count(), now.minutes().count(),
                                    now.seconds().count(), now.subseconds().count());
    const std::string line = Format("[{0}]: {1}", time, text);
    // The hook takes the format, unless the engine hands the message to nobody.
    struct Printing {
        ~Printing() { printedFormat.reset(); }
    } const printing;
    printedFormat = format;
    engine::Log::Write(type, line);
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
    // Taken at once, so that what the callback below hands back here is not taken for the same message.
    const std::optional<std::string_view> format = std::exchange(printedFormat, std::nullopt);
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
        WriteToFile(journal, text, shownStack, format);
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
