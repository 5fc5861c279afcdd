/*
 * Plays whole runs of a level by watching the game's phase and answering through `m_hand`, which
 * does all the touching and lets the frames pass. A run leads from entering and preparing through
 * the drive to the tally, and its report then joins `m_runs`. Those reports steer what comes
 * later: what is bought before a run, and when a campaign gives up. The phase is asked for anew at
 * each step, since a level's controller goes away with its level.
 */
#include "playtest/bot/Bot.h"

#include "engine/render/Screen.h"
#include "framework/root/GameRoot.h"
#include "framework/scenes/SceneChangeController.h"
#include "gameplay/car/RoadBlock.h"
#include "gameplay/fever/FeverController.h"
#include "gameplay/level/GameController.h"
#include "player/GameSaver.h"
#include "playtest/VisibleUi.h"
#include "playtest/bot/Raid.h"

namespace playtest {
namespace {

using namespace game;
using enum EGamePhaseState;

constexpr double kPatience = 60;
constexpr double kLongestRun = 300;
constexpr int kMostRunsOfALevel = 30;
constexpr int kRunsBeforeBuff = 2;
/// For reading a screen that has just come up.
constexpr double kReadingSeconds = 1.5;

ObjPlayer& Player() {
    return GameSaver::Instance().Recoder;
}

bool IsLoading() {
    return SceneChangeController::Instance().IsChanging();
}

// `None` also stands for a controller that is absent or not yet initialised, so callers can ask at
// any time, even between levels.
EGamePhaseState Phase() {
    const Ref<GameController> hub = GameController::Instance();
    return hub && hub->m_init ? hub->m_phaseController.CurrentPhase() : None;
}

bool IsInLevel() {
    return !IsLoading() && Phase() != None && Phase() != End;
}

bool IsAtHome() {
    return !IsLoading() && GameRoot::CurState() == EGameStateType::MainHome && Phase() == None;
}

// Stops before the first locked level, so an open one beyond a locked one is not found. The first
// level is the answer when the second is locked, whatever its own flag says.
const ObjLevel& FurthestOpenLevel() {
    const ObjLevel* level = Player().m_levelMgr.GetLevelData(kFirstLevelId);
    while (level->GetNextLevel() && level->GetNextLevel()->m_isUnlock)
        level = level->GetNextLevel();
    return *level;
}

bool IsCampaignWon() {
    const ObjLevel& level = FurthestOpenLevel();
    return !level.HasNextLevel() && level.HasMetThreshold();
}

} // namespace

// The share is cut to whole hundredths before it becomes a fraction: 199 of 200 pieces give 19900
// / 200 = 99 and so 0.99. A goal of zero counts as met.
double RunReport::Progress() const {
    // In whole numbers, since a share in floats can fall a hair either side of a hundredth.
    return goal > 0 ? std::min(pieces, goal) * 100 / goal / 100.0 : 1.0;
}

void Bot::PlayLevel(ESpending spending) {
    EnterLevel();
    const Ref<GameController> hub = GameController::Instance();
    // The count carries over from earlier runs of the level: 12 before and 17 after make 5 new
    // pieces.
    const int collectedBefore = hub->m_bootyCount.CollectionCount();
    RunReport run{.level = hub->m_levelData->m_chapterId};

    if (Phase() == Preparation && !hub->IsFirstLevel())
        Prepare(spending, run);
    TapThrough("play to begin", [] { return Phase() != Preparation && Phase() != Guide; });
    Drive(run, spending == ESpending::Novice ? MakeNoviceMove : MakeRaidMove);

    // Read before the tally is tapped away, because the controller may be gone after that and
    // `hub` empty.
    run.crew = Player().m_tab.GetRobborCount();
    run.newPieces = hub->m_bootyCount.CollectionCount() - collectedBefore;
    run.pieces = hub->m_bootyCount.CollectionCount();
    run.goal = hub->m_bootyCount.GoalCount();
    run.gold = hub->m_runtimeLevelData->m_collectionGold;
    TapThrough("the tally to end", [&] { return !hub || Phase() == End; });
    m_runs.push_back(run);
    m_hand.Expect(
        "the next level", [&] { return !hub && IsInLevel(); }, kPatience);
}

void Bot::PlayCampaign(ESpending spending) {
    EnterLevel();
    while (!IsCampaignWon()) {
        PlayLevel(spending);
        // Counts every run in `m_runs`, those of earlier calls included. The thirtieth run of a
        // level is still played and recorded before this throws.
        if (const int level = m_runs.back().level; RunsOf(level) >= kMostRunsOfALevel)
            throw BotError(Format("gave up level {0} after {1} runs", level, kMostRunsOfALevel));
    }
}

void Bot::EnterLevel() {
    m_hand.Expect(
        "a level or the list of levels", [] { return IsInLevel() || IsAtHome(); }, kPatience);
    // The home state also lies between one level and the next, for a moment.
    if (m_hand.WaitUntil(IsInLevel, kReadingSeconds))
        return;
    CloseWhatIsOpen();
    // Whole parts of the path are compared, so "Level3/playButton" does not find the button of
    // "Level13".
    if (IsAtHome())
        ScrollToAndClick(Format("Level{0}/playButton", FurthestOpenLevel().m_chapterId));
    m_hand.Expect("the level", IsInLevel, kPatience);
}

void Bot::ScrollToAndClick(const std::string& name) {
    constexpr int kDragsToTheEnd = 8;
    // Up to eight drags from 20% to 70% of the height, then up to eight back. Once the name is in
    // reach neither pass drags further; if it never is, the click below throws.
    for (const float way : {0.25f, -0.25f}) {
        for (int i = 0; i < kDragsToTheEnd && !PointToTap(name); ++i)
            m_hand.Drag(Screen::Size() * Vec2(0.3f, 0.45f - way), Screen::Size() * Vec2(0.3f, 0.45f + way));
    }
    m_hand.Click(name);
}

void Bot::CloseWhatIsOpen() {
    constexpr int kMostWindows = 10;
    for (int i = 0; i < kMostWindows && (m_hand.TryClick("getBossButton") || m_hand.TryClick("closeButton")); ++i) {
    }
}

void Bot::Prepare(ESpending spending, RunReport& run) {
    m_hand.Wait(kReadingSeconds);
    CloseWhatIsOpen();
    if (!PointToTap("startButton"))
        return; // The start has been pressed already.

    const bool stuck = !m_runs.empty() && m_runs.back().level == run.level && m_runs.back().newPieces == 0;
    run.upgrades = BuyUpgrades(m_hand, spending, stuck);
    // The present run is not in `m_runs` yet, so this begins with the third run of a level.
    if (spending == ESpending::Cheapest && RunsOf(run.level) >= kRunsBeforeBuff)
        BuyCarryingBuff(m_hand);
    if (spending != ESpending::Novice)
        BuyNextCar(m_hand);
    m_hand.Click("startButton");
}

void Bot::Drive(RunReport& run, void (*move)(Hand&)) {
    const double start = m_hand.Clock();
    CloseWhatIsOpen();
    while (Phase() == Gaming || Phase() == RecyclePeople) {
        // Checked between moves, so a run can exceed the limit by the length of one move.
        if (m_hand.Clock() - start > kLongestRun)
            throw BotError(Format("level {0} has not ended after {1} seconds", run.level, kLongestRun));
        move(m_hand);
        // Looked at after each move and kept once true, so a fever that is over by the end still
        // counts.
        run.fever |= Hub().m_feverController->m_stateData.m_isFever;
    }
    const Ref<RoadBlockRoot> block = Hub().m_roadBlockController->m_roadBlock;
    run.crashed = block && block->m_beDestroy;
    run.seconds = m_hand.Clock() - start;
}

void Bot::TapThrough(const std::string& what, const Hand::Condition& done) {
    // Serves as the condition of the wait below, so each check may itself spend a reading pause
    // and a touch. Those seconds pass on the same clock and use up the patience too.
    const auto tapUnlessDone = [&] {
        if (!m_hand.WaitUntil(done, kReadingSeconds) && !m_hand.TryClick("closePoliceButton"))
            m_hand.Tap(Screen::Size() * Vec2(0.5f, 0.45f));
        return done();
    };
    m_hand.Expect(what, tapUnlessDone, kPatience);
}

int Bot::RunsOf(int level) const {
    return static_cast<int>(std::ranges::count(m_runs, level, &RunReport::level));
}

} // namespace playtest
