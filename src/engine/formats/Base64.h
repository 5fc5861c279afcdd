#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);

/// Throws `std::invalid_argument` for a text that is not Base64.
std::string FromBase64(std::string_view text);

} // namespace engine
