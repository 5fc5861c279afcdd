/*
 * Puts a finger on the screen at given coordinates, lifts it, and saves pictures. Press and
 * release each run one frame so that the game notices them, whereas a shot runs none and shows the
 * present state.
 */
#include "playtest/Commands.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

#include <fstream>

namespace playtest {
namespace {

Value Press(Playtest& playtest, const Arguments& arguments) {
    const Vec2 point(arguments.Number(0), arguments.Number(1));
    if (!Rect{Vec2(), Screen::Size()}.Contains(point))
        throw CommandError("that point is not on the screen");
    InputFeed::Press(point);
    playtest.Step();
    return {};
}

Value Release(Playtest& playtest, const Arguments&) {
    InputFeed::Release();
    playtest.Step();
    return {};
}

// Takes two frames, one with the finger down and one with it up. A point off the screen throws in
// Press, before any input is sent.
Value Tap(Playtest& playtest, const Arguments& arguments) {
    Press(playtest, arguments);
    return Release(playtest, arguments);
}

Value Shot(Playtest&, const Arguments& arguments) {
    const std::string& file = arguments.Word(0);
    const Screenshot shot = Graphics::Capture();
    // The path is made absolute first, because a bare name such as "a.png" has an empty parent
    // path, which is no folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // In place, because the file may be a pipe or a device.
    if (!(std::ofstream(file, std::ios::binary) << EncodePng(shot.picture) << std::flush))
        throw CommandError("cannot write " + file);
    return Value::Map({{"draw_calls", shot.stats.drawCalls}, {"triangles", shot.stats.triangles}});
}

} // namespace

void AddScreenCommands(Playtest& playtest) {
    playtest.AddCommand("press", 2, Press);
    playtest.AddCommand("release", 0, Release);
    playtest.AddCommand("tap", 2, Tap);
    playtest.AddCommand("shot", 1, Shot);
}

} // namespace playtest
