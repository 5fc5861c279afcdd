#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Small secrets at rest, enciphered with AES-GCM under the host's key.
namespace engine::Secrets {

/// A line of printable text, different each time. Nothing when the host can keep no key.
std::optional<std::string> Seal(std::string_view secret);
/// Whether `text` looks like a result of `Seal`.
bool IsSealed(std::string_view text);
/// Nothing for a text that was altered, or sealed under another key.
std::optional<std::string> Open(std::string_view text);

} // namespace engine::Secrets
