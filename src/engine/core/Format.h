#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <array>
#include <concepts>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of composite formatting. Without a pattern a float shows 7 significant digits, a double 15,
/// a bool True or False and an enumerator its name.
class FormatArg {
public:
    FormatArg(bool value) : m_text(value ? "True" : "False") {}
    FormatArg(char value) : m_text(1, value) {}
    template <std::integral T>
    FormatArg(T value) : m_kind(EKind::Integer), m_number(value) {}
    FormatArg(float value) : m_kind(EKind::Float), m_number(value) {}
    FormatArg(double value) : m_kind(EKind::Double), m_number(value) {}
    FormatArg(const char* text) : m_text(text) {}
    FormatArg(std::string_view text) : m_text(text) {}
    FormatArg(std::string text) : m_text(std::move(text)) {}
    FormatArg(Vec2 value);
    FormatArg(Vec3 value);
    template <class E>
    requires std::is_enum_v<E> FormatArg(E value) : m_text(EnumName(value)) {}

    /// `pattern` is a letter with an optional precision (d2, x2, f1, n0, p0, e3, g7) or a picture such as
    /// "0.##", "00" or "#,##0.0%". Texts ignore it.
    std::string ToText(std::string_view pattern = {}) const;

private:
    enum class EKind { Text, Integer, Float, Double };

    EKind m_kind = EKind::Text;
    long double m_number = 0;
    std::string m_text;
};

/// Fills "{0}", "{1:d2}" and "{2,8}" from `args`; "{{" and "}}" are braces. Throws `FormatError` for a bad format.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> packed{FormatArg(args)...};
    return FormatArgs(format, packed);
}

inline std::string ToText(const FormatArg& value, std::string_view pattern = {}) {
    return value.ToText(pattern);
}

} // namespace engine
