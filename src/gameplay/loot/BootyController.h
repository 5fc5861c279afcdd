#pragma once

#include "foundation/Engine.h"
#include "framework/IInitSelf.h"

namespace game {

class BootyObj;
class BootyStruct;
class UIBootyCollection;

/// The level's register of loot.
class BootyController final : public Component, public IInitSelf {
public:
    using Pieces = std::vector<Ref<BootyStruct>>;

    void InitSelf() override;
    /// Initialises a piece and registers it, unless that leaves it out of play.
    void CheckBooty(Ref<BootyStruct> booty);
    void Tick();
    void RecycleBootyObj(BootyObj& bootyObj);
    Ref<BootyStruct> Fever_GetRandomBooty() const;
    /// Those of `bootys` that may be given a high price, the fever object or a diamond.
    static Pieces Markable(Pieces bootys);

    Ref<Transform> m_bootyController;           ///< The level's loot lies below it.
    Pieces m_bootys;                            ///< Delivered pieces stay listed, as dead references.
    Pieces m_enabledBootys;                     ///< Those that are stepped.
    Ref<GameObject> m_highQualityFx_HeadPrefab; ///< The marker over the piece that hides the fever object.
    Ref<UIBootyCollection> m_uiCollection;

    AUTHORED_FIELDS(BootyController, Component, m_bootyController, m_highQualityFx_HeadPrefab)
};

} // namespace game
