/*
 * Keeps the mesh with the rectangle it was built for; a reset rectangle equals none, which forces
 * a rebuild.
 */
#include "engine/ui/Graphic.h"

namespace engine {

const UiMesh& Graphic::GetMesh() {
    const Rect rect = GetRect();
    if (rect != m_meshRect || MeshIsStale()) {
        m_meshRect = rect;
        m_mesh.Clear();
        PopulateMesh(m_mesh);
        Owner().ForEachComponent<IMeshEffect>([&](IMeshEffect& effect) { effect.ModifyMesh(m_mesh); });
    }
    return m_mesh;
}

} // namespace engine
