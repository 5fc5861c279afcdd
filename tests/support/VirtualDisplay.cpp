/*
 * Starts an X server as a child process, learns its display number through a pipe and points the
 * environment at it.
 */
#include "support/VirtualDisplay.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

namespace support {

Child::Child(const std::string& command) {
    const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
    if (posix_spawnp(&m_id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw std::runtime_error("cannot run " + command);
}

Child::~Child() {
    kill(m_id, SIGTERM);
    waitpid(m_id, nullptr, 0);
}

VirtualDisplay::VirtualDisplay() {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    // With exec the server takes the shell's place, so the SIGTERM from ~Child reaches it
    // directly.
    m_server.emplace(fmt::format("exec Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp >/dev/fd/{}", ends[1]));
    // Were this end left open, the read would block forever if the server exited without writing.
    close(ends[1]);
    char number[16] = "";
    EXPECT_GT(read(ends[0], number, sizeof number - 1), 0) << "Xvfb did not start";
    setenv("DISPLAY", fmt::format(":{}", std::atoi(number)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

} // namespace support
