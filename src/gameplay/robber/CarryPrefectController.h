#pragma once

#include "foundation/Engine.h"
#include "framework/IInitSelf.h"

namespace game {

class Animator_Trigger;

/// The praise for a series of perfect landings. It plays once and is gone.
class CarryPrefectItem final : public Component {
public:
    void Init();

    Ref<Animator_Trigger> m_trigger;

    AUTHORED_FIELDS(CarryPrefectItem, Component, m_trigger)
};

/// Counts the robbers in a row who land right beside a piece they can claim.
class CarryPrefectController final : public Component, public IInitSelf {
public:
    void InitSelf() override;
    void AddPrefectCount();
    void ClearPrefectCount() { m_prefectCount = 0; }
    void CreatePrefectUI();

    Ref<Transform> m_tf;
    Ref<CarryPrefectItem> m_prefabItem;
    int m_prefectCount = 0;

    AUTHORED_FIELDS(CarryPrefectController, Component, m_tf, m_prefabItem)
};

} // namespace game
