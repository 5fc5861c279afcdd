#pragma once

#include "foundation/Engine.h"

namespace engine {
class Label;
}

namespace game {

/// The arguments of a format. Without any, a text is not treated as a format at all.
using FormatArguments = std::optional<std::vector<FormatArg>>;

class TextHelper {
public:
    /// In Chinese a space must not end a line, so it becomes a no-break space.
    static std::string ReplaceBlankSpace(std::string text);
    /// Translates the format and the text of each argument, and fills the one with the others.
    static std::string TranslateFormat(std::string_view format, const FormatArguments& args);
    /// Only a `TextEx` translates.
    static void SetFormat(Label& label, std::string_view format, std::vector<FormatArg> args);
};

} // namespace game
