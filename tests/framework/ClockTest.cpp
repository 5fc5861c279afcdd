/*
 * Checks the game's clocks from the calendar down to the single frame: the server-based time and
 * its texts, countdowns, the logical timers behind FrameTimeData, and TimeManager, which tells
 * registered objects to play or pause. Tests move time by running engine frames or by handing time
 * steps straight to FrameTimeData. Callbacks write to a record that is compared whole, so order
 * and repetition count too.
 */
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "framework/time/GameTime.h"
#include "framework/time/TimeHelper.h"
#include "framework/time/TimeManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

using Clock = support::GameTest;

TEST_F(Clock, StartsOnceEightHoursAheadOfTheLocalTime) {
    // POSIX zones count west as positive, hence the minus for a zone east of UTC. tzset makes the
    // C library read the new value.
    setenv("TZ", "EET-2", 1); // two hours east of UTC, with no summer time
    tzset();
    const int utc = static_cast<int>(system_clock::to_time_t(Time::WallClock()));
    CommonTimeMgr& clock = CommonTimeMgr::Instance();
    EXPECT_EQ(TimeHelper::GetTimeStamp(), utc + 2 * 3600);

    const DateTime newYear = local_days{2020y / 1 / 1};
    clock.Init(TimeHelper::GetTimeStamp(newYear));
    // A clock that has started ignores a second Init, so the time below still counts from the new
    // year. The 0.7 s is cut from the timestamp.
    clock.Init(5);
    RunSeconds(90.7);
    EXPECT_EQ(TimeHelper::GetDateTime(TimeHelper::GetTimeStamp()), newYear + 8h + 90s);
    EXPECT_EQ(TimeHelper::GetDateTimeInDay(TimeHelper::GetTimeStamp()), newYear);
}

TEST(ClockTexts, LeaveOutWhatIsZero) {
    EXPECT_EQ(TimeHelper::TimeToString(3725), "01:02:05");
    EXPECT_EQ(TimeHelper::TimeToString(-5), "00:00:00");
    for (const auto& [seconds, text] : {std::pair{-1, "00:00"}, {59, "00:59"}, {3600, "01:00:00"}})
        EXPECT_EQ(TimeHelper::TimeToShortString(seconds), text);
    for (const auto& [seconds, text] : {std::pair{0, "0秒"}, {61, "1分1秒"}, {3600, "1时"}, {3660, "1时1分"}})
        EXPECT_EQ(TimeHelper::TimeToString_Chinese(seconds), text);
    // Exactly one hour still reads as less than one. Larger values round down: 5400 s is 1.5 hours
    // and reads 1, and 90000 s is 25 hours and reads one day.
    for (const auto& [seconds, text] : {std::pair{3600, "小于1小时"}, {5400, "1小时"}, {90000, "1天"}})
        EXPECT_EQ(GameTime::TimeLeft(seconds), text);
    EXPECT_EQ(GameTime::TimeLeft2(26h + 3min + 4s), "1天02:03:04");
}

TEST_F(Clock, CountsToTheNextWeekdayByTheServersTime) {
    // The Unix epoch fell on a Thursday, and 02:00 UTC plus eight hours is 10:00.
    GameTime::RefreshDelta(2 * 3600); // Thursday, 10:00
    EXPECT_EQ(GameTime::TimeLeft(Thursday, 13h), "3小时");
    // 9:00 passed an hour ago, so the next one is 6 days and 23 hours away, and the hours are
    // dropped.
    EXPECT_EQ(GameTime::TimeLeft(Thursday, 9h), "6天");
    EXPECT_EQ(GameTime::TimeLeft(Friday, 9h), "23小时");
    EXPECT_EQ(GameTime::TimeLeft(Monday, 10h), "4天");
}

class Countdown : public support::GameTest {
protected:
    std::shared_ptr<CommonTimer> Start(float seconds) {
        StartSystems();
        return CommonTimer::Start(
            seconds, [&](int left) { calls.push_back(Format("{0}", left)); }, true, [&] { calls.push_back("end"); },
            [&](int away) { calls.push_back(Format("away {0}", away)); });
    }

    std::vector<std::string> calls;
};

TEST_F(Countdown, TicksEachSecondAndIsDroppedAtItsEnd) {
    // A weak reference lets the test see that the running systems alone keep the timer, and that
    // they let go of it at its end.
    const std::weak_ptr<CommonTimer> timer = Start(3);
    for (int frame = 0; frame < 48; ++frame)
        Engine::RunFrame(1.0 / 16);
    // The first "3" comes from Start itself, before a frame has run. 48 sixteenths are exactly 3
    // seconds.
    EXPECT_THAT(calls, ElementsAre("3", "3", "2", "1", "end"));
    EXPECT_TRUE(timer.expired());
}

