/*
 * Bakes levels from YAML text and checks either the complaints, with the line they name, or the
 * scene, walkways and loot that come out. The fixture keeps one bakery for all bakes of a test, so
 * its assets and errors pile up, and a counter tells the bakes apart. Positions in the YAML are
 * pairs of a distance along the route and a distance out from it. A few tests need no level at all
 * and work on a route, the screen check or the loot tables directly.
 */
#include "bake/level/LevelBaker.h"
#include "bake/Yaml.h"
#include "bake/level/LevelChecks.h"
#include "bake/level/LootKinds.h"
#include "bake/level/Route.h"
#include "bake/level/View.h"
#include "engine/assets/Resources.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/ObjectLoader.h"
#include "gameplay/bigloot/BigBooty.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/loot/BootyStruct.h"
#include "gameplay/pedestrian/PedestrianObj.h"
#include "support/EngineTest.h"

using namespace bake;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LevelBakerTest : public support::EngineTest {
protected:
    /// Bakes a level against the game's own models and tables, and returns the complaints.
    std::string Bake(const std::string& yaml) {
        // Scenes of earlier bakes stay in the bakery, so each bake needs a name of its own. The
        // same name with `.yaml` is the file that complaints point to.
        const std::string name = fmt::format("Test{}", ++m_count);
        // The bakery's error list grows over the whole test. Remembering its length lets a call
        // return only what it added: with 3 errors before and 5 after, the last 2.
        const size_t before = m_bakery.Errors().size();
        m_bakery.Attempt([&] { BakeLevel(m_bakery, name, ParseYaml(yaml, name + ".yaml")); });
        std::string errors;
        for (const std::string& error : std::span(m_bakery.Errors()).subspan(before))
            errors += error + "\n";
        return errors;
    }

    // Refers into the bakery's assets, so a caller that wants to change the scene takes a copy.
    // The lookup needs a scene stored by the latest bake, which is why callers first assert that
    // Bake returned nothing.
    const Value& LastScene() const {
        return m_bakery.Assets().at(fmt::format("scenes/Test{}.scene", m_count)).data["objects"];
    }

    Bakery m_bakery{"content", {}};
    int m_count = 0;
};

TEST_F(LevelBakerTest, NamesTheLineOfWhateverWouldStrandAPlayer) {
    const std::pair<const char*, const char*> cases[] = {
        {"{id: 2, loot: bench, at: [20, 9]}", "the id 2 is taken by dustbin in line 4"},
        {"{loot: bench, at: [20, 9]}", "needs an id"},
        {"{id: 5, loot: piano, at: [20, 9]}", "no loot is called piano"},
        {"{id: 5, loot: bench, at: [20, 9], scale: 2}", "scale"},
        {"{id: 5, group: walledIn, at: [20, 14]}", "a carrier slot of bench 5 cannot be reached"},
        {"{id: 5, loot: bench, at: [20, 47]}", "a carrier slot of bench 5 cannot be reached"},
        {"{officer: [[5, 9], [5, 60]]}", "a path point cannot be reached"},
        {"{id: 5, loot: phoneBox, at: [20, 2.5]}", "phoneBox 5 would stop the car for good"},
        {"{id: 5, loot: parcel, at: [20, 0], top: [{loot: phoneBox, at: [0, 9], height: 0}]}", "phoneBox 6 weighs"},
        {"{id: 5, pedestrian: [[9, 6], [9, -6]], carries: anchor}", "anchor 5 would stop the car"},
        {"{id: 5, loot: [bench, parcel], at: [[20, 9], [20, 9]], height: [0, 1]}", "parcel 6 lies on bench 5"},
        {"{id: 5, loot: bench, at: [20, 9], top: [{loot: parcel, needs: [5]}]}", "waits for itself"},
        {"{id: 5, loot: bench, at: [20, 9], needs: [77]}", "which no piece has"},
        {"{id: 5, bigLoot: waterSlide, at: [20, 14], parts: [{loot: slide, needs: [1]}]}", "parts of one big loot"},
        {"{scenery: statue, at: [20, 2]}", "stands in the car's lane"},
        {"{scenery: townHall, at: [51, 14], scale: 2}", "fever fires at"},
    };
    for (const auto& [entry, complaint] : cases) {
        SCOPED_TRACE(entry);
        // Doubled braces come out of the formatting as single ones; the lone pair takes the entry.
        const std::string errors = Bake(fmt::format(R"(theme: suburb
route: [Line: 30]
things:
  - {{id: 1, loot: dustbin, at: [10, 0], row: [2, 3, 0]}}
  - {}
groups:
  walledIn: [{{loot: bench}}, {{scenery: hedge, ring: [8, 4.4]}}]
)",
                                                    entry));
        // Bake ends every error with a line break, so a pattern that cannot cross one finds the
        // line number and the complaint in the same error, not in two different ones.
        EXPECT_THAT(errors, testing::ContainsRegex(fmt::format("yaml:5: [^\n]*{}", complaint)));
    }
}

