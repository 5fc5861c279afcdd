/*
 * Names a key by its number: first from a table of runs, then by counting within the letters,
 * keypad digits, function keys and mouse buttons, and otherwise as the plain number.
 */
#include "engine/input/KeyCode.h"

#include <map>
#include <string_view>
#include <vector>

namespace engine {

std::string KeyName(EKeyCode key) {
    // Runs of names, by the code of the first.
    static const std::map<int, std::vector<std::string_view>> named{
        {0, {"None"}},
        {8, {"Backspace", "Tab"}},
        {12, {"Clear", "Return"}},
        {19, {"Pause"}},
        {27, {"Escape"}},
        {32, {"Space"}},
        {37, {"Percent"}},
        {127, {"Delete"}},
        {266, {"KeypadPeriod", "KeypadDivide", "KeypadMultiply", "KeypadMinus", "KeypadPlus", "KeypadEnter"}},
        {272, {"KeypadEquals", "UpArrow", "DownArrow", "RightArrow", "LeftArrow"}},
        {277, {"Insert", "Home", "End", "PageUp", "PageDown"}},
        {300, {"Numlock", "CapsLock", "ScrollLock", "RightShift", "LeftShift"}},
        {305, {"RightControl", "LeftControl", "RightAlt", "LeftAlt"}},
    };
    const int code = static_cast<int>(key);
    for (const auto& [first, names] : named) {
        // A code belongs to a run if its distance from the first is less than the number of names:
        // 274 is 2 past 272 and gives "DownArrow".
        if (code >= first && code < first + std::ssize(names))
            return std::string(names[code - first]);
    }
    const auto within = [&](EKeyCode first, int count) { return code >= int(first) && code < int(first) + count; };
    // Letter codes are those of the lower case, names are upper case: 103 is 6 past A and gives
    // "G".
    if (within(EKeyCode::A, 26))
        return {char('A' + code - int(EKeyCode::A))};
    if (within(EKeyCode::Keypad0, 10))
        return "Keypad" + std::to_string(code - int(EKeyCode::Keypad0));
    // Function keys count from one: 293 - 282 + 1 gives "F12".
    if (within(EKeyCode::F1, 15))
        return "F" + std::to_string(code - int(EKeyCode::F1) + 1);
    if (within(EKeyCode::Mouse0, 7))
        return "Mouse" + std::to_string(code - int(EKeyCode::Mouse0));
    return std::to_string(code);
}

} // namespace engine
