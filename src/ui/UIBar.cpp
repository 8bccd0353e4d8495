/*
 * Bars show and hide through their object's active state, and setters write straight to the image,
 * label or icons, skipping absent parts.
 */
#include "ui/UIBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdlib>

namespace Norvik {

void UIBarGage::Show() { gameObject().SetActive(true); }
void UIBarGage::Close() { gameObject().SetActive(false); }
bool UIBarGage::Visible() const { return gameObject().activeSelf(); }
void UIBarGage::SetVisible(bool visible) { gameObject().SetActive(visible); }

void UIBarGage::SetValue(float value) {
    if (auto* gage = m_gage.Get()) gage->SetFillAmount(value);
}

void UIBarGage::SetLabel(const std::string& text) {
    if (auto* label = m_label.Get()) label->SetText(text);
}

void UIBarGraph::Show() { gameObject().SetActive(true); }
void UIBarGraph::Close() { gameObject().SetActive(false); }

void UIBarGraph::SetValue(int v) {
    // std::clamp needs its lower bound first, so limits given in reverse are put in order: with 50
    // and -50, a value of 80 becomes 50. Limits changed later apply at the next SetValue.
    m_value = std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
    auto* graph = m_graph.Get();
    if (!graph) return;
    auto& rect = graph->rectTransform();
    rect.sizeDelta.x = static_cast<float>(std::abs(m_value));
    // Half the value offsets the centre: -40 gives width 40 and x -20, which spans -40 to 0 with a
    // centred pivot.
    rect.SetAnchoredPosition({m_value * 0.5f, rect.anchoredPosition().y});
    graph->SetColor(m_value <= 0 ? engine::Color(1, 0, 0, 1) : engine::Color(0, 0, 1, 1));
}

UIBarStar::UIBarStar(std::vector<engine::GameObject*> icons) {
    // A null icon still takes a slot, so the positions of the others hold.
    for (auto* icon : icons) m_iconArray.emplace_back(icon);
}

void UIBarStar::Show(int num) {
    SetNumber(num);
    gameObject().SetActive(true);
}

void UIBarStar::Close() { gameObject().SetActive(false); }

void UIBarStar::SetNumber(int num) {
    for (size_t i = 0; i < m_iconArray.size(); ++i)
        if (auto* icon = m_iconArray[i].Get()) icon->SetActive(static_cast<int>(i) == num - 1);
}

} // namespace Norvik
