/*
 * Fills, shows and hides a tooltip that works in one of two ways. With a popup flag set, `Show`
 * looks up the record for `id` and passes it to a shared card opener, leaving the tooltip's own
 * object alone; otherwise it activates that object if there is text. `SetTooltip` doesn't clear
 * the flags, so a card chosen earlier still wins over new text.
 */
#include "ui/ToolTip.h"

#include "ui/KeptUntilReset.h"
#include "core/PlayerUtil.h"
#include "ui/UIAutoClose.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Norvik {

std::string WithLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a backslash followed by `n` is replaced; other backslashes, including one at the
        // very end, are copied as they are. The result is never longer than the input, so the
        // reserved space is enough.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

ToolTip::Cards& ToolTip::CurrentCards() { return KeptUntilReset<Cards, ToolTip>(); }

// Replaces both openers at once for every tooltip: a `Cards` with only `hero` set leaves gremlin
// cards without an opener.
void ToolTip::SetCards(Cards cards) { CurrentCards() = std::move(cards); }

ToolTip::ToolTip(engine::Text* title, engine::Text* desc, UIAutoClose* autoClose)
    : m_TitleText(title), m_DescText(desc), m_autoClose(autoClose) {}

void ToolTip::Awake() { Close(); }

void ToolTip::Close() { gameObject().SetActive(false); }

void ToolTip::ActiveToolTip() { gameObject().SetActive(true); }

void ToolTip::SetText(engine::Text* text, const std::string& value) {
    if (!text) return;
    text->SetText(WithLineBreaks(value));
    // Empty text is still written before its object is hidden, because `Show` judges by the text
    // and not by whether the object is active.
    text->gameObject().SetActive(!value.empty());
}

void ToolTip::SetTooltipTitle(const std::string& _title) { SetText(m_TitleText.Get(), _title); }

void ToolTip::SetTooltipDesc(const std::string& _desc) { SetText(m_DescText.Get(), _desc); }

void ToolTip::SetCloseEvent() {
    auto* autoClose = m_autoClose.Get();
    if (!autoClose) return;
    // The handler holds a `Ref` so that a close event arriving after the tooltip is gone does
    // nothing.
    engine::Ref<ToolTip> self = this;
    autoClose->addCloseEvent([self] {
        if (auto* tip = self.Get()) tip->Close();
    });
}

void ToolTip::SetTooltip(const std::string& _title, const std::string& _desc) {
    SetTooltipTitle(_title);
    SetTooltipDesc(_desc);
    SetCloseEvent();
}

void ToolTip::SetPopup(bool _Hero, int _id) {
    id = _id;
    // One card kind at a time: the other flag is cleared, so a reused cell opens the card it was set for.
    m_SetPopupHero = _Hero;
    m_SetPopupGrmlin = !_Hero;
    if (auto* autoClose = m_autoClose.Get()) autoClose->SetEnabled(false);
}

void ToolTip::Show() {
    // `SetPopup` sets exactly one flag, but the separate setters can set both; the gremlin card
    // then wins.
    if (m_SetPopupGrmlin) {
        OpenGremlinCard();
        return;
    }
    if (m_SetPopupHero) {
        OpenHeroCard();
        return;
    }
    const bool hasTitle = m_TitleText && !m_TitleText->text().empty();
    const bool hasDesc = m_DescText && !m_DescText->text().empty();
    if (hasTitle || hasDesc) ActiveToolTip();
}

void ToolTip::OpenGremlinCard() const {
    const auto info = PlayerUtil::GetSpecialGremlin(id);
    const auto& open = CurrentCards().gremlin;
    // An `id` without a record, or a missing opener, opens nothing, and `Show` doesn't fall back
    // to the text.
    if (info && open) open(*info, "info_gremlin");
}

void ToolTip::OpenHeroCard() const {
    const auto info = PlayerUtil::GetSpecialHero(id);
    const auto& open = CurrentCards().hero;
    if (info && open) open(*info, "info_hero");
}

void ToolTip::AddCanvasAndSortingOder(const std::string& _layer, int _sortingOder) {
    // Canvases here have no sorting layers: the order alone decides what is drawn above.
    (void)_layer;
    auto* canvas = GetComponent<engine::Canvas>();
    // An existing canvas is reused, so calling this again only changes the order.
    if (!canvas) canvas = &gameObject().AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(_sortingOder);
}

} // namespace Norvik
