#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The values that the configuration files and the channel write as text. Blanks around one are ignored.
namespace game::ConfigText {

std::optional<int32_t> ParseInt(std::string_view text);
/// "True" or "False", in any case of letters.
std::optional<bool> ParseBool(std::string_view text);

/// Only ASCII letters change.
std::string Lowered(std::string_view text);

} // namespace game::ConfigText
