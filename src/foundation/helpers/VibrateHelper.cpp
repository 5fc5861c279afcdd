/*
 * Keeps the vibration switch and a throttle in one static state, and passes the requests that get
 * through to the host. The switch is read from the preferences when that state is first used, and
 * counts as on if none is stored. Each accepted request records its length and end time, against
 * which the next one is judged.
 */
#include "foundation/helpers/VibrateHelper.h"

#include "engine/host/Host.h"
#include "foundation/logging/Debugger.h"

namespace game {
namespace {

constexpr std::string_view kPreference = "Vibrate";

struct Vibration {
    bool m_isVibrateOn = Host::Current().Prefs().GetInt(kPreference, 1) == 1;
    float m_lastVibrateDuration = 0;
    double m_nextCanVibrateTime = 0;

    void ClearThrottle() { m_nextCanVibrateTime = m_lastVibrateDuration = 0; }
};

Vibration& Current() {
    static Vibration vibration;
    return vibration;
}

} // namespace

bool VibrateHelper::IsVibrateOn() {
    return Current().m_isVibrateOn;
}

void VibrateHelper::SetIsVibrateOn(bool on) {
    Current().m_isVibrateOn = on;
    Host::Current().Prefs().SetInt(kPreference, on);
    Debugger::Log(on ? "开启震动" : "关闭震动");
    if (on)
        Current().ClearThrottle();
    else
        Host::Current().CancelVibration();
}

void VibrateHelper::SetVibrator(float duration, bool force, int intensity) {
    Vibration& vibration = Current();
    if (!vibration.m_isVibrateOn)
        return;
    if (force)
        vibration.ClearThrottle();
    const double now = Time::Real();
    // After 0.5 s begun at 10.0, a request at 10.3 for 0.2 s is dropped, while one for 0.8 s goes
    // through.
    if (now < vibration.m_nextCanVibrateTime && duration <= vibration.m_lastVibrateDuration) {
        Debugger::Log("上次震动未结束");
        return;
    }
    const auto milliseconds = static_cast<int>(std::lrint(duration * 1000));
    Debugger::Log("震动时间：{0} milliseconds = {1}", duration, milliseconds);
    // Returning here leaves the throttle's record as it was.
    if (milliseconds <= 0)
        return;
    Host::Current().Vibrate(milliseconds, intensity);
    vibration.m_lastVibrateDuration = duration;
    vibration.m_nextCanVibrateTime = now + duration;
}

} // namespace game
