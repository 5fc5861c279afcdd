#pragma once

#include "engine/core/Settings.h"

#include <array>

namespace engine {

/// Which layers meet: the pairs listed under `collisions` in the settings.
class LayerMatrix {
public:
    explicit LayerMatrix(const Value& pairs = {});

    LayerMask PartnersOf(int layer) const { return {m_partners[layer]}; }

private:
    std::array<uint32_t, Layers::kCount> m_partners{};
};

} // namespace engine
