/*
 * Runs the game's figures in child processes, collects their results and prints them as a table of
 * measured values against limits. RunOnce starts this same program with a figure's name, and the
 * child's side of that exchange is MeasureFigure, which writes JSON to standard output. Timed
 * figures run one after another and are reduced to medians by Measure; the campaigns run several
 * at once through MeasureAtOnce and are gathered per player in Campaigns. PrintSpeedTable ties
 * these together and prints once everything has been measured.
 */
#include "SpeedTable.h"

#include "GameFigures.h"

#include "engine/Engine.h"
#include "engine/formats/Json.h"

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <ranges>
#include <thread>

namespace bench {

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

// The start is kept beside the figures because moments reported by the child count from the
// clock's own origin, not from its launch.
struct Run {
    Value figures;
    Clock::time_point started;
};

/// This program again, with the figure to measure: a process of its own, started as the game starts.
Run RunOnce(const std::string& figure) {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    // With exec the shell that popen starts is replaced by the program, so the exit status is the
    // program's own.
    const std::string command = fmt::format("exec '{}' --figure {}", self.string(), figure);
    // Taken before popen, so that launching the process counts as part of the start-up time.
    const Clock::time_point started = Clock::now();
    FILE* output = popen(command.c_str(), "r");
    if (!output)
        throw std::runtime_error("cannot start " + self.string());
    std::string text;
    char buffer[4096];
    // Reads to the end of the output before closing, since a child with more to write than the
    // pipe holds would otherwise be stuck or cut off.
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, output)) > 0;)
        text.append(buffer, read);
    if (pclose(output) != 0)
        throw std::runtime_error("measuring " + figure + " failed: " + text);
    // Takes the last line, so earlier output does no harm. Searching from size - 2 steps over the
    // final newline: in "log\n{}\n", 7 characters long, it finds the newline at 3 and parses from
    // 4. Without an earlier newline, npos + 1 is 0 and the whole text is parsed.
    return {ParseJson(text.substr(text.rfind('\n', text.size() - 2) + 1)), started};
}

// Sorts its own copy. An even number of values gives the upper of the middle two, so 1, 2, 3, 4
// gives 3; no values give 0.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

using Medians = std::map<std::string, double>;

/// Each field of each figure, as the median over the runs; a field whose name ends in "_ns" is a moment, and becomes
/// the seconds from the start of its process. The figures take turns, so that the load of the machine changing weighs
/// on all of them alike.
std::vector<Medians> Measure(const std::vector<std::string>& figures, int runs) {
    std::vector<std::map<std::string, std::vector<double>>> samples(figures.size());
    for (int run = 0; run < runs; ++run) {
        for (size_t figure = 0; figure < figures.size(); ++figure) {
            const Run one = RunOnce(figures[figure]);
            for (const auto& [key, value] : one.figures.Entries()) {
                // Parent and child read the same steady clock of the machine, in nanoseconds, so
                // the difference is meaningful: a start at 5000000000 and a moment at 5800000000
                // give 0.8 s. For other fields this value goes unused.
                const double since = value.AsDouble() - static_cast<double>(one.started.time_since_epoch().count());
                samples[figure][key].push_back(key.ends_with("_ns") ? since / 1e9 : value.AsDouble());
            }
        }
    }
    std::vector<Medians> medians(figures.size());
    for (size_t figure = 0; figure < figures.size(); ++figure) {
        for (auto& [key, values] : samples[figure])
            medians[figure][key] = Median(values);
    }
    return medians;
}

// Adds up file sizes, not disk blocks, in units of 2^20 bytes. A folder that does not exist
// throws.
double FolderMegabytes(const std::filesystem::path& folder) {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / (1 << 20);
}

// Rows are kept until Print, because a column's width depends on its longest cell in the whole
// table.
class Table {
public:
    void Row(std::string figure, std::string measured, std::string limit, std::string reference, bool holds) {
        m_rows.push_back(
            {std::move(figure), std::move(measured), std::move(limit), std::move(reference), holds ? "yes" : "NO"});
    }

