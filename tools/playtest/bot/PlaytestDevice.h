#pragma once

#include "engine/input/Input.h"
#include "playtest/Playtest.h"
#include "playtest/bot/Hand.h"

namespace playtest {

/// Lets the bot play the game without a window.
class PlaytestDevice : public Device {
public:
    explicit PlaytestDevice(Playtest& playtest) : m_playtest(playtest) {}

    void RunFrame() override { m_playtest.Step(); }
    void Press(Vec2 point) override { InputFeed::Press(point); }
    void Release() override { InputFeed::Release(); }

private:
    Playtest& m_playtest;
};

} // namespace playtest
