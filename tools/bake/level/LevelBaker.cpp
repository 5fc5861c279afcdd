/*
 * Bakes each level into a scene, a navigation mesh and a loot resource. A Draft carries the level
 * through three steps: Prepare reads, dresses and builds walkways, Check judges the result, and
 * Write adds the assets. BakeLevels runs the first and last steps in parallel, with Check between
 * them for one draft after another. A level that fails a step drops out while the others go on.
 */
#include "bake/level/LevelBaker.h"

#include "bake/NrbfWriter.h"
#include "bake/Templates.h"
#include "bake/level/Dressing.h"
#include "bake/level/Ground.h"
#include "bake/level/LayoutReader.h"
#include "bake/level/LevelChecks.h"
#include "bake/level/LevelScene.h"
#include "bake/level/Walkways.h"
#include "gameplay/level/LevelData.h"

namespace bake {
namespace {

/// A level between the steps of its bake.
struct Draft {
    Level level;
    Value walkways;
    // Stays false if Check throws, and Write then adds nothing for this level.
    bool isSound = false;
};

Draft Prepare(Bakery& bakery, const std::string& name, const Value& file) {
    Draft draft{ReadLevel(bakery, name, file)};
    // Dressing adds to the layout, so it comes before the walkways, which are built from the
    // finished level.
    Dress(draft.level, bakery.Shared<LevelKit>());
    draft.walkways = BuildWalkways(bakery, draft.level);
    return draft;
}

/// On the main thread, since a navigation mesh is an engine object.
void Check(Bakery& bakery, Draft& draft) {
    NavMesh mesh;
    mesh.Read(draft.walkways);
    // The defaults need the mesh, and they are filled in before CheckLevel so that it sees the
    // same escapes as Write.
    if (draft.level.escapes.empty())
        draft.level.escapes = DefaultEscapes(draft.level, mesh);
    draft.isSound = CheckLevel(bakery, draft.level, mesh);
}

std::string LootFile(const Level& level) {
    NrbfObjectList pieces{"LevelData_Booty"};
    // Starts from the game's own default and ends above the highest id in use: with ids 3 and 7 it
    // is at least 8.
    int32_t nextId = game::LevelData().m_bootyIndexIdCounter;
    for (const Piece& piece : level.layout.pieces) {
        pieces.items.push_back({pieces.className, {{"m_bootyIndexId", piece.id}}});
        nextId = std::max(nextId, piece.id + 1);
    }
    return WriteNrbf({"LevelData", {{"m_bootyIndexIdCounter", nextId}, {"m_bootys", std::move(pieces)}}},
                     "VormiClient");
}

void Write(Bakery& bakery, const Draft& draft) {
    if (!draft.isSound)
        return;
    const Level& level = draft.level;
    const std::string walkways = "scenes/" + level.name + "/Walkways";
    Value objects = Value::List().SetPlace(level.place);
    objects.Append(bakery.Shared<TemplateLibrary>().Expand(LevelControllers(level)));
    // Checks the controllers alone: scenery and ground are appended afterwards.
    CheckLevelScene(bakery, objects, level.place);
    objects.Append(Value::Map({{"name", "Scenery"}, {"children", LevelScenery(level)}}));
    objects.Append(Value::Map({{"name", "Ground"},
                               {"NavMeshSurface", Value::Map({{"mesh", walkways}})},
                               {"children", LayGround(bakery, level)}}));

    AddScene(bakery, level.name, objects);
    // The path has to match the one in NavMeshSurface above, which is how the scene finds its
    // mesh.
    bakery.AddAsset(walkways, "NavMesh", draft.walkways);
    bakery.AddResource("LevelDatas/" + level.name, LootFile(level));
}

} // namespace

void BakeLevels(Bakery& bakery) {
    std::vector<ContentFile> files = bakery.List("levels", ".yaml");
    if (files.empty())
        return;
    // Shared files are not levels of their own. They go before the check below and before the
    // drafts are counted.
    std::erase_if(files, [](const ContentFile& file) { return file.name.starts_with("shared/"); });
    for (const Value::Entry& theme : bakery.Shared<LevelKit>().Themes().Entries())
        BakeThemeGround(bakery, theme.key, theme.value);
    CheckEveryLevelHasAFile(bakery, files);

    // Sized up front, so that each parallel task fills only its own slot and the vector never
    // moves. A slot left empty is skipped by the later steps.
    std::vector<std::optional<Draft>> drafts(files.size());
    bakery.InParallel(files.size(),
                      [&](size_t i) { drafts[i].emplace(Prepare(bakery, files[i].name, files[i].ReadYaml())); });
    for (std::optional<Draft>& draft : drafts) {
        if (draft)
            bakery.Attempt([&] { Check(bakery, *draft); });
    }
    bakery.InParallel(drafts.size(), [&](size_t i) {
        if (drafts[i])
            Write(bakery, *drafts[i]);
    });
}

// Runs the three steps for one file on the calling thread. It adds no theme meshes, and a mistake
// that throws goes straight to the caller.
void BakeLevel(Bakery& bakery, const std::string& name, const Value& file) {
    Draft draft = Prepare(bakery, name, file);
    Check(bakery, draft);
    Write(bakery, draft);
}

} // namespace bake
