#pragma once

#include "engine/core/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// What content/settings.yaml says.
const Value& ProjectSettings();
void SetProjectSettings(Value settings);

namespace Layers {

inline constexpr int kCount = 32;

/// -1 for a name that is no layer.
int NameToLayer(std::string_view name);
/// The layer that content names; fails for an unknown one.
int Read(const Value& name);

} // namespace Layers

/// A set of layers, authored as a list of their names or as `all`.
struct LayerMask {
    uint32_t bits = ~0u;

    static LayerMask Of(int layer) { return {layer < 0 ? 0u : 1u << layer}; }
    static LayerMask Of(std::string_view name) { return Of(Layers::NameToLayer(name)); }

    bool Has(int layer) const { return bits >> layer & 1; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;

    void Read(const Value& value);
};

} // namespace engine
