/*
 * Sorts animations by name into whole-body and part ones, and cuts the moved transform's name out
 * of the latter.
 */
#include "foundation/rig/RigAnimationNames.h"

#include "foundation/logging/Debugger.h"

namespace game::RigAnimationNames {

bool IsWholeBody(std::string_view animation) {
    return animation.find("Root_") != std::string_view::npos;
}

std::optional<std::string> PartOf(std::string_view animation) {
    if (animation.find("Node_") == std::string_view::npos)
        return {};
    // In "Node_Eye_Wink" the underscores are at 4 and 8, so the first 8 characters, "Node_Eye",
    // are the part.
    const size_t second = animation.find('_', animation.find('_') + 1);
    if (second != std::string_view::npos)
        return std::string(animation.substr(0, second));
    Debugger::LogError("The part animation {0} is skipped: it is not named Node_<part>_<action>", animation);
    return {};
}

} // namespace game::RigAnimationNames
