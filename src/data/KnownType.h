#pragma once

#include "data/wire/Codec.h"

#include <any>
#include <string_view>
#include <typeindex>

namespace game {

/// A type of the model (see VormiDataSerializer) with its two operations.
struct KnownType {
    std::string_view name;
    std::type_index type;
    void (*write)(const std::any& value, wire::Writer& writer);
    void (*read)(std::any& value, wire::Reader& reader); ///< Creates the value if there is none.

    /// For a type that has `Write(const T&, Writer&)` and `Read(T&, Reader&)`.
    template <class T>
    static KnownType Of(std::string_view name) {
        return {name, typeid(T),
                [](const std::any& value, wire::Writer& writer) { Write(std::any_cast<const T&>(value), writer); },
                [](std::any& value, wire::Reader& reader) {
                    Read(value.has_value() ? std::any_cast<T&>(value) : value.emplace<T>(), reader);
                }};
    }
};

} // namespace game
