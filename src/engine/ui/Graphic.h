#pragma once

#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

/// Something that a canvas draws in its object's rectangle; an object has at most one. By itself it draws nothing
/// and only catches the pointer. Its mesh is built when a frame is really drawn, and kept until it changes.
class Graphic : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Change(m_color, color); }
    /// None is the default material.
    Ref<Material> GetMaterial() const { return m_material; }
    void SetMaterial(Ref<Material> material) { m_material = material; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    Rect GetRect() const { return RectTransform::RectOf(GetTransform()); }
    RectTransform& GetRectTransform() const { return RectTransform::Of(Owner()); }

    /// None is plain white.
    virtual Ref<Texture> MainTexture() const { return {}; }
    const UiMesh& GetMesh();
    void SetVerticesDirty() { m_meshRect.reset(); }

protected:
    /// Fills the empty `mesh`.
    virtual void PopulateMesh(UiMesh& /*mesh*/) {}
    /// Whether something that the mesh was built from has changed behind the graphic's back.
    virtual bool MeshIsStale() const { return false; }

    /// Sets a field that the mesh depends on.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        SetVerticesDirty();
    }

private:
    Color m_color;
    Ref<Material> m_material;
    bool m_raycastTarget = true;
    UiMesh m_mesh;
    std::optional<Rect> m_meshRect;

    AUTHORED_FIELDS(Graphic, Component, m_color, m_material, m_raycastTarget)
};

} // namespace engine