TEST_F(Countdown, RunsOutInTheBackground) {
    Start(5);
    Engine::NotifyPause(true);
    // The clock moves on by 10.5 s while paused. The first return of focus reports 10 whole
    // seconds away, the second reports nothing, and the 5 s countdown stops at 0 instead of going
    // below it.
    Time::BeginFrame(10.5);
    Engine::NotifyFocus(true);
    Engine::NotifyFocus(true);
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("5", "away 10", "0", "end"));
}

TEST_F(Countdown, StopsWithoutFinishing) {
    Start(1)->Stop();
    RunSeconds(2);
    EXPECT_THAT(calls, ElementsAre("1"));
}

TEST(LogicalTimers, CatchUpALongFrameThreeStepsAtATime) {
    FrameTimeData time;
    time.ChangeTimeSpeed(ETimerType::NonMainPlane, 0.5f);
    // 0.125 s holds 7.5 frames at 60 per second. An update makes at most three, so the two updates
    // without new time bring the count to 6 and then 7, and the half frame waits. At half speed
    // the other timer gets 0.0625 s.
    time.SysUpdate(0.125f);
    EXPECT_EQ(time.PhysicFrameCnt(), 3);
    time.SysUpdate(0);
    time.SysUpdate(0);
    EXPECT_EQ(time.PhysicFrameCnt(), 7);
    EXPECT_EQ(time.Timer(ETimerType::MainPlane).Current(ETimeDriveType::Frame30).m_curFrame, 6);
    EXPECT_FLOAT_EQ(time.Timer(ETimerType::NonMainPlane).mTimeData.m_curTime, 0.0625f);

    FrameTimeData moved;
    time.CloneOffset(moved, 100, 1);
    // The copy is 100 frames ahead: 7 + 100.
    EXPECT_EQ(moved.Timer(ETimerType::MainPlane).m60FrameData.m_curFrameInfo.m_curFrame, 107);
    time.ResetWhenNextStage();
    EXPECT_EQ(time.Timer(ETimerType::MainPlane).mTimeData.m_curTime, 0);
    EXPECT_FLOAT_EQ(time.Timer(ETimerType::BoardAndScene).mTimeData.m_curTime, 0.125f);
}

TEST(LogicalTimers, HurryAfterAPeerThatIsAhead) {
    FrameTimeData time;
    time.DPFrameSync(1000, 60);
    // Sixty steps of a sixtieth would make 60 frames on their own; about ten more are made to
    // catch up.
    for (int frame = 0; frame < 60; ++frame)
        time.SysUpdateForDP(1.f / 60);
    EXPECT_NEAR(time.PhysicFrameCnt(), 70, 1);
}

TEST_F(Clock, RefreshesItsDebugLabelsInPlace) {
    Transform& canvas = LoadObjects("- {template: ui/Canvas}")->GetTransform();
    FrameTimeData time;
    time.DrawDebugLabels(canvas);
    time.SetCurTime(2);
    time.DrawDebugLabels(canvas);
    // Drawing twice still leaves ten labels, since the second call rewrites those of the first.
    // Two seconds at 60 frames each give 120.
    ASSERT_EQ(canvas.ChildCount(), 10);
    EXPECT_EQ(canvas.Child(9).GetComponent<Label>()->Text(), "PhysicalFrame: 120");
}

struct Dancer final : ITimingable {
    void SetCurTime(const FrameTimeData& time) override { told += Format("{0} ", time.PhysicFrameCnt()); }
    void Play(const FrameTimeData&) override { told += "play "; }
    void Pause() override { told += "pause "; }
    void TimerUpdateNew(const FrameTimeData&) override {}

    std::string told;
};

TEST_F(Clock, PlaysOnlyWhenNoReasonToPauseIsLeft) {
    StartSystems();
    TimeManager& time = *GameSystem::TimeSys();
    time.SysEnter();
    EXPECT_TRUE(time.IsPlaying());
    Dancer dancer;
    time.RegisterTimingable(dancer);
    // Registering the same object again must not make it hear things twice.
    time.RegisterTimingable(dancer);
    time.Pause(EPauseType::Guide);
    time.Pause(EPauseType::PreGame);
    // One reason to pause is left, so this neither starts the clock nor tells the dancer anything.
    time.Play(EPauseType::Guide);
    EXPECT_FALSE(time.IsPlaying());
    time.Play(EPauseType::PreGame);
    EXPECT_TRUE(time.IsPlaying());
    // 2.01 x 60 = 120.6 is cut to 120.
    time.SetCurTime(2.01f);
    EXPECT_EQ(time.GetCurFrame(ETimerType::MainPlane), 120);
    EXPECT_EQ(time.GetCurFrame(ETimerType::FromParent), 0);
    time.UnRegisterTimingable(dancer);
    time.Pause(EPauseType::Normal);
    // Registering brings "0 play", each of the two pauses a "pause", and the last Play a "play".
    // The pause after unregistering is not heard.
    EXPECT_EQ(dancer.told, "0 play pause pause play 120 ");
}

} // namespace
} // namespace game
