/*
 * Looks up effect paths in a table that starts out absent and is built on first access, whatever
 * the order of static initialisation.
 */
#include "foundation/resources/FxPathBase.h"

#include "foundation/logging/Debugger.h"

namespace game {

std::optional<std::map<int, std::string>>& FxPathBase::m_fxDict() {
    static std::optional<std::map<int, std::string>> paths;
    return paths;
}

std::string FxPathBase::GetFxPath(int type) {
    if (type == 0 || !m_fxDict())
        return {};
    if (const auto found = m_fxDict()->find(type); found != m_fxDict()->end())
        return found->second;
    // Only a missing type is logged.
    Debugger::LogError("fx path is null:{0}", type);
    return {};
}

} // namespace game
