/*
 * Builds the tooltip panel with its two labels and auto-close component, which are handed to
 * ToolTip's constructor, and fills or empties it later; both setters accept a null tooltip.
 */
#include "mail/RewardToolTip.h"

#include "lobby/LobbyWidgets.h"
#include "ui/ToolTip.h"
#include "ui/UIAutoClose.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace Norvik::Mail {

using namespace Lobby::widgets;

ToolTip& BuildRewardToolTip(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect, bool withCanvas) {
    auto& go = MakeRect(scene, "ToolTip", parent, rect);
    go.AddComponent<engine::Image>();
    if (withCanvas) go.AddComponent<engine::Canvas>();
    // For a rect of 400 by 300 the title is centred 100 above the middle, and the description is
    // 360 wide and 200 high.
    auto& title = MakeLabel(scene, "Title", &go, {0, rect.height / 3, rect.width - 40, 50});
    auto& desc = MakeLabel(scene, "Desc", &go, {0, -20, rect.width - 40, rect.height - 100});
    auto& autoClose = go.AddComponent<UIAutoClose>();
    return go.AddComponent<ToolTip>(&title, &desc, &autoClose);
}

void SetItemToolTip(ToolTip* tip, PlayerUtil::FindTypeKind kind, long long id) {
    if (!tip) return;
    const auto strings = PlayerUtil::GetItemStringData(kind, id);
    // Both cards are switched off first, so that one left from an earlier reward does not remain
    // alongside the new strings.
    tip->SetPopupHero(false);
    tip->SetPopupGrmlin(false);
    tip->SetTooltip(strings.first, strings.second);
}

void ClearToolTip(ToolTip* tip) {
    if (!tip) return;
    tip->SetPopupHero(false);
    tip->SetPopupGrmlin(false);
    tip->SetTooltipTitle(std::string());
    tip->SetTooltipDesc(std::string());
    tip->Close();
}

}   // namespace Norvik::Mail
