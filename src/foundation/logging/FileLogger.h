#pragma once

#include <cstdint>
#include <fstream>
#include <string_view>

namespace game {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void ShutDown() = 0;
    virtual void Write(std::string_view text) = 0;
};

/// "Debug.log" in the data folder, begun afresh at each start. Where it cannot be written, lines are dropped.
///
/// The file keeps its first `kLimit` bytes. The lines after them are left out, and one last line says how many and how
/// long they were, so that nothing that logs without end can fill the disk.
class FileLogger final : public ILogger {
public:
    static constexpr uintmax_t kLimit = 8 << 20;

    FileLogger();

    void ShutDown() override { m_textWriter.close(); }
    /// Flushed at once, so that the file is complete when the process dies.
    void Write(std::string_view text) override;

private:
    std::ofstream m_textWriter;
    uintmax_t m_written = 0;
    uintmax_t m_leftOutLines = 0;
    uintmax_t m_leftOutBytes = 0;
};

} // namespace game
