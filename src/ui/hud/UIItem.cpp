/*
 * Shows an item's count and greys or colours its parts. Greying goes over one list, so a graphic
 * that is not in it keeps its look.
 */
#include "ui/hud/UIItem.h"

#include "framework/helpers/VE3Zuduze.h"

namespace game {

void UIItem::OnCreated() {
    if (m_icon)
        m_graphics.push_back(m_icon);
    if (m_countTx)
        m_graphics.push_back(m_countTx);
}

void UIItem::SetUIGray(bool isGray) {
    // A null material takes the grey off again.
    for (const Ref<Graphic>& graphic : m_graphics)
        graphic->SetMaterial(isGray ? m_gray : nullptr);
}

void UIItem::UpdateCount(const ObjItem& sellInfo) {
    VE3Zuduze::SetText(m_countTx, sellInfo.Count);
}

void UIItem::ChangeFontColor(Ref<Label> text, const UIItemTextColorData& data) {
    if (text)
        text->SetColor(data.m_fontColor);
    if (m_textEffect)
        m_textEffect->SetColorData(data);
}

} // namespace game
