#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

namespace support {

/// A shell command that runs beside the test, and is ended with it.
class Child {
public:
    explicit Child(const std::string& command);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

private:
    pid_t m_id = 0;
};

/// An X server of the test's own, of 800 by 600 pixels. Windows opened from now on are on it.
class VirtualDisplay {
public:
    VirtualDisplay();

private:
    std::optional<Child> m_server;
};

} // namespace support
