/*
 * Writes a value tree as compact JSON by walking it recursively, and reads it back with the
 * engine's parser. Lists, maps and real numbers are formatted here, so that reals keep their form
 * at any depth; other kinds go to the engine's writer.
 */
#include "player/save/SaveGameSerializer.h"

#include "engine/formats/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using engine::Value;

/// The largest double of 15 digits: anything above it could be rounded up to infinity.
constexpr double kLargestReal = 1.79769313486231E+308;

std::string RealToJson(double number) {
    if (!std::isfinite(number))
        throw std::range_error(fmt::format("{} cannot be saved", number));
    const std::string text = fmt::format("{:.15G}", std::clamp(number, -kLargestReal, kLargestReal));
    // The G format drops a bare fraction: 150 comes out as "150" and becomes "150.0", while "0.1"
    // and "1E+15" already show that they are real.
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

std::string TreeToJson(const Value& tree) {
    std::vector<std::string> parts;
    switch (tree.Kind()) {
    case Value::EKind::Float: return RealToJson(tree.AsDouble());
    case Value::EKind::List:
        for (const Value& item : tree.Items())
            parts.push_back(TreeToJson(item));
        return fmt::format("[{}]", fmt::join(parts, ","));
    case Value::EKind::Map:
        for (const Value::Entry& entry : tree.Entries())
            parts.push_back(engine::ToJson(entry.key) + ':' + TreeToJson(entry.value));
        // Doubled braces are literal ones in fmt, so a map with one entry gives {"a":1.0}.
        return fmt::format("{{{}}}", fmt::join(parts, ","));
    default: return engine::ToJson(tree);
    }
}

} // namespace

std::string SaveGameJsonSerializer::Serialize(const Value& tree) const {
    return TreeToJson(tree);
}

Value SaveGameJsonSerializer::Deserialize(std::string_view text) const {
    return engine::ParseJson(text);
}

} // namespace game
