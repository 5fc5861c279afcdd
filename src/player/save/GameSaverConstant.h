#pragma once

#include "foundation/Deployment.h"

#include <string>
#include <vector>

namespace game {

struct GameSaverConstant {
    static inline const std::string g_identifier = "SaveData_1";
    static inline const std::string g_identifierBackUp = g_identifier + "_BackUp";

    /// Save names that are no longer used. Their files are deleted on loading.
    static inline std::vector<std::string> m_oldSaveDataName;

    static constexpr int m_clearSaveDataTimeStamp = 0;

    /// The save encoder's password. A function, since it is a setting of the deployment and not built in.
    static const std::string& m_saveDataPassword() { return Deployment::Get().saveDataPassword; }
};

} // namespace game
