#pragma once

namespace game {

/// The rows of CONSTANT that a level reads. Speeds are in units a second, times in seconds.
enum class ETuning {
    ThrowDistance = 1005,
    BossSearchRadius = 2002,
    BossSearchInterval = 2003,
    BossWalkSpeed = 2004,
    BossCarrySpeed = 2005,
    FeverShotInterval = 3001,
    FeverAimStep = 3003,
    PedestrianWalkSpeed = 4001,
    PedestrianFleeSpeed = 4002,
    PolicePatrolSpeed = 5001,
    PoliceChaseSpeed = 5002,
    RobberEscapeSpeed = 6001,
    CrashGoldShare = 8001,
    RoadBlockStrength = 8002, ///< A range, in `VALUE5`.
    GoldBoost = 9001,
    CarrySpeedBoost = 9002,
    ShakeAtStart = 13001,
    ShakeAtLaunch = 13003,
    ShakeAtDelivery = 13004,
};

/// The row's `VALUE2`.
float Tuning(ETuning id);

} // namespace game