TEST_F(LevelBakerTest, RefusesRoutesThatCannotBeDriven) {
    const std::pair<const char*, const char*> cases[] = {
        {"route: []", "fewer than three points"},
        {"route: [Left: 40]", "starts with a Line"},
        {"route: [Line: 40, Left: 12]", "at least 30 long"},
        {"route: [Line: 40, Right: 40, Line: 40, Left: 40]", "turn left twice"},
        {"roadBlocks: [38]\nroute: [Line: 40, Right: 40]", "from either end"},
        {"escapes: [[5, -90]]\nroute: [Line: 40]", "an escape point cannot be reached"},
    };
    for (const auto& [lines, complaint] : cases) {
        const std::string errors =
            Bake(fmt::format("theme: beach\n{}\nthings: [{{id: 1, loot: crab, at: [9, 9]}}]", lines));
        EXPECT_THAT(errors, testing::ContainsRegex(fmt::format("yaml:2: [^\n]*{}", complaint)));
    }
}

// The shore at 9 and a wade of 6 make the sea deep from 15, and the dock spans 16 to 24 along and
// 10.5 to 13.5 out. A pier 9 long around 17 starts at 12.5, in the shallows, and carries the crab
// at 19; one 5 long around 19 starts at 16.5 and is cut off. The officer's path at 11 has both
// ends on dry ground and fails only for what lies between them, until a pier from 15 to 25 covers
// the dock.
TEST_F(LevelBakerTest, KeepsPeopleOutOfDeepWater) {
    // With the level's `wade`, the sea is deep from 6 past the shore, give or take a wave; the dock is deep inside its
    // rim. A pier, laid later, lies over either, but one that does not reach the shallows cannot be walked to.
    const std::pair<const char*, const char*> cases[] = {
        {"{id: 5, loot: crab, at: [20, 19]}", "yaml:6: a carrier slot of crab 5 is in deep water"},
        {"{id: 5, loot: crab, at: [20, 12.5]}", "yaml:6: a carrier slot of crab 5 is in deep water"},
        {"{officer: [[10, 9], [30, 19]]}", "yaml:6: a path point is in deep water"},
        {"{officer: [[14, 11], [26, 11]]}", "yaml:6: a path wades through deep water"},
        {"{id: 5, loot: crab, at: [10, 12.5]}", nullptr},
        {"{ground: pier, at: [20, 17], size: [5, 9]}\n  - {id: 5, loot: crab, at: [20, 19]}", nullptr},
        {"{ground: pier, at: [20, 19], size: [5, 5]}\n  - {id: 5, loot: crab, at: [20, 19]}",
         "yaml:7: a carrier slot of crab 5 cannot be reached from the road"},
        {"{ground: pier, at: [20, 11], size: [10, 1.5]}\n  - {officer: [[14, 11], [26, 11]]}", nullptr},
        // Shallow water is water to look at, so people stand only on what is laid over it.
        {"{ground: shoal, at: [30, 18], radius: [6, 4]}", "yaml:6: nobody stands in shallow water"},
        {"{ground: shoal, at: [30, 18], radius: [6, 4]}\n  - {ground: sandbank, at: [30, 16], radius: [4, 3]}\n"
         "  - {id: 5, loot: crab, at: [30, 17]}",
         nullptr},
        {"{ground: shoal, at: [30, 18], radius: [6, 4]}\n  - {ground: sandbank, at: [30, 16], radius: [4, 3]}\n"
         "  - {id: 5, loot: crab, at: [31, 20.5]}",
         "yaml:8: a carrier slot of crab 5 is in deep water"},
        {"{ground: shoal, at: [30, 6], radius: [3, 1.5]}\n  - {ground: boards, at: [30, 6], size: [1, 1]}\n"
         "  - {id: 5, loot: crab, at: [28, 6]}",
         "yaml:8: a carrier slot of crab 5 is in deep water"},
    };
    for (const auto& [entry, complaint] : cases) {
        SCOPED_TRACE(entry);
        const std::string errors = Bake(fmt::format(R"(theme: beach
route: [Line: 40]
shore: 9
things:
  - {{ground: dock, at: [20, 12], size: [8, 3]}}
  - {}
  - {{id: 1, loot: dustbin, at: [10, 5]}}
wade: 6
)",
                                                    entry));
        // A null complaint means the level must bake without any error, not merely without this
        // one.
        if (complaint)
            EXPECT_THAT(errors, testing::HasSubstr(complaint));
        else
            EXPECT_THAT(errors, IsEmpty());
    }
}

