/*
 * Keeps two maps for the current language, from source text to translation and back, and answers
 * lookups from them by exact match of the whole text. The shared state is reached through `State`,
 * whose first call picks the device's language and so loads the tables. `SetLanguage` rebuilds
 * both maps through `LoadFile` and `Merge` and then tells the labels, which ask for their texts
 * again.
 */
#include "ui/text/VormiTextLocalization.h"

#include "data/DataInit.h"
#include "engine/host/Host.h"
#include "foundation/logging/Debugger.h"
#include "ui/text/VormiTextManager.h"

#include <boost/describe/enum_to_string.hpp>

#include <unordered_map>

namespace game {
namespace {

using TextMap = std::unordered_map<std::string, std::string>;

struct Translations {
    bool started = false;
    LANGUAGE m_language = LANGUAGE::NONE;
    TextMap translation;
    TextMap sources; ///< The same the other way round.
};

LANGUAGE DeviceLanguage() {
    const ESystemLanguage system = Host::Current().SystemLanguage();
    Debugger::LogWarning("Current SystemLanguage:{0}", system);
    switch (system) {
    case ESystemLanguage::Chinese:
    case ESystemLanguage::ChineseSimplified: return LANGUAGE::SIMPLIFIED_CHINESE;
    case ESystemLanguage::ChineseTraditional: return LANGUAGE::TRADITIONAL_CHINESE;
    case ESystemLanguage::Japanese: return LANGUAGE::JAPANESE;
    default: return LANGUAGE::ENGLISH;
    }
}

Translations& State() {
    static Translations state;
    // The flag is set before `SetLanguage` runs, because that calls `State` again; set afterwards,
    // the first use would recurse without end.
    if (!std::exchange(state.started, true)) {
        const LANGUAGE language = DeviceLanguage();
        Debugger::LogWarning("Load Language Setting:{0}", language);
        VormiTextLocalization::SetLanguage(language);
    }
    return state;
}

/// Adds a table's rows, and the source texts that were known already to `repeated`.
void Merge(const LanguageTable& table, std::string& repeated) {
    Translations& state = State();
    for (const auto& [id, row] : table.entries) {
        if (!row)
            Debugger::LogError("获取 {0}.Para.Value失败:", id);
        if (!row || row->NAME.empty())
            continue;
        const std::string translated = VormiTextLocalization::LoadTranslate(*row, state.m_language);
        // A row without text translates to its own source text. `emplace` keeps what is there: if
        // A and then B translate to X, both are stored, but X leads back to A.
        const auto [entry, isNew] =
            state.translation.emplace(row->NAME, translated.empty() ? row->NAME.c_str() : translated);
        if (isNew)
            state.sources.emplace(entry->second, entry->first);
        else
            repeated += entry->first + ", ";
    }
}

} // namespace

LANGUAGE VormiTextLocalization::Language() {
    return State().m_language;
}

void VormiTextLocalization::SetLanguage(LANGUAGE language) {
    // The order matters: `Merge` reads the language and the labels read the maps, so each must be
    // in place before the next step.
    State().m_language = language;
    LoadFile();
    Debugger::LogWarning("Save Language Setting:{0}", language);
    Host::Current().Prefs().SetInt("LANGUAGE", static_cast<int>(language));
    VormiTextManager::Instance().OnLanguageChange();
}

std::string VormiTextLocalization::language_str() {
    switch (Language()) {
    case LANGUAGE::NONE: return "";
    case LANGUAGE::TRADITIONAL_CHINESE: return "繁体中文";
    case LANGUAGE::ENGLISH: return "ENGLISH";
    case LANGUAGE::JAPANESE: return "日本語";
    default: return "简体中文";
    }
}

void VormiTextLocalization::LoadFile() {
    State().translation.clear();
    State().sources.clear();
    std::string repeated = "翻译内容重复:\n";
    for (const LanguageTable& table : DataInit::GetLanguageTables())
        Merge(table, repeated);
    Debugger::LogWarning(repeated);
}

std::string VormiTextLocalization::LoadTranslate(const LanguageRow& dataValue, LANGUAGE language) {
    // The enumerator's name is the column's name, so JAPANESE asks for the column "JAPANESE", and
    // renaming an enumerator changes the lookup. English is excluded from the fallback below,
    // which ends the recursion.
    std::optional<std::string> text =
        DataInit::GetLanguageColumn(dataValue, boost::describe::enum_to_string(language, ""));
    if (language != LANGUAGE::ENGLISH && text.value_or("").empty())
        return LoadTranslate(dataValue, LANGUAGE::ENGLISH);
    return std::move(text).value_or("");
}

std::string VormiTextLocalization::GetTranslageText(std::string_view originText) {
    const TextMap& translation = State().translation;
    const auto entry = translation.find(std::string(originText));
    if (entry == translation.end())
        return std::string(originText);
    return entry->second == "null" ? "" : entry->second;
}

std::string VormiTextLocalization::GetOriginText(std::string_view targetText) {
    const TextMap& sources = State().sources;
    const auto entry = sources.find(std::string(targetText));
    return entry == sources.end() ? std::string(targetText) : entry->second;
}

} // namespace game
