/*
 * Plays the game by lot: MakeMove draws one weighted move after another until the time given to
 * Play has passed. Moves act through InputFeed and the engine's notifications, and run their
 * frames through RunFrame, which advances m_clock by game time. The raid move lends control to
 * m_hand, which works through this object's Device methods. The draws here come from m_luck, so
 * the seed decides their sequence.
 */
#include "playtest/RandomPlayer.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "framework/root/GameRoot.h"
#include "framework/scenes/SceneChangeController.h"
#include "gameplay/level/GameController.h"
#include "playtest/VisibleUi.h"
#include "playtest/bot/Raid.h"

namespace playtest {
namespace {

constexpr int64_t kFirstFinger = 0;
constexpr int64_t kSecondFinger = 1;

constexpr glm::ivec2 kScreenSizes[] = {{540, 960}, {720, 1280},  {1080, 2400}, {768, 1024},
                                       {180, 320}, {1920, 1080}, {2560, 320},  {180, 1400}};
// Listing 60 four times makes it the choice in 4 of 9 draws.
constexpr double kFrameRates[] = {60, 60, 60, 60, 144, 45, 30, 12, 3};
constexpr EKeyCode kKeys[] = {EKeyCode::Escape, EKeyCode::Return, EKeyCode::Backspace, EKeyCode::LeftArrow};
// Among these are a number too large for 64 bits, a placeholder, a markup tag and a UTF-8 sequence
// that is cut short.
constexpr std::string_view kTexts[] = {"7", "-1", "99999999999999999999", "ab", "{0}", "<b>", "金币", "\xF0\x9F"};

// The order of the tests matters: the controller must exist before m_init is read, and be
// initialised before its phase is.
bool IsRunUnderWay() {
    using namespace game;
    const Ref<GameController> hub = GameController::Instance();
    return GameRoot::CurState() == EGameStateType::Game && !SceneChangeController::Instance().IsChanging() && hub &&
           hub->m_init && hub->m_phaseController.CurrentPhase() == EGamePhaseState::Gaming;
}

} // namespace

void RandomPlayer::Play(double seconds) {
    const glm::ivec2 size = Screen::Size();
    // A move is not cut short, so the end may be overrun. Pause, Resize, ChangeFrameRate and Draw
    // run no frames, and the loop ends because other moves do.
    for (const double end = m_clock + seconds; m_clock < end;)
        MakeMove();
    InputFeed::ReleaseAll();
    Screen::SetSize(size.x, size.y);
    // Lets the game see the lifted fingers and the restored size.
    RunFrames(2);
}

void RandomPlayer::MakeMove() {
    using Self = RandomPlayer;
    // clang-format off
    static constexpr std::pair<int, void (Self::*)()> kPercentOfMoves[] = {
        {24, &Self::Tap}, {10, &Self::Drag}, {5, &Self::MoveSecondFinger}, {18, &Self::Click}, {4, &Self::Hammer},
        {5, &Self::ClickTwoAtOnce}, {4, &Self::Type}, {2, &Self::Scroll}, {3, &Self::Pause}, {3, &Self::LoseFocus},
        {4, &Self::Resize}, {10, &Self::Linger}, {3, &Self::ChangeFrameRate}, {1, &Self::Draw}, {4, &Self::Raid}};
    // clang-format on
    int lot = Between(0, 99);
    // The percentages must add up to 100, or the highest lots would fall through without a move. A
    // lot of 30 becomes 6 after Tap and −4 after Drag, so it is a Drag.
    for (const auto& [percent, move] : kPercentOfMoves) {
        if ((lot -= percent) < 0)
            return (this->*move)();
    }
}

void RandomPlayer::Tap() {
    const Vec2 point = AnyPoint();
    // With 0 frames, the press and the release arrive within the same frame.
    TapAt(point, Between(0, 40));
}

/// Ends off the screen at times, as a mouse can.
void RandomPlayer::Drag() {
    const Vec2 from = AnyPoint();
    // Stretches the range by a fifth of the screen on either side: at a width of 540, x runs from
    // −108 to about 647.
    const Vec2 to = AnyPoint() * 1.4f - Screen::Size() * 0.2f;
    Press(from);
    for (int step = 1, steps = Between(1, 40); step <= steps; ++step) {
        RunFrames(1);
        InputFeed::Move(glm::mix(from, to, float(step) / float(steps)), kFirstFinger);
    }
    Release();
    RunFrames(1);
}

/// A finger that is put down stays there through the next moves.
void RandomPlayer::MoveSecondFinger() {
    if (Between(0, 1))
        InputFeed::Press(AnyButton(), kSecondFinger);
    else
        InputFeed::Release(kSecondFinger);
    RunFrames(1);
}

void RandomPlayer::Click() {
    TapAt(AnyButton(), 1);
}

void RandomPlayer::Hammer() {
    // The point is chosen once, so later taps land there even if the first one has closed or moved
    // the button.
    const Vec2 point = AnyButton();
    for (int taps = Between(2, 6); taps > 0; --taps)
        TapAt(point, 1);
}

// Both fingers may draw the same button. They go down in one frame and come up 0 to 2 frames
// apart, the first finger first.
void RandomPlayer::ClickTwoAtOnce() {
    for (const int64_t finger : {kFirstFinger, kSecondFinger})
        InputFeed::Press(AnyButton(), finger);
    RunFrames(1);
    Release();
    RunFrames(Between(0, 2));
    InputFeed::Release(kSecondFinger);
    RunFrames(1);
}

void RandomPlayer::Type() {
    if (Between(0, 1))
        InputFeed::Key(kKeys[m_luck() % std::size(kKeys)]);
    else
        InputFeed::Text(kTexts[m_luck() % std::size(kTexts)]);
    RunFrames(1);
}

void RandomPlayer::Scroll() {
    InputFeed::Move(AnyPoint());
    InputFeed::Scroll(Vec2(0, Between(-20, 20)));
    RunFrames(1);
}

/// A paused game runs no frames.
void RandomPlayer::Pause() {
    Engine::NotifyPause(true);
    Engine::NotifyPause(false);
}

void RandomPlayer::LoseFocus() {
    InputFeed::ReleaseAll();
    Engine::NotifyFocus(false);
    RunFrames(Between(0, 30));
    Engine::NotifyFocus(true);
}

// Runs no frame itself. The size stays for the following moves, until another Resize or the end of
// Play.
void RandomPlayer::Resize() {
    const glm::ivec2 size = kScreenSizes[m_luck() % std::size(kScreenSizes)];
    Screen::SetSize(size.x, size.y);
}

/// Mostly for a moment, and now and then long enough for a countdown to end.
void RandomPlayer::Linger() {
    // Nine times in ten the first draw is not 0, which gives the short wait.
    RunFrames(Between(0, 9) ? Between(1, 45) : Between(60, 400));
}

void RandomPlayer::ChangeFrameRate() {
    // Moves count in frames, so this stretches them as well: 400 frames last under 7 seconds at 60
    // a second, but 133 seconds at 3.
    m_frameSeconds = 1 / kFrameRates[m_luck() % std::size(kFrameRates)];
}

void RandomPlayer::Draw() {
    Graphics::Capture();
}

/// Some sensible play, or the other moves would seldom meet a run that is far along.
void RandomPlayer::Raid() {
    // Does nothing outside a run, and stops early when the run ends.
    for (const double end = m_clock + Between(1, 50); m_clock < end && IsRunUnderWay();)
        MakeRaidMove(m_hand);
}

void RandomPlayer::RunFrame() {
    // Step throws once the game has quit, which also ends Play.
    m_playtest.Step(m_frameSeconds);
    m_clock += m_frameSeconds;
}

void RandomPlayer::Press(Vec2 point) {
    InputFeed::Press(point, kFirstFinger);
}

void RandomPlayer::Release() {
    InputFeed::Release(kFirstFinger);
}

void RandomPlayer::TapAt(Vec2 point, int frames) {
    Press(point);
    RunFrames(frames);
    Release();
    RunFrames(1);
}

void RandomPlayer::RunFrames(int count) {
    for (; count > 0; --count)
        RunFrame();
}

// Both ends are included, and max must not be below min. The plain remainder gives the same
// numbers with any standard library, which std::uniform_int_distribution does not promise.
int RandomPlayer::Between(int min, int max) {
    return min + static_cast<int>(m_luck() % static_cast<uint64_t>(max - min + 1));
}

Vec2 RandomPlayer::AnyPoint() {
    const glm::ivec2 size = Screen::Size();
    // Drawn in a statement of its own, so that x plainly comes before y in the sequence of draws.
    const int x = Between(0, size.x - 1);
    return {x, Between(0, size.y - 1)};
}

Vec2 RandomPlayer::AnyButton() {
    const std::vector<Vec2> points = PointsOfButtons();
    return points.empty() ? AnyPoint() : points[m_luck() % points.size()];
}

} // namespace playtest
