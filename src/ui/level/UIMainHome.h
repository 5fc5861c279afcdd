#pragma once

#include "framework/IInitSelf.h"
#include "ui/level/UILevelItem.h"

namespace game {

/// The list of all the player's levels, by rising id.
class UILevelManager final : public Component, public IInitSelf {
public:
    void InitSelf() override;

private:
    Ref<Transform> m_levelParent;
    Ref<UILevelItem> m_levelPrefab;
    std::vector<Ref<UILevelItem>> m_levelItems;

    AUTHORED_FIELDS(UILevelManager, Component, m_levelParent, m_levelPrefab)
};

/// The screen of the home scene.
class UIMainHome final : public Component, public IInitSelf {
public:
    void InitSelf() override { m_levelManager->InitSelf(); }

private:
    Ref<UILevelManager> m_levelManager;

    AUTHORED_FIELDS(UIMainHome, Component, m_levelManager)
};

} // namespace game
