#pragma once

#include "foundation/Engine.h"

namespace game {

struct LanguageRow;

enum class LANGUAGE { NONE = -1, SIMPLIFIED_CHINESE = 0, TRADITIONAL_CHINESE = 1, ENGLISH = 2, JAPANESE = 3 };
BOOST_DESCRIBE_ENUM(LANGUAGE, NONE, SIMPLIFIED_CHINESE, TRADITIONAL_CHINESE, ENGLISH, JAPANESE)

/// Translates source texts into the current language. Its first use takes the language from the device.
class VormiTextLocalization {
public:
    static LANGUAGE Language();
    /// Reloads the translations and has every label translate itself again, even for the same language. The choice
    /// is stored but on purpose never read back: each start follows the device.
    static void SetLanguage(LANGUAGE language);
    /// The current language's name for itself.
    static std::string language_str();

    /// Merges the language tables. Of two rows with the same source text the earlier one wins.
    static void LoadFile();
    /// The row's text in that language, or else in English.
    static std::string LoadTranslate(const LanguageRow& dataValue, LANGUAGE language);

    /// A text without a translation comes back as it is; the translation "null" comes back empty.
    static std::string GetTranslageText(std::string_view originText);
    /// The first source text that translates to this one; the text itself when there is none.
    static std::string GetOriginText(std::string_view targetText);
};

} // namespace game
