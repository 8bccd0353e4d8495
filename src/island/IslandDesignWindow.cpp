/*
 * Shows an island's name, grade and colonisation steps in two view items that are switched on and
 * off independently. Without a view neither method does anything, and hiding an item leaves its
 * last contents in place.
 */
#include "island/IslandDesignWindow.h"

#include "island/IslandWidgets.h"

#include "core/TermLookup.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Island {

void IslandDesignWindow::IslandBanner(bool visible, const std::string& name, const std::optional<engine::Sprite>& grade) {
    auto* view = m_view.Get();
    if (!view) return;
    auto& banner = view->m_banner;
    if (!visible) {
        SetActive(banner.root, false);
        return;
    }
    SetText(banner.label, name);
    SetSpriteNative(banner.grade.Get(), grade);
    SetActive(banner.root, true);
}

void IslandDesignWindow::DevelopeProgress(bool visible, int current, int maximum) {
    auto* view = m_view.Get();
    if (!view) return;
    auto& progress = view->m_progress;
    if (!visible) {
        SetActive(progress.root, false);
        return;
    }
    // Ten of ten gives the finished text, while 10 of 12 still takes the gauge branch.
    if (current >= kDevelopeDone && current == maximum) {
        // A finished colonisation names itself; the gauge keeps its last fill.
        SetText(progress.label, TermLookup::GetValue("toast_colonize_result"));
    } else {
        // The fill is the share of steps done, so 3 of 10 gives 0.3, and a maximum of 0 gives an
        // empty gauge without dividing.
        if (auto* gage = progress.gage.Get()) {
            gage->SetColor(engine::Color(0, 1, 1, 1));
            gage->SetFillAmount(maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.0f);
        }
        SetText(progress.label, engine::text::Format("{0}/{1}", current, maximum));
    }
    SetActive(progress.root, true);
}

} // namespace Norvik::Island
