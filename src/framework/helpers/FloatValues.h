#pragma once

#include <vector>

namespace game {

enum class EFloatValueType { None, GoldBase, GoldTabUpgrade, GoldUseItem, RobborTabSpeed, RobborCarrySpeedItem };

struct FloatValue {
    EFloatValueType m_type;
    float m_value = 0;

    void SetValue(float value) { m_value = value; }
};

/// A number that is the sum of named contributions, at most one of each type.
class FloatValues {
public:
    void SetValue(EFloatValueType type, float value);
    float CurrentValue() const { return m_currentValue; }

private:
    void EarnValue();

    std::vector<FloatValue> m_floatValueDic; ///< In the order of their first setting, which is the order of the sum.
    float m_currentValue = 0;
};

} // namespace game
