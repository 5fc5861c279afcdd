#include "playtest/Commands.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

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

Value Tap(Playtest& playtest, const Arguments& arguments) {
    Press(playtest, arguments);
    return Release(playtest, arguments);
}

Value Shot(Playtest&, const Arguments& arguments) {
    const std::string& file = arguments.Word(0);
    const Screenshot shot = Graphics::Capture();
    if (const std::error_code error = Files::Replace(std::filesystem::absolute(file), EncodePng(shot.picture)))
        throw CommandError("cannot write " + file + ": " + error.message());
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
