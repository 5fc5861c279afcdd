#pragma once

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Value.h"
#include "playtest/FrameTimes.h"

#include <chrono>
#include <functional>
#include <map>

namespace playtest {

using namespace engine;

inline constexpr double kFrameSeconds = 1.0 / 60;

struct Options {
    /// Without a data folder, a fresh temporary one is used.
    EngineOptions engine{.seed = 1};
    int width = 540;
    int height = 960;
    /// Frames keep to the wall clock, for talking to servers.
    bool realtime = false;
};

/// Thrown by a command to answer with "ok" false.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words after a command's name. Asking for one that is missing or no number throws a `CommandError`.
class Arguments {
public:
    explicit Arguments(std::string text);

    size_t Count() const { return m_words.size(); }
    const std::string& Word(size_t index) const;
    double Number(size_t index) const;
    /// Everything after the command's name, inner spaces included.
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
    std::vector<std::string> m_words;
};

/// The real game without a window, driven by commands. There can be one in a process.
class Playtest {
public:
    /// Returns the fields of its answer, or null.
    using Command = std::function<Value(Playtest&, const Arguments&)>;

    /// Starts the game at its first scene.
    explicit Playtest(Options options = {});
    ~Playtest();

    /// Runs one line of a script and returns its answer, which has "ok" and perhaps "error".
    Value Execute(std::string_view line);

    /// Runs one frame.
    void Step(double seconds = kFrameSeconds);
    void Wait(double seconds);
    /// Runs frames until `condition` holds; false when it does not within `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// The answer to `status`.
    Value Status() const;
    /// The answer to `stats`, which starts the next measurement.
    Value TakeStats();

    void Quit();
    bool HasQuit() const { return m_quit; }
    const Options& GetOptions() const { return m_options; }

    /// `maxArguments` is how many words may follow the name.
    void AddCommand(const std::string& name, size_t maxArguments, Command command);

private:
    struct Entry {
        size_t maxArguments;
        Command command;
    };

    Options m_options;
    std::optional<Files::TemporaryFolder> m_temporaryData;
    std::map<std::string, Entry, std::less<>> m_commands;
    /// Since the last `stats`, which may be hours of play.
    FrameTimes m_frameMilliseconds;
    FrameTimes m_physicsMilliseconds;
    std::chrono::steady_clock::time_point m_nextFrame;
    bool m_quit = false;
};

} // namespace playtest
