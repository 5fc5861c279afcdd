#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Engine.h"
#include "framework/IInitSelf.h"

namespace game {

class Animator_Trigger;

/// The praise for a series of perfect landings. It plays once and is gone.
class CarryPrefectItem final : public Component {
public:
    void Init();
    /// Puts its word at the first of its spots beside the car where it covers none of `taken`, on the screen; at the
    /// first spot when it would cover something at each.
    void PlaceClearOf(std::span<const Rect> taken);

    Ref<Animator_Trigger> m_trigger;
    Ref<RectTransform> m_word;
    std::vector<Vec2> m_spots; ///< From the car, in the canvas's units.

    AUTHORED_FIELDS(CarryPrefectItem, Component, m_trigger, m_word, m_spots)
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

private:
    /// The loot's balloons, on the screen.
    static std::vector<Rect> BalloonsOnScreen();

public:
    AUTHORED_FIELDS(CarryPrefectController, Component, m_tf, m_prefabItem)
};

} // namespace game
