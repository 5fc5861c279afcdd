#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

/// Searches among transforms.
namespace game::TransformHelper {

/// `TF` itself, or the first of that name below it, depth first.
Ref<Transform> FindChildWithName(Ref<Transform> TF, std::string_view name);

/// The nearest target; the first of equally near ones.
Ref<Transform> GetMinDistance(Ref<Transform> TF, const std::vector<Ref<Transform>>& targets);

/// The colliders within `distance` in a cone that opens `angle` degrees ahead, each once for every tag it matches.
std::vector<Ref<Transform>> CalculateAroundObject(Ref<Transform> TF, float distance, float angle,
                                                  const std::vector<std::string>& targetTags);

} // namespace game::TransformHelper
