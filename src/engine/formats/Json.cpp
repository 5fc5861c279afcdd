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

/// The parser reads each chunk of a text or a blob that comes in chunks as a whole item, so a chunk may come in
/// chunks again, as deep as the input goes; the format allows no such nesting. The heads are walked first to refuse
/// it. Whatever else is wrong is left to the parser, which meets it in the same place.
void RefuseChunksInChunks(std::string_view bytes) {
    constexpr uint8_t kIndefinite = 31;
    constexpr uint8_t kBreak = 0xFF;
    int chunked = -1; // The kind of the text or blob whose chunks are being read.
    for (size_t at = 0; at < bytes.size();) {
        const auto head = static_cast<uint8_t>(bytes[at++]);
        const int kind = head >> 5;
        const uint8_t info = head & 31;
        if (head == kBreak) {
            chunked = -1;
            continue;
        }
        const bool isString = kind == 2 || kind == 3;
        if (isString && info == kIndefinite) {
            if (chunked >= 0)
                throw ContentError("a chunk holds chunks of its own, at byte " + std::to_string(at - 1));
            chunked = kind;
            continue;
        }
        if (chunked >= 0 && kind != chunked)
            return;
        if (info == kIndefinite && (kind == 4 || kind == 5))
            continue; // A list or a map: its items follow.
        if (info >= 28)
            return;
        uint64_t argument = info;
        if (info >= 24) {
            const size_t size = size_t{1} << (info - 24);
            if (bytes.size() - at < size)
                return;
            argument = 0;
            for (const char byte : bytes.substr(at, size))
                argument = argument << 8 | static_cast<uint8_t>(byte);
            at += size;
        }
        if (isString) {
            if (argument > bytes.size() - at)
                return;
            at += argument;
        }
    }
}

Value Parse(std::string_view input, Json::input_format_t format) {
    if (format == Json::input_format_t::cbor)
        RefuseChunksInChunks(input);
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
