#pragma once

#include <array>
#include <string>

namespace game {

/// The robbers' tag is "Robber", while their layer is "Robbor".
enum class EGameTag { Booty, Robber };

struct GameTagManager {
    /// The tag's name in content/settings.yaml. Throws `std::out_of_range` for a value that is no tag.
    static const std::string& GetTagName(EGameTag tag) {
        static const std::array<std::string, 2> names{"Booty", "Robber"};
        return names.at(static_cast<size_t>(tag));
    }
};

} // namespace game
