#include "gameplay/fever/FeverStaticData.h"

#include <array>

namespace game {

using engine::Vec3;

namespace {

Vec3 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees))};
}

} // namespace

Vec3 FeverStaticData::LineStart(Vec3 car) const {
    return car + Direction(StartAngle()) * m_fever_startLength;
}

Vec3 FeverStaticData::LineEnd(Vec3 car) const {
    return car + Direction(EndAngle()) * m_fever_endLength;
}

Vec3 FeverStaticData::AimAfter(float length, Vec3 car) const {
    const Vec3 start = LineStart(car);
    const Vec3 end = LineEnd(car);
    const float span = glm::distance(start, end);
    const float along = std::fmod(length, span);
    // Sweeps are counted in whole units, so near an end the aim may hop across for a shot.
    const int sweeps = span < 1 ? 0 : static_cast<int>(length) / static_cast<int>(span);
    return start + engine::Normalized(end - start) * (sweeps % 2 == 0 ? along : span - along);
}

const FeverStaticData& FeverStaticDataController::Get(EFeverStaticDataType type) {
    static constexpr std::array<FeverStaticData, 9> kFeverStaticDic{{
        {30, 192, 52, 241, 20},       // Line
        {30, 191, 24, 217, 38},       // TurnLeft1
        {30, 199, 19, 227, 38},       // TurnLeft2
        {30, 199, 20, 227, 38},       // TurnLeft3
        {30, 164, 20, 219, 24},       // Left
        {30, 201, 24, 254, 23},       // TurnRight1
        {30, 193, 25.8f, 241, 25.6f}, // TurnRight2
        {30, 160, 30, 211, 31},       // TurnRight3
        {30, 155, 17, 207, 21},       // Right
    }};
    return kFeverStaticDic.at(static_cast<size_t>(type));
}

} // namespace game
