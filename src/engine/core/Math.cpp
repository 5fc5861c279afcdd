/*
 * Implements colour parsing, box transforms, rotations and interpolation on top of glm. Angles
 * come in and go out in degrees and are radians only inside. `Normalized` answers a vector too
 * short to have a direction with exact zero, and `LookRotation` relies on this to detect
 * degenerate input.
 */
#include "engine/core/Math.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.starts_with('#'))
        hex.remove_prefix(1);
    uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // Parsing must reach the end, so a stray character rejects the text. With 8 digits the last
    // two are alpha: "#ff000080" is red at 128/255.
    if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    return hex.size() == 6 ? Rgb(bits) : Rgb(bits >> 8, float(bits & 255) / 255);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty())
        return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    Vec3 reach;
    // Each axis adds its matrix column, made positive and scaled by the half size, which encloses
    // the turned box without visiting its eight corners. A unit cube turned 45 degrees about one
    // axis reaches about 0.71 instead of 0.5 along the other two.
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost turn applies first: roll, then pitch, then yaw. `ToEuler` undoes exactly this
    // order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The horizontal length of the forward column, which is the cosine of the pitch. Near zero,
    // the yaw and roll formulas below lose their meaning.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, yaw and roll are one turn; it counts as yaw.
    if (level < 1e-4f)
        radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};

    Vec3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::max(0.f, degrees[axis]);
    return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3())
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so another sideways axis is needed: the right axis
    // made perpendicular to `z`, or, when `z` lies close to that axis, one derived from the
    // world's up.
    if (x == Vec3())
        x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes makes the matrix scale first, then rotate, then move.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3();
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine does
    // not.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // Lands exactly on `to` instead of overshooting. The zero test keeps a negative `maxDistance`
    // from dividing by zero.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

float MoveTowards(float from, float to, float maxDistance) {
    return std::abs(to - from) <= maxDistance ? to : from + (to > from ? maxDistance : -maxDistance);
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(Quat q) {
    return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w);
}

float Lerp(float a, float b, float t) {
    return glm::mix(a, b, Clamp01(t));
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return glm::mix(a, b, Clamp01(t));
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return glm::mix(a, b, Clamp01(t));
}

Color Lerp(Color a, Color b, float t) {
    return Color::From(glm::mix(a.ToVec4(), b.ToVec4(), Clamp01(t)));
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

} // namespace engine
