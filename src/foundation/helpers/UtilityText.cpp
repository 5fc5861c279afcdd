// Utility's texts.

#include "engine/input/KeyCode.h"
#include "foundation/helpers/Utility.h"

#include <utf8.h>

#include <map>

namespace game {
namespace {

// Malformed UTF-8 is replaced before decoding, because utf8to32 throws on it. The replacement
// character is U+FFFD, which VisualWidth then counts as 2.
std::u32string Characters(std::string_view text) {
    return utf8::utf8to32(utf8::replace_invalid(text));
}

// Without a NUL, find gives npos and substr returns the whole text.
std::string_view BeforeNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

/// Beyond the basic plane a character counts as the two UTF-16 units that the server measures it in.
int VisualWidth(char32_t character) {
    // So "A" counts 1, U+4E2D counts 2 and U+1F600 counts 4.
    if (character < 256)
        return 1;
    return character > 0xFFFF ? 4 : 2;
}

/// The pictographs from U+1F300 to U+1F6FF. Texts are UTF-8 here, so the range is tested by code point.
bool IsEmoji(char32_t character) {
    return character >= 0x1F300 && character <= 0x1F6FF;
}

/// Keys that read differently on screen than the engine names them.
const std::map<int, std::string_view>& NamedKeys() {
    static const std::map<int, std::string_view> names{
        {266, "Keypad."},   {267, "Keypad/"},    {268, "Keypad*"}, {269, "Keypad-"}, {270, "Keypad+"},
        {272, "Keypad="},   {273, "↑"},          {274, "↓"},       {275, "→"},       {276, "←"},
        {303, "RShift"},    {304, "LShift"},     {306, "LCtrl"},   {307, "RAlt"},    {308, "LAlt"},
        {323, "LeftMouse"}, {324, "RightMouse"}, {325, "MidMouse"}};
    return names;
}

} // namespace

std::string Utility::TdrBytesToString(std::span<const char> bytes) {
    std::u32string characters = Characters(BeforeNul({bytes.begin(), bytes.end()}));
    std::erase_if(characters, IsEmoji);
    return utf8::utf32to8(std::u32string_view(characters));
}

void Utility::StringToTdrBytes(std::span<char> bytes, std::string_view text) {
    if (!bytes.data())
        return;
    // The check precedes the copy, so a failing call leaves the buffer untouched. A text that
    // exactly fills the buffer is accepted. No terminator or padding is written: bytes after a
    // shorter text keep what they held.
    if (text.size() > bytes.size())
        throw std::length_error(Format("A text of {0} bytes does not fit a buffer of {1}", text.size(), bytes.size()));
    std::ranges::copy(text, bytes.begin());
}

int Utility::GetStringVisualLength(std::string_view text) {
    int length = 0;
    for (const char32_t character : Characters(BeforeNul(text)))
        length += VisualWidth(character);
    return length;
}

// Cuts between whole characters: a wide one that would overrun the limit is dropped, not split.
// Two characters of width 2 with a limit of 3 leave 1 after the first and -1 at the second, so one
// is kept.
std::string Utility::GetCutString(std::string_view text, int maxLen) {
    if (GetStringVisualLength(text) <= maxLen)
        return std::string(text);
    std::string cut;
    for (const char32_t character : Characters(text)) {
        maxLen -= VisualWidth(character);
        if (maxLen < 0)
            break;
        utf8::append(character, cut);
    }
    return cut;
}

std::string Utility::GetCutStringEx(std::string_view text, int maxLen) {
    if (GetStringVisualLength(text) <= maxLen)
        return std::string(text);
    // The limit is rounded down to even and reduced by 2: 7 gives 6, then 4 columns of text before
    // the dots. A limit of 1 would give -2, which max raises to 0, leaving the dots alone.
    return GetCutString(text, std::max(maxLen / 2 * 2 - 2, 0)) + "...";
}

std::string Utility::ToHexColor(Color color) {
    // The product is truncated, not rounded: 0.5 gives 127, so "7f". Alpha is left out.
    const auto digits = [](float channel) { return ToText(static_cast<int>(channel * 255), "x2"); };
    return Format("#{0}{1}{2}", digits(color.r), digits(color.g), digits(color.b));
}

std::string Utility::RemoveTextColorTag(std::string_view text) {
    std::string plain;
    // Each pass keeps what stands before the next "[" and drops everything through the "]" after
    // it, so "[ff0000]Hi[-]" becomes "Hi". What the brackets hold is not examined: "a[1]b" becomes
    // "ab". An unclosed "[" ends the loop and stays in the text.
    for (size_t close; (close = text.find(']', text.find('['))) != std::string_view::npos;
         text.remove_prefix(close + 1))
        plain += text.substr(0, text.find('['));
    return plain.append(text);
}

std::string Utility::GetKeyString(int keyCode) {
    const auto within = [keyCode](int first, int last) { return keyCode >= first && keyCode <= last; };
    if (const auto named = NamedKeys().find(keyCode); named != NamedKeys().end())
        return std::string(named->second);
    // These codes are the characters themselves, so 55 reads "7". The table above is asked first,
    // and whatever neither step covers, letters and "%" included, gets its name from KeyName.
    if ((within('!', '@') && keyCode != '%') || within('[', '`'))
        return {static_cast<char>(keyCode)};
    return KeyName(static_cast<EKeyCode>(keyCode));
}

} // namespace game
