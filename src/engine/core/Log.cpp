#include "engine/core/Log.h"

#include "engine/core/Object.h"

#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Output {
    std::recursive_mutex mutex;
    std::vector<Log::Listener> listeners;
    bool notifying = false;
    std::atomic<bool> echo = false;
    std::atomic<int> errors = 0;
};

/// Never freed, because the destructors of statics may log.
Output& TheOutput() {
    static Output& output = *new Output;
    return output;
}

/// The calls that led here, one frame a line from the caller of `Write` outwards, as crash tools read them.
[[gnu::noinline]] std::string StackText() {
    constexpr int kDeepest = 48;
    // Leaves out this function and `Write`.
    constexpr int kOwnFrames = 2;
    void* frames[kDeepest];
    const int count = ::backtrace(frames, kDeepest);
    const std::unique_ptr<char*, void (*)(void*)> names(::backtrace_symbols(frames, count), std::free);
    std::string text;
    for (int frame = kOwnFrames; names && frame < count; ++frame) {
        // "program(+offset) [address]": the address changes from run to run, the offset only with the build.
        const std::string_view name = names.get()[frame];
        text.append(text.empty() ? "" : "\n").append(name.substr(0, name.find(" [")));
    }
    return text;
}

} // namespace

std::string Describe(const std::exception& error) {
    return TypeName(typeid(error)) + ": " + error.what();
}

void Log::Write(ELogType type, const std::string& text) {
    Output& output = TheOutput();
    if (type == ELogType::Error || type == ELogType::Exception)
        ++output.errors;

    const std::lock_guard lock(output.mutex);
    if (output.echo)
        std::fprintf(stderr, "%s\n", text.c_str());
    // What a listener logs itself is not fed back to the listeners.
    if (std::exchange(output.notifying, true))
        return;
    // Plain messages are many and nobody reads where they came from.
    const std::string stack = type == ELogType::Log || output.listeners.empty() ? std::string() : StackText();
    for (const Listener listener : std::vector(output.listeners))
        Guarded([&] { listener(text, stack, type); });
    output.notifying = false;
}

void Log::Info(const std::string& text) {
    Write(ELogType::Log, text);
}

void Log::Warning(const std::string& text) {
    Write(ELogType::Warning, text);
}

void Log::Error(const std::string& text) {
    Write(ELogType::Error, text);
}

void Log::Exception(const std::exception& error) {
    Write(ELogType::Exception, Describe(error));
}

void Log::CurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Exception(error);
    } catch (...) {
        Write(ELogType::Exception, "An exception of an unknown type");
    }
}

void Log::AddListener(Listener listener) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().listeners.push_back(listener);
}

void Log::RemoveListener(Listener listener) {
    const std::lock_guard lock(TheOutput().mutex);
    std::erase(TheOutput().listeners, listener);
}

void Log::SetEcho(bool echo) {
    TheOutput().echo = echo;
}

int Log::ErrorCount() {
    return TheOutput().errors;
}

} // namespace engine
