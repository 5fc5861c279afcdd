/*
 * Builds a level for tests in stages. The constructor starts the systems, takes a private copy of
 * a level's row and loads the scene and controllers; the Put methods then add objects, and Open or
 * Play sets the level going. The level's data pointer is aimed at m_row, so a test adjusts the
 * level by writing to that copy beforehand.
 */
#include "LevelTest.h"

#include "data/Lookups.h"
#include "foundation/resources/ObjectManager.h"
#include "gameplay/camera/CameraRoot.h"
#include "ui/level/UIGameFinish.h"

namespace game {

LevelTest::LevelTest() {
    StartSystems();
    Player().m_guideManager.FinishGuide();
    m_level = Player().m_levelMgr.GetLevelData(1020100);
    Player().m_levelMgr.m_lastSelectLevel = m_level->m_chapterId;
    m_row = *m_level->m_DATA;
    m_row.HIGH_PRICE_RATIO = m_row.CAR_FULL_SPEED = m_row.CAR_NO_FULL_SPEED = 0;
    m_row.DIAMOND_COUNT = 0;
    m_level->m_DATA = &m_row;

    Scenes::Load("UIGame", ELoadSceneMode::Additive);
    m_controllers = LoadObjects(R"(
- template: level/Controllers
  RoadBlockController: {roadBlockParent: ~}
  overrides:
    Route:
      children:
        - {name: Start, RoadPoint: {}}
        - {name: Middle, position: [-20, 0, 0], RoadPoint: {}}
        - {name: Pickup, position: [-40, 0, 0], RoadPoint: {}}
        - {name: Away, position: [-60, 0, 0], RoadPoint: {}}
)");
}

BootyStruct& LevelTest::Put(EBootyId kind, Vec3 position, int indexId) {
    const STOLEN_GOODS_DATA& goods = DICT_STOLEN_GOODS::Para()[static_cast<int>(kind)];
    // Two lookups lead to the object: the kind picks a goods row, whose ASSETBUNDLE is the key of
    // the row naming the asset.
    const Ref<GameObject> piece =
        ObjectManager::Instance().InstantiateObject(DICT_CONSTANT_ASSETBUNDLE::Para()[goods.ASSETBUNDLE].ASSETBUNDLE);
    piece->GetTransform().SetParent(Holder("Loot"));
    piece->GetTransform().SetPosition(position);
    BootyStruct& booty = *piece->GetComponent<BootyStruct>();
    booty.m_bootyIndexId = indexId;
    return booty;
}

BigBooty& LevelTest::PutSlide(Vec3 position) {
    GameObject& slide = PutObject("BigLoot", R"(
  name: Slide
  BigBooty: {bigBootyId: 2050001}
  NavMeshAgent: {updateRotation: false}
  children:
    - name: Whole
      BigBootyObj: {node: .}
      BigBootyNode: {bossCarryNode: Spot}
      children: [{name: Spot, BigBootyHandlingLocation: {}}]
)");
    slide.GetTransform().SetPosition(position);
    BigBooty& whole = *slide.GetComponent<BigBooty>();
    whole.m_bootyStructs = {Put(EBootyId::大物件滑梯a1, position, 1),
                            Put(EBootyId::大物件滑梯a2, position + 3.f * kForward, 2)};
    // Put has parented the parts under Loot; here they move to the child named Whole in the YAML
    // above.
    for (const Ref<BootyStruct>& part : whole.m_bootyStructs)
        part->GetTransform().SetParent(slide.GetTransform().Find("Whole"));
    return whole;
}

GameObject& LevelTest::PutObject(const std::string& holder, const std::string& yaml) {
    // The dash turns the text into a list item, so `yaml` must begin with a space or line break
    // and keep its keys indented.
    const Ref<GameObject> object = LoadObjects("-" + yaml);
    object->GetTransform().SetParent(Holder(holder));
    return *object;
}

void LevelTest::Open() {
    Hub().m_levelData = m_level;
    Hub().InitSelf();
    RunFrames(2);
}

void LevelTest::Play() {
    Open();
    Hub().m_uiGameStart->Hide();
    Hub().m_cameraRoot->m_stateData.ChangeState(ECameraStateType::StartAnim);
    // On failure ASSERT_TRUE returns from Play only; the calling test goes on.
    ASSERT_TRUE(RunUntil([] { return Phase() == EGamePhaseState::Gaming; })) << Logged();
}

Ref<PeopleObj> LevelTest::Launch(int strength, Vec3 target) {
    FireController& launcher = *Hub().m_fireController;
    // A deque keeps its elements in place as it grows at the end, so rows from earlier launches
    // stay valid. From the second launch on, the copy is taken from the previous launch's row, and
    // only the strength is replaced.
    ROBBER_DATA& kind = m_kinds.emplace_back(*launcher.m_minLevelData);
    kind.STRENGTH = strength;
    launcher.m_minLevelData = &kind;
    launcher.FeverFire(target);
    return launcher.m_feverPeopleObjs.back();
}

double LevelTest::RewardOf(EBootyId kind) {
    return DICT_STOLEN_GOODS::Para()[static_cast<int>(kind)].RECYCLE_REWARD_.at(1);
}

} // namespace game
