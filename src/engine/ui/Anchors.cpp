/*
 * Reads anchors from a list of four fractions or from one of the names in a fixed table.
 */
#include "engine/ui/Anchors.h"

#include "engine/scene/Fields.h"

#include <map>

namespace engine {

void Anchors::Read(const Value& value) {
    // Each entry holds the lower left and upper right corner. Equal corners make a point, while
    // "row" spans the full width at half the height.
    static const std::map<std::string, Rect> named{
        {"topLeft", {{0, 1}, {0, 1}}},    {"top", {{0.5f, 1}, {0.5f, 1}}},          {"topRight", {{1, 1}, {1, 1}}},
        {"left", {{0, 0.5f}, {0, 0.5f}}}, {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
        {"bottomLeft", {{0, 0}, {0, 0}}}, {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"bottomRight", {{1, 0}, {1, 0}}},
        {"topEdge", {{0, 1}, {1, 1}}},    {"row", {{0, 0.5f}, {1, 0.5f}}},          {"bottomEdge", {{0, 0}, {1, 0}}},
        {"leftEdge", {{0, 0}, {0, 1}}},   {"column", {{0.5f, 0}, {0.5f, 1}}},       {"rightEdge", {{1, 0}, {1, 1}}},
        {"fill", {{0, 0}, {1, 1}}}};
    // Checked first so that an unknown name fails with its place in the data instead of an
    // exception from `at`.
    if (!value.IsList() && !named.contains(value.AsText()))
        value.Fail("\"" + value.AsText() + "\" is no anchor");
    const Rect part = value.IsList() ? engine::Read<Rect>(value) : named.at(value.AsText());
    min = part.min;
    max = part.max;
}

} // namespace engine
