/*
 * Declares an item's display, whose icon, label and text effect may each be left unset when it is
 * authored.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/ObjItem.h"
#include "ui/hud/UIItemTextEffect.h"
#include "ui/popups/UIBase.h"

namespace game {

/// An item's icon with its count.
class UIItem final : public UIBase {
public:
    void SetUIGray(bool isGray);
    void UpdateCount(const ObjItem& sellInfo);
    void ChangeFontColor(Ref<Label> text, const UIItemTextColorData& data);

private:
    void OnCreated() override;

    std::optional<ObjItem> m_data;
    Ref<Image> m_icon;
    Ref<Label> m_countTx;
    Ref<Label> m_nameTx;
    Ref<UIItemTextEffect> m_textEffect;
    // Put on the graphics by `SetUIGray(true)`, and replaced by null on false.
    Ref<Material> m_gray;
    bool m_useCustomColor = false;
    UIItemTextColorData m_goldColor;
    UIItemTextColorData m_diamondColor;
    UIItemTextColorData m_productionColor;
    // May hold authored entries already; `OnCreated` appends the icon and the count to them, so
    // these two need not be listed.
    std::vector<Ref<Graphic>> m_graphics; ///< Those that turn grey.

    AUTHORED_FIELDS(UIItem, UIBase, m_icon, m_countTx, m_nameTx, m_textEffect, m_gray, m_useCustomColor, m_goldColor,
                    m_diamondColor, m_productionColor, m_graphics)
};

} // namespace game
