/*
 * Translates and fills formats for labels. A text goes back to its source first and then into the
 * current language, so a source text and an earlier translation are both accepted.
 */
#include "ui/text/TextHelper.h"

#include "ui/text/TextEx.h"

namespace game {
namespace {

std::string Retranslate(std::string_view text) {
    return VormiTextLocalization::GetTranslageText(VormiTextLocalization::GetOriginText(text));
}

} // namespace

std::string TextHelper::ReplaceBlankSpace(std::string text) {
    const LANGUAGE language = VormiTextLocalization::Language();
    if (language == LANGUAGE::SIMPLIFIED_CHINESE || language == LANGUAGE::TRADITIONAL_CHINESE) {
        // The search can resume at the same place, because the no-break space put there contains
        // no plain space.
        for (size_t at = text.find(' '); at != text.npos; at = text.find(' ', at))
            text.replace(at, 1, "\u00A0");
    }
    return text;
}

std::string TextHelper::TranslateFormat(std::string_view format, const FormatArguments& args) {
    if (!args)
        return ReplaceBlankSpace(Retranslate(format));
    std::vector<FormatArg> texts;
    for (const FormatArg& arg : *args)
        texts.emplace_back(Retranslate(arg.ToText()));
    // Spaces are replaced after filling, so those inside the arguments change too.
    return ReplaceBlankSpace(FormatArgs(Retranslate(format), texts));
}

void TextHelper::SetFormat(Label& label, std::string_view format, std::vector<FormatArg> args) {
    if (auto* translating = dynamic_cast<TextEx*>(&label))
        translating->SetFormat(format, std::move(args));
    else
        label.SetText(FormatArgs(format, args));
}

} // namespace game
