#pragma once

#include "engine/core/Value.h"

namespace engine {

/// The readers throw a `ContentError` for input that is malformed or nested absurdly deep.
Value ParseJson(std::string_view text);
Value ParseCbor(std::string_view bytes);

/// Compact. Invalid UTF-8 becomes a replacement mark.
std::string ToJson(const Value& value);
std::string ToCbor(const Value& value);

} // namespace engine
