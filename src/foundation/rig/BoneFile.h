#pragma once

#include "foundation/rig/BoneData.h"

/// The XML file that holds a model's bone offsets.
namespace game::BoneFile {

/// "pets/cat_model" keeps its bones at "pets/cat_bone". A path without an underscore is logged and has none.
std::optional<std::string> PathFor(std::string_view modelPath);

/// Adds the bones of the resource at `path` to `bones`; those that `model` lacks go to `onMissing` instead.
/// False when there is no such resource, or when it is no bone file, which is logged.
bool Import(const std::string& path, Transform& model, BoneMap& bones, void (*onMissing)(const std::string& message));

std::string Write(const std::string& modelName, const BoneMap& bones);

} // namespace game::BoneFile
