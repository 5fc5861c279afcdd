/*
 * Turns elapsed time into counted logic frames for several timers that share the frame counts but
 * have their own speeds. An update adds to the real play time, moves an aim time, and lets
 * UpdateTimerData bring the logic time up to it within a limit of frames per call. SysUpdateForDP
 * also speeds up the aim while this side trails the friend's frame, estimated from the last
 * DPFrameSync. Frames due are the aim time less the frames already counted, so jumps must set
 * times and counters together.
 */
#include "framework/time/FrameTimeData.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/Debugger.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// The logic frame number is left as it is.
void CopyMoved(const FrameInfo& source, FrameInfo& target, const TimeInfo& offset) {
    target.m_curFrame = source.m_curFrame + offset.m_curFrame;
    target.m_curTime = source.m_curTime + offset.m_curTime;
    target.m_deltaTime = source.m_deltaTime;
}

/// `y` counts down from the top.
Label& DebugLabelAt(Transform& canvas, int y) {
    const std::string name = Format("FrameTime{0}", y);
    // The height is part of the name, so a later call for the same line finds its label and
    // creates no second one.
    if (const Ref<Transform> existing = canvas.Find(name))
        return *existing->GetComponent<Label>();
    GameObject& line = *GameObject::Create(name, canvas);
    RectTransform& rect = RectTransform::Of(line);
    rect.SetAnchors(Anchors::At({0, 1}));
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({200, 20});
    rect.SetAnchoredPosition({0, -y});
    Label& label = *line.AddComponent<Label>();
    label.SetFontSize(14);
    return label;
}

} // namespace

// Runs `count` steps and records each one. The speed changes the size of a step, not the number of
// steps: at half of NormalFrameSpeed and a frameDelta of 1, each step lasts half a standard frame,
// and m_curFrame rises on every second step.
void FrameUpdateData::UpdateFrameUpdateData(int count, int frameSpeed, int frameDelta, float extraTime) {
    const int step = frameSpeed * frameDelta;
    m_frameInfoCnt = count;
    m_lastFrameInfo = m_curFrameInfo;
    for (int i = 0; i < count; ++i) {
        m_curFrameInfo.m_curLgcFrame += step;
        m_curFrameInfo.m_curFrame = m_curFrameInfo.m_curLgcFrame / NormalFrameSpeed;
        m_curFrameInfo.m_deltaTime = float(step) * StandardFrameTime / NormalFrameSpeed;
        m_curFrameInfo.m_curTime += m_curFrameInfo.m_deltaTime;
        m_frameInfos.at(i) = m_curFrameInfo;
    }
    m_extraTime = extraTime;
}

// Snaps down to a whole standard frame: at 60 frames a second, 1.99 becomes frame 119. The
// recorded frames are dropped, so none from before the jump is stepped again.
void FrameUpdateData::SetCurTime(float time) {
    const int frame = int(std::floor(time * StandardFrameRate));
    m_curFrameInfo.m_curFrame = frame;
    m_curFrameInfo.m_curTime = float(frame) * StandardFrameTime;
    m_curFrameInfo.m_curLgcFrame = frame * NormalFrameSpeed;
    m_lastFrameInfo = m_curFrameInfo;
    m_frameInfoCnt = 0;
    m_extraTime = 0;
}

void FrameUpdateData::CloneOffset(FrameUpdateData& target, const TimeInfo& offset) const {
    CopyMoved(m_curFrameInfo, target.m_curFrameInfo, offset);
    CopyMoved(m_lastFrameInfo, target.m_lastFrameInfo, offset);
    for (int i = 0; i < m_frameInfoCnt; ++i)
        CopyMoved(m_frameInfos[i], target.m_frameInfos[i], offset);
    target.m_frameInfoCnt = m_frameInfoCnt;
    target.m_extraTime = m_extraTime;
}

TimeInfo TimerUpdateData::Current(ETimeDriveType drive) const {
    if (drive == ETimeDriveType::Time)
        return mTimeData;
    const FrameInfo& now = (drive == ETimeDriveType::Frame60 ? m60FrameData : m30FrameData).m_curFrameInfo;
    return {now.m_curFrame, now.m_curTime, now.m_deltaTime};
}

