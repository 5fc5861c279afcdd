#include "engine/physics/LayerMatrix.h"

namespace engine {
namespace {

int ReadLayer(const Value& name) {
    const int layer = Layers::NameToLayer(name.AsText());
    if (layer < 0)
        name.Fail("there is no layer " + name.AsText());
    return layer;
}

} // namespace

LayerMatrix::LayerMatrix(const Value& pairs) {
    for (const Value& pair : pairs.Items()) {
        const int a = ReadLayer(pair.At(0)), b = ReadLayer(pair.At(1));
        m_partners[a] |= 1u << b;
        m_partners[b] |= 1u << a;
    }
}

} // namespace engine