TEST_F(LevelBakerTest, OnABeachPeopleStandOnTheSandAndNotInTheSurf) {
    // The beach's sea is drawn as water from its foam line at the shore, so people go no further unless a level lets
    // them wade.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"[20, 19.5]", "", "yaml:4: a carrier slot of crab 5 is in deep water"},
        {"[20, 19.5]", "wade: 6", nullptr},
        {"[20, 15.5]", "", nullptr},
    };
    for (const auto& [at, wade, complaint] : cases) {
        SCOPED_TRACE(at);
        const std::string errors = Bake(fmt::format(
            "theme: beach\nroute: [Line: 40]\nshore: 18\nthings: [{{id: 5, loot: crab, at: {}}}]\n{}", at, wade));
        if (complaint)
            EXPECT_THAT(errors, testing::HasSubstr(complaint));
        else
            EXPECT_THAT(errors, IsEmpty());
    }
}

// Reads the baked mesh back and probes it at points given along and out from the road. The pier
// covers 19.25 to 20.75 along and 9 to 21 out, so it crosses the dock and runs on into the sea,
// which is deep from 15. The points at 18 and 22 lie on either side of it, in the dock.
TEST_F(LevelBakerTest, LeavesDeepWaterOutOfTheWalkwaysButNotAPierLaidOverIt) {
    ASSERT_THAT(Bake(R"(theme: beach
route: [Line: 40]
shore: 9
things:
  - {ground: dock, at: [20, 12], size: [8, 3]}
  - {ground: pier, at: [20, 15], size: [1.5, 12]}
  - {id: 1, loot: dustbin, at: [10, 5]}
wade: 6
)"),
                IsEmpty());
    NavMesh mesh;
    mesh.Read(m_bakery.Assets().at(fmt::format("scenes/Test{}/Walkways", m_count)).data);
    // The route here is a temporary, so the frame is copied out of it before it is gone. It must
    // describe the same first leg as the level above, or the probes would land elsewhere.
    const Frame road = Route(ParseYaml("[Line: 40]", "route")).Legs().front().frame;
    const auto walkable = [&](float along, float out) {
        // The small radius keeps a probe from finding the pier or the rim when it stands in the
        // water beside them.
        return mesh.Nearest(Lifted(road.At({along, out})), 0.3f).has_value();
    };
    EXPECT_TRUE(walkable(10, 12.5f)) << "the shallows";
    EXPECT_TRUE(walkable(16.1f, 12)) << "the dock's rim";
    EXPECT_FALSE(walkable(18, 12)) << "in the dock";
    EXPECT_FALSE(walkable(22, 12)) << "in the dock";
    EXPECT_FALSE(walkable(25, 18)) << "the sea";
    EXPECT_TRUE(walkable(20, 12)) << "the pier over the dock";
    EXPECT_TRUE(walkable(20, 20)) << "the pier over the sea";
}

