#pragma once

#include "engine/ui/Label.h"
#include "foundation/Engine.h"

namespace game {

/// A polygon or a ring whose corners each have their own distance from the centre, as in a radar chart.
class VormiPolygon final : public Graphic {
public:
    /// These two show at the next rebuild of the mesh, and do not ask for one.
    void DrawPolygon(int _sides) { DrawPolygon(_sides, EvenDistances(_sides)); }
    void DrawPolygon(int _sides, std::vector<float> _VerticesDistances, float _rotation = 0);
    /// Moves each corner to its value's share of `maxValue`, and writes the value on its label. A corner without a
    /// value stays where it is.
    void SetProperty(const std::vector<float>& property, float maxValue = 1);

    Ref<Texture> MainTexture() const override { return m_Texture; }
    void SetTexture(Ref<Texture> texture) { Change(m_Texture, texture); }

    void FrameStep() override;

    bool fill = true;
    float thickness = 5;
    int sides = 3;
    float rotation = 0;
    /// As shares of the size: one for each corner, and the first once more.
    std::vector<float> VerticesDistances = std::vector<float>(10);

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    static std::vector<float> EvenDistances(int sides);

    Ref<Texture> m_Texture;
    float size = 0;
    std::vector<Ref<Label>> m_propertyTxs;

    AUTHORED_FIELDS(VormiPolygon, Graphic, m_Texture, fill, thickness, sides, rotation, VerticesDistances,
                    m_propertyTxs)
};

} // namespace game
