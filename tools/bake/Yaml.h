#pragma once

#include "engine/core/Value.h"

namespace bake {

/// Reads YAML into values that know their file and line. Throws a `ContentError` for bad syntax or a repeated key.
engine::Value ParseYaml(const std::string& text, std::string_view fileName);

} // namespace bake