TEST_F(LevelBakerTest, RefusesLootThatIsNeverSeenWholeBesideTheHud) {
    // A phone box far out at the start is past the left edge of a 3:4 screen; one beside the car at the start is under
    // the crew's panel; one on the near pavement past the end, at the right edge.
    const std::pair<const char*, const char*> cases[] = {
        {"[3, 24]", "phoneBox 5 never shows whole on a 3:4 screen"},
        {"[1, 12]", "phoneBox 5 never shows whole on a 9:16 screen"},
        {"[40, -6]", "phoneBox 5 never shows whole on a 9:16 screen"},
        {"[20, 14]", nullptr},
        {"[28, -6]", nullptr},
    };
    for (const auto& [at, complaint] : cases) {
        SCOPED_TRACE(at);
        const std::string errors =
            Bake(fmt::format("theme: suburb\nroute: [Line: 30]\nthings: [{{id: 5, loot: phoneBox, at: {}}}]", at));
        if (complaint)
            EXPECT_THAT(errors, testing::HasSubstr(fmt::format("yaml:3: {}", complaint)));
        else
            EXPECT_THAT(errors, IsEmpty());
    }
}

// The baker checks no screen taller than 9:16, as its view widens and its HUD keeps its size: whatever a 9:16 screen
// shows whole beside the HUD at some moment of a run, a 9:21 one shows too. The marks lie round every leg, from under
// the car to past the edges of the view.
TEST(ScreenThatCuts, NeedsNoScreenTallerThan9By16) {
    constexpr Vec2 k9By16{1080, 1920};
    constexpr Vec2 k9By21{1080, 2520};
    for (const char* legs : {"[Line: 40]", "[Line: 30, Left: 30]", "[Line: 30, Right: 30]"}) {
        SCOPED_TRACE(legs);
        const Route route(ParseYaml(legs, "route"));
        int shown = 0, cut = 0;
        for (const Leg& leg : route.Legs()) {
            // A leg of 40 is sampled from -10 to 50 in 31 steps, and 29 steps out, 3 heights and 4
            // kinds of mark make 10788 samples. Steps of 2 are exact in a float, so the last step
            // is reached as well.
            for (float along = -10; along <= leg.length + 10; along += 2) {
                for (float out = -12; out <= 44; out += 2) {
                    for (float height : {0.f, 1.5f, 4.f}) {
                        const Vec3 foot = Lifted(leg.frame.At({along, out}), height);
                        const std::pair<const char*, std::vector<ScreenMark>> cases[] = {
                            {"a point", {{foot, {}}}},
                            {"a bubble", {{foot, kBubble}}},
                            {"a hand", {{foot, kHand}}},
                            {"a bubble over a hand", {{foot + kUp, kBubble}, {foot, kHand}}}};
                        for (const auto& [name, marks] : cases) {
                            // The claim runs one way only: a mark cut on 9:16 may or may not show
                            // on the taller screen, so it is counted and left.
                            if (!IsEverShownWhole(route, marks, k9By16)) {
                                ++cut;
                                continue;
                            }
                            ++shown;
                            EXPECT_TRUE(IsEverShownWhole(route, marks, k9By21))
                                << name << " at " << along << ", " << out << " up " << height;
                        }
                    }
                }
            }
        }
        // Both answers come up often, so the marks reach the edges of the view.
        EXPECT_GT(shown, 1000);
        // Without these two counts the test would also pass if the check gave the same answer for
        // every mark, since then either nothing or everything would be compared.
        EXPECT_GT(cut, 1000);
    }
}

