/*
 * Draws a whole street scene and holds its draw calls and triangles to fixed budgets. The scene
 * settles, is captured once, is stirred and captured again; the second capture gives the
 * statistics and the saved picture.
 */
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"
#include "support/StreetScene.h"

namespace engine {
namespace {

class Street : public support::EngineTest {
protected:
    /// Leaves the picture in the build folder, to be looked at.
    static DrawStats Shoot(support::StreetScene::Counts counts, const Quality& quality, const std::string& name) {
        support::StreetScene street(counts);
        RunSeconds(.4);
        Graphics::Capture(quality);
        street.Stir();
        const Screenshot shot = Graphics::Capture(quality);
        // Replace gives back a value that is false on success, so a failed write fails the test.
        EXPECT_FALSE(
            Files::Replace(Engine::DefaultAssetsFolder().parent_path() / "shots" / name, EncodePng(shot.picture)));
        EXPECT_EQ(Log::ErrorCount(), 0);
        return shot.stats;
    }
};

TEST_F(Street, AnOrdinaryFrameKeepsToItsBudget) {
    Screen::SetSize(1080, 1920);
    const DrawStats stats = Shoot({.robbers = 15, .loot = 60}, {}, "street.png");
    EXPECT_LE(stats.drawCalls, 150);
    // The lower bound keeps a nearly empty picture from passing as a cheap one.
    EXPECT_THAT(stats.triangles, testing::AllOf(testing::Gt(50'000), testing::Le(200'000)));
}

TEST_F(Street, ACrowdedFrameKeepsToItsBudget) {
    const DrawStats stats = Shoot({.robbers = 100, .loot = 120}, Quality::Cheap(), "street-crowded.png");
    EXPECT_LE(stats.drawCalls, 150);
    EXPECT_LE(stats.triangles, 300'000);
}

} // namespace
} // namespace engine
