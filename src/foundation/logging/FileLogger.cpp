#include "foundation/logging/FileLogger.h"

#include "engine/host/Host.h"
#include "foundation/Engine.h"

namespace game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

FileLogger::FileLogger() {
    try {
        const std::filesystem::path folder = engine::Host::Current().PersistentDataPath();
        std::filesystem::create_directories(folder);
        m_textWriter.open(folder / "Debug.log", std::ios::binary | std::ios::trunc);
        m_textWriter << kByteOrderMark << std::flush;
        m_written = kByteOrderMark.size();
    } catch (const std::exception&) {
        // No data folder: the tools have none, and a player's may be read-only. There is nowhere to report it.
    }
}

void FileLogger::Write(std::string_view text) {
    const uintmax_t size = text.size() + 1;
    if (m_leftOutLines == 0 && m_written + size <= kLimit) {
        m_textWriter << text << std::endl;
        m_written += size;
        return;
    }
    ++m_leftOutLines;
    m_leftOutBytes += size;
    // In place of the last such line, which it is never shorter than.
    m_textWriter.seekp(static_cast<std::streamoff>(m_written));
    m_textWriter << Format("Debug.log is full: {0} more lines ({1} bytes) were left out.", m_leftOutLines,
                           m_leftOutBytes)
                 << std::endl;
}

} // namespace game