    void Print() const {
        std::array<size_t, 5> widths{};
        for (const auto& row : m_rows) {
            for (size_t column = 0; column < row.size(); ++column)
                widths[column] = std::max(widths[column], row[column].size());
        }
        for (const auto& row : m_rows) {
            std::string line;
            for (size_t column = 0; column < row.size(); ++column)
                line += fmt::format("{:<{}}  ", row[column], widths[column]);
            // Cuts the padding after the last filled cell, so lines do not end in spaces.
            std::cout << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
        }
    }

private:
    // The header is an ordinary first row, so it takes part in the widths.
    std::vector<std::array<std::string, 5>> m_rows{{"Figure", "Measured", "Limit", "Reference", "Holds"}};
};

// A whole of zero gives 0 instead of a division by zero.
double Ratio(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

// Takes a fraction and always shows the sign: 0.031 becomes "+3.1 %".
std::string Percent(double change) {
    return fmt::format("{:+.1f} %", change * 100);
}

/// How many figure processes run at once: `TOVALUND_JOBS`, which `make` sets from `JOBS`, or one.
int Jobs() {
    const char* jobs = std::getenv("TOVALUND_JOBS");
    // Text that is not a number reads as 0 and so falls back to one job.
    return jobs && std::atoi(jobs) > 0 ? std::atoi(jobs) : 1;
}

/// A figure, and what went wrong in measuring it.
using Failure = std::pair<std::string, std::string>;

/// Each figure in a process of its own, `jobs` of them at once. A figure that could not be measured is null, and in
/// `failures`.
std::vector<Value> MeasureAtOnce(const std::vector<std::string>& figures, int jobs, std::vector<Failure>& failures) {
    // Both lists get their full size before the threads start. Each worker then writes only to the
    // slots of the indices it has drawn, so no lock is needed.
    std::vector<Value> measured(figures.size());
    std::vector<std::string> failed(figures.size());
    std::atomic<size_t> next = 0;
    {
        // A jthread joins when it is destroyed, so the end of this block waits for the workers;
        // the results may be read only after it.
        std::vector<std::jthread> workers;
        for (int job = 0; job < std::min<int>(jobs, static_cast<int>(figures.size())); ++job) {
            workers.emplace_back([&] {
                // The atomic increment hands each index to one worker, and a slow figure holds up
                // only the worker that drew it. A worker ends when it draws an index past the
                // last.
                for (size_t one; (one = next++) < figures.size();) {
                    try {
                        measured[one] = RunOnce(figures[one]).figures;
                    } catch (const std::exception& error) {
                        // The error has to be caught inside the thread, where an escaping
                        // exception would end the whole program.
                        failed[one] = error.what();
                    }
                }
            });
        }
    }
    // Gathering after the join keeps the failures in the order of the figures, whichever finished
    // first.
    for (size_t one = 0; one < figures.size(); ++one) {
        if (!failed[one].empty())
            failures.emplace_back(figures[one], failed[one]);
    }
    return measured;
}

/// The campaign is played by the bot as a good player and as a novice, each with the luck of every one of these seeds.
constexpr int kFirstCampaignSeed = 1;
// AddCampaignRows also divides by this count to find a result's player and seed, so both players
// must have the same number of seeds.
constexpr int kCampaignSeeds = 50;

/// A street at its worst over the seeds: the most runs that it took, and the first seed that took as many.
struct Worst {
    int chapter = 0;
    int runs = 0;
    int seed = 0;
};

/// Each player's campaigns over the seeds: the range of their minutes, the worst of each street in the order played,
/// and what every campaign shares.
struct Campaigns {
    std::vector<std::pair<std::string, Worst>> streets;
    // Each value starts where the first campaign will replace it. With no campaign won they stay
    // as they are, so the limits on minutes mean something only together with the count of those
    // won.
    double shortest = 1e9, longest = 0, leastUpgraded = 1, leastCrew = 1e9;
    int won = 0;

    // Takes won campaigns only, in rising order of seed; the seed kept for each street depends on
    // that order.
    void Add(const Value& campaign, int seed) {
        ++won;
        shortest = std::min(shortest, campaign["minutes"].AsDouble());
        longest = std::max(longest, campaign["minutes"].AsDouble());
        leastUpgraded = std::min(leastUpgraded, campaign["upgraded_share"].AsDouble());
        leastCrew = std::min(leastCrew, campaign["crew"].AsDouble());
        for (const Value& street : campaign["streets"].Items()) {
            const std::string name = street["name"].AsText();
            auto known = std::ranges::find(streets, name, &std::pair<std::string, Worst>::first);
            // A new street goes to the end with 0 runs, so the comparison below fills in its first
            // count and seed. Streets thus keep the order in which they were first met.
            if (known == streets.end())
                known = streets.insert(streets.end(), {name, {.chapter = street["chapter"].AsInt()}});
            // Strictly more, so a tie keeps the earlier seed: 2 runs with seed 1, then 3 with seed
            // 4 and 3 with seed 9 leave 3 and seed 4.
            if (street["runs"].AsInt() > known->second.runs)
                known->second = {known->second.chapter, street["runs"].AsInt(), seed};
        }
    }

    /// The street that took the most runs, among those of the chapters from `chapter` on, or up to it.
    std::pair<std::string, Worst> WorstStreet(auto inChapters) const {
        // Stays without a name and with 0 runs when no street matches; among equals the one played
        // first wins.
        std::pair<std::string, Worst> worst;
        for (const auto& street : streets) {
            if (inChapters(street.second.chapter) && street.second.runs > worst.second.runs)
                worst = street;
        }
        return worst;
    }

    /// The worst runs of every street, in the order played: one digit each, or, once a street has taken ten runs or
    /// more, the numbers apart.
    std::string WorstRuns() const {
        // Runs of 1, 2 and 1 print as "121"; if the second were 12, they would print as "1 12 1".
        const bool digits = std::ranges::all_of(streets, [](const auto& street) { return street.second.runs < 10; });
        std::string runs;
        for (const auto& street : streets)
            runs += (digits || runs.empty() ? "" : " ") + std::to_string(street.second.runs);
        return runs;
    }
};

std::string Describe(const std::pair<std::string, Worst>& street) {
    return fmt::format("{} runs, {} (seed {})", street.second.runs, street.first, street.second.seed);
}

void AddCampaignRows(Table& table) {
    const int jobs = Jobs();
    std::vector<std::string> figures;
    // The good player's seeds all come first, then the novice's, and the indices below rely on
    // this order.
    for (const std::string player : {"campaign", "novice"}) {
        for (int seed = kFirstCampaignSeed; seed < kFirstCampaignSeed + kCampaignSeeds; ++seed)
            figures.push_back(fmt::format("{}:{}", player, seed));
    }
    std::vector<Failure> failures;
    const Clock::time_point start = Clock::now();
    const std::vector<Value> measured = MeasureAtOnce(figures, jobs, failures);
    const double minutes = std::chrono::duration<double>(Clock::now() - start).count() / 60;
    std::array<Campaigns, 2> played;
    for (size_t one = 0; one < measured.size(); ++one) {
        // Index 57 of 100 is 57 / 50 = 1, the novice, and 57 % 50 = 7, which is seed 8. A campaign
        // that failed is null and skipped, so it lowers the count of those won.
        if (!measured[one].IsNull())
            played[one / kCampaignSeeds].Add(measured[one],
                                             kFirstCampaignSeed + static_cast<int>(one % kCampaignSeeds));
    }

    const std::string seeds =
        fmt::format("seeds {} to {}", kFirstCampaignSeed, kFirstCampaignSeed + kCampaignSeeds - 1);
    const auto everyChapter = [](int) { return true; };
    const auto firstChapter = [](int chapter) { return chapter <= 1; };
    const auto laterChapters = [](int chapter) { return chapter > 1; };
    const Campaigns& good = played[0];
    const Campaigns& novice = played[1];

    table.Row(fmt::format("Campaign played by the bot, {} ({} won)", seeds, good.won),
              fmt::format("{:.1f} to {:.1f} min", good.shortest, good.longest), "20 to 45 min",
              fmt::format("{} campaigns of both players in {:.1f} min, {} at once", figures.size(), minutes, jobs),
              good.won == kCampaignSeeds && good.shortest >= 20 && good.longest <= 45);
    const auto goodWorst = good.WorstStreet(everyChapter);
    table.Row(
        "  its worst street", Describe(goodWorst), "3",
        fmt::format("worst runs of each street: {}; runs with an upgrade: at least {:.0f} %; crew at the end {:.0f}",
                    good.WorstRuns(), good.leastUpgraded * 100, good.leastCrew),
        goodWorst.second.runs <= 3);
    const auto early = novice.WorstStreet(firstChapter), later = novice.WorstStreet(laterChapters);
    table.Row(fmt::format("Campaign played by a novice, {} ({} won)", seeds, novice.won),
              fmt::format("{:.1f} to {:.1f} min", novice.shortest, novice.longest), "",
              fmt::format("worst runs of each street: {}", novice.WorstRuns()), novice.won == kCampaignSeeds);
    table.Row("  its worst street to the first chapter's end", Describe(early), "3", "", early.second.runs <= 3);
    table.Row("  its worst street after", Describe(later), "4", "", later.second.runs <= 4);
    // Each failure gets a row that does not hold, with just the first line of its error, since a
    // line break would split the table.
    for (const auto& [figure, error] : failures)
        table.Row("  not won", figure, "", error.substr(0, error.find('\n')), false);
}

} // namespace

