/*
 * Marks the dot of the page that a scroll view shows. Start selects the first dot; after that
 * OnValue_Changed splits 0 to 1 into equal intervals, one for each dot, and moves the mark.
 */
#include "ui/UIPageDot.h"

#include "engine/core/GameObject.h"

namespace Norvik {

void UIPageDotOne::SetIsSelect(bool value) {
    if (auto* mark = m_selected.Get()) mark->SetActive(value);
}

bool UIPageDotOne::IsSelect() const {
    auto* mark = m_selected.Get();
    return mark && mark->activeSelf();
}

UIPageDotOwn::UIPageDotOwn(std::vector<UIPageDotOne*> dots) {
    for (auto* dot : dots) m_oneList.emplace_back(dot);
}

void UIPageDotOwn::Start() {
    if (m_oneList.empty()) return;
    m_selected = m_oneList.front();
    if (auto* dot = m_selected.Get()) dot->SetIsSelect(true);
}

void UIPageDotOwn::OnValue_Changed(engine::Vector2 value) {
    const size_t n = m_oneList.size();
    if (n == 0) return;
    // With 4 dots the width is 0.25, so value.x = 0.6 falls in [0.5, 0.75) and picks index 2.
    const float width = 1.0f / static_cast<float>(n);
    float a = 0;
    UIPageDotOne* candidate = nullptr;
    for (size_t i = 0; i < n; ++i) {
        const float b = a + width;
        if (a <= value.x && value.x < b) {
            candidate = m_oneList[i].Get();
            break;
        }
        a = b;
    }
    // Scrolling within one page ends here, so marks are switched only when the page changes.
    if (!candidate || candidate == m_selected.Get()) return;
    if (auto* old = m_selected.Get()) old->SetIsSelect(false);
    m_selected = candidate;
    candidate->SetIsSelect(true);
}

} // namespace Norvik
