/*
 * Enters each configured pair in both directions, so that either layer names the other as its
 * partner.
 */
#include "engine/physics/LayerMatrix.h"

namespace engine {

LayerMatrix::LayerMatrix(const Value& pairs) {
    for (const Value& pair : pairs.Items()) {
        const int a = Layers::Read(pair.At(0)), b = Layers::Read(pair.At(1));
        m_partners[a] |= 1u << b;
        m_partners[b] |= 1u << a;
    }
}

} // namespace engine