void TimerUpdateData::SetCurTime(float time) {
    mTimeData.m_curTime = time;
    mTimeData.m_deltaTime = 0;
    m60FrameData.SetCurTime(time);
    m30FrameData.SetCurTime(time);
}

void TimerUpdateData::CloneOffset(TimerUpdateData& target, const TimeInfo& offset) const {
    target.mTimeData = mTimeData + offset;
    m60FrameData.CloneOffset(target.m60FrameData, offset);
    m30FrameData.CloneOffset(target.m30FrameData, offset);
}

void FrameTimeData::SysUpdate(float deltaTime) {
    m_realPlayTime += deltaTime;
    Advance(deltaTime, MaxLogicFramePerSysUpdate);
}

void FrameTimeData::SysUpdateForDP(float deltaTime) {
    m_realPlayTime += deltaTime;
    // Runs on from the last sync at the friend's reported rate: frame 100 at rate 60, half a
    // second ago, gives 130. The limit at 0 precedes the cast, as a negative float has no valid
    // unsigned value.
    const float friendFrame =
        (m_realPlayTime - m_friendSyncSysTime) * float(m_friendSyncFrameRate) + float(m_friendSyncFrame);
    m_friendCurFrame = uint32_t(std::max(friendFrame, 0.0f));
    const int64_t behind = int64_t{m_friendCurFrame} - m_60FrameCnt;
    // Adds the lag to the friend's rate: 10 frames behind at rate 60 aims at 70, if the upper
    // limit allows it. Level or ahead, the standard rate applies.
    m_dpAimFrameRate = behind > 0
                           ? std::clamp(float(behind + m_friendSyncFrameRate), StandardFrameRate, DpMaxAimFrameRate)
                           : StandardFrameRate;
    Advance(m_dpAimFrameRate * deltaTime / StandardFrameRate, MaxLogicFramePerSysUpdateInDP);
}

// The aim moves only once the logic time has reached the previous aim. While a longer backlog is
// worked off it stands still, and the call's step is not added.
void FrameTimeData::Advance(float aimStep, int maxFrames) {
    if (m_lastAimTime <= m_logicTime) {
        m_lastAimTime = m_aimTime;
        m_aimTime += aimStep;
    }
    UpdateTimerData(maxFrames);
}

void FrameTimeData::UpdateTimerData(int maxFrames) {
    // With 5 frames due and a limit of 3, three run, the logic time moves by three frame times,
    // and no fraction is passed on. The other two stay due, because m_60FrameCnt rises only by
    // what ran.
    const int due = int(m_aimTime / StandardFrameTime - float(m_60FrameCnt));
    const bool isBehind = due > maxFrames;
    const int count60 = std::min(due, maxFrames);
    const float step = isBehind ? float(maxFrames) * StandardFrameTime : m_aimTime - m_logicTime;
    const float extra60 = isBehind ? 0 : std::fmod(m_aimTime, StandardFrameTime);
    m_logicTime = isBehind ? m_logicTime + step : m_aimTime;

    // Derived from the whole logic time and not from this step, so rounding does not build up. At
    // 7.5 standard frames, 3 frames of the half rate are reached, covering 6, and 1.5 frame times
    // remain as extra.
    const int reached30 = int(m_logicTime * StandardFrameRate * 0.5f);
    const int count30 = std::max(reached30 - m_30FrameCnt, 0);
    const float extra30 = m_logicTime - float(reached30 * 2) * StandardFrameTime;

    for (size_t i = 0; i < kTimerCount; ++i) {
        TimerUpdateData& timer = m_timerUpdateDatas[i];
        timer.m60FrameData.UpdateFrameUpdateData(count60, m_frameSpeeds[i], 1, extra60);
        timer.m30FrameData.UpdateFrameUpdateData(count30, m_frameSpeeds[i], 2, extra30);
        timer.mTimeData.m_deltaTime = step * float(m_frameSpeeds[i]) / NormalFrameSpeed;
        timer.mTimeData.m_curTime += timer.mTimeData.m_deltaTime;
        timer.mTimeData.m_curFrame = int(timer.mTimeData.m_curTime / StandardFrameTime);
    }
    m_60FrameCnt += count60;
    m_30FrameCnt += count30;
}

void FrameTimeData::DPFrameSync(uint32_t friendCurFrame, uint32_t friendFrameRate) {
    m_friendSyncFrame = friendCurFrame;
    m_friendSyncSysTime = m_realPlayTime;
    m_friendSyncFrameRate = friendFrameRate;
}

