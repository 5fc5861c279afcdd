#pragma once

// What the readers of "server.xml" and "config.xml" share. All of it throws a `ContentError` that quotes no value.

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::ConfigXml {

inline constexpr size_t kMaxBytes = 4 << 20;

/// UTF-8 with one root element. Entities that a document declares are never expanded.
pugi::xml_document Parse(std::string_view xml);
std::vector<pugi::xml_node> ChildElements(pugi::xml_node parent);

/// The attributes of one element. An empty one counts as absent, and one without a fallback is required.
class Attributes {
public:
    using AbsenceNotice = void (*)(const char* name);

    explicit Attributes(pugi::xml_node element, AbsenceNotice onAbsent = nullptr)
        : m_element(element), m_onAbsent(onAbsent) {}

    std::string Text(const char* name, const char* fallback = "") const;
    int32_t Int(const char* name, std::optional<int32_t> fallback = {}) const;
    bool Bool(const char* name, std::optional<bool> fallback = {}) const;

private:
    template <class T>
    T Read(const char* name, std::optional<T> (*parse)(std::string_view), std::optional<T> fallback) const;

    pugi::xml_node m_element;
    AbsenceNotice m_onAbsent;
};

} // namespace game::ConfigXml
