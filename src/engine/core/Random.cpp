#include "engine/core/Random.h"

#include <random>

namespace engine::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are written out below.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(1);
    return generator;
}

template <class V>
V InsideUnitBall() {
    V point;
    do {
        for (int axis = 0; axis < V::length(); ++axis)
            point[axis] = Range(-1.f, 1.f);
    } while (glm::dot(point, point) > 1);
    return point;
}

} // namespace

void Seed(uint64_t seed) {
    Generator().seed(seed);
}

float Value() {
    return static_cast<float>(Generator()() >> 40) * 0x1p-24f;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    if (span == 0)
        return min;
    const auto offset = static_cast<int64_t>(Generator()() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

Vec2 InsideUnitCircle() {
    return InsideUnitBall<Vec2>();
}

} // namespace engine::Random
