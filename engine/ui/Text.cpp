/*
 * Turns a label's text and settings into styled runs and has the current measurer size them.
 * Setters that affect the measured size mark the layout dirty.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    SetLayoutDirty();
}

void Text::SetFontSize(int size) {
    // A negative size is stored as 0. The flag is set even for the default 24, so a label given 24
    // on purpose still counts as chosen.
    m_fontSize = size < 0 ? 0 : size;
    m_fontSizeChosen = true;
    SetLayoutDirty();
}

void Text::SetSupportRichText(bool value) {
    m_richText = value;
    SetLayoutDirty();
}

void Text::SetLineSpacing(float spacing) {
    m_lineSpacing = spacing;
    SetLayoutDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapKind value) {
    m_horizontalOverflow = value;
    SetLayoutDirty();
}

std::vector<ui::TextRun> Text::Runs() const {
    if (m_richText) return ui::ParseRichText(m_text);
    ui::TextRun plain;
    plain.text = m_text;
    return {plain};
}

std::string Text::visibleText() const { return m_richText ? ui::StripRichText(m_text) : m_text; }

float Text::preferredWidth() const {
    auto runs = Runs();
    return TextMeasurer::Get().Measure({&runs, m_fontSize, m_lineSpacing, 0}).x;
}

float Text::preferredHeight() const {
    auto runs = Runs();
    float wrap = 0;
    if (m_horizontalOverflow == HorizontalWrapKind::Wrap) {
        // The height follows the width the rectangle has now, so width must be settled first.
        // Without a rectangle, or at width 0, the text is measured unwrapped.
        if (auto* rt = gameObject().rectTransform()) wrap = rt->rect().width;
    }
    return TextMeasurer::Get().Measure({&runs, m_fontSize, m_lineSpacing, wrap}).y;
}

} // namespace engine
