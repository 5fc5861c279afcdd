#pragma once

#include "playtest/Playtest.h"
#include "playtest/bot/Hand.h"

#include <random>

namespace playtest {

/// Does whatever can be done to the game from outside, without sense or patience: it waits for no screen and no load.
class RandomPlayer : private Device {
public:
    RandomPlayer(Playtest& playtest, uint64_t seed) : m_playtest(playtest), m_hand(*this, seed), m_luck(seed) {}

    /// Ends with no finger down and the screen at the size that it had.
    void Play(double seconds);

private:
    void MakeMove();

    void Tap();
    void Drag();
    void MoveSecondFinger();
    void Click();
    void Hammer();
    void ClickTwoAtOnce();
    void Type();
    void Scroll();
    void Pause();
    void LoseFocus();
    void Resize();
    void Linger();
    void ChangeFrameRate();
    void Draw();
    void Raid();

    void RunFrame() override;
    void Press(Vec2 point) override;
    void Release() override;

    void TapAt(Vec2 point, int frames);
    void RunFrames(int count);
    int Between(int min, int max);
    Vec2 AnyPoint();
    /// On a button if there is one.
    Vec2 AnyButton();

    Playtest& m_playtest;
    Hand m_hand;
    std::mt19937_64 m_luck;
    double m_clock = 0;
    double m_frameSeconds = kFrameSeconds;
};

} // namespace playtest
