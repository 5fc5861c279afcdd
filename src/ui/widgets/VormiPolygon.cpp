/*
 * Draws the shape as quads between neighbouring corners, from a list with one more distance than
 * there are sides. The last entry repeats the first so that the outline closes. `FrameStep` fits
 * the size to the shorter edge of the rectangle, and `PopulateMesh` scales the distances by it.
 */
#include "ui/widgets/VormiPolygon.h"

namespace game {

std::vector<float> VormiPolygon::EvenDistances(int sides) {
    return std::vector<float>(std::max(sides, 0) + 1, 1.f);
}

void VormiPolygon::DrawPolygon(int _sides, std::vector<float> _VerticesDistances, float _rotation) {
    sides = _sides;
    VerticesDistances = std::move(_VerticesDistances);
    rotation = _rotation;
}

void VormiPolygon::SetProperty(const std::vector<float>& property, float maxValue) {
    for (size_t i = 0; i + 1 < VerticesDistances.size() && i < property.size(); ++i) {
        // A value of 30 with a maximum of 60 gives 0.5; a maximum of 0 puts the corner at the
        // centre instead of dividing by it.
        VerticesDistances[i] = maxValue != 0 ? property[i] / maxValue : 0;
        if (i < m_propertyTxs.size() && m_propertyTxs[i])
            m_propertyTxs[i]->SetText(ToText(property[i]));
    }
    if (!VerticesDistances.empty())
        VerticesDistances.back() = VerticesDistances.front();
    SetVerticesDirty();
}

void VormiPolygon::FrameStep() {
    const Vec2 room = GetRect().Size();
    Change(size, std::max(0.f, std::min(room.x, room.y)));
    Change(thickness, std::clamp(thickness, 0.f, size / 2));
}

void VormiPolygon::PopulateMesh(UiMesh& mesh) {
    if (sides < 1)
        return;
    if (std::ssize(VerticesDistances) != sides + 1)
        VerticesDistances = EvenDistances(sides);
    VerticesDistances.back() = VerticesDistances.front();

    const auto vertex = [&](Vec2 at, Vec2 uv) { return FlatVertex{Vec3(at, 0), uv, ToColor32(GetColor())}; };
    const Vec2 pivot = GetRectTransform().Pivot();
    Vec2 lastOuter(0);
    Vec2 lastInner(0);
    for (int i = 0; i <= sides; ++i) {
        // With a pivot of 0.5, a size of 100 and a distance of 1, this is -50. Because it is
        // negative, adding a thickness of 5 below gives -45, which moves the inner edge towards
        // the centre.
        const float radius = -pivot.x * size * VerticesDistances[i];
        const float angle = glm::radians(float(i) * 360 / float(sides) + rotation);
        const Vec2 direction(std::cos(angle), std::sin(angle));
        const Vec2 outer = direction * radius;
        const Vec2 inner = fill ? Vec2(0) : direction * (radius + thickness);
        // The first pass starts from the centre and covers no area; it only sets the corner from
        // which the next quad begins.
        mesh.AddQuad(
            {vertex(lastOuter, {0, 1}), vertex(outer, {1, 1}), vertex(inner, {1, 0}), vertex(lastInner, {0, 0})});
        lastOuter = outer;
        lastInner = inner;
    }
}

} // namespace game
