/*
 * Shows the car and turns contacts at its nose into effects on the drive. CarFrontBar either
 * crashes a standing road block or adds the loose piece to the car's obstacle list, which
 * CarController prunes when the car's states ask about it. CarObj swaps the visible model by car
 * id, plays the fever effect on itself and the model, and gives out target positions taken from
 * its nodes.
 */
#include "gameplay/car/CarObj.h"

#include "data/Lookups.h"
#include "engine/physics/Collider.h"
#include "foundation/logging/Debugger.h"
#include "foundation/resources/ObjectManager.h"
#include "framework/animation/Animator_Trigger.h"
#include "framework/helpers/GameTagManager.h"
#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/Placement.h"
#include "gameplay/car/CarController.h"
#include "gameplay/car/RoadBlock.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyStruct.h"
#include "player/GameSaver.h"

namespace game {

void CarFrontBar::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() != GameTagManager::GetTagName(EGameTag::Booty))
        return;
    const Ref<BootyObj> model = other.GetComponent<BootyObj>();
    const Ref<BootyStruct> booty = model ? model->m_bootyStruct : Ref<BootyStruct>();
    if (!booty || !booty->m_isUnlock || booty->m_stateData.m_beCarryMove)
        return;

    // Returns before the obstacle list is touched, because the crash destroys the block's pieces
    // at once and leaves nothing to wait for.
    if (booty->m_roadBlock && booty->m_roadBlock->IsStanding()) {
        Hub().m_runtimeLevelData->CarCarshRoadBlock();
        booty->m_roadBlock->DestroyAllBootys();
        return;
    }
    std::vector<Ref<BootyStruct>>& obstacles = m_carObj->m_carController->m_stateData.m_roadBlock;
    if (std::ranges::find(obstacles, booty) == obstacles.end())
        obstacles.push_back(booty);
}

void CarObj::CreationStep() {
    VE3Zuduze::SetObjActive(m_feverObj, false);
}

void CarObj::InitModel() {
    SetModel(GameSaver::Instance().Recoder.m_playerUseItem.m_carId);
}

void CarObj::SetModel(int carId) {
    // The old model goes before the lookups, so an unknown id or a missing asset leaves the car
    // without a model. m_carModel is then null, which StartFever and EndFever check for.
    VE3Zuduze::DestroyChildren(m_carModelNode);
    m_carModel = {};
    const CAR_DATA* car = DICT_CAR::Para().Find(carId);
    const CONSTANT_ASSETBUNDLE_DATA* asset = car ? DICT_CONSTANT_ASSETBUNDLE::Para().Find(car->ASSETBUNDLE) : nullptr;
    if (!asset)
        return;
    const std::string& path = asset->ASSETBUNDLE;
    const Ref<GameObject> model = ObjectManager::Instance().InstantiateObject(path, true);
    if (!model) {
        Debugger::LogError("汽车模型为空:{0}", path);
        return;
    }
    PlaceUnder(*model, m_carModelNode);
    m_carModel = model->GetComponentInChildren<CarModel>();
}

void CarObj::StartFever() {
    m_feverObj->SetActive(true);
    m_feverAnimator->PlayAnim1();
    if (m_carModel)
        m_carModel->m_feverAnim->PlayAnim1();
}

void CarObj::EndFever() {
    // Set before PlayAnim2 starts, so that the effect stays visible until the closing animation
    // ends. The lambda holds its own copy of the reference and does not use this object.
    m_feverAnimator->m_onAnim2Finish = [effect = m_feverObj] { VE3Zuduze::SetObjActive(effect, false); };
    m_feverAnimator->PlayAnim2();
    if (m_carModel)
        m_carModel->m_feverAnim->PlayNormal();
}

Vec3 CarObj::GetThrowBootyPosition() const {
    return m_node->m_pitchingCar->Position();
}

Vec3 CarObj::GetStopToThrowPosition() const {
    return OnGround(m_node->m_throwPosition->Position());
}

Vec3 CarObj::PeopleGoHomePosition() const {
    return OnGround(m_node->m_getOnCar->Position());
}

} // namespace game
