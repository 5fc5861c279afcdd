/*
 * Picks the loot that a robber or the boss may join near a point. Both searches drop the point to
 * the ground, collect the models above it with a sphere sweep, and let Choose compare the nearest
 * admissible piece with the nearest admissible big loot. They differ in who is asked for
 * admission, and neither gives a result to someone already carrying.
 */
#include "gameplay/robber/PeopleTools.h"

#include "engine/physics/Physics.h"
#include "foundation/logging/Debugger.h"
#include "framework/helpers/GameLayerManager.h"
#include "gameplay/Placement.h"
#include "gameplay/bigloot/BigBooty.h"
#include "gameplay/boss/BossObj.h"
#include "gameplay/robber/PeopleObj.h"

namespace game {

namespace {

// There is one entry for each collider hit, so a model with two colliders can appear twice.
std::vector<Ref<BootyObj>> ModelsOver(Vec3 point, float radius) {
    const LayerMask layer = LayerMask::Of(GameLayerManager::GetLayerName(EGameLayer::Booty));
    std::vector<Ref<BootyObj>> models;
    for (const Ref<Collider>& hit : Physics::SweepSphereUp(point, radius, layer)) {
        if (const Ref<BootyObj> model = hit->GetComponentInParent<BootyObj>())
            models.push_back(model);
    }
    return models;
}

/// `admits` is asked about a piece, or about the big loot that it belongs to.
template <class Admits>
FindBootyResult Choose(const std::vector<Ref<BootyObj>>& models, Vec3 point, Admits admits) {
    Nearest<BootyStruct> piece(point);
    Nearest<BigBooty> big(point);
    for (const Ref<BootyObj>& model : models) {
        const Ref<BootyStruct> booty = model->m_bootyStruct;
        // A piece of a big loot stands for the whole. If the big loot refuses, the piece is not
        // offered on its own.
        if (booty && booty->m_bigBooty && admits(*booty->m_bigBooty))
            big.Consider(booty->m_bigBooty);
        else if (booty && !booty->m_bigBooty && admits(*booty))
            piece.Consider(booty);
    }
    // Both comparisons are strict, so 3 against 3 gives the empty result.
    if (piece.Distance() < big.Distance())
        return {.m_res = true, .m_bootyStruct = piece.Found()};
    if (big.Distance() < piece.Distance())
        return {.m_res = true, .m_bigBooty = big.Found()};
    return {};
}

struct AdmitsRobber {
    const CarryForce& robber;

    bool operator()(BootyStruct& booty) const { return booty.CanJoinPeople(); }
    bool operator()(const BigBooty& bigBooty) const { return bigBooty.CanJoinPeople(robber); }
};

} // namespace

FindBootyResult PeopleTools::PeopleFindBooty(const CarryForce& carryForce, Vec3 position, float radius) {
    if (carryForce.m_people && carryForce.m_people->m_peopleStateData.IsCarrying())
        return {};
    const Vec3 point = OnGround(position);
    return Choose(ModelsOver(point, radius), point, AdmitsRobber{carryForce});
}

FindBootyResult PeopleTools::BossFindBooty(const CarryForce& carryForce, Vec3 position, float radius) {
    if (carryForce.m_boss && carryForce.m_boss->m_bossStateData.IsCarrying())
        return {};
    const Vec3 point = OnGround(position);
    const std::vector<Ref<BootyObj>> models = ModelsOver(point, radius);
    // This only reports the broken link. Choose passes over a model without a piece.
    for (const Ref<BootyObj>& model : models) {
        if (const Ref<Transform> parent = model->GetTransform().Parent(); parent && !model->m_bootyStruct)
            Debugger::LogError("赃物:{0},引用关系绑定错误", parent->Name());
    }
    // The parameter is generic because Choose calls this with pieces and with big loot.
    return Choose(models, point, [&](auto& load) { return load.CanJoinBoss(carryForce); });
}

} // namespace game
