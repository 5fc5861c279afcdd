#pragma once

#include "ui/hud/UIResourcesItem.h"

namespace game {

/// The top bar of a running level.
class UIGameRunning final : public Component, public IInitSelf {
public:
    void InitSelf() override { m_go->SetActive(false); }
    void Show();

    Ref<GameObject> m_go;
    Ref<UIResourcesItem> m_gold;
    Ref<UIResourcesItem> m_diamond;
    Ref<Label> m_levelNameTx;
    Ref<Label> m_currentLevel; ///< Its number within the chapter.
    Ref<Label> m_nextLevel;

    AUTHORED_FIELDS(UIGameRunning, Component, m_go, m_gold, m_diamond, m_levelNameTx, m_currentLevel, m_nextLevel)
};

/// On a button: a click starts the running level again.
class RestartButton final : public Component {
public:
    void CreationStep() override;
};

} // namespace game
