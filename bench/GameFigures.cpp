#include "GameFigures.h"

#include "WorldCopy.h"

#include "engine/core/Object.h"
#include "engine/render/Graphics.h"
#include "framework/helpers/VE3Zuduze.h"
#include "framework/scenes/SceneChangeController.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/police/PoliceController.h"
#include "gameplay/robber/PeopleObj.h"
#include "player/GameSaver.h"
#include "playtest/Playtest.h"
#include "playtest/bot/Sight.h"

#include <fmt/core.h>

#include <fstream>
#include <map>

namespace bench {

using namespace engine;
using namespace game;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kTutorial = 1021000;
constexpr int kOrdinaryLevel = 1020100; ///< Daisy Lane: the first level after the tutorial.
constexpr int kBusiestLevel = 1020300;  ///< Promenade: police, and the most loot of any level.
/// The ten levels after the tutorial, in the suburb and in town, four of them with police.
constexpr std::array kRound{1020100, 1020101, 1020102, 1020103, 1020104, 1020200, 1020201, 1020202, 1020203, 1020204};

constexpr int kRagdollJoints = 5; ///< A robber in flight is six bodies.

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

template <class F>
double MillisecondsOf(F&& work) {
    const auto start = Clock::now();
    work();
    return Milliseconds(Clock::now() - start);
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty())
        return 0;
    const auto nth = samples.begin() + static_cast<ptrdiff_t>(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, nth);
    return *nth;
}

