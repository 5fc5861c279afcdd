#pragma once

#include "ui/text/LocalizationTextHandler.h"
#include "ui/text/TextHelper.h"

namespace game {

/// The game's label: it translates whatever it is given, and again when the language changes. Unless authored
/// otherwise it has the game's ink outline.
class TextEx final : public Label {
public:
    TextEx();

    /// Takes a source text, or a translation of one.
    void SetText(std::string text) override;
    /// `label.SetFormat("Day {0}", day)`. The arguments are kept, and translated too.
    void SetFormat(std::string_view format, std::vector<FormatArg> args);
    template <std::convertible_to<FormatArg>... Args>
    void SetFormat(std::string_view format, const Args&... args) {
        SetFormat(format, std::vector<FormatArg>{FormatArg(args)...});
    }

    void OnLanguageChange();

    void CreationStep() override;
    void EnableStep() override { m_LocalizationTextHandler.UpdateText(this); }
    void DestructionStep() override;

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    void TranslateAgain();

    LocalizationTextHandler m_LocalizationTextHandler;
    std::string m_originText;
    std::string m_translateText;
    FormatArguments m_formatArgs;

    AUTHORED_FIELDS(TextEx, Label, m_LocalizationTextHandler)
};

} // namespace game
