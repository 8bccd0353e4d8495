#pragma once
// A label. With `supportRichText` the tags of `RichText.h` style the text and are not shown; outside text
// must go through `ui::EscapeRichText` first. Preferred sizes come from the world's `TextMeasurer`.
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTypes.h"

#include <string>
#include <vector>

namespace engine {

enum class FontStyleKind : int { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapKind : int { Wrap = 0, Overflow = 1 };
enum class VerticalWrapKind : int { Truncate = 0, Overflow = 1 };

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    // The font's name; empty: the canvas default. A renderer resolves it.
    const std::string& font() const { return m_font; }
    void SetFont(std::string font) { m_font = std::move(font); }
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    FontStyleKind fontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyleKind style) { m_fontStyle = style; }
    TextAnchorKind alignment() const { return m_alignment; }
    void SetAlignment(TextAnchorKind alignment) {
        m_alignment = alignment;
        m_alignmentChosen = true;
    }
    // Whether the size or the alignment was set: a control's caption given neither is drawn at the look's
    // caption size, centred (`UiLook.h`).
    bool fontSizeChosen() const { return m_fontSizeChosen; }
    bool alignmentChosen() const { return m_alignmentChosen; }
    bool supportRichText() const { return m_richText; }
    void SetSupportRichText(bool value);
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);
    HorizontalWrapKind horizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapKind value);
    VerticalWrapKind verticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapKind value) { m_verticalOverflow = value; }

    // The text the player sees: the markup removed when rich text is on.
    std::string visibleText() const;
    // Styled runs of the visible text (one plain run when rich text is off).
    std::vector<ui::TextRun> Runs() const;

    // Width on one line per '\n'; height wrapped at the rectangle's width when wrapping is on.
    float preferredWidth() const;
    float preferredHeight() const;

    float GetLayoutPreferredSize(int axis) const override { return axis == 0 ? preferredWidth() : preferredHeight(); }

private:
    std::string m_text;
    std::string m_font;
    // Readable at the 1920 x 1080 reference.
    int m_fontSize = 24;
    bool m_fontSizeChosen = false;
    bool m_alignmentChosen = false;
    FontStyleKind m_fontStyle = FontStyleKind::Normal;
    TextAnchorKind m_alignment = TextAnchorKind::UpperLeft;
    bool m_richText = true;
    float m_lineSpacing = 1;
    HorizontalWrapKind m_horizontalOverflow = HorizontalWrapKind::Wrap;
    VerticalWrapKind m_verticalOverflow = VerticalWrapKind::Truncate;
};

} // namespace engine
