#pragma once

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
class FileLogger final : public ILogger {
public:
    FileLogger();

    void ShutDown() override { m_textWriter.close(); }
    /// Flushed at once, so that the file is complete when the process dies.
    void Write(std::string_view text) override { m_textWriter << text << std::endl; }

private:
    std::ofstream m_textWriter;
};

} // namespace game
