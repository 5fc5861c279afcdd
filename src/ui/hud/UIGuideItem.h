#pragma once

#include "ui/popups/ClickMask.h"

namespace game {

/// The tutorial's overlay. A tap on it begins play.
class UIGuideItem final : public Component {
public:
    void CreationStep() override;
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

private:
    Ref<ClickMask> m_clickMask;

    AUTHORED_FIELDS(UIGuideItem, Component, m_clickMask)
};

/// Marks the parent of the tutorial's fingers.
class UIGuideParent final : public Component {};

} // namespace game
