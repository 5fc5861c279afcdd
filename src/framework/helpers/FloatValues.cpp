/*
 * Keeps one entry per type and rebuilds the sum from all of them on every change, so a replaced
 * contribution leaves no rounding residue behind.
 */
#include "framework/helpers/FloatValues.h"

#include <algorithm>

namespace game {

void FloatValues::SetValue(EFloatValueType type, float value) {
    const auto known = std::ranges::find(m_floatValueDic, type, &FloatValue::m_type);
    FloatValue& contribution = known != m_floatValueDic.end() ? *known : m_floatValueDic.emplace_back(FloatValue{type});
    contribution.SetValue(value);
    EarnValue();
}

void FloatValues::EarnValue() {
    m_currentValue = 0;
    for (const FloatValue& contribution : m_floatValueDic)
        m_currentValue += contribution.m_value;
}

} // namespace game
