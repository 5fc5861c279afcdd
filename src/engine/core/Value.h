#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where something was written. Empty for what was not read from a text file.
struct SourcePlace {
    const char* file = nullptr;
    int line = 0;

    /// Keeps the file's name for the rest of the run.
    static SourcePlace At(std::string_view file, int line);
    explicit operator bool() const { return file != nullptr; }
};

/// Something is wrong with authored or baked data. The message starts with "file:line: " where that is known.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message, SourcePlace place = {});
};

/// A tree of plain data: what a content file holds, and what an asset is baked to. Maps keep their order.
/// Asking for the wrong kind throws a `ContentError` that names the value's place.
class Value {
public:
    enum class EKind : uint8_t { Null, Bool, Int, Float, Text, Blob, List, Map };
    struct Entry;

    Value();
    Value(bool value);
    Value(int64_t value);
    template <std::integral T>
    Value(T value) : Value(static_cast<int64_t>(value)) {}
    Value(double value);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value List(std::initializer_list<Value> items = {});
    static Value Map();
    static Value Map(std::initializer_list<Entry> entries);
    static Value Blob(std::string bytes);
    template <class T>
    static Value BlobOf(const std::vector<T>& items) {
        return Blob(std::string(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)));
    }

    EKind Kind() const { return m_kind; }
    bool IsNull() const { return m_kind == EKind::Null; }
    bool IsText() const { return m_kind == EKind::Text; }
    bool IsList() const { return m_kind == EKind::List; }
    bool IsMap() const { return m_kind == EKind::Map; }
    /// A number, or a text that reads as one.
    bool IsNumber() const;

    bool AsBool() const;
    int64_t AsInt64() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    /// A text; a number or bool as it was written.
    std::string AsText() const;
    const std::string& AsBlob() const;
    template <class T>
    std::vector<T> AsBlobOf() const {
        const std::string& bytes = AsBlob();
        if (bytes.size() % sizeof(T) != 0)
            Fail("the data ends in the middle of an element");
        std::vector<T> items(bytes.size() / sizeof(T));
        if (!items.empty())
            std::memcpy(static_cast<void*>(items.data()), bytes.data(), bytes.size());
        return items;
    }

    /// Null counts as an empty list and as an empty map, so optional keys need no test.
    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    const std::vector<Entry>& Entries() const;
    std::vector<Entry>& Entries();
    size_t Size() const;

    const Value& At(size_t index) const;
    Value& Append(Value item);

    /// Null when the key is absent.
    const Value& operator[](std::string_view key) const;
    const Value& Require(std::string_view key) const;
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    Value& Set(std::string_view key, Value value);
    /// Removes the key and returns what it held.
    Value Take(std::string_view key);
    /// Fails on any other key.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    SourcePlace Place() const { return m_place; }
    Value& SetPlace(SourcePlace place);
    [[noreturn]] void Fail(const std::string& message) const;

    bool operator==(const Value& other) const;

private:
    void Expect(EKind kind, const char* what) const;

    EKind m_kind = EKind::Null;
    int64_t m_int = 0;
    double m_float = 0;
    std::string m_text;
    std::vector<Value> m_items;
    std::vector<Entry> m_entries;
    SourcePlace m_place;
};

struct Value::Entry {
    std::string key;
    Value value;

    bool operator==(const Entry&) const = default;
};

} // namespace engine
