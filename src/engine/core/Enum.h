#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// An enumeration whose names are listed with BOOST_DESCRIBE_ENUM.
template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

/// Calls `visit(name, value)` for each enumerator, in listed order.
template <DescribedEnum E, class F>
void ForEachEnumerator(F&& visit) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto enumerator) { visit(std::string_view(enumerator.name), E(enumerator.value)); });
}

/// The enumerator's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    if constexpr (DescribedEnum<E>) {
        if (const char* name = boost::describe::enum_to_string(value, nullptr))
            return name;
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    std::optional<E> found;
    ForEachEnumerator<E>([&](std::string_view name, E value) {
        if (name == text)
            found = value;
    });
    return found;
}

} // namespace engine
