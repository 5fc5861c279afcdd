#pragma once

#include "engine/ui/Image.h"
#include "player/ObjTab.h"
#include "ui/ScreenTools.h"
#include "ui/popups/UIBase.h"

namespace game {

/// The card of one upgrade track. It is grey while the next step cannot be bought.
class UIGameFinish_PropertyItem final : public UIBase {
public:
    void SetData(ObjLevel& levelData, EUpgradeLevelType upgradeType);
    void RefreshUI();
    /// Only the button and the grey.
    void RefreshGoldBtn();

private:
    EventMap GetUIEventMap() override;
    void OnCreated() override;
    bool UpdateItemCount(const IEvent& evt);
    bool IsAffordable() const;
    void Upgrade();
    void PlayUpgradeFx();

    Ref<Image> m_icon;
    Ref<Label> m_currentValue;
    Ref<Label> m_upgradeAddValue;
    Ref<Label> m_upgradeConsumeGoldCount;
    Ref<Label> m_levelTx;
    Ref<Button> m_upgradeBtn;
    EUpgradeLevelType m_upgradeLevelType = EUpgradeLevelType::None;
    ObjLevel* m_levelData = nullptr;
    std::vector<Ref<Graphic>> m_graphics;
    Ref<GameObject> m_canUpgradeObj;
    Ref<Transform> m_upgradeFxParent;
    Ref<GameObject> m_priceIcon; ///< The coin beside the price; the last step has no price.

    AUTHORED_FIELDS(UIGameFinish_PropertyItem, UIBase, m_icon, m_currentValue, m_upgradeAddValue,
                    m_upgradeConsumeGoldCount, m_levelTx, m_upgradeBtn, m_canUpgradeObj, m_upgradeFxParent, m_priceIcon)
};

/// One line of what an upgrade brings.
class UIUpgradeInfoItem final : public Component {
public:
    void SetUpgradeInfo(const UpgradeInfoData& data);

private:
    Ref<Image> m_icon;
    Ref<Label> m_upgradeTitle;
    Ref<Label> m_upgradeValue;

    AUTHORED_FIELDS(UIUpgradeInfoItem, Component, m_icon, m_upgradeTitle, m_upgradeValue)
};

} // namespace game
