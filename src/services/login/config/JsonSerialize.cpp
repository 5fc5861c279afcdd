#include "services/login/config/JsonSerialize.h"

#include "engine/formats/Json.h"
#include "services/login/config/ConfigText.h"

namespace game {
namespace {

using engine::Value;

constexpr size_t kMaxLoggedBytes = 4096;
constexpr const char* kLeftOut = "(left out)";

bool NamesASecret(std::string_view text) {
    const std::string lower = ConfigText::Lowered(text);
    return std::ranges::any_of(std::array{"token", "password", "pwd"},
                               [&](const char* word) { return lower.find(word) != std::string::npos; });
}

void RemoveSecrets(Value& value) {
    if (value.IsMap()) {
        for (auto& [key, member] : value.Entries()) {
            if (NamesASecret(key))
                member = kLeftOut;
            RemoveSecrets(member);
        }
    } else if (value.IsList()) {
        std::ranges::for_each(value.Items(), RemoveSecrets);
    } else if (value.IsText() && NamesASecret(value.AsText())) {
        // A text may be a document of its own.
        value = kLeftOut;
    }
}

} // namespace

std::optional<Value> JsonSerialize::DecodeJsonToDict(std::string_view text) {
    try {
        Value value = text.size() <= kMaxBytes ? engine::ParseJson(text) : Value();
        return value.IsMap() ? std::optional(std::move(value)) : std::nullopt;
    } catch (const engine::ContentError&) {
        return std::nullopt;
    }
}

std::optional<std::string> JsonSerialize::TextOf(const Value& object, std::string_view key) {
    if (!object.IsMap() || object[key].IsNull())
        return std::nullopt;
    const Value& member = object[key];
    return member.IsMap() || member.IsList() ? engine::ToJson(member) : member.AsText();
}

std::string JsonSerialize::WithoutSecrets(std::string_view text) {
    if (text.size() > kMaxLoggedBytes)
        return kLeftOut;
    if (std::optional<Value> object = DecodeJsonToDict(text)) {
        RemoveSecrets(*object);
        return engine::ToJson(*object);
    }
    // In a damaged document there is no telling where a secret ends.
    const bool hasValues = text.find_first_of(":=") != std::string_view::npos;
    return std::string(hasValues && NamesASecret(text) ? kLeftOut : text);
}

} // namespace game
