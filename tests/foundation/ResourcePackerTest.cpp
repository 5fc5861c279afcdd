/*
 * Runs the bundle catalogue, the resource cache and the object pool against real bundle files,
 * from loading an asset to parking, reusing and evicting it. A test may first replace the
 * catalogue, then calls Start, which reads it and initialises the cache and the pool. From there
 * on, reference counts, live objects and logged lines show what is still held. The last tests
 * cover the loader's bundle mode and the containers.
 */
#include "bake/NrbfWriter.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/logging/Debugger.h"
#include "foundation/resources/AssetBundleManager.h"
#include "foundation/resources/BinaryTree.h"
#include "foundation/resources/Crc32.h"
#include "foundation/resources/FxPathBase.h"
#include "foundation/resources/ResLoader.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/timers/TimersManager.h"
#include "support/EngineTest.h"

#include <fstream>

namespace {

using namespace game;
using enum LoadResPriority;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kCrate = "Assets/AssetBundle/Things/Crate.prefab";
const std::string kPuff = "Assets/AssetBundle/Things/Puff.prefab";

class Packer : public support::EngineTest {
protected:
    // This is a separate step because a catalogue or bundle written after it would come too late
    // to be read. The cache and the pool are initialised once the catalogue is in.
    void Start() {
        ASSERT_EQ(m_content.Errors(), "");
        ASSERT_TRUE(AssetBundleManager::Instance().LoadAssetBundleConfig());
        Cache().Init();
        Pool().Init();
    }

    /// Replaces the baked catalogue: each row is a text whose bundle is named after it.
    void UseCatalogue(const std::map<std::string, std::vector<std::string>>& dependencies) {
        bake::NrbfObjectList rows{"ABBase"};
        for (const auto& [name, needed] : dependencies) {
            // The crc is taken from the path, the same key that Entry uses to find the row again.
            rows.items.push_back({"ABBase",
                                  {{"Path", name},
                                   {"Crc", Crc32::GetCrc32(name)},
                                   {"ABName", name},
                                   {"AssetName", name},
                                   {"ABDependce", needed}}});
            WriteBundle(name, "text of " + name);
        }
        // The catalogue is itself a bundle holding one serialized object, whose ABList carries the
        // rows.
        WriteBundle("assetbundleconfig_bytes", bake::WriteNrbf({"AssetBundleConfig", {{"ABList", rows}}}, "P"));
    }

    static void WriteBundle(const std::string& name, const std::string& text) {
        std::ofstream(AssetBundleManager::ABLoadPath() + AssetBundleManager::BundleFileName(name))
            << AssetBundle::Pack(name, {{name, text}});
    }

    static ResourceManager& Cache() { return ResourceManager::Instance(); }
    static ObjectManager& Pool() { return ObjectManager::Instance(); }
    // The result is dereferenced unchecked, so the path must be in the catalogue and Start must
    // have run.
    static ResourceItem& Entry(const std::string& path) {
        return *AssetBundleManager::Instance().FindResourceItme(Crc32::GetCrc32(path));
    }

