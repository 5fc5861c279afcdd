#pragma once

#include "engine/core/Value.h"

namespace game {

/// Turns the tree of a record into text and back. Both directions throw when they cannot.
class ISaveGameSerializer {
public:
    virtual ~ISaveGameSerializer() = default;
    virtual std::string Serialize(const engine::Value& tree) const = 0;
    virtual engine::Value Deserialize(std::string_view text) const = 0;
};

/// Compact JSON. A real number has up to 15 digits and always looks like one: 150.0, 0.1, 1E+15. One that is not
/// finite is refused.
class SaveGameJsonSerializer final : public ISaveGameSerializer {
public:
    std::string Serialize(const engine::Value& tree) const override;
    engine::Value Deserialize(std::string_view text) const override;
};

} // namespace game
