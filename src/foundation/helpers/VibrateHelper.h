#pragma once

namespace game {

/// The device's vibration, behind the player's switch.
struct VibrateHelper {
    static constexpr int kDefaultIntensity = 40;

    static bool IsVibrateOn();
    /// Stored at once. Switching off also ends a running vibration.
    static void SetIsVibrateOn(bool on);

    /// Vibrates for `duration` seconds. Without `force`, only a longer request cuts a running vibration short.
    static void SetVibrator(float duration, bool force = true, int intensity = kDefaultIntensity);
    static void SetVibrator(float duration, int intensity) { SetVibrator(duration, true, intensity); }
};

} // namespace game
