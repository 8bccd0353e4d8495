/*
 * Copies strings by position into text widgets that may be absent, skipping the missing ones and
 * leaving text without a matching string as it was.
 */
#include "ui/WithdrawalPopupWindowView.h"

#include <algorithm>

namespace Norvik {

WithdrawalPopupWindowView::WithdrawalPopupWindowView(engine::Text* titleText, std::vector<engine::Text*> texts) : m_titleText(titleText) {
    for (auto* t : texts) m_texts.emplace_back(t);
}

void WithdrawalPopupWindowView::SetText(const std::vector<std::string>& strings) {
    if (strings.empty()) return;
    if (auto* title = m_titleText.Get()) title->SetText(strings[0]);
    // Three strings with fourteen texts fill min(14, 2, 14) = 2 lines; the empty check above keeps
    // `size() - 1` from wrapping.
    const size_t lines = std::min({kLines, strings.size() - 1, m_texts.size()});
    for (size_t i = 0; i < lines; ++i)
        if (auto* t = m_texts[i].Get()) t->SetText(strings[i + 1]);
}

void WithdrawalPopupWindowView::InitText(const std::vector<std::string>& list) {
    const size_t n = std::min(list.size(), m_texts.size());
    for (size_t i = 0; i < n; ++i)
        if (auto* t = m_texts[i].Get()) t->SetText(list[i]);
}

} // namespace Norvik
