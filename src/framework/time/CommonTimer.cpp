/*
 * Counts a timer down by the frame's delta and gathers the same delta toward the next one-second
 * tick. Start registers the timer with the tool system's clock, which then calls Update each frame
 * and drops the timer once it is finished.
 */
#include "framework/time/CommonTimer.h"

#include "framework/systems/CommonToolManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

/// An endless timer has more seconds left than an int holds.
int WholeSeconds(double rounded) {
    // The limit is applied before the cast, because converting a double beyond the range of int is
    // undefined.
    return static_cast<int>(std::min<double>(rounded, std::numeric_limits<int>::max()));
}

} // namespace

std::shared_ptr<CommonTimer> CommonTimer::Start(float times, SecondsCallback perSeconds, bool playPerActionStart,
                                                std::function<void()> finish, SecondsCallback onEnterForeground) {
    auto timer = std::make_shared<CommonTimer>();
    timer->m_remainTime = times;
    timer->m_perSeconds = std::move(perSeconds);
    timer->m_onFinish = std::move(finish);
    timer->m_onEnterForeground = std::move(onEnterForeground);
    if (timer->m_perSeconds && playPerActionStart)
        timer->m_perSeconds(WholeSeconds(std::floor(times)));
    GameSystem::ToolSys()->m_timeMgr->AddTimer(timer);
    return timer;
}

std::shared_ptr<CommonTimer> CommonTimer::Start(SecondsCallback perSeconds, bool playPerActionStart,
                                                SecondsCallback onEnterForeground) {
    // The largest float is so big that subtracting a frame's delta leaves it unchanged, so the end
    // is never reached.
    return Start(std::numeric_limits<float>::max(), std::move(perSeconds), playPerActionStart, {},
                 std::move(onEnterForeground));
}

void CommonTimer::Update() {
    if (m_finish)
        return;
    m_secondsTime += Time::Delta();
    // A long frame can hold several ticks, and each reports the same remaining time, as that is
    // reduced only after the loop.
    while (m_secondsTime >= m_interval) {
        m_secondsTime -= m_interval;
        if (m_perSeconds)
            m_perSeconds(WholeSeconds(std::ceil(m_remainTime)));
    }
    m_remainTime -= Time::Delta();
    if (m_remainTime <= 0) {
        m_finish = true;
        if (m_onFinish)
            m_onFinish();
    }
}

void CommonTimer::OnGameRunInForeground(float backgroundTime) {
    if (m_onEnterForeground)
        m_onEnterForeground(WholeSeconds(std::floor(backgroundTime)));
    m_remainTime = std::max(0.0f, m_remainTime - backgroundTime);
    // Caps the gathered time at one interval, so an absence of 30 seconds brings one tick on
    // return and not 30.
    m_secondsTime = std::min(m_secondsTime + backgroundTime, m_interval);
}

} // namespace game
