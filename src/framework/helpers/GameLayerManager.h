#pragma once

#include <array>
#include <string>

namespace game {

enum class EGameLayer { Floor, Robbor, Police, Booty };

struct GameLayerManager {
    /// The layer's name in content/settings.yaml. Throws `std::out_of_range` for a value that is no layer.
    static const std::string& GetLayerName(EGameLayer layer) {
        static const std::array<std::string, 4> names{"Floor", "Robbor", "Police", "Booty"};
        return names.at(static_cast<size_t>(layer));
    }
};

} // namespace game
