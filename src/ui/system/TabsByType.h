#pragma once

#include "ui/widgets/VormiTab.h"

namespace game {

/// The entries of a tabbed list under their type ids, in the order of the types' table.
template <class Entry>
using EntriesByType = std::vector<std::pair<int, std::vector<Entry>>>;

/// The first tab lists everything; from the second on, the position of a tab is its type.
template <class Entry>
std::vector<Entry> EntriesOfTab(const EntriesByType<Entry>& types, int index) {
    std::vector<Entry> listed;
    for (const auto& [type, entries] : types) {
        if (index == 0 || index == type)
            listed.insert(listed.end(), entries.begin(), entries.end());
    }
    return listed;
}

/// A tab that shows the icon of a row of a table of types.
class TypeTab : public VormiTabItem {
protected:
    template <class Row>
    void ShowType(const Row& type) {
        Owner().SetName(Format("Tab{0}", type.ID));
        m_tabIcon->CreateSprite(type.ATLAS, type.ICON);
    }

private:
    Ref<VormiImage> m_tabIcon;

    AUTHORED_FIELDS(TypeTab, VormiTabItem, m_tabIcon)
};

} // namespace game
