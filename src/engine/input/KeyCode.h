#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// A key or mouse button. A key that prints a character has that character's code, letters in lower case;
/// only those that code refers to are named here.
enum class EKeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    A = 97,
    Delete = 127,
    Keypad0 = 256,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Home = 278,
    End = 279,
    F1 = 282,
    Mouse0 = 323,
};

/// "Escape", "A", "Keypad7", "F12"; the number itself for a code that no key has.
std::string KeyName(EKeyCode key);

} // namespace engine