void FrameTimeData::DPFrameSyncReEnter(uint32_t friendCurFrame, uint32_t friendFrameRate) {
    // The jump comes first because it sets the real play time, which DPFrameSync stores as the
    // moment of the sync. In the other order the friend's estimated frame would be off by the
    // length of the jump.
    JumpTo(float(friendCurFrame) * StandardFrameTime, int(friendCurFrame));
    DPFrameSync(friendCurFrame, friendFrameRate);
    Debugger::Log("DPFrameSyncReEnter: {0} {1}", friendCurFrame, friendFrameRate);
}

void FrameTimeData::ChangeTimeSpeed(ETimerType timerType, float speed) {
    // The fraction is cut off, so a speed below 1 / NormalFrameSpeed stops the timer.
    m_frameSpeeds.at(size_t(timerType)) = int(speed * NormalFrameSpeed);
}

void FrameTimeData::SetCurTime(float time) {
    const int frame = int(std::floor(time * StandardFrameRate));
    JumpTo(float(frame) * StandardFrameTime, frame);
}

// With all four times equal, the next Advance may move the aim at once, and its step is measured
// from the new time. The 30-rate count is halved downward: frame 7 gives 3. Speeds stay as they
// are.
void FrameTimeData::JumpTo(float time, int frame) {
    for (TimerUpdateData& timer : m_timerUpdateDatas)
        timer.SetCurTime(time);
    m_60FrameCnt = frame;
    m_30FrameCnt = frame / 2;
    m_realPlayTime = m_aimTime = m_lastAimTime = m_logicTime = time;
}

void FrameTimeData::ResetWhenNextStage() {
    m_60FrameCnt = m_30FrameCnt = 0;
    m_realPlayTime = m_aimTime = m_logicTime = 0;
    // Lies below the logic time of 0, so the first update of the stage moves the aim.
    m_lastAimTime = -1;
    m_timerUpdateDatas[size_t(ETimerType::MainPlane)].SetCurTime(0);
    m_timerUpdateDatas[size_t(ETimerType::NonMainPlane)].SetCurTime(0);
}

// Shifts the timers' figures only. The frame counts are copied unshifted, and the target keeps its
// own speeds and its real, aim and logic times.
void FrameTimeData::CloneOffset(FrameTimeData& target, int offsetFrame, float offsetTime) const {
    for (size_t i = 0; i < kTimerCount; ++i)
        m_timerUpdateDatas[i].CloneOffset(target.m_timerUpdateDatas[i], {offsetFrame, offsetTime});
    target.m_60FrameCnt = m_60FrameCnt;
    target.m_30FrameCnt = m_30FrameCnt;
}

// An average over the play time and not the current rate: 90 frames in 2 seconds give 45. The
// check avoids dividing by zero right after a reset.
int FrameTimeData::PhysicFrameRate() const {
    return m_realPlayTime > 0 ? int(float(m_60FrameCnt) / m_realPlayTime) : 0;
}

void FrameTimeData::DrawDebugLabels(Transform& canvas) const {
    const TimerUpdateData& main = Timer(ETimerType::MainPlane);
    const std::pair<int, std::string> lines[]{
        {300, Format("TimeInfo.CurTime:    {0}", main.mTimeData.m_curTime)},
        {320, Format("FrameInfo60.CurTime: {0}", main.m60FrameData.m_curFrameInfo.m_curTime)},
        {340, Format("LogicTime: {0}", m_logicTime)},
        {360, Format("RealPlayTime: {0}", m_realPlayTime)},
        {400, Format("FriendCurFrame: {0}", m_friendCurFrame)},
        {420, Format("DpAimFrameRate: {0}", m_dpAimFrameRate)},
        {440, Format("FriendSyncFrame: {0}", m_friendSyncFrame)},
        {460, Format("FriendSyncSysTime: {0}", m_friendSyncSysTime)},
        {480, Format("FriendSyncFrameRate: {0}", m_friendSyncFrameRate)},
        {500, Format("PhysicalFrame: {0}", m_60FrameCnt)},
    };
    for (const auto& [y, text] : lines)
        DebugLabelAt(canvas, y).SetText(text);
}

} // namespace game
