#include "engine/window/Window.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/controls/Button.h"
#include "support/EngineTest.h"
#include "support/StreetScene.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

namespace engine {
namespace {

/// A shell command that runs beside the test, and is ended with it.
class Child {
public:
    explicit Child(const std::string& command) {
        const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
        if (posix_spawnp(&m_id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw std::runtime_error("cannot run " + command);
    }
    ~Child() {
        kill(m_id, SIGTERM);
        waitpid(m_id, nullptr, 0);
    }

private:
    pid_t m_id = 0;
};

/// An X server of the test's own.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        m_server.emplace(fmt::format("exec Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp >/dev/fd/{}", ends[1]));
        close(ends[1]);
        char number[16] = "";
        EXPECT_GT(read(ends[0], number, sizeof number - 1), 0) << "Xvfb did not start";
        setenv("DISPLAY", fmt::format(":{}", std::atoi(number)).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

private:
    std::optional<Child> m_server;
};

class RealWindow : public support::EngineTest {};

TEST_F(RealWindow, FitsTheDisplayFollowsAResizeAndTakesAClick) {
    const VirtualDisplay display;
    Window window("Street");
    EXPECT_LE(Screen::Height(), 600);
    EXPECT_NEAR(Screen::Width(), Screen::Height() * 9 / 16, 1);

    const support::StreetScene street({.robbers = 3, .loot = 8});
    int clicks = 0;
    GameObject::Find("raidButton")->GetComponent<Button>()->OnClick().Add([&] {
        ++clicks;
        std::raise(SIGTERM);
    });
    // The second click hits the button only at the new size. SIGINT ends a run in which it never arrives.
    const Child player("xdotool search --sync --name Street windowsize --sync 225 400 sleep 1 "
                       "mousemove --window %1 110 100 click 1 mousemove --window %1 110 372 click 1; "
                       "for i in $(seq 600); do sleep 0.1; done; kill -INT $PPID");
    window.Run();

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Screen::Size(), Vec2(225, 400));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(RealWindow, WithoutADisplayTheProgramSaysSoAndFails) {
    const std::filesystem::path program = Engine::DefaultAssetsFolder().parent_path() / "bin/tovalund";
    const std::filesystem::path output = DataFolder() / "output";
    const int status = std::system(fmt::format("env -i SDL_VIDEODRIVER=x11,offscreen '{}' --data-dir '{}' 2>'{}'",
                                               program.string(), DataFolder().string(), output.string())
                                       .c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(Files::Read(output).value_or(""), testing::HasSubstr("no display"));
}

} // namespace
} // namespace engine
