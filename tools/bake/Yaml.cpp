#include "bake/Yaml.h"

#include <yaml-cpp/yaml.h>

#include <charconv>

namespace bake {
namespace {

using namespace engine;

/// A scalar becomes a number only if it would be written the same way again. The others stay texts, which still
/// read as numbers where one is wanted, so neither the colour 696E08 nor the label 007 is changed.
template <class T>
std::optional<Value> ExactNumber(const std::string& text) {
    T number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc() || !std::isfinite(number))
        return std::nullopt;
    const Value value(number);
    return value.AsText() == text ? std::optional(value) : std::nullopt;
}

Value Scalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    const bool quoted = node.Tag() == "!";
    if (quoted)
        return text;
    if (text == "true" || text == "false")
        return text == "true";
    if (std::optional<Value> whole = ExactNumber<int64_t>(text))
        return *whole;
    return ExactNumber<double>(text).value_or(text);
}

Value Convert(const YAML::Node& node, const char* file) {
    Value value;
    if (node.IsScalar()) {
        value = Scalar(node);
    } else if (node.IsSequence()) {
        value = Value::List();
        for (const YAML::Node& item : node)
            value.Append(Convert(item, file));
    } else if (node.IsMap()) {
        value = Value::Map();
        for (const auto& entry : node) {
            const SourcePlace place{file, entry.first.Mark().line + 1};
            if (value.Has(entry.first.Scalar()))
                throw ContentError("\"" + entry.first.Scalar() + "\" is given twice", place);
            value.Set(entry.first.Scalar(), Convert(entry.second, file)).SetPlace(place);
        }
    }
    value.SetPlace({file, std::max(node.Mark().line, 0) + 1});
    return value;
}

} // namespace

Value ParseYaml(const std::string& text, std::string_view fileName) {
    try {
        return Convert(YAML::Load(text), SourcePlace::At(fileName, 0).file);
    } catch (const YAML::Exception& error) {
        throw ContentError(error.msg, SourcePlace::At(fileName, error.mark.line + 1));
    }
}

} // namespace bake
