/*
 * Edits a line of text while the field has the keyboard, which one shared reference grants to a
 * single field at a time. Each frame FrameStep decodes the text, inserts what was typed, applies
 * the editing keys and passes the result to SetText, which refreshes the label and announces a
 * change. The caret index counts decoded characters, not bytes of the stored string, so the text
 * is decoded wherever the two meet.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Projection.h"

namespace engine {
namespace {

constexpr char32_t kMask = U'•';
constexpr double kBlinkSeconds = 1;

Ref<InputField>& FocusedField() {
    static Ref<InputField> field;
    return field;
}

// Unfinished input such as "-" or an empty text must pass, or no number could be typed from its
// beginning. As a count, allowPoint is 0 or 1: "-3.5" passes only with it, and "3-5" never does.
bool IsStartOfNumber(std::u32string_view text, bool allowPoint) {
    if (text.starts_with(U'-'))
        text.remove_prefix(1);
    return text.find_first_not_of(U"0123456789.") == text.npos && std::ranges::count(text, U'.') <= allowPoint;
}

} // namespace

Ref<InputField> InputField::Focused() {
    return FocusedField();
}

void InputField::SetText(std::string text) {
    const bool changed = text != m_text;
    m_text = std::move(text);
    // Must come before Show, which inserts at the caret; an index past the end would make the
    // insertion throw.
    m_caretIndex = std::min(m_caretIndex, DecodeText(m_text).size());
    Show();
    if (changed)
        m_onValueChanged.Raise(m_text);
}

void InputField::Focus() {
    if (HasFocus())
        return;
    // The previous field lets go first, so that its StopTextEntry comes before the StartTextEntry
    // below.
    if (Focused())
        Focused()->Unfocus();
    FocusedField() = this;
    Input::StartTextEntry(
        LocalToScreen(GetTransform(), RectTransform::RectOf(GetTransform()), Canvas::CameraOf(Owner())));
    MoveCaret(DecodeText(m_text).size());
}

void InputField::Unfocus() {
    if (!HasFocus())
        return;
    // Cleared first, so that Show hides the caret and a listener that calls Unfocus again has no
    // effect.
    FocusedField() = nullptr;
    Input::StopTextEntry();
    Show();
    m_onEndEdit.Raise(m_text);
}

void InputField::Validate() const {
    if (!m_label)
        throw ContentError("an input field needs a label");
}

void InputField::FrameStep() {
    if (!HasFocus())
        return;
    std::u32string text = DecodeText(m_text);
    Insert(text, DecodeText(Input::TypedText()));
    // While the input method is composing, the keys are its own.
    if (Input::Composition().empty())
        ApplyKeys(text);
    // Called even when nothing was typed, since the Show inside it also blinks the caret and
    // displays the composition.
    SetText(EncodeText(text));
    if (IsDismissed())
        Unfocus();
}

void InputField::DisableStep() {
    Selectable::DisableStep();
    Unfocus();
}

void InputField::OnPointerClick(const PointerEventData& event) {
    if (!AcceptsInput())
        return;
    const std::optional<Vec2> point = ScreenToLocal(m_label->GetTransform(), event.position, Canvas::CameraOf(Owner()));
    // Only a field that already has the focus moves its caret to the click; Focus puts it at the
    // end. The index is capped because the label may also be showing a composition, which is not
    // part of m_text.
    if (HasFocus() && point)
        MoveCaret(
            std::min(m_label->Layout().CharacterAt(point->x - m_label->GetRect().min.x), DecodeText(m_text).size()));
    Focus();
}

bool InputField::IsDismissed() const {
    if (Input::PointerWentDown() &&
        EventSystem::PressTarget(EventSystem::GraphicAt(Input::PointerPosition())) != &Owner())
        return true;
    return !AcceptsInput() || std::ranges::any_of(std::array{EKeyCode::Return, EKeyCode::KeypadEnter, EKeyCode::Escape},
                                                  Input::KeyWentDown);
}

bool InputField::Accepts(std::u32string_view text) const {
    const bool isNumber = m_content == EInputContent::Integer || m_content == EInputContent::Decimal;
    return text.size() <= m_characterLimit && (!isNumber || IsStartOfNumber(text, m_content == EInputContent::Decimal));
}

void InputField::Insert(std::u32string& text, std::u32string_view typed) {
    for (const char32_t character : typed) {
        // Each character is tried within the whole text, as its place matters: a minus fits only
        // at the front of a number. A refused one is skipped and the rest still tried, so "1a2"
        // typed into an empty integer field leaves "12".
        std::u32string longer = std::u32string(text).insert(m_caretIndex, 1, character);
        if (character >= U' ' && Accepts(longer)) {
            text = std::move(longer);
            MoveCaret(m_caretIndex + 1);
        }
    }
}

void InputField::ApplyKeys(std::u32string& text) {
    if (Input::KeyWentDown(EKeyCode::Backspace) && m_caretIndex > 0) {
        // The caret steps back first and then points at the character to remove: in "abc" with the
        // caret at 2, "b" goes.
        MoveCaret(m_caretIndex - 1);
        text.erase(m_caretIndex, 1);
    }
    // At the end of the text this erases nothing, which is valid as long as the caret is not
    // beyond the end.
    if (Input::KeyWentDown(EKeyCode::Delete))
        text.erase(m_caretIndex, 1);
    if (Input::KeyWentDown(EKeyCode::LeftArrow) && m_caretIndex > 0)
        MoveCaret(m_caretIndex - 1);
    if (Input::KeyWentDown(EKeyCode::RightArrow) && m_caretIndex < text.size())
        MoveCaret(m_caretIndex + 1);
    if (Input::KeyWentDown(EKeyCode::Home))
        MoveCaret(0);
    if (Input::KeyWentDown(EKeyCode::End))
        MoveCaret(text.size());
}

void InputField::MoveCaret(size_t index) {
    m_caretIndex = index;
    // Restarts the blink, so the caret is visible right after it moves.
    m_caretMovedAt = Time::Real();
}

void InputField::Show() {
    const std::u32string composition = DecodeText(HasFocus() ? Input::Composition() : "");
    std::u32string shown = DecodeText(m_text).insert(m_caretIndex, composition);
    // Masked after the composition is inserted, so that this is hidden too. One mask for each
    // character keeps the caret index valid.
    if (m_content == EInputContent::Password)
        std::ranges::fill(shown, kMask);
    m_label->SetText(EncodeText(shown));
    if (m_placeholder)
        m_placeholder->SetActive(shown.empty());
    ShowCaret(HasFocus() ? m_label->Layout().OffsetOf(m_caretIndex + composition.size()) : 0);
}

void InputField::ShowCaret(float offset) {
    RectTransform& label = m_label->GetRectTransform();
    // Starts from the present slide and changes it only as far as the caret needs. With a label
    // 100 wide, a caret at 130 slides it to -30; moving the caret back to 20 then slides it to
    // -20.
    const float keptSlide = HasFocus() ? std::min(label.AnchoredPosition().x, 0.f) : 0;
    label.SetAnchoredPosition({std::min(std::max(keptSlide, -offset), label.Size().x - offset), 0});
    if (m_caret) {
        m_caret->SetAnchoredPosition({offset, 0});
        m_caret->Owner().SetActive(HasFocus() &&
                                   std::fmod(Time::Real() - m_caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2);
    }
}

} // namespace engine
