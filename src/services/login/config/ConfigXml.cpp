#include "services/login/config/ConfigXml.h"

#include "engine/core/Value.h"
#include "foundation/Engine.h"
#include "services/login/config/ConfigText.h"

namespace game::ConfigXml {

pugi::xml_document Parse(std::string_view xml) {
    if (xml.size() > kMaxBytes)
        throw ContentError("the document is too long");
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw ContentError(Format("{0} at byte {1}", result.description(), result.offset));
    if (ChildElements(document).size() != 1)
        throw ContentError("the document has more than one root");
    return document;
}

std::vector<pugi::xml_node> ChildElements(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    }
    return elements;
}

std::string Attributes::Text(const char* name, const char* fallback) const {
    const std::string text = m_element.attribute(name).value();
    if (text.empty() && m_onAbsent)
        m_onAbsent(name);
    return text.empty() ? fallback : text;
}

template <class T>
T Attributes::Read(const char* name, std::optional<T> (*parse)(std::string_view), std::optional<T> fallback) const {
    const std::string text = Text(name);
    const std::optional<T> value = text.empty() ? fallback : parse(text);
    if (!value)
        throw ContentError(Format("the attribute {0} of {1} is missing or malformed", name, m_element.name()));
    return *value;
}

int32_t Attributes::Int(const char* name, std::optional<int32_t> fallback) const {
    return Read(name, ConfigText::ParseInt, fallback);
}

bool Attributes::Bool(const char* name, std::optional<bool> fallback) const {
    return Read(name, ConfigText::ParseBool, fallback);
}

} // namespace game::ConfigXml
