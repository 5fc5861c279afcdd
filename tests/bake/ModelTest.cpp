/*
 * Writes one-line shapes into a temporary content folder, builds the model library from it and
 * measures the meshes: volume, bounds, outline and colours. Faulty lines are checked through the
 * errors the bakery gathers while the library is built. The last test runs over the game's own
 * models instead and holds them to limits on size and footing.
 */
#include "bake/model/ModelLibrary.h"
#include "engine/core/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A content folder with a small palette and one file of models.
class Models {
public:
    explicit Models(const std::string& yaml) {
        EXPECT_FALSE(Files::Replace(m_folder.Path() / "models/palette.yaml", "red: C80000\nblue: 0000C8\n"));
        EXPECT_FALSE(Files::Replace(m_folder.Path() / "models/all.yaml", yaml));
        // Builds the library at once, so that Errors is filled even if no mesh is ever asked for.
        m_bakery.Shared<ModelLibrary>();
    }

    const MeshData& operator[](std::string_view name) { return m_bakery.Shared<ModelLibrary>().MeshOf(name); }
    const std::vector<std::string>& Errors() const { return m_bakery.Errors(); }

private:
    // Must stay above the bakery: members are made in this order, and the bakery is given the
    // folder's path.
    Files::TemporaryFolder m_folder;
    Bakery m_bakery{m_folder.Path(), {}};
};

// Returns a copy, as the library that owns the mesh goes away with `models`.
MeshData MeshOfLine(const std::string& line) {
    Models models("a/b:\n  - " + line);
    EXPECT_THAT(models.Errors(), IsEmpty());
    return models["a/b"];
}

/// What the triangles enclose, measured from a point well outside: a hole or a face turned inward changes it.
float Volume(const MeshData& mesh) {
    // Each triangle forms a tetrahedron with the far point, signed by the way it faces. In a
    // closed mesh the parts outside the solid cancel, so the choice of point does not matter.
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position - Vec3(7, 5, 3); };
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

/// The colours of a mesh in the order of their first use.
std::vector<Rgb> ColoursOf(const MeshData& mesh) {
    std::vector<Rgb> colours;
    for (uint32_t index : mesh.indices) {
        const Color32 c = mesh.vertices[index].color;
        if (const Rgb colour = c.r << 16 | c.g << 8 | c.b; !std::ranges::count(colours, colour))
            colours.push_back(colour);
    }
    return colours;
}

// The expected volumes come from plain geometry: the tapered block is a pyramid of 27 / 3 = 9, and
// the U-shaped prism is (9 - 2) * 2 = 14. The two uncut outlines run in opposite directions and
// must both face outward. Round shapes have flat sides and fall a little short, which the
// tolerance of 1% covers.
TEST(Models, SolidsAreClosedAndFaceOutward) {
    const std::pair<const char*, float> solids[] = {
        {"box red 0,0,0 1,2,3", 6},
        {"box red 0,0,0 2 bevel=.5", 5.667f},
        {"block red 0,0,0 3 taper=0,0 lean=1,0", 9},
        {"box red 2,0,0 1 mirror=x", 2},
        {"ball red 0,0,0 1,2,1 n=60", 8 * kPi / 3},
        {"dome red 0,0,0 1 n=60", 2 * kPi / 3},
        {"clump red 0,0,0 1 rough", 2.536f},
        {"cyl red 0,0,0 1 3 top=0 n=60 flat", kPi},
        {"torus red 0,0,0 2 .5 n=60 m=60", kPi * kPi},
        {"rod red 1 0,0,0 3,0,0 3,3,0 3,3,3 n=4", 18},
        {"prism red 0,0,0 2 0,0 3,0 3,3 2,3 2,1 1,1 1,3 0,3", 14},
        {"prism red 0,0,0 2 0,3 1,3 1,1 3,1 3,0 0,0 axis=y", 10},
        {"prism red 0,0,0 2 -1,-1 1,-1 1,1 -1,1 axis=x bevel=.5", 6.333f},
    };
    for (const auto& [line, volume] : solids) {
        SCOPED_TRACE(line);
        EXPECT_NEAR(Volume(MeshOfLine(line)), volume, volume * .01f);
    }
}

