#include "ui/text/TextEx.h"

#include "ui/text/VormiTextManager.h"

namespace game {

TextEx::TextEx() {
    SetOutline(0.13f, 0.08f, Color::Rgb(0x2A2748));
}

void TextEx::SetText(std::string text) {
    m_originText = VormiTextLocalization::GetOriginText(text);
    m_translateText = VormiTextLocalization::GetTranslageText(m_originText);
    Label::SetText(TextHelper::ReplaceBlankSpace(m_translateText));
}

void TextEx::SetFormat(std::string_view format, std::vector<FormatArg> args) {
    std::string source = VormiTextLocalization::GetOriginText(format);
    m_formatArgs = std::move(args);
    SetText(TextHelper::TranslateFormat(source, m_formatArgs));
    m_originText = std::move(source);
}

void TextEx::OnLanguageChange() {
    m_LocalizationTextHandler.UpdateLanguageFont();
    if (!m_originText.empty())
        TranslateAgain();
}

void TextEx::TranslateAgain() {
    // From the source text itself: the way back from a translation loses it when two texts translate alike.
    if (m_formatArgs)
        SetFormat(m_originText, *m_formatArgs);
    else
        SetText(m_originText);
}

void TextEx::CreationStep() {
    // A label that was written to while it was still hidden knows its source text already.
    if (m_originText.empty())
        SetText(Text());
    else
        TranslateAgain();
    VormiTextManager::Instance().RegisterText(this);
}

void TextEx::DestructionStep() {
    VormiTextManager::Instance().UnregisterText(this);
}

void TextEx::PopulateMesh(UiMesh& mesh) {
    Label::PopulateMesh(mesh);
    m_LocalizationTextHandler.PopulateMesh(mesh);
}

} // namespace game
