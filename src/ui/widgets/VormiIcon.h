/*
 * Stores each value in its field before handing it to the shared writer, so the getters answer
 * even when a label is absent. The picture gets no such check: `m_icon` must be set before
 * `CreateSprite` is called.
 */
#pragma once

#include "ui/widgets/BasicWidgets.h"

namespace game {

/// An item's picture with its name, count and level. A label that the template leaves out is not written.
class VormiIcon final : public VormiUIBase {
public:
    VormiIcon() : VormiUIBase("VormiLogic - Icon") {}

    const std::string& ItemName() const { return m_itemName; }
    void SetName(std::string name) { Write(m_nameLabel, m_itemName = std::move(name)); }
    int Count() const { return m_itemCount; }
    void SetCount(int count) { Write(m_countLabel, m_itemCount = count); }
    int Level() const { return m_itemLevel; }
    void SetLevel(int level) { Write(m_levelLabel, m_itemLevel = level); }
    void CreateSprite(std::string_view atlasName, std::string_view spriteName) {
        m_icon->CreateSprite(atlasName, spriteName);
    }

    Ref<VormiText> m_nameLabel;
    Ref<VormiText> m_countLabel;
    Ref<VormiText> m_levelLabel;
    Ref<VormiImage> m_icon;
    Ref<VormiImage> m_border;

private:
    // The string and both integers convert to `FormatArg` on the way in, so one writer serves all
    // three labels.
    static void Write(Ref<VormiText> label, const FormatArg& value) {
        if (label)
            label->SetText(value.ToText());
    }

    std::string m_itemName;
    int m_itemCount = 0;
    int m_itemLevel = 0;

    AUTHORED_FIELDS(VormiIcon, Component, m_nameLabel, m_countLabel, m_levelLabel, m_icon, m_border)
};

} // namespace game
