/*
 * Builds one row of engine objects and changes its parts on request. Create makes the parts and
 * stores references to them in the row's fields; the setters then work through those references.
 * The row keeps no skill data of its own, so its owner has to push the new values when the skill
 * changes.
 */
#include "hero/HeroInfoSkillView.h"

#include "hero/HeroManageWidgets.h"

#include "fleet/FleetInfoWindowWidgets.h"

#include "lobby/LobbyWidgets.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Hero {

using namespace Lobby::widgets;

HeroInfoSkillView& HeroInfoSkillView::Create(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect) {
    auto& go = MakeRect(scene, "HeroInfoSkillView", parent, rect);
    auto& row = go.AddComponent<HeroInfoSkillView>();
    row.m_root = &go;
    auto& background = MakeImage(scene, "Background", &go, {0, 0, rect.width, rect.height});
    background.SetColor({0.16f, 0.18f, 0.24f, 1});
    row.m_background = &background;
    const float left = -rect.width / 2;
    row.m_icon = &MakeImage(scene, "Icon", &go, {left + 50, 0, 72, 72});
    auto& rarity = MakeImage(scene, "RarityDeco", &go, {left + 20, 28, 28, 28});
    Fleet::widgets::SetSprite(&rarity, widgets::Common("mark_rarity"));
    row.m_rarityDeco = &rarity.gameObject();
    // The label starts 100 from the left edge and ends 220 before the right one. At width 600 it
    // is 280 wide around -60, so it spans -200 to 80, and the button begins at 110. The row must
    // be wider than 320 to leave the label room.
    auto& label = MakeLabel(scene, "Label", &go, {left + 100 + (rect.width - 320) / 2, 0, rect.width - 320, 44});
    label.SetAlignment(engine::TextAnchorKind::MiddleLeft);
    row.m_label = &label;
    auto& button = MakeButton(scene, "BtnUpgrade", &go, {rect.width / 2 - 100, 0, 180, 60});
    row.m_button = &button;
    return row;
}

void HeroInfoSkillView::IsVisible(bool visible) { Fleet::widgets::SetActive(m_root, visible); }

void HeroInfoSkillView::IsIcon(bool visible) {
    if (auto* icon = m_icon.Get()) icon->gameObject().SetActive(visible);
}

void HeroInfoSkillView::Label(const std::string& text) {
    if (auto* label = m_label.Get()) {
        label->SetText(text);
        label->gameObject().SetActive(!text.empty());
    }
}

void HeroInfoSkillView::LabelColor(engine::Color color) {
    if (auto* label = m_label.Get()) label->SetColor(color);
}

void HeroInfoSkillView::BackgroundSprite(const std::optional<engine::Sprite>& sprite) {
    if (auto* background = m_background.Get()) background->SetSprite(sprite ? &*sprite : nullptr);
}

void HeroInfoSkillView::IconSprite(const std::optional<engine::Sprite>& sprite) {
    auto* icon = m_icon.Get();
    Fleet::widgets::SetSprite(icon, sprite);
    // The native size replaces the 72 by 72 set in Create and is taken only when there is a sprite
    // to measure.
    if (icon && sprite) icon->SetNativeSize();
}

void HeroInfoSkillView::RarityDeco(bool visible) { Fleet::widgets::SetActive(m_rarityDeco, visible); }

engine::GameObject* HeroInfoSkillView::BackgroundRoot() const {
    auto* background = m_background.Get();
    return background ? &background->gameObject() : nullptr;
}

engine::Button* HeroInfoSkillView::Button() const {
    // Unwraps the engine button inside the UIButtonOne, so callers must expect null when the row
    // has no button.
    auto* button = m_button.Get();
    return button ? button->Button() : nullptr;
}

} // namespace Norvik::Hero
