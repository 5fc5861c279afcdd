#pragma once

#include "foundation/Engine.h"
#include "framework/IInitSelf.h"

namespace game {

class BigBooty;

/// The level's register of big loot.
class BigBootyController final : public Component, public IInitSelf {
public:
    void InitSelf() override;
    void CheckBooty(Ref<BigBooty> bigBooty);
    void Tick();
    void RecycleBootyObj(BigBooty& bigBooty);

    Ref<Transform> m_bigBootyParent;
    std::vector<Ref<BigBooty>> m_allBigBootys;
    std::vector<Ref<BigBooty>> m_enabledBigBootys; ///< Those that are stepped.

    AUTHORED_FIELDS(BigBootyController, Component, m_bigBootyParent)
};

} // namespace game
