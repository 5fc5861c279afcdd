#include "engine/formats/Json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kMaxDepth = 200;

/// Builds a value straight from the parser's events, which spares a second tree and bounds the nesting.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    Value Take() { return std::move(m_root); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        return value <= INT64_MAX ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(Value::BlobOf<uint8_t>(value)); }
    bool key(std::string& key) override {
        m_key = std::move(key);
        return true;
    }
    bool start_object(size_t) override { return Open(Value::Map()); }
    bool start_array(size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t position, const std::string&, const Json::exception&) override {
        // The parser's own message quotes the input, which may hold a secret.
        throw ContentError("malformed data at byte " + std::to_string(position));
    }

private:
    Value& Place(Value value) {
        if (m_open.empty())
            return m_root = std::move(value);
        Value& parent = *m_open.back();
        return parent.IsList() ? parent.Append(std::move(value))
                               : parent.Entries().emplace_back(std::move(m_key), std::move(value)).value;
    }
    bool Add(Value value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Value container) {
        if (m_open.size() >= kMaxDepth)
            throw ContentError("the data is nested too deeply");
        m_open.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        m_open.pop_back();
        return true;
    }

    Value m_root;
    std::vector<Value*> m_open;
    std::string m_key;
};

Value Parse(std::string_view input, Json::input_format_t format) {
    ValueBuilder builder;
    Json::sax_parse(input, &builder, format);
    return builder.Take();
}

Json ToTree(const Value& value) {
    Json tree;
    switch (value.Kind()) {
    case Value::EKind::Null: break;
    case Value::EKind::Bool: return value.AsBool();
    case Value::EKind::Int: return value.AsInt64();
    case Value::EKind::Float: return value.AsDouble();
    case Value::EKind::Text: return value.AsText();
    case Value::EKind::Blob: return Json::binary(value.AsBlobOf<uint8_t>());
    case Value::EKind::List:
        tree = Json::array();
        for (const Value& item : value.Items())
            tree.push_back(ToTree(item));
        break;
    case Value::EKind::Map:
        tree = Json::object();
        tree.get_ref<Json::object_t&>().reserve(value.Size());
        for (const auto& [key, item] : value.Entries())
            tree[key] = ToTree(item);
        break;
    }
    return tree;
}

} // namespace

Value ParseJson(std::string_view text) {
    return Parse(text, Json::input_format_t::json);
}

Value ParseCbor(std::string_view bytes) {
    return Parse(bytes, Json::input_format_t::cbor);
}

std::string ToJson(const Value& value) {
    return ToTree(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ToCbor(const Value& value) {
    std::string bytes;
    Json::to_cbor(ToTree(value), bytes);
    return bytes;
}

} // namespace engine
