#pragma once

#include <optional>
#include <string>

/// "Root_Stay" moves a whole model; "Node_Eye_Wink" moves only its transform "Node_Eye", on the layer above.
namespace game::RigAnimationNames {

inline constexpr int kWholeBodyLayer = 0;
inline constexpr int kPartLayer = 1;

bool IsWholeBody(std::string_view animation);
/// The transform that a part animation moves. None for any other name; one that lacks its second underscore is logged.
std::optional<std::string> PartOf(std::string_view animation);

} // namespace game::RigAnimationNames
