#pragma once

#include "engine/core/Value.h"

#include <optional>

/// The JSON of the login library: its settings, the account service's replies and the channel's messages.
namespace game::JsonSerialize {

/// No text that the library reads comes near this.
inline constexpr size_t kMaxBytes = 1 << 20;

/// Nothing for a text that is not one JSON object, or is too long.
std::optional<engine::Value> DecodeJsonToDict(std::string_view text);

/// The text form of a member, whatever its kind. Nothing when it is absent or null, or `object` is no object.
std::optional<std::string> TextOf(const engine::Value& object, std::string_view key);

/// A text from outside as it may be logged: without its tokens and passwords.
std::string WithoutSecrets(std::string_view text);

} // namespace game::JsonSerialize
