#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

enum class EInputContent { Standard, Integer, Decimal, Password };
BOOST_DESCRIBE_ENUM(EInputContent, Standard, Integer, Decimal, Password)

/// One line of typed text. A click gives it the keyboard; Return, Escape or a press elsewhere takes it away.
/// The label slides within its parent's rectangle to keep the caret in view.
class InputField final : public Selectable, public IPointerClickHandler {
public:
    InputField() : Selectable(1) {}

    /// The field that has the keyboard, if any.
    static Ref<InputField> Focused();

    const std::string& Text() const { return m_text; }
    /// A change is announced, whoever makes it.
    void SetText(std::string text);
    Event<const std::string&>& OnValueChanged() { return m_onValueChanged; }
    Event<const std::string&>& OnEndEdit() { return m_onEndEdit; }

    void Focus();
    void Unfocus();

    void Validate() const override;
    void CreationStep() override { Show(); }
    void FrameStep() override;
    void DisableStep() override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    bool HasFocus() const { return Focused() == this; }
    bool IsDismissed() const;
    bool Accepts(std::u32string_view text) const;
    void Insert(std::u32string& text, std::u32string_view typed);
    void ApplyKeys(std::u32string& text);
    void MoveCaret(size_t index);
    void Show();
    void ShowCaret(float offset);

    std::string m_text;
    EInputContent m_content = EInputContent::Standard;
    size_t m_characterLimit = 256;
    Ref<Label> m_label;
    Ref<GameObject> m_placeholder; ///< Active while nothing is typed.
    Ref<RectTransform> m_caret;    ///< A child of the label, anchored to its left.

    size_t m_caretIndex = 0;
    double m_caretMovedAt = 0;
    Event<const std::string&> m_onValueChanged;
    Event<const std::string&> m_onEndEdit;

    AUTHORED_FIELDS(InputField, Selectable, m_text, m_content, m_characterLimit, m_label, m_placeholder, m_caret)
};

} // namespace engine