    // Puff draws the ball model, so both are baked. Its duration of 0.5 is what the effect tests
    // outwait with 0.6 seconds.
    support::BakedContent m_content{
        {{"templates/bundled/Things/Crate.yaml", "position: [1, 2, 3]"},
         {"models/ball.yaml", "fx/ball: ['ball FFFFFF 0,0,0 .5']"},
         {"templates/bundled/Things/Puff.yaml", "ParticleSystem: {mesh: models/fx/ball, duration: 0.5}"}}};
};

TEST_F(Packer, ABundleStaysOpenWhileAnythingCachedNeedsIt) {
    // This is the published check value of the common CRC-32; catalogue keys depend on that
    // variant.
    EXPECT_EQ(Crc32::GetCrc32("123456789"), 0xCBF43926u);
    // The dependencies form a circle, so loading A must stop when it comes round to A again.
    UseCatalogue({{"A", {"B"}}, {"B", {"C"}}, {"C", {"A"}}});
    Start();
    const size_t objectsBefore = Object::LiveCount();
    EXPECT_EQ(Cache().LoadResource<TextAsset>("A")->Bytes(), "text of A");
    const Ref<TextAsset> c = Cache().LoadResource<TextAsset>("C");

    // A is given up while C is still held, and C's asset has to survive that. Once C is released
    // too, the count of live objects must be back where it began, which a bundle left open would
    // prevent.
    Cache().ReleaseResouce("A", true);
    EXPECT_TRUE(c);
    Cache().ReleaseResouce(c, true);
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Packer, TheFirstRowEnteredForAKeyWinsAndADependencyIsEnteredFirst) {
    const auto row = [](const char* name, uint32_t crc, std::vector<std::string> needed) {
        return bake::NrbfObject{
            "ABBase", {{"Path", name}, {"Crc", crc}, {"ABName", name}, {"AssetName", name}, {"ABDependce", needed}}};
    };
    // Rows b and c share key 2. Row a comes first and needs c, so c is entered along with it and
    // holds the key when b has its turn.
    const bake::NrbfObjectList rows{"ABBase", {row("a", 1, {"c"}), row("b", 2, {}), row("c", 2, {})}};
    WriteBundle("assetbundleconfig_bytes", bake::WriteNrbf({"AssetBundleConfig", {{"ABList", rows}}}, "P"));
    // The switch is shared by the whole program, so it is on just while Start writes the line with
    // the counts: 3 bundles in the table, 2 in the game.
    Debugger::logSwitch = true;
    Start();
    Debugger::logSwitch = false;
    EXPECT_EQ(AssetBundleManager::Instance().FindResourceItme(2)->m_ABName, "c");
    EXPECT_THAT(Logged(), HasSubstr("配置表中ab包数量:3,游戏中ab包数量:2"));
}

TEST_F(Packer, WhatIsMissingIsLoggedAndWhatIsDamagedThrows) {
    UseCatalogue({{"A", {}}});
    // Bundle A is stored under the lower-case name a, so its row stays in the catalogue while its
    // file is gone.
    std::filesystem::remove(AssetBundleManager::ABLoadPath() + "a");
    Start();
    EXPECT_FALSE(Cache().LoadResource<TextAsset>("A"));
    EXPECT_FALSE(Pool().InstantiateObject("unknown"));
    EXPECT_FALSE(Cache().ReleaseResouce("A"));
    // The lines say that the bundle failed to load, that the resource did, that no bundle belongs
    // to the crc, and that something may have been released more than once.
    for (const char* line :
         {"加载AssetBundle失败:", "ResouceLoad Fail :  A", "无法根据crc获取ab包信息", "可能释放了多次"})
        EXPECT_THAT(Logged(), HasSubstr(line));

    // With the old manager destroyed, the next read starts from a new instance. The stream is well
    // formed, but its object has another class name.
    DestroyNow(AssetBundleManager::Instance().Owner());
    WriteBundle("assetbundleconfig_bytes", bake::WriteNrbf({"Impostor"}, "P"));
    EXPECT_THROW(AssetBundleManager::Instance().LoadAssetBundleConfig(), ContentError);
}

TEST_F(Packer, TheLongestUnusedHalfIsEvictedUnlessItIsInUseAgain) {
    std::map<std::string, std::vector<std::string>> rows;
    // Indexing alone creates the row, with no dependencies. The 501 rows are 500 to fill the cache
    // and one more to overflow it.
    for (int i = 0; i <= 500; ++i)
        rows[std::to_string(i)];
    UseCatalogue(rows);
    Start();
    for (int i = 0; i < 500; ++i)
        Cache().ReleaseResouce(Cache().LoadResource<TextAsset>(std::to_string(i)));
    // The cast fails after the reference is taken, so 7 counts as in use although the caller got
    // nothing.
    EXPECT_FALSE(Cache().LoadResource<GameObject>("7")) << "The wrong type, which still takes a reference.";

    // The extra asset makes the older half, 0 to 249, go, except for 7. So 249 is the last one
    // evicted and 250 the first one kept.
    Cache().PreloadRes("500");
    for (const auto& [path, cached] : {std::pair{"0", false}, {"7", true}, {"249", false}, {"250", true}})
        EXPECT_EQ(bool(Entry(path).m_Obj), cached) << path;
    // Clearing drops the unused 250 but spares 7, which is referenced, and 500, which was
    // preloaded.
    Cache().ClearCache();
    for (const auto& [path, cached] : {std::pair{"7", true}, {"250", false}, {"500", true}})
        EXPECT_EQ(bool(Entry(path).m_Obj), cached) << path;
}

TEST_F(Packer, QueuedLoadsGoByPriorityAndShareOneLoad) {
    UseCatalogue({{"A", {}}, {"B", {}}, {"C", {}}});
    Start();
    std::vector<std::string> arrived;
    const auto note = [&](const std::string& path, Ref<Object> asset, const auto&...) {
        arrived.push_back(asset ? path : "no " + path);
    };
    for (const auto& [path, priority] :
         {std::pair{"A", RES_SLOW}, {"A", RES_HIGHT}, {"X", RES_SLOW}, {"B", RES_MIDDLE}, {"C", RES_HIGHT}})
        Cache().AsyncLoadResource(path, note, priority);
    RunFrames(10);
    // The second request for A is RES_HIGHT but joins the one queued as RES_SLOW without raising
    // it, so A comes after B. One load answers both callbacks, and each takes a reference.
    EXPECT_THAT(arrived, ElementsAre("C", "B", "A", "A", "no X"));
    EXPECT_EQ(Entry("A").RefCount(), 2);

    // B is cached by now, so its callback runs inside the call and no frame is needed.
    Cache().AsyncLoadResource("B", note, RES_SLOW);
    EXPECT_EQ(arrived.back(), "B");
}

TEST_F(Packer, AsynchronousCopiesArriveFailOrAreCancelled) {
    Start();
    std::vector<Ref<Object>> copies;
    const auto note = [&](const std::string&, Ref<Object> copy, const auto&...) { copies.push_back(copy); };
    const int64_t cancelled = Pool().InstantiateObjectAsync(kCrate, note, RES_SLOW);
    Pool().InstantiateObjectAsync(kCrate, note, RES_SLOW);
    const int64_t failing = Pool().InstantiateObjectAsync("unknown", note, RES_SLOW);
    // No frame has run yet, so the request is still waiting when it is cancelled and its callback
    // stays silent.
    Pool().CancleLoad(cancelled);
    RunFrames(10);

    // The two answers are the copy and the empty result for the unknown path, in the order of the
    // requests.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].As<GameObject>()->GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_FALSE(copies[1]);
    EXPECT_FALSE(Pool().IsingAsyncLoad(cancelled) || Pool().IsingAsyncLoad(failing));
    // The one item still out belongs to the living copy; the cancelled and the failed request have
    // given theirs back.
    EXPECT_EQ(Pool().GetOrCreatClassPool<ObjectItem>(0)->NoRecycleCount(), 1);
}

TEST_F(Packer, EffectsAreParkedOneOfAKindAndUsedAgain) {
    Start();
    GameObject::Create("Timers")->AddComponent<TimersManager>();
    FxPathBase::m_fxDict() = {{1, kPuff}};
    std::vector<Ref<GameObject>> copies;
    int ended = 0;
    const auto play = [&] {
        Pool().CreateFxDelayDelete(
            1, {}, {0, 1, 0}, [&](auto copy) { copies.push_back(copy); }, [&] { ++ended; });
    };
    play();
    play();
    // Both effects last 0.5 seconds and have ended by now. The first copy is parked, the second is
    // destroyed because one of its kind is already there, and no reference remains.
    RunSeconds(0.6);
    EXPECT_EQ(std::tuple(ended, bool(copies[0]), bool(copies[1]), Entry(kPuff).RefCount()),
              std::tuple(2, true, false, 0));
    play();
    // The third run gets the parked copy back, which takes a reference again.
    EXPECT_EQ(copies[2], copies[0]);
    EXPECT_EQ(Entry(kPuff).RefCount(), 1);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Packer, AnEffectOfNoDurationStaysInPlaceAndIsForgotten) {
    Start();
    GameObject::Create("Timers")->AddComponent<TimersManager>();
    const auto endOfRun = std::make_shared<int>();
    Ref<GameObject> copy;
    const auto lastNoLonger = [&](const Ref<GameObject>& made) {
        copy = made;
        ParticleSystem& particles = *made->GetComponent<ParticleSystem>();
        // The callback receives the copy before its duration is looked at, so a 0 set here makes
        // this an effect without an end.
        particles.Type().readField(particles, {"duration", 0});
    };
    Pool().CreateFxDelayDelete(kPuff, {}, {}, lastNoLonger, [endOfRun] {});
    // The end callback held a second owner of the pointer. A count of 1 shows that the callback
    // was dropped and not stored for later.
    EXPECT_EQ(endOfRun.use_count(), 1) << "nothing keeps its release";
    RunSeconds(0.6);
    EXPECT_TRUE(copy);
    EXPECT_EQ(Entry(kPuff).RefCount(), 1);
}

TEST_F(Packer, PreloadingKeepsTheAssetButNoCopyAndAnUnknownEffectMakesNothing) {
    Start();
    Pool().PreloadObject(kCrate, 2);
    // The asset stays cached with no references, so the preloaded copies are gone.
    EXPECT_EQ(std::pair(Entry(kCrate).RefCount(), bool(Entry(kCrate).m_Obj)), std::pair(0, true));
    // A copy made this way starts at (0, -100, 0), not at the template's (1, 2, 3).
    EXPECT_EQ(Pool().InstantiateObject(kCrate)->GetTransform().Position(), Vec3(0, -100, 0));
    EXPECT_EQ(Entry(kCrate).RefCount(), 1);

    // Id 0 stands for no effect and is silent, while 7, which the dictionary lacks, is logged.
    EXPECT_EQ(FxPathBase::GetFxPath(0), "");
    EXPECT_EQ(Log::ErrorCount(), 0);
    FxPathBase::m_fxDict() = {{1, kPuff}};
    EXPECT_FALSE(Pool().InstantiateObject(7));
    EXPECT_THAT(Logged(), HasSubstr("fx path is null:7"));
}

TEST_F(Packer, AParkedCopyThatIsGoneIsNeverHandedOut) {
    Start();
    const Ref<GameObject> first = Pool().InstantiateObject(kCrate);
    EXPECT_EQ(first->GetTransform().Position(), Vec3(0, -100, 0));
    Pool().ReleaseObject(first, -1);
    // Loading a single scene destroys the parked copy behind the pool's back.
    Scenes::Load("Next", Value::Map(), ELoadSceneMode::Single);

    const Ref<GameObject> second = Pool().InstantiateObject(kCrate);
    ASSERT_TRUE(second);
    // The count would be 2 if the reference of the lost copy had not been given back.
    EXPECT_EQ(Entry(kCrate).RefCount(), 1);

    Pool().ReleaseObject(second, -1);
    // The second release of the same copy is refused with a line saying that it is already back in
    // the pool.
    Pool().ReleaseObject(second, -1);
    EXPECT_THAT(Logged(), HasSubstr("该对象已经放回对象池了"));
    Pool().ClearCache();
    // The pool forgets the copy at once, but the object itself goes with the next frame.
    EXPECT_FALSE(Pool().IsObjectManagerCreat(second));
    RunFrames();
    EXPECT_FALSE(second);
}

TEST_F(Packer, BundleModeReadsFromTheBundleOfThePathsKind) {
    std::ofstream(DataFolder() / "data.asset") << AssetBundle::Pack("data", {{"Data/Notes", "bundled"}});
    // The same path finds nothing until Init turns on bundle mode; then its first part, Data,
    // leads to data.asset.
    EXPECT_FALSE(ResLoader::Load<TextAsset>("Data/Notes"));
    ResLoader::Init(true, DataFolder());
    const auto request = ResLoader::LoadAsync<TextAsset>("Data/Notes");
    RunFrames();
    EXPECT_EQ(ResLoader::GetAsyncAsset(request).As<TextAsset>()->Bytes(), "bundled");
    EXPECT_EQ(ResLoader::LoadAll<TextAsset>("Data").size(), 1u);
}

TEST_F(Packer, ItsContainersKeepTheirOrder) {
    // The pool keeps one spare, so the second object is refused and the next Spawn returns the
    // first, at the same address.
    ClassObjectPool<int> pool(1);
    auto first = pool.Spawn(), second = pool.Spawn();
    const int* kept = first.get();
    EXPECT_TRUE(pool.Recycle(std::move(first)));
    EXPECT_FALSE(pool.Recycle(std::move(second)));
    EXPECT_EQ(pool.Spawn().get(), kept);

    // The values are equal on purpose: these containers tell elements apart by address.
    int a = 1, b = 1;
    CMapList<int> list;
    for (int* element : {&a, &b, &a})
        list.InsertToHead(element);
    // Inserting a again moves it to the head and adds nothing, which leaves b at the back.
    EXPECT_EQ(std::pair(list.Size(), list.Back()), std::pair(2, &b));
    list.Clear();
    EXPECT_EQ(list.Back(), nullptr);

    int c = 3;
    list.InsertToHead(&a);
    list.InsertToHead(&b);
    EXPECT_TRUE(list.Reflesh(&a) && list.Find(&b) && !list.Reflesh(&c));
    EXPECT_EQ(list.Back(), &b) << "Refreshing moves to the head.";
    // Pop takes the element at the back, here b.
    list.Pop();
    EXPECT_EQ(std::pair(list.Size(), list.Find(&b)), std::pair(1, false));

    DoubleLinedList<int> chain;
    auto* front = chain.AddToTail(&a);
    auto* last = chain.AddToTail(&b);
    chain.MoveToHead(last);
    EXPECT_EQ(std::tuple(chain.Head(), chain.Tail(), chain.Count()), std::tuple(last, front, 2));
    chain.RemoveNode(chain.Tail());
    chain.RemoveNode(chain.Head());
    EXPECT_EQ(std::tuple(chain.Head(), chain.Tail(), chain.Count()), std::tuple(nullptr, nullptr, 0));
    EXPECT_EQ(Pool().GetOrCreatClassPool<DoubleLinkedListNode<int>>(0)->Spawn()->t, nullptr)
        << "A removed node goes back to its pool emptied.";

    BinaryTree<int> tree(&a);
    EXPECT_EQ(tree.GetNodeWithData(&b), nullptr) << "Equal, but another object.";
    tree.m_rootNode.AddRightChild(&b);
    const auto* deepLeft = tree.m_rootNode.AddLeftChild(&a)->AddLeftChild(&b);
    // b also sits directly on the right. The deeper one is found because the left branch is
    // searched to its end first.
    EXPECT_EQ(tree.GetNodeWithData(&b), deepLeft);
}

} // namespace
