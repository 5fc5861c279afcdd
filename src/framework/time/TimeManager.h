#pragma once

#include "framework/root/GameSystem.h"
#include "framework/time/FrameTimeData.h"

#include <set>

namespace game {

enum class EPauseType { None, Normal, Guide, PreGame };

/// Something that runs on the logical timers. It unregisters itself before it is destroyed.
class ITimingable {
public:
    virtual void SetCurTime(const FrameTimeData& time) = 0;
    virtual void Play(const FrameTimeData& time) = 0;
    virtual void Pause() = 0;
    virtual void TimerUpdateNew(const FrameTimeData& time) = 0;

protected:
    ~ITimingable() = default;
};

/// Three logical timers, which stand still while there is any reason to pause. No state of the game enters it.
class TimeManager : public GameSystem {
public:
    bool SysEnter() override;
    void SysLeave() override { Pause(EPauseType::Normal); }

    void SetCurTime(float time);
    /// Takes one reason to pause away; time plays once none is left.
    void Play(EPauseType pauseType);
    void Pause(EPauseType pauseType);
    bool IsPlaying() const { return m_isPlaying; }

    void RegisterTimingable(ITimingable& timingable);
    void UnRegisterTimingable(ITimingable& timingable) { std::erase(m_timingableList, &timingable); }

    // 0 for a type that names no timer.
    float GetDeltaTime(ETimerType type, ETimeDriveType drive = ETimeDriveType::Time) const;
    float GetCurTime(ETimerType type, ETimeDriveType drive = ETimeDriveType::Time) const;
    int GetCurFrame(ETimerType type, ETimeDriveType drive = ETimeDriveType::Frame60) const;

    static float GetTimeFromFrame(int frame) { return static_cast<float>(frame) * StandardFrameTime; }
    static int GetFrameFromTime(float time);

    int DPSyncFrame() const { return m_frameTimeData.PhysicFrameCnt(); }
    int DPSyncFrameRate() const { return m_frameTimeData.PhysicFrameRate(); }
    void DPFrameSync(uint32_t friendCurFrame, uint32_t friendFrameRate);
    void DPFrameSyncReEnter(uint32_t friendCurFrame, uint32_t friendFrameRate);
    void ResetWhenNextStage() { m_frameTimeData.ResetWhenNextStage(); }

private:
    TimeInfo Current(ETimerType type, ETimeDriveType drive) const;

    FrameTimeData m_frameTimeData;
    std::vector<ITimingable*> m_timingableList;
    bool m_isPlaying = false;
    std::set<EPauseType> m_dicPauseType;
};

} // namespace game