// Starts from a level that bakes without complaint, so that the missing component is the only
// reason for the check to throw.
TEST_F(LevelBakerTest, RefusesASceneWithoutAController) {
    ASSERT_THAT(Bake("{theme: town, route: [Line: 30], things: [{id: 1, loot: bench, at: [9, 9]}]}"), IsEmpty());
    // Walks down through the children, because a component may sit at any depth. It has to be a
    // `std::function`, as a lambda held in `auto` cannot call itself by name.
    const std::function<void(Value&, const char*)> strip = [&](Value& objects, const char* component) {
        for (Value& object : objects.Items()) {
            object.Take(component);
            if (Value* children = object.Find("children"))
                strip(*children, component);
        }
    };
    for (const char* component : {"CarController", "CameraRoot", "RoadPoint"}) {
        // Every round strips a fresh copy. Working on the same objects would leave the components
        // of earlier rounds missing, and the check could then throw for the wrong one.
        Value objects = LastScene();
        strip(objects, component);
        EXPECT_THROW(CheckLevelScene(m_bakery, objects, {}), ContentError) << component;
    }
}

// The first leg runs towards -x with out towards -z, so [10, 12] becomes (-10, 0, -12). At 80
// along, the slide is 20 into the second leg, which runs towards -z with out towards -x: x is -60
// - 15 = -75, and z is -20 before the 1.55 that the expectation adds.
TEST_F(LevelBakerTest, WiresUpStacksBigLootAndPedestriansInTheirPlaces) {
    ASSERT_THAT(Bake(R"(
theme: town
route: [Line: 60, Left: 40]
things:
  - {id: 7, group: parcelStack, at: [10, 12]}
  - {id: 20, group: playgroundSlide, at: [80, 15], turn: 90}
  - {id: 30, pedestrian: [[20, 6], [30, 6]], carries: suitcase}
  - {officer: [[35, 10], [45, 12]]})"),
                IsEmpty());
    Scene scene("Test", true);
    const Ref<GameObject> root = BuildObjects({LastScene().At(0)}, scene).front();
    // Pieces are looked up by id, since the order in which the scene yields them is of no concern
    // here.
    std::map<int, Ref<game::BootyStruct>> pieces;
    for (const auto& piece : root->GetComponentsInChildren<game::BootyStruct>(true))
        pieces[piece->m_bootyIndexId] = piece;

    // The group's id 7 goes to its first piece, and the others count on as 8 and 9. The piece at
    // the bottom waits for both, and the next line checks that 9 lies above 8.
    EXPECT_THAT(pieces.at(7)->m_preBootys, ElementsAre(pieces.at(8), pieces.at(9)));
    EXPECT_GT(pieces.at(9)->GetTransform().Position().y, pieces.at(8)->GetTransform().Position().y);
    EXPECT_LT(glm::distance(pieces.at(7)->GetTransform().Position(), {-10, 0, -12}), 0.02f);
    EXPECT_THAT(root->GetComponentInChildren<game::BigBooty>(true)->m_bootyStructs,
                ElementsAre(pieces.at(20), pieces.at(21)));
    EXPECT_LT(glm::distance(pieces.at(20)->GetTransform().Position(), {-75, 0, -20 + 1.55f}), 0.02f);
    EXPECT_EQ(root->GetComponentInChildren<game::PedestrianObj>(true)->m_carryBox, pieces.at(30));
    // His path starts at (-20, -6) and heads towards -x, so a box at -21 is one ahead of him. Only
    // the ground position is compared, as he holds it at some height.
    EXPECT_LT(glm::distance(Flat(pieces.at(30)->GetTransform().Position()), {-21, -6}), 0.5f) << "in front of him";
}

