#pragma once

#include "foundation/Engine.h"

namespace game {

/// The effects and helper objects that a level makes by type.
enum class EFxType : int32_t {
    None,
    FX_Car_Loading,
    QX_Prefabs_StolenGoods_002_FX, ///< A splash where a piece is lifted.
    QX_Prefabs_StolenGoods_016_1,  ///< Leaves and earth where a piece is lifted.
    QX_Prefabs_StolenGoods_000047, ///< The diamond, a piece of loot.
    DiamondFx,                     ///< The sparkle on a piece that hides one.
    FX_Car_Loading_Diamond,
    CarObjRoot,
    UpgradeTab,
};
BOOST_DESCRIBE_ENUM(EFxType, None, FX_Car_Loading, QX_Prefabs_StolenGoods_002_FX, QX_Prefabs_StolenGoods_016_1,
                    QX_Prefabs_StolenGoods_000047, DiamondFx, FX_Car_Loading_Diamond, CarObjRoot, UpgradeTab)

/// Making the first one registers the path of every `EFxType` with the object pool.
class FxPath {
public:
    FxPath();
};

/// Empty for `None`, and when the template cannot be loaded.
Ref<GameObject> InstantiateFx(EFxType type);

} // namespace game
