/*
 * Tosses a model of each loot kind, spread over about 1.5 seconds, whenever A goes down.
 * FirstFrameStep brings up the bundle configuration and the two managers, FrameStep starts the
 * series as a routine, and CreateBootyObjs hands each model it gets to Toss. Each press starts a
 * routine of its own, so two series can overlap.
 */
#include "gameplay/developer/ThrowBootyTest.h"

#include "data/Lookups.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/resources/AssetBundleManager.h"
#include "foundation/resources/ObjectManager.h"
#include "foundation/resources/ResourceManager.h"

namespace game {
namespace {

constexpr float kSeriesSeconds = 1.5f;
constexpr float kModelSeconds = 5;

template <class T>
void DestroyAll(GameObject& model) {
    for (const Ref<T>& component : model.GetComponentsInChildren<T>(true))
        DestroyNow(component);
}

void StripToLooks(GameObject& model) {
    for (const Ref<ParticleSystem>& particles : model.GetComponentsInChildren<ParticleSystem>(true))
        particles->Owner().SetActive(false);
    DestroyAll<Collider>(model);
    DestroyAll<Rigidbody>(model);
}

} // namespace

void ThrowBootyTest::FirstFrameStep() {
    AssetBundleManager::Instance().LoadAssetBundleConfig();
    ResourceManager::Instance().Init();
    ObjectManager::Instance().Init();
}

void ThrowBootyTest::FrameStep() {
    if (Input::KeyWentDown(EKeyCode::A))
        StartRoutine(CreateBootyObjs());
}

Routine ThrowBootyTest::CreateBootyObjs() {
    const auto& kinds = DICT_STOLEN_GOODS::Para();
    const float interval = kSeriesSeconds / static_cast<float>(kinds.Count());
    // The interval is shorter than a frame, so the waits are counted from the start of the series.
    float ahead = 0;
    for (const STOLEN_GOODS_DATA& kind : kinds) {
        if (const CONSTANT_ASSETBUNDLE_DATA* asset = DICT_CONSTANT_ASSETBUNDLE::Para().Find(kind.ASSETBUNDLE)) {
            if (const Ref<GameObject> model = ObjectManager::Instance().InstantiateObject(asset->ASSETBUNDLE, true))
                Toss(*model);
        }
        // With 150 kinds the interval is 0.01. At 0.016 seconds a frame, ahead stands at -0.006
        // after the first wait and -0.012 after the second; the third kind brings it only to
        // -0.002, so the fourth follows in the same frame.
        for (ahead += interval; ahead > 0; ahead -= Time::Delta())
            co_await NextFrame{};
    }
}

void ThrowBootyTest::Toss(GameObject& model) {
    Transform& pose = model.GetTransform();
    pose.SetParent(GetTransform());
    pose.SetLocalPosition(Vec3(Random::Range(-5, 5), 0, 0));
    pose.SetLocalEulerAngles(Vec3{Random::Range(0, 360), Random::Range(0, 360), Random::Range(0, 360)});
    pose.SetLocalScale(Vec3(0.5f));
    // Stripping must come first: it destroys at once, and would take the new Rigidbody too.
    StripToLooks(model);
    model.AddComponent<Rigidbody>()->SetVelocity(Vec3(0, 3 + Random::Range(1, 5), 0));
    Destroy(model, kModelSeconds);
}

} // namespace game
