#pragma once

#include <exception>
#include <string>

namespace engine {

enum class ELogType { Error, Assert, Warning, Log, Exception };

/// The engine's log output. Any thread may write to it; listeners hear one message at a time.
namespace Log {

/// Hears every message with the stack of calls that wrote it; a plain message (`ELogType::Log`) comes without one.
using Listener = void (*)(const std::string& text, const std::string& stack, ELogType type);

void Write(ELogType type, const std::string& text);
void Info(const std::string& text);
void Warning(const std::string& text);
void Error(const std::string& text);
void Exception(const std::exception& error);
/// Logs whatever the enclosing `catch` has caught.
void CurrentException();

void AddListener(Listener listener);
void RemoveListener(Listener listener);

/// Whether messages are copied to standard error. Off at first.
void SetEcho(bool echo);
/// Error and exception messages so far.
int ErrorCount();

} // namespace Log

/// An exception's type and message.
std::string Describe(const std::exception& error);

/// Runs a callback so that what it throws is logged and the frame goes on.
template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (...) {
        Log::CurrentException();
    }
}

} // namespace engine