/// From /proc/self/status, in megabytes: "VmRSS" now or "VmHWM" at the most.
double ResidentMegabytes(std::string_view field = "VmRSS") {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

ObjPlayer& Player() {
    return GameSaver::Instance().Recoder;
}

bool InPhase(EGamePhaseState phase) {
    const Ref<GameController> hub = GameController::Instance();
    return hub && hub->m_init && hub->m_phaseController.CurrentPhase() == phase &&
           !SceneChangeController::Instance().IsChanging();
}

void Require(bool condition, const std::string& what) {
    if (!condition)
        throw std::runtime_error(what);
}

/// Once the tutorial has opened, a player past it with a crew of that size.
void Prepare(playtest::Playtest& game, int crew) {
    Require(game.WaitUntil([] { return InPhase(EGamePhaseState::Guide); }, 30), "the tutorial does not open");
    Player().m_guideManager.FinishGuide();
    for (ObjTab& tracks = Player().m_tab; tracks.GetRobborCount() < crew;) {
        Player().m_bag.AddItem(EItemId::Gold, tracks.RobborCount_UpgradeNeedGold());
        Require(tracks.RobborCount_Upgrade().m_result, "the crew cannot grow");
    }
}

/// Changes to the level and returns the milliseconds of work in the frames until its between-level screen shows.
double ChangeTo(playtest::Playtest& game, int level) {
    ObjLevel* levelData = Player().m_levelMgr.GetLevelData(level);
    Require(levelData, "no level " + std::to_string(level));
    VE3Zuduze::ReStartLevel(*levelData);
    double work = 0;
    for (int frame = 0; !InPhase(EGamePhaseState::Preparation); ++frame) {
        Require(frame < 60 * 30, "level " + std::to_string(level) + " does not load");
        work += MillisecondsOf([&] { game.Step(); });
    }
    return work;
}

void StartDriving(playtest::Playtest& game) {
    const Value clicked = game.Execute("click startButton");
    Require(clicked["ok"].AsBool(), "no start button");
    Require(game.WaitUntil([] { return InPhase(EGamePhaseState::Gaming); }, 10), "the level does not begin");
}

/// The pieces in view, nearest to the car first.
std::vector<playtest::Sighting> Targets() {
    std::vector<playtest::Sighting> loot = playtest::LootInView();
    const Vec3 car = Hub().Car().GetTransform().Position();
    std::ranges::sort(loot, {}, [&](const playtest::Sighting& seen) { return glm::distance(seen.position, car); });
    return loot;
}

/// Sends `count` robbers of the crew, or of the fever kind, to the pieces in view, as many to each as it needs.
void Send(int count, bool fever) {
    FireController& launcher = *Hub().m_fireController;
    const std::vector<playtest::Sighting> loot = Targets();
    Require(!loot.empty(), "no loot in view");
    for (size_t target = 0; count > 0; ++target) {
        const playtest::Sighting& seen = loot[target % loot.size()];
        for (float force = target < loot.size() ? seen.missingForce : 1; force > 0 && count > 0; --count) {
            const size_t before = launcher.m_normalPeopleObjs.size() + launcher.m_feverPeopleObjs.size();
            fever ? launcher.FeverFire(seen.position) : launcher.NormalFire(seen.position);
            if (launcher.m_normalPeopleObjs.size() + launcher.m_feverPeopleObjs.size() == before)
                return;
            force -= static_cast<float>(launcher.m_minLevelData->STRENGTH);
        }
    }
}

std::vector<Ref<PeopleObj>> Robbers() {
    const FireController& launcher = *Hub().m_fireController;
    std::vector<Ref<PeopleObj>> all = launcher.m_normalPeopleObjs;
    all.insert(all.end(), launcher.m_feverPeopleObjs.begin(), launcher.m_feverPeopleObjs.end());
    return all;
}

int Carrying() {
    return static_cast<int>(std::ranges::count_if(
        Robbers(), [](const Ref<PeopleObj>& robber) { return robber && robber->m_peopleStateData.IsCarrying(); }));
}

/// 60 robbers in flight as ragdolls while 40 carry, among the level's loot and police, times `scale`; each frame
/// without drawing, taking turns with a step of the same bodies in Bullet alone.
Value Busiest(int scale) {
    playtest::Playtest game;
    Prepare(game, 40);
    ChangeTo(game, kBusiestLevel);
    StartDriving(game);
    game.Wait(1);

    // The crew and robbers of the fever kind go to the loot first. Not all of them find a place at a piece, and the
    // level's loot has places for fewer than four times 40.
    Send(40, false);
    Send(50 * scale - 40, true);
    if (!game.WaitUntil([&] { return Carrying() >= 40 * scale; }, 4))
        Require(Carrying() >= 40, "too few carry: " + std::to_string(Carrying()));
    const int carrying = Carrying();
    const int pieces = static_cast<int>(Hub().m_bootyController->m_enabledBootys.size());
    const int police = static_cast<int>(Hub().m_policeController->m_policeObjs.size());

    Send(60 * scale, true);
    game.Step();
    WorldCopy bare;
    std::vector<double> frames, steps, physics;
    for (int frame = 0; frame < 80; ++frame) {
        steps.push_back(MillisecondsOf([&] { bare.Step(); }));
        frames.push_back(MillisecondsOf([&] { game.Step(); }));
        physics.push_back(Engine::LastPhysicsMilliseconds());
    }
    const double rss = ResidentMegabytes("VmHWM");
    const Screenshot shot = Graphics::Capture();
    return Value::Map({{"frame_ms", Percentile(frames, 0.5)},
                       {"frame_ms_p99", Percentile(frames, 0.99)},
                       {"frame_ms_max", Percentile(frames, 1)},
                       {"bullet_ms", Percentile(steps, 0.5)},
                       {"physics_ms", Percentile(physics, 0.5)},
                       {"bodies", bare.Bodies()},
                       {"joints", bare.Joints()},
                       {"ragdolls", bare.Joints() / kRagdollJoints},
                       {"carrying", carrying},
                       {"pieces", pieces},
                       {"police", police},
                       {"draw_calls", shot.stats.drawCalls},
                       {"triangles", shot.stats.triangles},
                       {"rss_mb", rss}});
}

/// A level in play with its usual crew, drawn as the window draws it on a driver without a graphics processor.
Value Ordinary() {
    playtest::Playtest game;
    Prepare(game, 15);
    ChangeTo(game, kOrdinaryLevel);
    StartDriving(game);
    std::vector<double> frames;
    for (int frame = 0; frame < 240; ++frame) {
        if (frame % 20 == 0)
            Send(3, false);
        frames.push_back(MillisecondsOf([&] {
            game.Step();
            Graphics::Capture(Quality::Cheap());
        }));
    }
    frames.erase(frames.begin(), frames.begin() + 20);
    return Value::Map({{"fps", 1000 / Percentile(frames, 0.5)}, {"fps_p1", 1000 / Percentile(frames, 0.99)}});
}

/// From the start of the process to the first frame of the tutorial, with every frame drawn and kept to the wall clock:
/// the moments when the level runs under the loading screen, when that screen has gone, and when the tutorial's first
/// tip shows, once the car has driven in; as counts of a steady clock, which the process that started this one compares
/// with its own.
Value Start() {
    playtest::Playtest game({.realtime = true});
    const auto runs = [] {
        const Ref<GameController> hub = GameController::Instance();
        return hub && hub->m_init && hub->m_levelData->m_chapterId == kTutorial;
    };
    const auto shows = [&] { return runs() && !SceneChangeController::Instance().IsChanging(); };
    const auto count = [](Clock::time_point time) { return static_cast<double>(time.time_since_epoch().count()); };
    Value moments = Value::Map();
    for (int frame = 0; !InPhase(EGamePhaseState::Guide); ++frame) {
        Require(frame < 60 * 10, "the tutorial does not open");
        game.Step();
        Graphics::Capture(Quality::Cheap());
        for (const auto& [name, reached] : {std::pair{"runs_ns", runs()}, std::pair{"shown_ns", shows()}}) {
            if (reached && !moments.Has(name))
                moments.Set(name, count(Clock::now()));
        }
    }
    moments.Set("tip_ns", count(Clock::now()));
    return moments;
}

/// A hundred levels in a row, each played for five seconds by a crew of 20: the loading of each change, the longest
/// frame in play, and memory and live objects at the same point after ten levels and after a hundred.
Value Marathon() {
    playtest::Playtest game;
    Prepare(game, 20);
    std::vector<double> loads;
    double longest = 0;
    Value after = Value::Map({});
    for (int level = 1; level <= 100; ++level) {
        loads.push_back(ChangeTo(game, kRound[(level - 1) % kRound.size()]));
        StartDriving(game);
        for (int frame = 0; frame < 300; ++frame) {
            if (frame % 15 == 0)
                Send(2, false);
            longest = std::max(longest, MillisecondsOf([&] { game.Step(); }));
        }
        if (level == 10 || level == 100) {
            after.Set("rss_mb_" + std::to_string(level), ResidentMegabytes());
            after.Set("objects_" + std::to_string(level), Object::LiveCount());
        }
    }
    after.Set("load_ms", Percentile(loads, 0.5));
    after.Set("load_ms_max", Percentile(loads, 1));
    after.Set("frame_ms_max", longest);
    after.Set("peak_rss_mb", ResidentMegabytes("VmHWM"));
    return after;
}

/// The whole campaign as the bot plays it with the luck of `seed`; `player` is empty for a good player, or "novice".
/// The minutes of play, and each street with its chapter and the runs that it took, in the order played.
Value Campaign(const std::string& player, uint64_t seed) {
    playtest::Playtest game({.engine{.seed = seed}});
    const Value campaign = game.Execute("bot campaign " + player);
    if (!campaign["ok"].AsBool())
        throw std::runtime_error("the campaign is not won: " + campaign["error"].AsText());
    std::vector<int> levels;
    std::map<int, int> runs;
    int upgraded = 0;
    for (const Value& run : campaign["history"].Items()) {
        if (runs[run["level"].AsInt()]++ == 0)
            levels.push_back(run["level"].AsInt());
        upgraded += run["upgrades"].AsInt() > 0;
    }
    Value streets = Value::List();
    for (const int level : levels) {
        const LEVEL_DATA& row = *Player().m_levelMgr.GetLevelData(level)->m_DATA;
        streets.Append(
            Value::Map({{"name", std::string(row.NAME)}, {"chapter", row.CHAPTER.at(0)}, {"runs", runs[level]}}));
    }
    return Value::Map({{"minutes", campaign["minutes"]},
                       {"errors", campaign["errors"]},
                       {"upgraded_share", upgraded / campaign["runs"].AsDouble()},
                       {"crew", campaign["crew"]},
                       {"streets", streets}});
}

} // namespace

Value MeasureGame(const std::string& figure) {
    // "campaign:11" or "novice:11": who plays, and the seed.
    if (const size_t colon = figure.find(':'); colon != std::string::npos) {
        const std::string player = figure.substr(0, colon);
        Require(player == "campaign" || player == "novice", "no figure " + figure);
        return Campaign(player == "novice" ? player : "", std::stoull(figure.substr(colon + 1)));
    }
    if (figure == "busiest")
        return Busiest(1);
    if (figure == "busiest4")
        return Busiest(4);
    if (figure == "ordinary")
        return Ordinary();
    if (figure == "start")
        return Start();
    if (figure == "marathon")
        return Marathon();
    throw std::invalid_argument("no figure " + figure);
}

} // namespace bench
