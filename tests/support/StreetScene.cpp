/*
 * Builds a street full of models, effects and HUD elements to be drawn. The fixed pieces come from
 * a YAML text; scenery, loot and crew are generated as values of the same form and appended to its
 * children. The template library expands the whole tree at once, and the scene loader makes
 * objects of it. The ground is a mesh built in code and repeated for each block. Stir later finds
 * the camera and the crew by name and shifts them.
 */
#include "support/StreetScene.h"

#include "bake/Templates.h"
#include "bake/Yaml.h"
#include "bake/model/Shapes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

namespace support {
namespace {

using namespace engine;

constexpr float kBlockLength = 12;
// Blocks -10 to 3 are 14 blocks of 12 units, centred from x = -120 to x = 36.
constexpr int kFirstBlock = -10;
constexpr int kLastBlock = 3;

// The constructor appends to the root's `children`, and Stir looks for `Camera` directly below the
// root, so both have to keep their names and places.
constexpr const char* kFixtures = R"(
name: Street
children:
  - name: Camera
    tag: MainCamera
    position: [39.9, 45.8, 18.3]
    rotation: [36, -116, 0]
    Camera: {nearClip: 10, farClip: 220, background: lawn, cullingMask: [Default]}
  - rotation: [0, -90, 0]
    MeshRenderer: {mesh: models/cars/van, material: materials/Actor}
    BlobShadow: {radius: [2.8, 4.6]}
    children:
      - {template: fx/Exhaust, position: [-1, 0.6, -3.3]}
      - {template: bundled/Prefab/FX/FX - Car - Loading, position: [0, 2.6, -1.4]}
  - template: people/Officer
    position: [-34, 0, -9]
    rotation: [0, 70, 0]
    children: [{template: fx/ViewCone}, {template: fx/Alert, ParticleSystem: {playOnEnable: true}}]
  - {template: bundled/Prefab/FX/QX - Prefabs - StolenGoods - 002 - FX, position: [1, 0, -5.5]}
  - {template: bundled/Prefab/FX/QX - Prefabs - StolenGoods - 016 - 1, position: [2, 0, -9]}
  - {template: bundled/Prefab/FX/FX - Car - Loading - Diamond, position: [-5, 0, 4]}
  - template: people/Figure
    with: {who: rookie}
    position: [-3, 0, -6]
    children: [{template: fx/Escape, ParticleSystem: {playOnEnable: true}}]
  - {position: [-12, 5, -12], SpriteRenderer: {sprite: "icons/ui#gem", faceCamera: true}}
  - {template: fx/HighPrice, position: [-12, 1.2, -12]}
  - name: Hud
    layer: UI
    Canvas: {}
    children:
      - RectTransform: {anchor: top, position: [0, -50], size: [520, 130]}
        Image: {sprite: "icons/ui#panel", type: Sliced}
        children:
          - {RectTransform: {anchor: left, position: [20, 0], size: 100}, Image: {sprite: "icons/ui#coin"}}
          - {RectTransform: {anchor: center, position: [40, 0], size: [380, 100]}, Label: {text: 12.5K, fontSize: 72}}
      - RectTransform: {anchor: topRight, position: [-30, -220], size: 280}
        Image: {sprite: "icons/ui#card_white", type: Sliced}
        children:
          - position: [-140, -180, 0]
            rotation: [20, 140, -16]
            scale: 32
            MeshRenderer: {mesh: models/cars/icecream, material: materials/Lock}
          - {template: bundled/Prefab/FX/FX - Tab - Upgrade, position: [-140, -20, 0], rotation: [-90, 0, 0]}
      - name: raidButton
        RectTransform: {anchor: bottom, position: [0, 50], size: [700, 170]}
        Image: {sprite: "icons/ui#button_orange", type: Sliced}
        Button: {}
        children:
          - RectTransform: {anchor: center, position: [0, 8], size: [660, 120]}
            Label: {text: Send the crew 派出小偷, fontSize: 50, outline: 6, outlineColor: ink}
)";

/// One block of the street, which runs along X.
MeshData GroundBlock() {
    bake::MeshBuilder mesh;
    const auto strip = [&](float from, float to, float height, float length, bake::Rgb color) {
        Draw(mesh, bake::Tile{{0, height, (from + to) / 2}, {length, to - from}}, color);
    };
    // Bands of alternating green, each 4 deep, lead away from the street: band 0 covers z from -11
    // to -7, band 13 from -63 to -59.
    for (int band = 0; band < 14; ++band)
        strip(-11 - 4.f * band, -7 - 4.f * band, 0, kBlockLength, band % 2 ? 0x8FD657 : 0x86CF50);
    strip(-4, 4, 0, kBlockLength, 0x69708F);
    // The line fills 4 of the block's 12 units, so blocks in a row show dashes with gaps of 8. It
    // lies .02 above the road, as two surfaces at the same height would flicker through each
    // other.
    strip(-.15f, .15f, .02f, kBlockLength / 3, 0xF7F4EE);
    strip(7, 20, 0, kBlockLength, 0x8FD657);
    for (float side : {-1, 1}) {
        // Centred at 5.5 and 3 wide, this fills the space from 4 to 7 between the road and the
        // grass, on both sides.
        Draw(mesh, bake::Tile{{0, 0, side * 5.5f}, {kBlockLength, 3}}, 0xF0DFC2);
        // A tenth shorter than the block, which leaves a joint between neighbours.
        Draw(mesh, bake::Box{{0, 0, side * 4}, {kBlockLength - .1f, .3f, .4f}, .06f}, 0xF7F4EE);
    }
    return mesh.Data();
}

Value Object(Vec2 at, float yaw, const std::string& rest) {
    // The doubled braces come out as single ones, and `rest` is pasted in as it is, so it must be
    // `key: value` pairs in YAML's flow style. The second coordinate of `at` becomes z.
    return bake::ParseYaml(fmt::format("{{position: [{}, 0, {}], rotation: [0, {}, 0], {}}}", at.x, at.y, yaw, rest),
                           __FILE__);
}

void AddScenery(Value& objects, int block) {
    const auto add = [&](const std::string& model, float x, float z) {
        objects.Append(Object({block * kBlockLength + x, z}, 0, "MeshRenderer: {mesh: models/scenery/" + model + "}"));
    };
    constexpr const char* kHouses[] = {"houseRed", "houseBlue", "housePurple", "houseOrange"};
    // The mask also works for blocks below zero: -10 & 3 is 2, a purple house, where -10 % 4 would
    // be -2 and outside the array.
    add(kHouses[block & 3], 0, -28);
    add(block % 2 ? "tree" : "treeBlossom", 6, -33);
    add("pine", 1, -38);
    add("fence", -2, -21.5f);
    add("fence", 2, -21.5f);
    add("bush", 5.5f, -23);
    add("lamp", 3, 6);
    add("treeLight", -2, 11);
    // Every third one is daisies, 6 of the 16. The ranges keep them within the block's length and
    // between the fence and the pavement.
    for (int i = 0; i < 16; ++i)
        add(i % 3 ? "tuft" : "daisies", Random::Range(-6.f, 6.f), Random::Range(-21.f, -7.5f));
}

void AddLoot(Value& objects, int count) {
    std::vector<std::string> kinds = Resources::List("models/loot");
    // Leaves out models whose bounding box has a diagonal over 6. At least one kind has to remain,
    // since the index below is taken modulo their number.
    std::erase_if(kinds, [](const std::string& kind) {
        return glm::length(Resources::Load<Mesh>(kind)->LocalBounds().Size()) > 6;
    });
    for (int i = 0; i < count; ++i) {
        // Fills a grid in columns of four; i / 4 is an integer division. Item 6 is in column 1,
        // row 2, at x = -6.5 and z = -15.5, and is then moved by up to .6 so that the grid does
        // not show.
        const Vec2 at = Vec2(-2 - i / 4 * 4.5f, -8.5f - i % 4 * 3.5f) + Random::InsideUnitCircle() * .6f;
        objects.Append(Object(at, Random::Range(0.f, 90.f),
                              "BlobShadow: {radius: 1.3}, MeshRenderer: {material: materials/Loot, mesh: " +
                                  kinds[i * 7 % kinds.size()] + "}"));
    }
}

/// Two in five are running.
Value Crew(int count) {
    // All of them hang below one parent, so that Stir moves the crew through a single transform.
    Value robbers = Value::List();
    for (int i = 0; i < count; ++i)
        robbers.Append(
            Object({Random::Range(-24.f, -5.f), Random::Range(-7.f, 1.f)}, Random::Range(0.f, 150.f),
                   fmt::format("template: people/Figure, with: {{who: rookie}}, BlobShadow: {{radius: 0.65}}, "
                               "children: [{{template: fx/RunDust, ParticleSystem: {{playOnEnable: {}}}}}]",
                               i % 5 < 2)));
    return Value::Map({{"name", "Crew"}, {"children", robbers}});
}

} // namespace