int MeasureFigure(const char* figure) {
    try {
        // RunOnce reads the last line of this output, so the JSON must fit on one line with
        // nothing printed after it. Errors go to the other stream, which popen leaves alone.
        std::cout << ToJson(MeasureGame(figure)) << std::endl;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "cannot measure " << figure << ": " << error.what() << '\n';
        return 1;
    }
}

void PrintSpeedTable() {
    std::cout << "\nThe whole game, each figure the median of several runs in fresh processes; the machine is shared, "
                 "so timings vary from run to run.\n";
    // The list's order must match the references bound below.
    std::vector<Medians> turns = Measure({"busiest", "busiest4", "ordinary", "start"}, 5);
    // Not const, because operator[] has to be able to add a missing field, which then reads as 0.
    Medians &busy = turns[0], &busy4 = turns[1], &ordinary = turns[2], &start = turns[3];
    // A single run, so each median is simply the value measured.
    Medians marathon = Measure({"marathon"}, 1)[0];
    const double assets = FolderMegabytes(Engine::DefaultAssetsFolder());

    Table table;
    // Both times come from the same processes, where the two kinds of step alternate, so the ratio
    // suffers less from a busy machine than either time does.
    const double toBullet = Ratio(busy["frame_ms"], busy["bullet_ms"]);
    table.Row(
        fmt::format("Busiest frame, no drawing ({:.0f} ragdolls, {:.0f} carrying, {:.0f} pieces, {:.0f} police)",
                    busy["ragdolls"], busy["carrying"], busy["pieces"], busy["police"]),
        fmt::format("{:.2f} ms", busy["frame_ms"]), "1.5 x Bullet",
        fmt::format("Bullet alone, with its tree, {:.2f} ms ({:.0f} bodies): {:.2f} x; the engine's step {:.2f} ms",
                    busy["bullet_ms"], busy["bodies"], toBullet, busy["physics_ms"]),
        toBullet <= 1.5);
    const double spread = Ratio(busy["frame_ms_p99"], busy["frame_ms"]);
    table.Row("  its 99th percentile", fmt::format("{:.2f} ms", busy["frame_ms_p99"]), "2 x median",
              fmt::format("{:.2f} x", spread), spread <= 2);
    // Four times the robbers may cost 4.5 times the frame, which leaves a little room above linear
    // growth.
    const double growth = Ratio(busy4["frame_ms"], busy["frame_ms"]);
    table.Row(fmt::format("  four times the robbers ({:.0f} ragdolls, {:.0f} carrying)", busy4["ragdolls"],
                          busy4["carrying"]),
              fmt::format("{:.2f} ms", busy4["frame_ms"]), "4.5 x",
              fmt::format("{:.2f} x; Bullet alone {:.2f} ms", growth, busy4["bullet_ms"]), growth <= 4.5);
    table.Row("Busiest frame's draw calls", fmt::format("{:.0f}", busy["draw_calls"]), "150", "",
              busy["draw_calls"] <= 150);
    table.Row("Busiest frame's triangles", fmt::format("{:.0f}", busy["triangles"]), "300000", "",
              busy["triangles"] <= 300000);
    table.Row("Ordinary frame at 540 x 960, software driver", fmt::format("{:.0f} a second", ordinary["fps"]),
              "30 (aim 60)", fmt::format("slowest 1 %: {:.0f} a second", ordinary["fps_p1"]), ordinary["fps"] >= 30);
    // Fields ending in "_ns" have already been turned into seconds by Measure.
    table.Row("Process start to the tutorial's first frame, drawn", fmt::format("{:.2f} s", start["shown_ns"]), "1 s",
              fmt::format("under the loading screen at {:.2f} s; first tip, after the car drives in, at {:.2f} s",
                          start["runs_ns"], start["tip_ns"]),
              start["shown_ns"] <= 1);
    // Shows the median change of level, but the limit of 500 ms is tested against the slowest.
    table.Row("Work in the frames of a change of level", fmt::format("{:.3f} s", marathon["load_ms"] / 1000), "0.5 s",
              fmt::format("slowest of 100: {:.3f} s", marathon["load_ms_max"] / 1000), marathon["load_ms_max"] <= 500);
    // For the two busiest figures this is the median over the runs of each run's longest frame;
    // for the marathon it is the longest of its one run.
    const double longest = std::max({marathon["frame_ms_max"], busy["frame_ms_max"], busy4["frame_ms_max"]});
    table.Row("Longest frame in play, no drawing", fmt::format("{:.1f} ms", longest), "50 ms",
              fmt::format("100 levels {:.1f} ms; busiest {:.1f} ms, x 4 {:.1f} ms", marathon["frame_ms_max"],
                          busy["frame_ms_max"], busy4["frame_ms_max"]),
              longest <= 50);
    const double peak = std::max(marathon["peak_rss_mb"], busy4["rss_mb"]);
    table.Row("Resident memory without a GL context, at most", fmt::format("{:.1f} MB", peak), "80 MB",
              fmt::format("100 levels {:.1f} MB; busiest x 4 {:.1f} MB", marathon["peak_rss_mb"], busy4["rss_mb"]),
              peak <= 80);
    // The change as a fraction: 41 MB after 40 MB gives 0.025, shown as "+2.5 %". The absolute
    // value is tested, so shrinking by more than 5 % does not hold either.
    const double memory = Ratio(marathon["rss_mb_100"], marathon["rss_mb_10"]) - 1;
    table.Row("Memory after 100 levels", fmt::format("{:.1f} MB", marathon["rss_mb_100"]), "within 5 %",
              fmt::format("after 10: {:.1f} MB, {}", marathon["rss_mb_10"], Percent(memory)), std::abs(memory) <= 0.05);
    const double objects = Ratio(marathon["objects_100"], marathon["objects_10"]) - 1;
    table.Row("Live objects after 100 levels", fmt::format("{:.0f}", marathon["objects_100"]), "within 5 %",
              fmt::format("after 10: {:.0f}, {}", marathon["objects_10"], Percent(objects)), std::abs(objects) <= 0.05);
    table.Row("build/assets", fmt::format("{:.1f} MB", assets), "10 MB", "", assets <= 10);
    // The campaigns start once the timed figures are done, so running many at once cannot slow
    // those down.
    AddCampaignRows(table);
    std::cout << '\n';
    table.Print();
}

} // namespace bench
