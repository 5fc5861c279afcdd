#pragma once

#include "framework/animation/Animator_Trigger.h"
#include "ui/ScreenTools.h"

namespace game {

/// Presents, once, the boss that a level has granted.
class UIUnlockBoss final : public Component {
public:
    void CreationStep() override;
    /// Closes at once for an item that is no boss's.
    void Show(int bossItemId, std::function<void()> onClose = {});
    void Hide();

private:
    Ref<Label> m_name;
    Ref<Label> m_desc;
    Ref<Button> m_getBtn;
    Ref<ClickMask> m_clickMask;
    std::function<void()> m_onClose;
    Ref<Transform> m_bossParent;

    AUTHORED_FIELDS(UIUnlockBoss, Component, m_name, m_desc, m_getBtn, m_clickMask, m_bossParent)
};

/// Warns of the police, before the first level that has them.
class UIUnlockPolice final : public Component {
public:
    void CreationStep() override;
    void FrameStep() override;
    void Show(std::function<void()> onClose);
    /// Ignored at first, so that a finger which is already tapping does not dismiss it unread.
    void Hide();

private:
    Ref<Button> m_closeBtn;
    Ref<ClickMask> m_clickMask;
    std::function<void()> m_onClose;
    bool m_show = false;
    float m_time = 0;
    float m_showTimeMax = 1;

    AUTHORED_FIELDS(UIUnlockPolice, Component, m_closeBtn, m_clickMask, m_showTimeMax)
};

/// Ends the tally of a run after which the next level is open.
class UIUnlockNewLevel final : public Component {
public:
    /// Calls `ac` when its animation is over.
    void Show(std::function<void()> ac);
    void Hide() { Owner().SetActive(false); }

private:
    Ref<Animator_Trigger> m_anim;

    AUTHORED_FIELDS(UIUnlockNewLevel, Component, m_anim)
};

} // namespace game
