#include "foundation/logging/CmdLogger.h"

namespace game {

void CmdLogger::Log(const std::string& text, engine::ELogType type) {
    switch (type) {
    case engine::ELogType::Error:
    case engine::ELogType::Exception: return CmdError(text);
    case engine::ELogType::Assert:
    case engine::ELogType::Warning: return CmdWarning(text);
    case engine::ELogType::Log: return CmdLog(text);
    }
}

} // namespace game
