#pragma once

#include "engine/core/Value.h"

#include <filesystem>

namespace engine {

/// The user's settings by key, written atomically at every change. A damaged file counts as an empty one, and a
/// value of another kind as absent. Of a key that the file holds twice, the last entry counts, and the other is gone
/// with the next change.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    bool HasKey(std::string_view key) const { return m_values.Has(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll() {
        m_values = Value::Map();
        Save();
    }

private:
    void Set(std::string_view key, Value value);
    void Save() const;

    std::filesystem::path m_file;
    Value m_values = Value::Map();
};

} // namespace engine
