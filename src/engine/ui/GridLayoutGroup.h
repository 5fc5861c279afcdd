#pragma once

#include "engine/ui/LayoutDriver.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Puts its active children into cells of one size, row by row.
class GridLayoutGroup final : public LayoutDriver {
public:
    void LayoutStep() override;

private:
    bool IsArranged() const;
    int ColumnsFor(int cells) const;
    void Arrange();

    Vec2 m_cellSize{100};
    Vec2 m_spacing{0};
    Vec4 m_padding{0};
    int m_columns = 0; ///< 0 for as many as fit, or as `m_rows` needs.
    int m_rows = 0;
    Anchors m_alignment = Anchors::At({0.5f, 1});
    /// Takes the height of its rows (with `m_rows`, the width of its columns), as the content of a scroll view must.
    bool m_fitContent = false;

    std::vector<Ref<GameObject>> m_cells;
    std::optional<Rect> m_arrangedIn;

    AUTHORED_FIELDS(GridLayoutGroup, LayoutDriver, m_cellSize, m_spacing, m_padding, m_columns, m_rows, m_alignment,
                    m_fitContent)
};

} // namespace engine
