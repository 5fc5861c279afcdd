/*
 * Holds the settings as a JSON map in memory, loaded once by the constructor. Getters answer from
 * that map, and each change rewrites the whole file. A failed write is only logged, so the new
 * value still holds for the rest of the run.
 */
#include "engine/host/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/formats/Json.h"

#include <unordered_set>

namespace engine {

namespace {

/// One entry for each key, the last of the file, where it stands.
std::vector<Value::Entry> LastOfEachKey(std::vector<Value::Entry> entries) {
    std::unordered_set<std::string_view> keys;
    std::vector<bool> isLast(entries.size());
    // Walking from the end, the first insertion of a key succeeds at its last entry: a, b, a keeps
    // the second and third. The set's views point into `entries`, so nothing may be moved out
    // before this loop is done.
    for (size_t index = entries.size(); index-- > 0;)
        isLast[index] = keys.insert(entries[index].key).second;
    std::vector<Value::Entry> kept;
    kept.reserve(keys.size());
    for (size_t index = 0; index < entries.size(); ++index) {
        if (isLast[index])
            kept.push_back(std::move(entries[index]));
    }
    return kept;
}

} // namespace

Preferences::Preferences(std::filesystem::path file) : m_file(std::move(file)) {
    try {
        m_values.Entries() = LastOfEachKey(ParseJson(Files::Read(m_file).value_or("{}")).Entries());
    } catch (const ContentError& error) {
        Log::Warning("Ignoring the damaged preferences in " + m_file.string() + ": " + error.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Value& value = m_values[key];
    // A stored 3000000000 does not fit an int and gives the fallback, not a wrapped number.
    return value.Kind() == Value::EKind::Int && std::in_range<int>(value.AsInt64()) ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Value& value = m_values[key];
    return value.Kind() == Value::EKind::Float && std::isfinite(value.AsFloat()) ? value.AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    const Value& value = m_values[key];
    return value.IsText() ? value.AsText() : std::move(fallback);
}

void Preferences::DeleteKey(std::string_view key) {
    if (HasKey(key)) {
        m_values.Take(key);
        Save();
    }
}

void Preferences::Set(std::string_view key, Value value) {
    // Setting a value that is already there costs no write to the disk.
    if (m_values[key] == value)
        return;
    m_values.Set(key, std::move(value));
    Save();
}

void Preferences::Save() const {
    if (const std::error_code error = Files::Replace(m_file, ToJson(m_values)))
        Log::Warning("Cannot write the preferences to " + m_file.string() + ": " + error.message());
}

} // namespace engine
