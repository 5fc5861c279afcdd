#include "foundation/logging/FileLogger.h"

#include "engine/host/Host.h"

namespace game {

FileLogger::FileLogger() {
    try {
        const std::filesystem::path folder = engine::Host::Current().PersistentDataPath();
        std::filesystem::create_directories(folder);
        m_textWriter.open(folder / "Debug.log", std::ios::binary | std::ios::trunc);
        m_textWriter << "\xEF\xBB\xBF" << std::flush;
    } catch (const std::exception&) {
        // No data folder: the tools have none, and a player's may be read-only. There is nowhere to report it.
    }
}

} // namespace game
