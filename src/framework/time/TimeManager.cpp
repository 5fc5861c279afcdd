/*
 * Passes every play, pause and jump in time on to the registered listeners, and answers queries
 * from the frame data. Pause reasons form a set, and Play has an effect only once that set is
 * empty. The loops run over a copy of the list, so a listener may register or unregister during
 * its call.
 */
#include "framework/time/TimeManager.h"

#include "framework/root/GameRoot.h"

#include <algorithm>
#include <cmath>

namespace game {

bool TimeManager::SysEnter() {
    m_frameTimeData = {};
    SetCurTime(0);
    // Also takes away the Normal reason that SysLeave adds, so entering again starts time unless
    // another reason is held.
    if (GameRoot::ConfigType() == EGameRootCfgType::Game)
        Play(EPauseType::Normal);
    return false;
}

void TimeManager::SetCurTime(float time) {
    m_frameTimeData.SetCurTime(time);
    for (ITimingable* timingable : std::vector(m_timingableList))
        timingable->SetCurTime(m_frameTimeData);
}

void TimeManager::Play(EPauseType pauseType) {
    m_dicPauseType.erase(pauseType);
    if (!m_dicPauseType.empty())
        return;
    m_isPlaying = true;
    for (ITimingable* timingable : std::vector(m_timingableList))
        timingable->Play(m_frameTimeData);
}

void TimeManager::Pause(EPauseType pauseType) {
    m_isPlaying = false;
    for (ITimingable* timingable : std::vector(m_timingableList))
        timingable->Pause();
    // Being a set, it holds a reason once: two pauses for Guide end with one Play for Guide.
    m_dicPauseType.insert(pauseType);
}

void TimeManager::RegisterTimingable(ITimingable& timingable) {
    if (std::ranges::find(m_timingableList, &timingable) != m_timingableList.end())
        return;
    m_timingableList.push_back(&timingable);
    // A latecomer gets the current time first, and then plays from there.
    timingable.SetCurTime(m_frameTimeData);
    if (m_isPlaying)
        timingable.Play(m_frameTimeData);
}

TimeInfo TimeManager::Current(ETimerType type, ETimeDriveType drive) const {
    // Count and FromParent index no timer, and at() would throw for them.
    return type < ETimerType::Count ? m_frameTimeData.Timer(type).Current(drive) : TimeInfo{};
}

float TimeManager::GetDeltaTime(ETimerType type, ETimeDriveType drive) const {
    return Current(type, drive).m_deltaTime;
}

float TimeManager::GetCurTime(ETimerType type, ETimeDriveType drive) const {
    return Current(type, drive).m_curTime;
}

int TimeManager::GetCurFrame(ETimerType type, ETimeDriveType drive) const {
    return Current(type, drive).m_curFrame;
}

int TimeManager::GetFrameFromTime(float time) {
    // Rounds down, also below zero: 0.99 s gives 59, and -0.01 s gives -1.
    return static_cast<int>(std::floor(time * StandardFrameRate));
}

void TimeManager::DPFrameSync(uint32_t friendCurFrame, uint32_t friendFrameRate) {
    m_frameTimeData.DPFrameSync(friendCurFrame, friendFrameRate);
}

void TimeManager::DPFrameSyncReEnter(uint32_t friendCurFrame, uint32_t friendFrameRate) {
    m_frameTimeData.DPFrameSyncReEnter(friendCurFrame, friendFrameRate);
}

} // namespace game
