#pragma once

#include <array>
#include <cstdint>

namespace engine {
class Transform;
}

namespace game {

inline constexpr float StandardFrameTime = 0.016666668f;
inline constexpr float StandardFrameRate = 60;
inline constexpr int NormalFrameSpeed = 60;

/// The first three index the logical timers.
enum class ETimerType { MainPlane, NonMainPlane, BoardAndScene, Count, FromParent };
enum class ETimeDriveType { Frame60, Frame30, Time };

struct TimeInfo {
    int m_curFrame = 0;
    float m_curTime = 0;
    float m_deltaTime = 0;

    /// Keeps the left operand's delta time.
    TimeInfo operator+(const TimeInfo& other) const {
        return {m_curFrame + other.m_curFrame, m_curTime + other.m_curTime, m_deltaTime};
    }
};

struct FrameInfo {
    int m_curLgcFrame = 0; ///< In sixtieths of a frame.
    int m_curFrame = 0;
    float m_curTime = 0;
    float m_deltaTime = 0;
};

/// A clock that advances in whole frames.
struct FrameUpdateData {
    int m_frameInfoCnt = 0;                ///< Frames made by the last update.
    std::array<FrameInfo, 6> m_frameInfos; ///< The state after each of them.
    FrameInfo m_curFrameInfo;
    FrameInfo m_lastFrameInfo; ///< Before the last update.
    float m_extraTime = 0;     ///< Seconds beyond the last whole frame.

    /// `frameDelta` is 1 for a clock of 60 steps a second and 2 for one of 30.
    void UpdateFrameUpdateData(int count, int frameSpeed, int frameDelta, float extraTime);
    void SetCurTime(float time);
    void CloneOffset(FrameUpdateData& target, const TimeInfo& offset) const;
};

/// One logical timer, seen at 60 steps a second, at 30, and continuously.
struct TimerUpdateData {
    FrameUpdateData m60FrameData;
    FrameUpdateData m30FrameData;
    TimeInfo mTimeData;

    TimeInfo Current(ETimeDriveType drive) const;
    void SetCurTime(float time);
    void CloneOffset(TimerUpdateData& target, const TimeInfo& offset) const;
};

/// The three logical timers and their scheduler, which catches up a long frame over the following calls.
/// The "friend" is a peer whose frame count the clock can keep step with.
class FrameTimeData {
public:
    static constexpr int MaxLogicFramePerSysUpdate = 3;
    static constexpr int MaxLogicFramePerSysUpdateInDP = 6;
    static constexpr float DpMaxAimFrameRate = 70;
    static constexpr float DpNormalPurseTime = 1;

    void SysUpdate(float deltaTime);
    /// Runs up to a sixth faster while the peer is ahead.
    void SysUpdateForDP(float deltaTime);
    void DPFrameSync(uint32_t friendCurFrame, uint32_t friendFrameRate);
    /// Jumps to the peer's frame.
    void DPFrameSyncReEnter(uint32_t friendCurFrame, uint32_t friendFrameRate);

    /// 1 is the normal speed.
    void ChangeTimeSpeed(ETimerType timerType, float speed);
    void SetCurTime(float time);
    /// `BoardAndScene` keeps its time.
    void ResetWhenNextStage();
    /// Copies the timers into `target`, every frame number and time moved by the offsets.
    void CloneOffset(FrameTimeData& target, int offsetFrame, float offsetTime) const;

    const TimerUpdateData& Timer(ETimerType timerType) const { return m_timerUpdateDatas.at(size_t(timerType)); }
    int PhysicFrameCnt() const { return m_60FrameCnt; }
    /// 0 before any time has been played.
    int PhysicFrameRate() const;
    /// Shows the scheduler's numbers as labels at the left of `canvas`. Call it again to refresh them.
    void DrawDebugLabels(engine::Transform& canvas) const;

private:
    static constexpr size_t kTimerCount = size_t(ETimerType::Count);

    void Advance(float aimStep, int maxFrames);
    void UpdateTimerData(int maxFrames);
    void JumpTo(float time, int frame);

    std::array<TimerUpdateData, kTimerCount> m_timerUpdateDatas;
    std::array<int, kTimerCount> m_frameSpeeds{NormalFrameSpeed, NormalFrameSpeed, NormalFrameSpeed};
    float m_realPlayTime = 0;
    float m_aimTime = 0;
    float m_lastAimTime = -1;
    float m_logicTime = 0;
    int m_60FrameCnt = 0;
    int m_30FrameCnt = 0;
    uint32_t m_friendSyncFrame = 0;
    float m_friendSyncSysTime = 0;
    uint32_t m_friendSyncFrameRate = 60;
    uint32_t m_friendCurFrame = 0;
    float m_dpAimFrameRate = 0;
};

} // namespace game
