#include "engine/window/Window.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/controls/Button.h"
#include "support/EngineTest.h"
#include "support/StreetScene.h"
#include "support/VirtualDisplay.h"

#include <csignal>
#include <sys/wait.h>

namespace engine {
namespace {

using support::Child;
using support::VirtualDisplay;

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
