/*
 * Checks how a component singleton is kept, replaced and carried across scenes.
 */
#include "foundation/VessaSingleton.h"
#include "support/EngineTest.h"

namespace game {
namespace {

struct Lighthouse : VessaSingleton<Lighthouse> {};

using ComponentSingleton = support::EngineTest;

TEST_F(ComponentSingleton, KeepsThePlacedOneAndDestroysTheObjectOfASecond) {
    const Ref<Lighthouse> first = GameObject::Create("First")->AddComponent<Lighthouse>();
    const Ref<GameObject> second = GameObject::Create("Second");
    second->AddComponent<Lighthouse>();
    // The duplicate takes its whole object with it, and a frame has to pass before that shows.
    RunFrames();
    EXPECT_EQ(&Lighthouse::Instance(), first.Get());
    EXPECT_FALSE(second);
}

TEST_F(ComponentSingleton, IsMadeAgainUnderTheAppObjectOnceItHasDied) {
    GameObject::Create("_AppObject");
    DestroyNow(GameObject::Create("Placed")->AddComponent<Lighthouse>());
    // Existing reports the loss without making a new one, whereas Instance below creates it.
    EXPECT_FALSE(Lighthouse::Existing());
    EXPECT_EQ(Lighthouse::Instance().Owner().Path(), "_AppObject/Lighthouse");
}

TEST_F(ComponentSingleton, OutlivesItsSceneEvenWithoutTheAppObject) {
    const Ref<Lighthouse> made = Lighthouse::Instance();
    // The singleton was made on demand with no _AppObject present, so it has to survive the
    // unloading by itself.
    Scenes::Unload(Scenes::Active());
    EXPECT_TRUE(made);
}

} // namespace
} // namespace game
