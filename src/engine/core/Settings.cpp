/*
 * Stores the settings document with its layer names, where a name's position in the list is the
 * layer's number.
 */
#include "engine/core/Settings.h"

namespace engine {
namespace {

struct Settings {
    Value document;
    std::vector<std::string> layers;
};

Settings& TheSettings() {
    static Settings settings;
    return settings;
}

} // namespace

const Value& ProjectSettings() {
    return TheSettings().document;
}

void SetProjectSettings(Value settings) {
    const Value& names = settings.Require("layers");
    if (names.Size() > Layers::kCount)
        names.Fail("there can be 32 layers at most");
    // The names are collected before anything is stored, so one that cannot be read leaves the
    // earlier settings in place.
    std::vector<std::string> layers;
    for (const Value& name : names.Items())
        layers.push_back(name.AsText());
    TheSettings() = {std::move(settings), std::move(layers)};
}

int Layers::NameToLayer(std::string_view name) {
    const std::vector<std::string>& layers = TheSettings().layers;
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

int Layers::Read(const Value& name) {
    const int layer = NameToLayer(name.AsText());
    if (layer < 0)
        name.Fail("unknown layer \"" + name.AsText() + '"');
    return layer;
}

void LayerMask::Read(const Value& value) {
    // As a bare text, "all" is tested before the layer names; inside a list it is looked up like
    // any other name.
    if (value.IsText()) {
        *this = value.AsText() == "all" ? LayerMask() : Of(Layers::Read(value));
        return;
    }
    // A mask starts with every bit set, so it is cleared first; layers 1 and 3 then give binary
    // 1010.
    bits = 0;
    for (const Value& name : value.Items())
        bits |= Of(Layers::Read(name)).bits;
}

} // namespace engine
