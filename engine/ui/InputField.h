#pragma once
// A one-line text entry. Tapping it focuses it; while focused it takes the frame's typed text from
// `Input` (filtered by `contentType`, cut at `characterLimit` characters), a backspace removes the last
// character and return ends the edit. Ending the edit (return, a press elsewhere, `DeactivateInputField`)
// raises `onEndEdit`. Password and pin fields show one '*' per character.
#include "engine/rx/Event.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class Text;

enum class ContentTypeKind : int {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
};

class InputField : public Selectable, public IPointerClickHandler {
public:
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return m_text; }
    // Cut at the character limit; raises `onValueChanged` when the text changed.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    ContentTypeKind contentType() const { return m_contentType; }
    void SetContentType(ContentTypeKind kind) { m_contentType = kind; UpdateLabel(); }
    // 0: no limit. Counted in characters, not bytes.
    int characterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    bool readOnly() const { return m_readOnly; }
    void SetReadOnly(bool value) { m_readOnly = value; }
    char asteriskChar = '*';

    // The label that shows the text (masked for passwords) and the placeholder shown while it is empty.
    Text* textComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Text* text) { m_textComponent = Ref<Text>(text); UpdateLabel(); }
    Graphic* placeholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder) { m_placeholder = Ref<Graphic>(placeholder); UpdateLabel(); }

    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // What the label shows: the text, or its mask.
    std::string displayText() const;
    // Whether `c` (one character of UTF-8) may be typed at the end of `current`.
    bool IsValidCharacter(const std::string& current, std::string_view c) const;

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    void UpdateLabel();
    void Type(std::string_view typed);

    std::string m_text;
    ContentTypeKind m_contentType = ContentTypeKind::Standard;
    int m_characterLimit = 0;
    bool m_readOnly = false;
    bool m_focused = false;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
};

} // namespace engine