StreetScene::StreetScene(Counts counts) : m_ground(GroundBlock()) {
    Value street = bake::ParseYaml(kFixtures, __FILE__);
    // A reference into `street`: what is appended here is part of the tree that is expanded below.
    Value& objects = *street.Find("children");
    for (int block = kFirstBlock; block <= kLastBlock; ++block)
        AddScenery(objects, block);
    AddLoot(objects, counts.loot);
    objects.Append(Crew(counts.robbers));

    const bake::TemplateLibrary templates{bake::Bakery("content", {})};
    // Expanded only after everything is appended, because the crew refers to templates as well.
    const Value scene = Value::Map({{"objects", Value::List({templates.Expand(street)})}});
    m_root = Scenes::Load("Street", scene, ELoadSceneMode::Single)->Roots().front();

    for (int block = kFirstBlock; block <= kLastBlock; ++block) {
        const Ref<MeshRenderer> ground = GameObject::Create("Ground")->AddComponent<MeshRenderer>();
        ground->GetTransform().SetPosition({block * kBlockLength, 0, 0});
        ground->SetMesh(m_ground);
        ground->SetMaterial(Resources::Load<Material>("materials/Ground"));
    }
}

void StreetScene::Stir() {
    // The direction changes every 60 calls. Calls 1 to 59 go left by .05 each and 60 to 119 go
    // right, so the offset swings between -2.95 and .05 and the view never drifts away.
    const Vec3 step(++m_stirs / 60 % 2 ? .05f : -.05f, 0, 0);
    for (const char* name : {"Camera", "Crew"}) {
        Transform& moved = *m_root->GetTransform().Find(name);
        moved.SetPosition(moved.Position() + step);
    }
}

} // namespace support
