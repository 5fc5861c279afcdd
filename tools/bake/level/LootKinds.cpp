/*
 * Builds the catalogue of loot from the design tables and the models, and gives each kind its
 * template. The constructor measures each row, notes the big loot and the starting crew's force,
 * applies the exceptions in loot.yaml, and only then makes the templates. That order matters,
 * because a template copies the slots and the collider. `CarrierSlots` spreads the carriers round
 * a load, and `LootName` makes the names that level files look up.
 */
#include "bake/level/LootKinds.h"

#include "bake/Templates.h"
#include "bake/Yaml.h"
#include "bake/level/LootTemplate.h"
#include "bake/tables/DesignTables.h"
#include "gameplay/boss/BossObj.h"

namespace bake {
namespace {

constexpr int kBossForce = int(game::BossObj::kForce);
constexpr float kShoulderRoom = 0.6f;
constexpr float kNearestSlot = 0.55f;
/// A flat piece must still reach up to the car's front bar.
constexpr float kLowestCollider = 0.8f;

// Starts from the boss's force, so that is the answer when there are no robbers. It is at least 1
// because `Measure` divides by it.
int WeakestStrength(const DesignTables& tables) {
    int weakest = kBossForce;
    for (const game::ROBBER_DATA& robber : tables.Rows<game::ROBBER>())
        weakest = std::min(weakest, robber.STRENGTH);
    return std::max(weakest, 1);
}

/// "Assets/AssetBundle/X.prefab" is the template "bundled/X".
std::string TemplateName(std::string_view path, SourcePlace place) {
    constexpr std::string_view kPrefix = "Assets/AssetBundle/", kSuffix = ".prefab";
    if (!path.starts_with(kPrefix) || !path.ends_with(kSuffix))
        throw ContentError("its ASSETBUNDLE names no template of the catalogue", place);
    return "bundled/" + std::string(path.substr(kPrefix.size(), path.size() - kPrefix.size() - kSuffix.size()));
}

LootKind Measure(const game::STOLEN_GOODS_DATA& row, Bakery& bakery) {
    const DesignTables& tables = bakery.Shared<DesignTables>();
    const SourcePlace place = tables.PlaceOf("STOLEN_GOODS", row.ID);
    if (row.WEIGHT > kBossForce)
        throw ContentError(fmt::format("no piece may weigh more than a boss's force of {}", kBossForce), place);
    const auto* bundle = tables.Rows<game::CONSTANT_ASSETBUNDLE>().Find(row.ASSETBUNDLE);

    LootKind kind{row.ID, LootName(row.DESCRIPTION), TemplateName(bundle ? bundle->ASSETBUNDLE.c_str() : "", place),
                  row.WEIGHT};
    kind.shape = &bakery.Shared<ModelShapes>().Of("loot/" + row.NAME, place);
    kind.collider = kind.shape->bounds;
    // The box stands on the ground whatever the model's lowest point is, and is raised to the
    // least height if the model is flatter.
    kind.collider.min.y = 0;
    kind.collider.max.y = std::max(kind.collider.max.y, kLowestCollider);
    const int weakest = WeakestStrength(tables);
    // Rounds up, so that even a crew of the weakest robbers can lift it with all slots taken: a
    // weight of 7 and a strength of 2 give 4. A weight of 0 still gets one slot.
    kind.slots = CarrierSlots(kind.shape->base, std::max(1, (row.WEIGHT + weakest - 1) / weakest));
    return kind;
}

void Adjust(LootKind& kind, const Value& changes, int weakest) {
    changes.AllowKeys({"slots", "collider", "afterCarryFx"});
    // Without "slots" the measured ones stay. Written ones must still be enough: 3 slots at
    // strength 2 lift 6, so a weight of 7 fails.
    kind.slots = Read(changes["slots"], kind.slots);
    if (kind.slots.empty() || int(kind.slots.size()) * weakest < kind.weight)
        changes["slots"].Fail(fmt::format("{} slots are too few for the weakest robbers to lift a weight of {}",
                                          kind.slots.size(), kind.weight));
    // A size of zero stands for none given. Otherwise the box is centred on the origin and stands
    // on the ground: 2, 1, 4 reaches from -1, 0, -2 to 1, 1, 2.
    const Vec3 size = Read(changes["collider"], Vec3(0));
    if (size != Vec3(0))
        kind.collider = {size * Vec3(-0.5f, 0, -0.5f), size * Vec3(0.5f, 1, 0.5f)};
    kind.afterCarryFx = changes["afterCarryFx"];
}

/// Points round a rounded rectangle, starting at one of its ends.
std::vector<Vec2> RoundedRectangle(Vec2 half) {
    constexpr int kSamples = 96;
    std::vector<Vec2> points;
    // The last sample repeats the first, which closes the loop, so the length of the last stretch
    // is counted too.
    for (int i = 0; i <= kSamples; ++i) {
        const Vec2 direction = Turned(half.x > half.y ? Vec2(1, 0) : Vec2(0, 1), 360.f * float(i) / kSamples);
        const Vec2 cubed = glm::abs(direction * direction * direction);
        // Scales each direction until the cubes of its two parts add up to 1. At 45 degrees both
        // parts become about 0.79 of the half size, between the 0.71 of an ellipse and the 1 of a
        // sharp corner.
        points.push_back(half * direction / std::cbrt(cubed.x + cubed.y));
    }
    return points;
}

} // namespace

LootKinds::LootKinds(Bakery& bakery) {
    const DesignTables& tables = bakery.Shared<DesignTables>();
    for (const game::STOLEN_GOODS_DATA& row : tables.Rows<game::STOLEN_GOODS>()) {
        bakery.Attempt([&] {
            const LootKind kind = Measure(row, bakery);
            if (!m_kinds.emplace(kind.name, kind).second)
                throw ContentError("two kinds of loot are called " + kind.name, tables.PlaceOf("STOLEN_GOODS", row.ID));
        });
    }
    for (const game::BIG_STOLEN_GOODS_DATA& row : tables.Rows<game::BIG_STOLEN_GOODS>())
        m_bigLoot[LootName(row.DESCRIPTION)] = row.ID;
    // Takes the first row as the starting crew and counts each member as the weakest robber: 3 of
    // strength 2 give 6. With no rows the force stays 0.
    if (const auto& crew = tables.Rows<game::LEVEL_TAB_ROBBER_COUNT>(); crew.begin() != crew.end())
        m_startingForce = crew.begin()->ROBBER_COUNT * WeakestStrength(tables);

    bakery.Attempt([&] {
        const Value exceptions = ContentFile{bakery.ContentFolder() / "levels/shared/loot.yaml"}.ReadYaml();
        // `Named` fails with a place for a name that does not exist, before `at` is asked for the
        // entry to change. All entries share one attempt, so the first bad one ends the rest.
        for (const auto& [name, changes] : exceptions.Entries())
            Adjust(m_kinds.at(Named(Value(name).SetPlace(changes.Place())).name), changes, WeakestStrength(tables));
    });
    for (const auto& [name, kind] : m_kinds)
        bakery.Shared<TemplateLibrary>().Add(kind.templateName, LootTemplate(kind));
}

const LootKind& LootKinds::Named(const Value& name) const {
    const auto kind = m_kinds.find(name.AsText());
    if (kind == m_kinds.end())
        name.Fail("no loot is called " + name.AsText());
    return kind->second;
}

int LootKinds::BigLootNamed(const Value& name) const {
    const auto row = m_bigLoot.find(name.AsText());
    if (row == m_bigLoot.end())
        name.Fail("no big loot is called " + name.AsText());
    return row->second;
}

std::string LootName(std::string_view description) {
    std::string name;
    bool startsWord = false;
    // Other characters vanish without starting a new word, and capitals inside a word are lowered:
    // "Old TV 2" is oldTv2. The letter is unsigned because `isalnum` is undefined for negative
    // values.
    for (unsigned char letter : description) {
        if (std::isalnum(letter))
            name += char(std::exchange(startsWord, false) ? std::toupper(letter) : std::tolower(letter));
        else if (letter == ' ')
            startsWord = true;
    }
    return name;
}

std::vector<Vec2> CarrierSlots(const Outline& base, int count) {
    const Rect bounds = base.empty() ? Rect() : BoundsOf(base);
    Vec2 half = glm::max(bounds.Size() / 2.f, kNearestSlot);
    // The edge is taken to be about pi times the sum of both halves, and what it lacks is shared
    // between them. Eight carriers need 4.8, so halves of 0.55 grow to about 0.76. A large load
    // stays as it is.
    half += std::max(0.f, (float(count) * kShoulderRoom / kPi - half.x - half.y) / 2);

    const std::vector<Vec2> edge = RoundedRectangle(half);
    // The distance along the edge up to each sample, with the full length last. Even steps of
    // angle are not even steps along the edge, so the slots are placed by this.
    std::vector<float> walked{0};
    for (size_t i = 1; i < edge.size(); ++i)
        walked.push_back(walked.back() + glm::distance(edge[i - 1], edge[i]));

    // Four carriers take the corners, and likewise any multiple of four; others start at one end.
    const float phase = count % 4 == 0 ? 0.5f : 0;
    std::vector<Vec2> slots;
    for (int i = 0; i < count; ++i) {
        // Two carriers stand at 0 and 1/2 of the way round, four at 1/8, 3/8, 5/8 and 7/8. Each
        // takes the first sample at or past his distance. The fraction stays below 1, so there is
        // one to find.
        const auto reached = std::ranges::lower_bound(walked, walked.back() * (float(i) + phase) / float(count));
        slots.push_back(bounds.Center() + edge[reached - walked.begin()]);
    }
    return slots;
}

} // namespace bake
