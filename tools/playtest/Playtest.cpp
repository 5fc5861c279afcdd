/*
 * Runs the game frame by frame at the bidding of script lines. Execute splits a line into name and
 * arguments, finds the registered command and turns its result or its exception into an answer.
 * Commands move the game on through Step, which also times the frame for the next TakeStats. Once
 * Quit has set m_quit, both Execute and Step refuse to go on.
 */
#include "playtest/Playtest.h"

#include "app/Game.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "playtest/Commands.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kBlanks = " \t\r\n";

// For a text of blanks alone both searches find nothing: the prefix removed is then the whole
// text, and npos + 1 wraps to 0, which gives an empty result.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// The second number in statm is the resident size in pages. Where the file cannot be read, the
// result is 0.
double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return Rounded(residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20));
}

} // namespace

Arguments::Arguments(std::string text) : m_text(std::move(text)) {
    std::istringstream words(m_text);
    for (std::string word; words >> word;)
        m_words.push_back(word);
}

const std::string& Arguments::Word(size_t index) const {
    if (index >= m_words.size())
        throw CommandError("an argument is missing");
    return m_words[index];
}

double Arguments::Number(size_t index) const {
    const Value word(Word(index));
    if (!word.IsNumber())
        throw CommandError('"' + Word(index) + "\" is no number");
    return word.AsDouble();
}

// The data folder, the clock and the screen size are settled before the game starts. The virtual
// clock is forced on, whatever the options say.
Playtest::Playtest(Options options) : m_options(std::move(options)), m_nextFrame(Clock::now()) {
    if (m_options.engine.dataFolder.empty())
        m_options.engine.dataFolder = m_temporaryData.emplace().Path();
    m_options.engine.virtualClock = true;
    Screen::SetSize(m_options.width, m_options.height);
    AddScreenCommands(*this);
    AddUiCommands(*this);
    AddBotCommands(*this);

    AddStateCommands(*this);

    AddRunCommands(*this);
    game::StartGame(m_options.engine);
}

Playtest::~Playtest() {
    Quit();
}

void Playtest::AddCommand(const std::string& name, size_t maxArguments, Command command) {
    m_commands[name] = {maxArguments, std::move(command)};
}

Value Playtest::Execute(std::string_view line) {
    // For " type a  b " the name is "type" and the argument text "a  b". A blank line has an empty
    // name and is answered as an unknown command.
    line = Trimmed(line);
    const std::string name(line.substr(0, line.find_first_of(kBlanks)));
    const Arguments arguments{std::string(Trimmed(line.substr(name.size())))};
    try {
        const auto entry = m_commands.find(name);
        if (entry == m_commands.end())
            throw CommandError("unknown command \"" + name + '"');
        if (arguments.Count() > entry->second.maxArguments)
            throw CommandError("too many arguments for " + name);
        // This holds for all commands, so even "status" fails after "quit".
        if (m_quit)
            throw CommandError("the game has quit");

        const Value fields = entry->second.command(*this, arguments);
        Value answer = Value::Map({{"ok", true}});
        for (const auto& [key, value] : fields.Entries())
            answer.Set(key, value);
        return answer;
    } catch (const std::exception& error) {
        return Value::Map({{"ok", false}, {"error", error.what()}});
    }
}

void Playtest::Step(double seconds) {
    if (m_quit)
        throw CommandError("the game has quit");
    if (m_options.realtime) {
        const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        // A late frame moves the schedule to now instead of leaving it in the past, so lost time
        // is not made up by a burst of frames without pauses.
        m_nextFrame = std::max(m_nextFrame + frame, Clock::now());
        std::this_thread::sleep_until(m_nextFrame);
    }
    // The clock starts after the sleep, so that waiting in real time does not count as frame time.
    const auto start = Clock::now();
    Engine::RunFrame(seconds);
    m_frameMilliseconds.Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    m_physicsMilliseconds.Add(Engine::LastPhysicsMilliseconds());
    // The game can ask to quit by itself, for example through a button.
    if (Application::IsQuitRequested())
        Quit();
}

void Playtest::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Counted in frames, so that a game that has stopped its own time cannot hang the script.
    for (double left = seconds / kFrameSeconds - 1e-3; !condition(); --left) {
        if (left <= 0)
            return false;
        Step();
    }
    return true;
}

Value Playtest::TakeStats() {
    // Exchanging both histograms for empty ones begins the next measurement.
    const FrameTimes frames = std::exchange(m_frameMilliseconds, {});
    return Value::Map({{"frames", frames.Count()},
                       {"frame_ms_p50", Rounded(frames.Percentile(0.5))},
                       {"frame_ms_p99", Rounded(frames.Percentile(0.99))},
                       {"frame_ms_max", Rounded(frames.Max())},
                       {"physics_ms_p50", Rounded(std::exchange(m_physicsMilliseconds, {}).Percentile(0.5))},
                       {"rss_mb", ResidentMegabytes()},
                       {"objects", Object::LiveCount()}});
}

// Can run more than once: after the command or the game's own request, the destructor calls it
// again.
void Playtest::Quit() {
    m_quit = true;
    Engine::Quit();
}

} // namespace playtest
