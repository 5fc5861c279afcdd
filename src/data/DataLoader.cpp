/*
 * Turns a table's name into a resource path, decodes the bytes by the key of the table's type and
 * hands the result back untyped for the template to cast.
 */
#include "data/DataLoader.h"

#include "data/VormiDataSerializer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "foundation/Engine.h"

#include <fmt/format.h>

namespace game {

std::any DataLoader::Load(std::string_view name, std::type_index type) {
    const Ref<TextAsset> asset = Resources::Load<TextAsset>(fmt::format("Data/{}", name));
    if (!asset)
        return {};
    try {
        const VormiDataSerializer model;
        wire::Reader reader(asset->Bytes());
        return model.Deserialize(model.GetKeyImpl(type), {}, reader);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("can not Deserialize file {} {}", name, error.what()));
        return {};
    }
}

} // namespace game
