/*
 * Looks up the texts that players see in a dictionary of the language tables' rows, keyed by
 * source text. One entry point walks fixed columns of the other tables, the other walks the baked
 * assets for labels, and both ask the bakery for the shared Dictionary. The language rows
 * themselves are checked while that dictionary is being filled, so building it can already report
 * errors.
 */
#include "bake/tables/Translations.h"

#include "bake/tables/RowCheck.h"

#include <fmt/format.h>
#include <utf8.h>

namespace bake {

namespace {

using namespace game;

// Cuts from an opening brace up to, but without, the closing one: "{0} of {1}" gives "{0" and
// "{1". As a set it ignores order and repeats, so "{1}: {0}{0}" counts as equal. The views point
// into the text and must not outlive it.
std::set<std::string_view> PlaceholdersOf(std::string_view text) {
    std::set<std::string_view> placeholders;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
        placeholders.insert(text.substr(open, text.find('}', open) - open));
    // A brace that is never closed contributes the whole rest of the text, because substr clamps
    // the length.
    return placeholders;
}

/// Numbers such as "12.5K", signs and colours read the same in every language.
bool HasWords(const std::string& text) {
    // The range test comes first because std::isalpha is undefined for values that do not fit an
    // unsigned char.
    const auto isLetter = [](char32_t c) { return c < 0x80 && std::isalpha(static_cast<int>(c)); };
    const auto isIdeograph = [](char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; };
    // Invalid bytes are replaced first, as utf8to32 throws on them.
    const std::u32string characters = utf8::utf8to32(utf8::replace_invalid(text));
    // A word takes two ASCII letters in a row: "OK" has one, while "12.5K" with its single letter
    // has none.
    const bool spellsWord = !std::ranges::search_n(characters, 2, true, {}, isLetter).empty();
    // The '#' test is needed for colours such as "#FF0000", whose "FF" would otherwise pass for a
    // word.
    return !text.starts_with('#') && (spellsWord || std::ranges::any_of(characters, isIdeograph));
}

/// The rows of all language tables by source text, checked as they are gathered.
class Dictionary {
public:
    explicit Dictionary(Bakery& bakery) {
        const auto add = [this](const LanguageRow& row, const RowCheck& check) { Add(row, check); };
#define GATHER(TABLE) CheckEachRow<TABLE>(bakery, add);
        LANGUAGE_TABLES(GATHER)
#undef GATHER
    }

    bool Covers(const std::string& text) const {
        return m_rows.contains(text) || !HasWords(text);
    }

private:
    // Puts the three languages under their column names, so that rows can be compared as a whole
    // and errors can name the column.
    static auto Columns(const LanguageRow& row) {
        return std::map<std::string_view, std::string_view>{{"SIMPLIFIED_CHINESE", row.SIMPLIFIED_CHINESE},
                                                            {"TRADITIONAL_CHINESE", row.TRADITIONAL_CHINESE},
                                                            {"ENGLISH", row.ENGLISH}};
    }

    void Add(const LanguageRow& row, const RowCheck& check) {
        check.That(!row.NAME.empty(), "NAME", "it is empty");
        // emplace keeps an entry that is already there, so this is the earliest row with that
        // NAME, or the row itself if it is new. A duplicate passes as long as its translations are
        // the same.
        const LanguageRow& first = *m_rows.emplace(row.NAME, &row).first->second;
        check.That(Columns(first) == Columns(row), "NAME", "an earlier row translates this text differently");
        for (const auto& [column, text] : Columns(row)) {
            if (check.That(!text.empty(), column, "the translation is missing") && text != "null")
                check.That(PlaceholdersOf(text) == PlaceholdersOf(row.NAME), column,
                           "its placeholders differ from NAME's");
        }
    }

    // Points to the rows without owning them, so the tables must outlive the dictionary.
    std::map<std::string, const LanguageRow*> m_rows;
};

std::string Untranslated(std::string_view text) {
    return fmt::format("\"{}\" has no row in a language table", text);
}

template <class Table>
void CheckShown(Bakery& bakery, std::string_view column, wire::Text Table::Row::*text) {
    CheckEachRow<Table>(bakery, [&](const typename Table::Row& row, const RowCheck& check) {
        check.That(bakery.Shared<Dictionary>().Covers(row.*text), column, Untranslated(row.*text));
    });
}

// Searches lists and maps to any depth. emplace keeps the first place found for a text, so a label
// used in many scenes is reported once.
void CollectLabels(const Value& data, std::map<std::string, SourcePlace>& labels) {
    if (data.IsList()) {
        for (const Value& item : data.Items())
            CollectLabels(item, labels);
    } else if (data.IsMap()) {
        if (const Value& text = data["TextEx"]["text"]; text.IsText())
            labels.emplace(text.AsText(), text.Place());
        for (const Value::Entry& entry : data.Entries())
            CollectLabels(entry.value, labels);
    }
}

} // namespace

void CheckTableTranslations(Bakery& bakery) {
#define CHECK_SHOWN(TABLE, COLUMN) CheckShown<TABLE>(bakery, #COLUMN, &TABLE::Row::COLUMN)
    CHECK_SHOWN(BOSS, NAME);
    CHECK_SHOWN(BOSS, DESCRIPTION);
    CHECK_SHOWN(COMMON_LABEL, DESCRIPTION);
    CHECK_SHOWN(CONSTANT, VALUE3);
    CHECK_SHOWN(CONSTANT_TEXT, VALUE3);
    CHECK_SHOWN(GAME_SYSTEM_INFO, NAME);
    CHECK_SHOWN(ITEMS, NAME);
    CHECK_SHOWN(LEVEL, NAME);
    CHECK_SHOWN(LEVEL, NEXT_LEVEL_TX);
    CHECK_SHOWN(SHOP_DIAMOND, NAME);
    CHECK_SHOWN(SHOP_DIAMOND, DESCRIPTION);
    CHECK_SHOWN(SHOP_MONEY, NAME);
    CHECK_SHOWN(SHOP_MONEY, DESCRIPTION);
    CHECK_SHOWN(TEXT_CONST, NAME);
#undef CHECK_SHOWN
}

void CheckLabelTranslations(Bakery& bakery) {
    // A row absent from incomplete tables would prove nothing about a label.
    if (!bakery.Shared<DesignTables>().IsComplete())
        return;
    std::map<std::string, SourcePlace> labels;
    for (const auto* assets : {&bakery.Assets(), &bakery.BundledAssets()}) {
        for (const auto& [path, asset] : *assets)
            CollectLabels(asset.data, labels);
    }
    for (const auto& [text, place] : labels) {
        if (!bakery.Shared<Dictionary>().Covers(text))
            bakery.Attempt([&] { throw ContentError(Untranslated(text), place); });
    }
}

} // namespace bake
