#pragma once

#include "engine/scene/Scenes.h"

namespace engine {

/// Builds the objects that `objects` describes (see docs/formats/scenes.md) as roots of `scene`, with all fields and
/// references set, but runs no callback. Throws a `ContentError` and leaves nothing behind when the data is wrong.
std::vector<Ref<GameObject>> BuildObjects(const std::vector<Value>& objects, Scene& scene);

/// The object that an authored reference names: "." for `origin`, or the nearest one called `path` ("Name" or
/// "Name/Child"), looking below `origin`, then below its parent, and so on up to the whole scene.
GameObject& FindReferenced(const Value& path, GameObject& origin);

} // namespace engine
