/*
 * Sets up a vertical list in two steps: MakeScrollContent makes the empty content, the caller adds
 * a layout group, and FitScrollContent hands the content to the scroll.
 */
#include "popups/ScrollContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace Norvik::Popups::widgets {

engine::GameObject& MakeScrollContent(engine::Scene& scene, engine::GameObject& viewport, engine::ScrollRect& scroll) {
    scroll.horizontal = false;
    scroll.SetViewport(viewport.rectTransform());
    auto& content = scene.CreateUIObject("Content", &viewport);
    auto* rt = content.rectTransform();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    // The pivot on the top edge keeps that edge in place while the height changes.
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 0};
    return content;
}

void FitScrollContent(engine::GameObject& content, engine::ScrollRect& scroll) {
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitModeKind::PreferredSize;
    scroll.SetContent(content.rectTransform());
}

} // namespace Norvik::Popups::widgets
