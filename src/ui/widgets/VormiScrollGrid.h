#pragma once

#include "ui/widgets/BasicWidgets.h"
#include "ui/widgets/DataList.h"

namespace game {

/// The base of a list's cells.
class VormiScrollGridItem : public Component {
public:
    virtual void FillData(const DataList& datas, int index) = 0;

    /// For a cell that wants to remember them: the list does not set these.
    const DataList& Datas() const { return m_datas; }
    void SetDatas(DataList datas) { m_datas = std::move(datas); }
    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

private:
    DataList m_datas;
    int m_index = 0;
};

/// A scrolling list that builds its cells from data.
class VormiScrollGrid final : public VormiUIBase {
public:
    VormiScrollGrid() : VormiUIBase("VormiLogic - ScrollGrid") {}

    /// Replaces the cells with one for each entry.
    void CreateChildren(const DataList& datas);

    Ref<VormiGrid> m_grid;
    Ref<VormiScrollView> m_scrollView;
    Ref<VormiScrollGridItem> m_prefab;
    Ref<VormiImage> m_prefabBg; ///< When set, each cell sits in a copy of it.

    AUTHORED_FIELDS(VormiScrollGrid, Component, m_grid, m_scrollView, m_prefab, m_prefabBg)
};

} // namespace game
