/*
 * Clears the earlier cells, then makes and fills one per entry in data order; the grid's object is
 * switched on last, even for an empty list.
 */
#include "ui/widgets/VormiScrollGrid.h"

namespace game {

void VormiScrollGrid::CreateChildren(const DataList& datas) {
    m_grid->CleanChildren();
    for (int index = 0; index < datas.Count(); ++index) {
        Ref<Transform> parent = m_grid->GetTransform();
        if (m_prefabBg)
            parent = Instantiate(m_prefabBg, parent)->GetTransform();
        Instantiate(m_prefab, parent)->FillData(datas, index);
    }
    m_grid->Owner().SetActive(true);
}

} // namespace game
