/*
 * Implements a value that is null, a scalar, text, bytes, a list or a map, with m_kind telling
 * which field holds its content. Readers check the kind through Expect, which throws a
 * ContentError carrying the value's place. Const access treats null as an empty list or map, while
 * the mutable Items and Entries turn null into that kind, which is how the factories, Append and
 * Set build containers. Text that spells a number is accepted by the numeric readers.
 */
#include "engine/core/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace engine {
namespace {

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so 12px is no number; inf and nan parse but are turned away
    // here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string Shown(const Value& value) {
    switch (value.Kind()) {
    case Value::EKind::Null: return "nothing";
    case Value::EKind::Blob: return "bytes";
    case Value::EKind::List: return "a list";
    case Value::EKind::Map: return "a map";
    // The kinds that AsText refuses are handled above; passing it one would fail, and that failure
    // would call Shown again without end.
    default: return '"' + value.AsText() + '"';
    }
}

} // namespace

SourcePlace SourcePlace::At(std::string_view file, int line) {
    static std::mutex mutex;
    static auto& names = *new std::set<std::string, std::less<>>;
    const std::lock_guard lock(mutex);
    // Set nodes do not move and the set is never destroyed, so the pointer stays valid for good;
    // equal names share one copy.
    return {names.emplace(file).first->c_str(), line};
}

ContentError::ContentError(const std::string& message, SourcePlace place)
    : std::runtime_error(place ? fmt::format("{}:{}: {}", place.file, place.line, message) : message) {}

Value::Value() = default;
Value::Value(bool value) : m_kind(EKind::Bool), m_int(value) {}
Value::Value(int64_t value) : m_kind(EKind::Int), m_int(value) {}
Value::Value(double value) : m_kind(EKind::Float), m_float(value) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : m_kind(EKind::Text), m_text(std::move(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    // `other` may lie inside this value.
    return *this = Value(other);
}

Value Value::List(std::initializer_list<Value> items) {
    Value list;
    // Goes through the mutable Items so that even an empty list gets its kind instead of staying
    // null.
    list.Items() = items;
    return list;
}

Value Value::Map() {
    return Map({});
}

Value Value::Map(std::initializer_list<Entry> entries) {
    Value map;
    map.Entries() = entries;
    return map;
}

Value Value::Blob(std::string bytes) {
    Value blob(std::move(bytes));
    blob.m_kind = EKind::Blob;
    return blob;
}

bool Value::IsNumber() const {
    return m_kind == EKind::Int || m_kind == EKind::Float || (IsText() && ParseNumber(m_text));
}

bool Value::AsBool() const {
    Expect(EKind::Bool, "true or false");
    return m_int != 0;
}

int64_t Value::AsInt64() const {
    if (m_kind == EKind::Int)
        return m_int;
    // Float 2.0 and text "7" pass, 2.5 does not. 2^63 is the first double beyond int64_t, where
    // the cast would be undefined. An Int has returned above, so Expect is certain to throw.
    if (!IsNumber() || AsDouble() != std::trunc(AsDouble()) || std::abs(AsDouble()) >= 0x1p63)
        Expect(EKind::Int, "a whole number");
    return static_cast<int64_t>(AsDouble());
}

int Value::AsInt() const {
    const int64_t number = AsInt64();
    if (!std::in_range<int>(number))
        Fail(fmt::format("{} is too large", number));
    return static_cast<int>(number);
}

double Value::AsDouble() const {
    if (m_kind == EKind::Int)
        return static_cast<double>(m_int);
    if (const std::optional<double> number = IsText() ? ParseNumber(m_text) : std::nullopt)
        return *number;
    Expect(EKind::Float, "a number");
    return m_float;
}

std::string Value::AsText() const {
    switch (m_kind) {
    case EKind::Bool: return m_int ? "true" : "false";
    case EKind::Int: return std::to_string(m_int);
    case EKind::Float: return fmt::format("{}", m_float);
    default: Expect(EKind::Text, "a text"); return m_text;
    }
}

const std::string& Value::AsBlob() const {
    Expect(EKind::Blob, "bytes");
    return m_text;
}

const std::vector<Value>& Value::Items() const {
    if (!IsNull())
        Expect(EKind::List, "a list");
    return m_items;
}

std::vector<Value>& Value::Items() {
    if (IsNull())
        m_kind = EKind::List;
    Expect(EKind::List, "a list");
    return m_items;
}

const std::vector<Value::Entry>& Value::Entries() const {
    if (!IsNull())
        Expect(EKind::Map, "a map");
    return m_entries;
}

std::vector<Value::Entry>& Value::Entries() {
    if (IsNull())
        m_kind = EKind::Map;
    Expect(EKind::Map, "a map");
    return m_entries;
}

size_t Value::Size() const {
    return IsMap() ? m_entries.size() : Items().size();
}

const Value& Value::At(size_t index) const {
    // Items fails first for anything but a list or null, so m_items may be used directly
    // afterwards.
    if (index >= Items().size())
        Fail(fmt::format("expected at least {} items, found {}", index + 1, m_items.size()));
    return m_items[index];
}

Value& Value::Append(Value item) {
    return Items().emplace_back(std::move(item));
}

const Value& Value::operator[](std::string_view key) const {
    // Static, so the reference returned for a missing key stays valid.
    static const Value null;
    const Value* found = Find(key);
    return found ? *found : null;
}

const Value& Value::Require(std::string_view key) const {
    const Value* found = Find(key);
    if (!found)
        Fail(fmt::format("\"{}\" is missing", key));
    return *found;
}

const Value* Value::Find(std::string_view key) const {
    const auto entry = std::ranges::find(Entries(), key, &Entry::key);
    return entry == m_entries.end() ? nullptr : &entry->value;
}

Value* Value::Find(std::string_view key) {
    // Without as_const this overload would call itself; the cast is sound because this value is
    // not const.
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

Value& Value::Set(std::string_view key, Value value) {
    // A key that exists keeps its position; a new one goes to the end, which may move the other
    // entries and invalidate pointers from Find.
    if (Value* found = Find(key))
        return *found = std::move(value);
    return Entries().emplace_back(std::string(key), std::move(value)).value;
}

Value Value::Take(std::string_view key) {
    Value* found = Find(key);
    if (!found)
        return {};
    // Moved out first, because erasing the entry destroys or overwrites the value that found
    // points to.
    Value taken = std::move(*found);
    m_entries.erase(std::ranges::find(m_entries, key, &Entry::key));
    return taken;
}

void Value::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        // Fails on the entry's value rather than on the map, so the message names the place of the
        // unknown entry.
        if (std::ranges::find(keys, key) == keys.end())
            value.Fail(fmt::format("unknown key \"{}\"", key));
    }
}

Value& Value::SetPlace(SourcePlace place) {
    m_place = place;
    return *this;
}

void Value::Fail(const std::string& message) const {
    throw ContentError(message, m_place);
}

bool Value::operator==(const Value& other) const {
    // The source place is left out, so equal content from different lines matches. Kinds must
    // agree: Int 1 differs from Float 1.0.
    return m_kind == other.m_kind && m_int == other.m_int && m_float == other.m_float && m_text == other.m_text &&
           m_items == other.m_items && m_entries == other.m_entries;
}

void Value::Expect(EKind kind, const char* what) const {
    if (m_kind != kind)
        Fail(fmt::format("expected {}, found {}", what, Shown(*this)));
}

} // namespace engine
