#pragma once

#include "data/Tables.h"
#include "ui/popups/UIBase.h"
#include "ui/widgets/VormiIcon.h"
#include "ui/widgets/VormiScrollGrid.h"

namespace game {

/// One day's gift. Filled from `SIGN_ACTIVITY_DATA` rows.
class UISignItem final : public VormiScrollGridItem {
public:
    void FillData(const DataList& datas, int index) override;
    void UpdateSignState(bool isSigned, bool unlocked);

    /// 0 until it is filled.
    int Day() const { return m_signData.DAY; }
    int RewardType() const { return m_signData.REWARD_TYPE; }

private:
    Ref<VormiText> m_day;
    Ref<VormiIcon> m_icon;
    Ref<GameObject> m_recived;
    Ref<GameObject> m_locking;
    SIGN_ACTIVITY_DATA m_signData;

    AUTHORED_FIELDS(UISignItem, Component, m_day, m_icon, m_recived, m_locking)
};

/// The daily sign-in. It lists the gifts; which of them have been taken is not kept yet.
class UISign final : public UIBase {
public:
    void UpdateSignState() {}

private:
    EventMap GetUIEventMap() override;
    void OnCreated() override { ShowSelf(); }
    void OnFirstFrame() override { UIEvents(); }
    void OnShowed(const IEvent& evt) override;
    void UIEvents();
    void OnClicked_Ad();
    bool OnEventSignUpdate(const IEvent&) { return true; }

    Ref<VormiScrollGrid> m_signItemGrid;
    Ref<VormiGrid> m_btnGrid;
    Ref<VormiButton> m_receiveBtn;
    Ref<VormiButton> m_AdBtn;
    Ref<GameObject> m_doubleTips;
    Ref<GameObject> m_receivedTips;
    std::vector<Ref<UISignItem>> m_signItems;

    AUTHORED_FIELDS(UISign, UIBase, m_signItemGrid, m_btnGrid, m_receiveBtn, m_AdBtn, m_doubleTips, m_receivedTips)
};

} // namespace game
