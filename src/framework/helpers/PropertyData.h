/*
 * Keeps a base, a bonus and a total that is computed when the values are set and only read
 * afterwards. The derived types work out the total and hand all three to `Store`.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// A statistic made of a base and a bonus. The three kinds differ in how they bound the total.
template <class T>
class PropertyData {
public:
    T BaseValue() const { return m_baseValue; }
    T ExtraValue() const { return m_extraValue; }
    T TotalValue() const { return m_totalValue; }

protected:
    void Store(T baseValue, T extraValue, T totalValue) {
        m_baseValue = baseValue;
        m_extraValue = extraValue;
        m_totalValue = totalValue;
    }

private:
    T m_baseValue{};
    T m_extraValue{};
    T m_totalValue{};
};

struct PropertyData_Int : PropertyData<int32_t> {
    void SetValue(int32_t baseValue, int32_t extraValue, int32_t minValue) {
        // Adding in 64 bits keeps the sum from wrapping: 2147483647 + 1 is clamped to 2147483647,
        // and 3 - 5 with a minimum of 1 gives 1.
        const auto total =
            std::clamp<int64_t>(int64_t{baseValue} + extraValue, minValue, std::numeric_limits<int32_t>::max());
        Store(baseValue, extraValue, static_cast<int32_t>(total));
    }
};

struct PropertyData_Float : PropertyData<float> {
    void SetValue(float baseValue, float extraValue) {
        // The floor keeps the total above zero: 1 - 2 gives 0.001, while base and bonus stay as
        // given.
        Store(baseValue, extraValue, std::max(baseValue + extraValue, 0.001f));
    }
};

struct PropertyData_Double : PropertyData<double> {
    void SetValue(double baseValue, double extraValue) { Store(baseValue, extraValue, baseValue + extraValue); }
};

} // namespace game
