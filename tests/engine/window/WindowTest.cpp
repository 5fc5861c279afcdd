/*
 * Runs a real window on a virtual display, and drives it from outside with xdotool, by pushing SDL
 * events, or by starting the whole program as a separate process. The display is created before
 * the window and, being declared first, is destroyed after it. Frames are what carry outside
 * events into the engine, so results are read only after Run or RunFrame has returned.
 */
#include "engine/window/Window.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "support/EngineTest.h"
#include "support/StreetScene.h"
#include "support/VirtualDisplay.h"

#include <SDL.h>

#include <csignal>
#include <sys/wait.h>

namespace engine {
namespace {

using support::Child;
using support::VirtualDisplay;

// Keeps the pause notices in the order they arrive, so that a test can wait for the next one and
// later check the whole sequence.
struct NoticeRecorder : Component {
    void PauseNotice(bool paused) override { pauses.push_back(paused); }

    std::vector<bool> pauses;
};

class RealWindow : public support::EngineTest {};

TEST_F(RealWindow, FitsTheDisplayFollowsAResizeAndTakesAClick) {
    const VirtualDisplay display;
    Window window("Street");
    EXPECT_LE(Screen::Height(), 600);
    // The width is a whole number of pixels: a height of 600 gives 337.5, and both 337 and 338
    // pass.
    EXPECT_NEAR(Screen::Width(), Screen::Height() * 9 / 16, 1);

    const support::StreetScene street({.robbers = 3, .loot = 8});
    int clicks = 0;
    // Raising SIGTERM from the click is what ends Run, so the test goes on as soon as the button
    // has been hit. The variable clicks is captured by reference and must outlive the run.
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

TEST_F(RealWindow, RestsWhileMinimisedAndEndsWhenClosed) {
    const VirtualDisplay display;
    Window window("Street");
    const Ref<NoticeRecorder> recorder = GameObject::Create("Recorder")->AddComponent<NoticeRecorder>();
    // Unmapping a window is what a window manager does to minimise it.
    const auto runUntilNotice = [&](const std::string& command) {
        const Child manager("xdotool search --sync --name Street " + command);
        const size_t before = recorder->pauses.size();
        for (int turn = 0; turn < 3000 && recorder->pauses.size() == before; ++turn)
            window.RunFrame();
        const int64_t frames = Time::FrameCount();
        window.RunFrame();
        return Time::FrameCount() - frames;
    };
    EXPECT_EQ(runUntilNotice("windowunmap"), 0);
    EXPECT_EQ(runUntilNotice("windowmap"), 1);
    EXPECT_THAT(recorder->pauses, testing::ElementsAre(true, false));

    SDL_Event closing{.type = SDL_QUIT};
    SDL_PushEvent(&closing);
    window.RunFrame();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(RealWindow, AnInputMethodsLongCompositionArrivesWhole) {
    const VirtualDisplay display;
    Window window("Street");
    // Fourteen characters are 42 bytes, more than the plain editing event holds.
    const std::string composition = "我们把整条街上的东西都搬走吧";
    // The text is a copy from SDL's own allocator, because whoever receives this event has to
    // release it with SDL_free. The plain event has room for 32 bytes only.
    SDL_Event editing{.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(composition.c_str()), .length = 14}};
    SDL_PushEvent(&editing);
    window.RunFrame();
    EXPECT_EQ(Input::Composition(), composition);
}

TEST_F(RealWindow, TakesTheGamesIcon) {
    const Ref<Sprite> icon = Resources::Load<Sprite>("icons/window#icon");
    ASSERT_TRUE(icon);
    const Bitmap pixels = icon->Pixels();
    EXPECT_EQ(pixels.width, pixels.height);
    EXPECT_GE(pixels.width, 64);
    // A transparent corner beside an opaque centre shows that the alpha channel came through and
    // is not the same everywhere.
    EXPECT_EQ(pixels.Pixel(0, 0).a, 0) << "rounded corners";
    EXPECT_EQ(pixels.Pixel(pixels.width / 2, pixels.height / 2).a, 255);

    const VirtualDisplay display;
    Window window("Street");
    window.SetIcon(pixels);
    window.RunFrame();
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(RealWindow, OnAPoorMachineTheProgramSaysWhatIsWrongAndFails) {
    const VirtualDisplay display;
    const std::filesystem::path program = Engine::DefaultAssetsFolder().parent_path() / "bin/tovalund";
    const std::filesystem::path output = DataFolder() / "output";
    const struct {
        const char *environment, *arguments, *message;
    } cases[] = {
        {"SDL_VIDEODRIVER=x11,offscreen", "", "no display"},
        {"DISPLAY=$DISPLAY LIBGL_ALWAYS_SOFTWARE=1 MESA_GLES_VERSION_OVERRIDE=2.0", "", "OpenGL ES 3"},
        {"DISPLAY=$DISPLAY", "--assets nowhere", "cannot use the assets folder"},
    };
    // With env -i the program sees only the variables listed, so the first case has no DISPLAY at
    // all. In the others the shell fills in $DISPLAY from this process. The second has Mesa report
    // OpenGL ES 2.0.
    for (const auto& [environment, arguments, message] : cases) {
        const int status = std::system(fmt::format("env -i {} timeout 120 '{}' {} --data-dir '{}' 2>'{}'", environment,
                                                   program.string(), arguments, DataFolder().string(), output.string())
                                           .c_str());
        // The value from std::system is a wait status and has to be unpacked. A program that hangs
        // is stopped by timeout, which exits with 124, so it cannot pass for an orderly failure
        // with 1.
        EXPECT_EQ(WEXITSTATUS(status), 1) << message;
        EXPECT_THAT(Files::Read(output).value_or(""), testing::HasSubstr(message));
    }
}

} // namespace
} // namespace engine
