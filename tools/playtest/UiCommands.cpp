/*
 * Lets a script use the interface by what is visible instead of by coordinates: it finds a thing
 * to tap by its name, types into the focused field and lists texts and buttons. Listing runs no
 * frame.
 */
#include "playtest/Commands.h"

#include "engine/input/Input.h"
#include "engine/ui/controls/InputField.h"
#include "playtest/VisibleUi.h"

namespace playtest {
namespace {

Value ListOf(const std::vector<std::string>& texts) {
    Value list = Value::List();
    for (const std::string& text : texts)
        list.Append(text);
    return list;
}

// Press and release fall into separate frames. Without a point to tap, it throws before any input
// is sent.
Value Click(Playtest& playtest, const Arguments& arguments) {
    const std::optional<Vec2> point = PointToTap(arguments.Word(0));
    if (!point)
        throw CommandError('"' + arguments.Word(0) + "\" is missing, hidden or covered");
    InputFeed::Press(*point);
    playtest.Step();
    InputFeed::Release();
    playtest.Step();
    return {};
}

Value Type(Playtest& playtest, const Arguments& arguments) {
    if (!InputField::Focused())
        throw CommandError("no input field has the focus");
    InputFeed::Text(arguments.Text());
    playtest.Step();
    return {};
}

Value DescribeScreen(Playtest&, const Arguments&) {
    return Value::Map({{"texts", ListOf(VisibleTexts())}, {"buttons", ListOf(ReachableButtons())}});
}

} // namespace

void AddUiCommands(Playtest& playtest) {
    playtest.AddCommand("click", 1, Click);
    // Without a limit on words, a whole sentence can be typed, and Text keeps its inner spaces.
    playtest.AddCommand("type", SIZE_MAX, Type);
    playtest.AddCommand("screen", 0, DescribeScreen);
}

} // namespace playtest
