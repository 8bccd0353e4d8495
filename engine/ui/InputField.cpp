/*
 * Holds editable text, filters what is typed into it and shows it through a label. While focused,
 * `Update` passes the frame's keys to `Type`, which edits a copy and hands it to `Set`, where the
 * text changes, the label follows and listeners are told. Focus and the event system's selection
 * are kept in step from both sides, so activating and deactivating call back into themselves and
 * rely on `m_focused` being changed first.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::string_view> CodePoints(std::string_view s) { return ui::Utf8CodePoints(s); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
} // namespace

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = limit < 0 ? 0 : limit;
    // Runs the present text through `Set` again, so a lower limit cuts it at once and notifies. A
    // limit of 0 means none.
    Set(m_text, true);
}

// Enforces the length but not the content type. The limit counts code points, not bytes: with a
// limit of 2, "héy" becomes "hé", which is 3 bytes. Text equal to the present one causes no label
// update and no event.
void InputField::Set(std::string text, bool notify) {
    if (m_characterLimit > 0) {
        auto cps = CodePoints(text);
        if (cps.size() > static_cast<size_t>(m_characterLimit)) {
            std::string cut;
            for (size_t i = 0; i < static_cast<size_t>(m_characterLimit); ++i) cut += cps[i];
            text = std::move(cut);
        }
    }
    if (text == m_text) return;
    m_text = std::move(text);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(m_text);
}

std::string InputField::displayText() const {
    if (m_contentType == ContentTypeKind::Password || m_contentType == ContentTypeKind::Pin)
        return std::string(CodePoints(m_text).size(), asteriskChar);
    return m_text;
}

void InputField::UpdateLabel() {
    if (auto* label = m_textComponent.Get()) {
        // Typed text is shown as typed: markup in it must not apply.
        label->SetSupportRichText(false);
        label->SetText(displayText());
    }
    if (auto* ph = m_placeholder.Get()) ph->SetEnabled(m_text.empty());
}

// `current` is the text before the character, which is taken to go at its end. For a decimal,
// "-1.5" passes; a second '.' or a '-' after the first place does not.
bool InputField::IsValidCharacter(const std::string& current, std::string_view cp) const {
    if (cp.empty()) return false;
    char c = cp[0];
    bool ascii = cp.size() == 1;
    if (ascii && (c == '\n' || c == '\r' || c == '\t' || static_cast<unsigned char>(c) < 0x20)) return false;
    switch (m_contentType) {
    case ContentTypeKind::Standard:
    case ContentTypeKind::Autocorrected:
    case ContentTypeKind::Password: return true;
    case ContentTypeKind::IntegerNumber:
    case ContentTypeKind::Pin:
        if (ascii && IsDigit(c)) return true;
        return m_contentType == ContentTypeKind::IntegerNumber && ascii && c == '-' && current.empty();
    case ContentTypeKind::DecimalNumber:
        if (ascii && IsDigit(c)) return true;
        if (ascii && c == '-') return current.empty();
        return ascii && c == '.' && current.find('.') == std::string::npos;
    case ContentTypeKind::Alphanumeric: return ascii && (IsDigit(c) || IsAsciiLetter(c));
    case ContentTypeKind::Name:
        if (!ascii) return true;  // letters of other scripts
        return IsAsciiLetter(c) || c == ' ' || c == '\'' || c == '-';
    case ContentTypeKind::EmailAddress: {
        if (!ascii) return false;
        static constexpr std::string_view kAllowed = "!#$%&'*+-/=?^_`{|}~.@";
        if (c == '@' && current.find('@') != std::string::npos) return false;
        return IsDigit(c) || IsAsciiLetter(c) || kAllowed.find(c) != std::string_view::npos;
    }
    }
    return false;
}

// All edits go to `next`, so listeners hear of one change per call. Without a limit, "ab\bc\nd" on
// an empty standard field gives "ac" and then ends the edit; the "d" is dropped.
void InputField::Type(std::string_view typed) {
    std::string next = m_text;
    bool submit = false;
    for (auto cp : CodePoints(typed)) {
        if (cp == "\b") {
            auto cps = CodePoints(next);
            // Removes the whole last code point, so a multi-byte character is not left half
            // deleted.
            if (!cps.empty()) next.resize(next.size() - cps.back().size());
            continue;
        }
        if (cp == "\n" || cp == "\r") {
            submit = true;
            break;
        }
        // Skips instead of stopping, so a later backspace or line end in the same input still
        // works.
        if (m_characterLimit > 0 && CodePoints(next).size() >= static_cast<size_t>(m_characterLimit)) continue;
        if (IsValidCharacter(next, cp)) next += cp;
    }
    Set(std::move(next), true);
    if (submit) DeactivateInputField();
}

void InputField::ActivateInputField() {
    if (m_focused || !IsInteractable() || m_readOnly) return;
    // Set before selecting, since that calls `OnSelect`, which comes back here and must find the
    // field focused.
    m_focused = true;
    auto& es = EventSystem::current();
    if (es.currentSelectedGameObject() != &gameObject()) es.SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared first, so that the deselection below, which comes back here, does not report the end
    // of the edit twice.
    m_focused = false;
    // A listener of `onEndEdit` may destroy this field, after which no member may be touched.
    Ref<InputField> self(this);
    onEndEdit.Invoke(m_text);
    if (!self) return;
    auto& es = EventSystem::current();
    if (es.currentSelectedGameObject() == &gameObject()) es.SetSelectedGameObject(nullptr);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    if (!m_focused) return;
    auto& input = Input::Get();
    std::string typed = input.inputString();
    // Adds the line end when the key press did not come as a '\n' character. After a '\r' the
    // extra one does no harm, as `Type` stops at the first.
    if (input.GetKeyDown(KeyCode::Return) && typed.find('\n') == std::string::npos) typed += '\n';
    if (!typed.empty()) Type(typed);
}

void InputField::OnDisable() {
    // A field disabled in mid-edit still reports `onEndEdit` and gives up the selection.
    DeactivateInputField();
    Selectable::OnDisable();
}

} // namespace engine