// Options apply in the order written. Three copies 2 apart reach from 0 to 6 and mirror to -6;
// mirrored first, the box spans -2 to 2 and the copies then reach 6. A block stands on its
// position while a box is centred on it, so a rolled block lies wholly on one side.
TEST(Models, OptionsPlaceTheCopies) {
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {"block red 1,1,1 2,4,2 scale=.5 up=-x", {-1, .5f, .5f}, {1, 1.5f, 1.5f}},
        {"block red 0,0,0 2,4,2 roll=90", {-4, -1, -1}, {0, 1, 1}},
        {"block red 0,0,0 2,4,2 yaw=90 pitch=90", {0, -1, -1}, {4, 1, 1}},
        {"box red 1,0,0 2 repeat=3,2,0,0 mirror=x", {-6, -1, -1}, {6, 1, 1}},
        {"box red 1,0,0 2 mirror=x repeat=3,2,0,0", {-2, -1, -1}, {6, 1, 1}},
        {"box red 0,0,3 2 ring=2,90", {-1, -1, -1}, {4, 1, 4}},
    };
    for (const auto& [line, low, high] : cases) {
        SCOPED_TRACE(line);
        const Bounds bounds = MeshOfLine(line).ComputeBounds();
        EXPECT_LT(glm::distance(bounds.min, low) + glm::distance(bounds.max, high), 1e-4f);
    }
}

TEST(Models, TheOutlineOfAHardCornerGrowsOneWay) {
    const MeshData box = MeshOfLine("box red 0,0,0 2");
    // Six faces with four corners each share no vertices, as their normals differ. The three
    // vertices at one corner still need the same hull direction, or the outline would split along
    // the edges.
    EXPECT_EQ(box.vertices.size(), 24u);
    for (const MeshVertex& vertex : box.vertices)
        EXPECT_LT(glm::distance(vertex.hull, glm::normalize(vertex.position)), 1e-4f);
}

TEST(Models, RepaintingReachesNestedPartsAndKeepsShades) {
    Models models(R"(
a/repainted: ["use pair paint=blue:00C800/C8C8C8 mirror=y"]
pair: ["use part paint=red:blue", "box red 0,0,0 1"]
part: ["box red/red+ 0,0,0 1 mirror=x"]
)");
    // The part's red turns blue in `pair` and then 00C800, and its `+` shade follows as 38D438.
    // Mirrored copies take the colour after the slash, hence C8C8C8 and D4D4D4. The pair's own red
    // box is untouched, because only blue is repainted.
    EXPECT_THAT(ColoursOf(models["a/repainted"]), ElementsAre(0x00C800, 0x38D438, 0xC80000, 0xC8C8C8, 0xD4D4D4));
    EXPECT_THROW(models["part"], ContentError);
}

TEST(Models, AFaultyLineIsReportedAtItsPlaceAndLeftOut) {
    const std::pair<const char*, const char*> faults[] = {
        {"blob red 0,0,0 1", "'blob' is no shape"},
        {"box rde 0,0,0 1", "'rde' is no colour"},
        {"box red 0,0 1", "should be 3 numbers"},
        {"box red 0,0,0", "size is missing"},
        {"box red 0,0,0 1 2", "one argument too many"},
        {"box red 0,0,0 1,0,1", "above 0"},
        {"box red 0,0,0 1 bevel=nan", "no number"},
        {"box red 0,0,0 1 top=2", "'top' is no option"},
        {"box red 0,0,0 1 repeat=1e9,1,0,0", "no count"},
        {"ball red 0,0,0 1 n=2", "no count"},
        {"rod red 1 0,0,0 0,0,0", "twice in a row"},
        {"use wheel", "no model 'wheel'"},
        {"use a/b", "using itself"},
    };
    for (const auto& [line, message] : faults) {
        SCOPED_TRACE(line);
        Models models(std::string("a/b:\n  - box red 0,0,0 1\n  - ") + line);
        EXPECT_THAT(models.Errors(), ElementsAre(AllOf(HasSubstr("all.yaml:3:"), HasSubstr(message))));
        EXPECT_EQ(models["a/b"].indices.size(), 36u);
    }
}

TEST(Models, TheGamesOwnStandOnTheGroundWithinTheirBudgets) {
    Bakery bakery("content", {});
    const ModelLibrary library(bakery);
    int lootKinds = 0;
    for (const auto& [name, mesh] : library.Meshes()) {
        SCOPED_TRACE(name);
        const bool loot = name.starts_with("loot/"), car = name.starts_with("cars/");
        lootKinds += loot;
        // Three indices make a triangle, so the budgets count triangles.
        EXPECT_LE(mesh.indices.size() / 3, loot ? 600u : car ? 4000u : 2000u);
        if (loot || car) {
            EXPECT_NEAR(mesh.ComputeBounds().min.y, 0, .05f);
        }
    }
    EXPECT_EQ(lootKinds, 92);
}

} // namespace
} // namespace bake
