/*
 * Lays out the active children as a grid, but only when those children, their order or the group's
 * own rectangle differ from the last arrangement. `LayoutStep` gathers the cells, `Arrange` places
 * them, and the resulting rectangle is remembered for the next comparison.
 */
#include "engine/ui/GridLayoutGroup.h"

namespace engine {

void GridLayoutGroup::LayoutStep() {
    if (IsArranged())
        return;
    m_cells.clear();
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (child->Owner().ActiveSelf())
            m_cells.push_back(child->Owner());
    }
    Arrange();
    // Read after `Arrange`, which may resize the group; the earlier rectangle would look like a
    // change in the next frame.
    m_arrangedIn = RectTransform::RectOf(GetTransform());
}

bool GridLayoutGroup::IsArranged() const {
    const Transform& node = GetTransform();
    size_t seen = 0;
    for (int i = 0; i < node.ChildCount(); ++i) {
        const GameObject& child = node.Child(i).Owner();
        if (child.ActiveSelf() && (seen == m_cells.size() || m_cells[seen++] != &child))
            return false;
    }
    return seen == m_cells.size() && m_arrangedIn == RectTransform::RectOf(node);
}

int GridLayoutGroup::ColumnsFor(int cells) const {
    if (m_columns > 0)
        return m_columns;
    // Rounds up: 7 cells in 3 rows need (7 + 2) / 3 = 3 columns.
    if (m_rows > 0)
        return (cells + m_rows - 1) / m_rows;
    const float width = Inset(RectTransform::RectOf(GetTransform()), m_padding).Width();
    // The last column needs no spacing after it, hence the extra one: width 320, cells of 100 and
    // spacing 10 give 330 / 110 = 3. The 0.01 absorbs rounding errors, and the lower bound of 1
    // prevents division by zero.
    return int((width + m_spacing.x + 0.01f) / std::max(m_cellSize.x + m_spacing.x, 1.f));
}

void GridLayoutGroup::Arrange() {
    const int count = int(m_cells.size());
    const int columns = std::max(1, ColumnsFor(count));
    const Vec2 pitch = m_cellSize + m_spacing;
    // The `max` keeps the block from going negative when there are no cells.
    const Vec2 block = glm::max(Vec2(columns, (count + columns - 1) / columns) * pitch - m_spacing, 0.f);

    RectTransform& own = RectTransform::Of(Owner());
    if (m_fitContent) {
        const Vec2 padded = block + Vec2(m_padding.x + m_padding.z, m_padding.y + m_padding.w);
        own.SetSize(m_rows > 0 ? Vec2(padded.x, own.Size().y) : Vec2(own.Size().x, padded.y));
    }

    const Rect area = Inset({Vec2(0), own.Size()}, m_padding);
    const Vec2 topLeft = area.min + (area.Size() - block) * m_alignment.Middle() + Vec2(0, block.y);
    for (int i = 0; i < count; ++i) {
        // Y points up, so rows go down from the top. With 3 columns, cell 4 lands in column 1 of
        // row 1.
        const Vec2 corner = topLeft + Vec2(i % columns, -(i / columns)) * pitch - Vec2(0, m_cellSize.y);
        RectTransform& cell = RectTransform::Of(*m_cells[i]);
        cell.SetAnchors(Anchors::At({0, 0}));
        cell.SetOffsets(corner, corner + m_cellSize);
    }
}

} // namespace engine