// Runs over the game's own levels as they were built, not over a bake of its own. The bakery
// serves only to list the level files.
TEST_F(LevelBakerTest, TheLootFileOfEachLevelListsThePiecesOfItsScene) {
    const std::vector<ContentFile> files = m_bakery.List("levels", ".yaml");
    // With no files the loop would check nothing and the test would still pass.
    ASSERT_FALSE(files.empty());
    for (const ContentFile& file : files) {
        // What lies under `shared/` is common data and has no scene to load.
        if (file.name.starts_with("shared/"))
            continue;
        Scenes::Load(file.name);
        // Multisets ignore the order of the pieces but keep repeats, so an id listed twice in one
        // place and once in the other is a difference.
        std::multiset<int> inScene, inFile;
        for (const auto& piece : FindObjectsOfType<game::BootyStruct>())
            inScene.insert(piece->m_bootyIndexId);
        const auto data = game::LevelData::Decode(Resources::ReadBytes("LevelDatas\\" + file.name).value());
        for (const game::LevelData_Booty& entry : data.value().m_bootys)
            inFile.insert(entry.m_bootyIndexId);
        EXPECT_EQ(inFile, inScene) << file.name;
        // By the directions of the first leg this is 10 along and 5 out, where each level must
        // have walkable ground within 1.
        EXPECT_TRUE(Navigation::SamplePosition({-10, 0, -5}, 1)) << file.name;
    }
}

// Works on a copy of the models and tables, so the game's own content is left as it is.
TEST(LootKinds, RefusesLootThatNobodyCouldLift) {
    const Files::TemporaryFolder content;
    for (const char* folder : {"models", "tables"})
        std::filesystem::copy(std::filesystem::path("content") / folder, content.Path() / folder);
    std::string goods = Files::Read(content.Path() / "tables/STOLEN_GOODS.tsv").value();
    // Putting the digits 10 in front of the number that follows raises it whatever it is: 5 would
    // turn into 105.
    goods.insert(goods.find("Shovel\t0\t") + std::strlen("Shovel\t0\t"), "10");
    // Replace yields something true when it fails, so false means the file was written.
    ASSERT_FALSE(Files::Replace(content.Path() / "tables/STOLEN_GOODS.tsv", goods));
    ASSERT_FALSE(Files::Replace(content.Path() / "levels/shared/loot.yaml", "phoneBox: {slots: [[1, 0], [-1, 0]]}"));

    Bakery bakery(content.Path(), {});
    // Asking for the shared tables is what reads and checks them; the errors stay in the bakery.
    bakery.Shared<LootKinds>();
    // Both faults must be reported, the table's before the loot file's: the first does not stop
    // the second from being found, and nothing else may be added.
    EXPECT_THAT(bakery.Errors(), ElementsAre(testing::ContainsRegex("STOLEN_GOODS.tsv:[0-9]+: .*boss's force"),
                                             testing::ContainsRegex("loot.yaml:1: 2 slots are too few")));
}

// The route has three corners, yet only two points carry a turn. The fever types climb from 1 to 3
// into a side leg and fall back to Line after it; the last leg ends the route and so has no way
// back.
TEST(Route, GivesCornersTheirCameraTurnsAndFeverTypes) {
    using enum game::ERoadPointType;
    const Route route(ParseYaml("[Line: 60, Left: 40, Line: 40, Right: 50]", "route"));
    std::vector<game::ERoadPointType> turns;
    std::string fever;
    for (const RoutePoint& point : route.Points()) {
        if (point.roadType != Line)
            turns.push_back(point.roadType);
        // Notes a type only when it differs from the last one, so a run of equal points gives one
        // word. The leading space makes the comparison cover whole names, not the tail of a longer
        // one.
        if (const std::string name = " " + EnumName(point.feverType); !fever.ends_with(name))
            fever += name;
    }
    EXPECT_THAT(turns, ElementsAre(TurnLeft, TurnRight));
    EXPECT_EQ(fever, " Line TurnLeft1 TurnLeft2 TurnLeft3 Left TurnLeft3 TurnLeft2 TurnLeft1 Line TurnRight1 "
                     "TurnRight2 TurnRight3 Right");
    // The legs add up to x = -60 - 40 = -100 and, with left towards -z and right back towards +z,
    // to -40 + 50 = 10. This is the last point but one.
    EXPECT_EQ(route.Points().end()[-2].position, Vec2(-100, 10));
}

} // namespace
