/*
 * Fills the shared path table that turns an effect type into a prefab path, and makes objects from
 * those types. The table is keyed by the enum's integer value, which is also what the object pool
 * is asked for.
 */
#include "gameplay/loot/FxPath.h"

#include "foundation/resources/FxPathBase.h"
#include "foundation/resources/ObjectManager.h"

namespace game {

namespace {

// The name carries its own folder: "FX/FX - Tab - Upgrade" becomes
// "Assets/AssetBundle/Prefab/FX/FX - Tab - Upgrade.prefab".
std::pair<const int, std::string> Entry(EFxType type, std::string_view name) {
    return {static_cast<int>(type), Format("Assets/AssetBundle/Prefab/{0}.prefab", name)};
}

void RegisterPaths() {
    using enum EFxType;
    // Assigns the table as a whole, so entries it held before are dropped.
    FxPathBase::m_fxDict() = std::map<int, std::string>{
        Entry(FX_Car_Loading, "FX/FX - Car - Loading"),
        Entry(QX_Prefabs_StolenGoods_002_FX, "FX/QX - Prefabs - StolenGoods - 002 - FX"),
        Entry(QX_Prefabs_StolenGoods_016_1, "FX/QX - Prefabs - StolenGoods - 016 - 1"),
        Entry(QX_Prefabs_StolenGoods_000047, "Bootys/QX - Prefabs - StolenGoods - diamond"),
        Entry(DiamondFx, "FX/QX - Prefabs - DiamondFx"),
        Entry(FX_Car_Loading_Diamond, "FX/FX - Car - Loading - Diamond"),
        Entry(CarObjRoot, "Car/QX - Prefab - Car Root"),
        Entry(UpgradeTab, "FX/FX - Tab - Upgrade"),
    };
}

} // namespace

FxPath::FxPath() {
    // A local static is initialised once, so making further objects does not register the paths
    // again.
    [[maybe_unused]] static const bool registered = (RegisterPaths(), true);
}

Ref<GameObject> InstantiateFx(EFxType type) {
    return ObjectManager::Instance().InstantiateObject(static_cast<int>(type));
}

} // namespace game
