/*
 * Reads the running level through `Hub()` and hands on what lies in the playable part of the
 * screen, as sightings for a practised player or as bare points for a novice. World positions pass
 * through `OnScreen`, and points meant for a finger also through `TouchPointOf`, which rejects
 * those under a button. Nothing is kept between calls, so an answer holds for the current frame
 * and should be asked for again after a move.
 */
#include "playtest/bot/Sight.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/Placement.h"
#include "gameplay/car/CarController.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/fever/FeverController.h"
#include "gameplay/fever/FeverObj.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/loot/BootyStruct.h"
#include "gameplay/police/PoliceController.h"
#include "gameplay/police/PoliceObj.h"
#include "gameplay/robber/PeopleObj.h"
#include "player/GameSaver.h"
#include "playtest/VisibleUi.h"

namespace playtest {
namespace {

using namespace game;

/// Shares of the screen. The top belongs to the counters.
const Rect kPlayArea{{0.02f, 0.03f}, {0.98f, 0.88f}};
/// How far from a piece a robber may come down and still be expected to take it.
constexpr float kCatchment = 3.5f;
constexpr float kOfficerBerth = 9;
constexpr float kLaneHalfWidth = 2.5f;

// A point behind the camera can still project into the picture, hence the test of the depth. The
// result is in pixels though the area is in shares: on a screen 2000 high, a point at 1800 is at
// 0.9 and counts as outside.
std::optional<Vec2> OnScreen(Vec3 world) {
    const Vec3 point = Camera::Main()->WorldToScreenPoint(world);
    return point.z > 0 && kPlayArea.Contains(Vec2(point) / Screen::Size()) ? std::optional(Vec2(point)) : std::nullopt;
}

Vec3 PositionOf(const Component& component) {
    return OnGround(component.GetTransform().Position());
}

bool IsNearOfficer(Vec3 position) {
    // An officer who is out of view is ignored however close he stands, since a player could not
    // know of him.
    return std::ranges::any_of(Hub().m_policeController->m_policeObjs, [&](const Ref<PoliceObj>& officer) {
        return OnScreen(PositionOf(*officer)) && glm::distance(PositionOf(*officer), position) < kOfficerBerth;
    });
}

bool IsAheadInLane(Vec3 position) {
    const Transform& car = Hub().Car().GetTransform();
    // Turns the offset into the car's own axes, with z ahead and x to the side, so the lane
    // follows the car round bends. A piece 2 to the side and 30 ahead is in the lane; one 3 to the
    // side is not. There is no limit to how far ahead it may be.
    const Vec3 local = glm::inverse(car.Rotation()) * (position - car.Position());
    return local.z > 0 && std::abs(local.x) < kLaneHalfWidth;
}

/// The piece itself, or what lies on it.
bool BlocksRoad(BootyStruct& piece) {
    // A piece also counts when an obstacle names it among its `m_preBootys`, even if the car's
    // list does not hold the piece itself.
    const auto holdsUp = [&](const Ref<BootyStruct>& obstacle) {
        return obstacle && (obstacle == &piece || std::ranges::count(obstacle->m_preBootys, Ref(&piece)));
    };
    return piece.m_roadBlock || IsAheadInLane(PositionOf(piece)) ||
           std::ranges::any_of(Hub().m_carController->m_stateData.m_roadBlock, holdsUp);
}

// `missingForce` and `started` are only first values here: they leave out robbers still on their
// way, whom `CountOn` adds afterwards.
Sighting Describe(BootyStruct& piece) {
    return {.piece = piece,
            .position = PositionOf(piece),
            .missingForce = piece.GetLeftMass(),
            .started = !piece.IsEmpty(),
            .blocksRoad = BlocksRoad(piece),
            .promising = piece.m_carryObj.m_carryState != EBootyCarryState::Normal ||
                         piece.m_bootyId == EBootyId::钻石 || Hub().m_feverController->m_carryFeverBootyObj == &piece,
            .nearOfficer = IsNearOfficer(PositionOf(piece))};
}

/// Expects a robber who is still in the air or on his back to take the nearest piece that needs him.
void CountOn(const PeopleStateData& robber, std::vector<Sighting>& loot) {
    // Robbers who carry already or are on their feet again are left out, so only those yet to
    // arrive are counted in advance.
    if (robber.m_hasCarryBooty || robber.m_getUpFinish)
        return;
    // A piece that has enough robbers is put infinitely far away, so the next robber goes to
    // another one. If 3 is missing and two robbers of 2 land beside it, it ends at -1 and a third
    // is counted for the next piece within reach.
    const auto distance = [&](const Sighting& seen) {
        return seen.missingForce > 0 ? GroundDistance(seen.position, robber.m_flyEndPosition) : INFINITY;
    };
    const auto nearest = std::ranges::min_element(loot, {}, distance);
    if (nearest != loot.end() && distance(*nearest) < kCatchment) {
        nearest->missingForce -= robber.m_carryForceData.m_movingForce;
        nearest->started = true;
    }
}

bool ShowsOutline(const Renderer& renderer) {
    const Ref<Material> material = renderer.SharedMaterial();
    return renderer.IsActiveAndEnabled() && material && material->Properties().openOutline &&
           material->Properties().outlineWidth > 0;
}

/// What of the piece's model is drawn with its outline.
Bounds OutlinedBounds(const BootyStruct& piece) {
    // Stays empty when there is no model or no part shows an outline, which is how the caller
    // knows to pass over the piece.
    Bounds outlined;
    if (!piece.m_bootyObj)
        return outlined;
    for (const Ref<MeshRenderer>& renderer : piece.m_bootyObj->GetComponentsInChildren<MeshRenderer>()) {
        if (ShowsOutline(*renderer))
            outlined.Add(renderer->WorldBounds());
    }
    return outlined;
}

} // namespace

std::vector<Sighting> LootInView() {
    std::vector<Sighting> loot;
    for (const Ref<BootyStruct>& piece : Hub().m_bootyController->m_enabledBootys) {
        if (piece && piece->CanJoinPeople() && OnScreen(PositionOf(*piece)))
            loot.push_back(Describe(*piece));
    }
    // Needs the full list, or a robber could be counted for a piece that is merely the nearest so
    // far.
    for (const Ref<PeopleObj>& robber : Hub().m_fireController->m_normalPeopleObjs)
        CountOn(robber->m_peopleStateData, loot);
    // Comes last, because a piece may get enough robbers only through the count above.
    std::erase_if(loot, [](const Sighting& seen) { return seen.missingForce <= 0; });
    return loot;
}

std::vector<Vec2> OutlinedLootInView() {
    std::vector<Vec2> middles;
    for (const Ref<BootyStruct>& piece : Hub().m_bootyController->m_bootys) {
        const Bounds outlined = piece ? OutlinedBounds(*piece) : Bounds();
        if (outlined.IsEmpty())
            continue;
        // Both tests are needed: `TouchPointOf` rejects only what takes a press, while a plain
        // picture of the HUD can hide the loot as well.
        if (const std::optional<Vec2> middle = TouchPointOf(outlined.Center()); middle && !IsUnderHud(*middle))
            middles.push_back(*middle);
    }
    return middles;
}

std::optional<Vec2> FeverObjectInView() {
    const Ref<FeverObj> fever = Hub().m_feverController->m_feverObj;
    // The object may exist while its collider is off; it is then reported as absent, so no tap is
    // spent on it.
    if (!fever || !fever->m_collider->Enabled())
        return std::nullopt;
    return TouchPointOf(fever->GetTransform().Position() + fever->m_collider->Center());
}

std::optional<Vec2> TouchPointOf(Vec3 world) {
    const std::optional<Vec2> point = OnScreen(world);
    // Graphics that take no press do not rule a point out, so a touch may be aimed through a label
    // or a plain picture.
    return point && !EventSystem::PressTarget(EventSystem::GraphicAt(*point)) ? point : std::nullopt;
}

} // namespace playtest
