/*
 * Draws one gremlin slot either as filled, with picture and frame, or as empty, with add mark and
 * caption. UpdateView is the one place that switches between the two looks, and Create ends by
 * clearing the slot, so it starts empty and not clickable. Show and Close change the scale of the
 * whole slot and leave its contents alone.
 */
#include "hero/HeroGremlinOne.h"

#include "hero/HeroSceneWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerGremlinUtil.h"
#include "ui/UIEquipSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Hero {

using namespace Lobby::widgets;

namespace {
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
} // namespace

HeroGremlinOne& HeroGremlinOne::Create(engine::Scene& scene, engine::GameObject* parent, const char* name, engine::Rect rect) {
    auto& root = MakeRect(scene, name, parent, rect);
    root.AddComponent<engine::Image>();
    auto& one = root.AddComponent<HeroGremlinOne>();
    one.m_button = &root.AddComponent<engine::Button>();
    // Frame and picture are children of this widget, while the add mark and caption hang on the
    // root, so they stay behind when the widget is lifted out.
    auto& slot = MakeRect(scene, "EquipSlot", &root, {0, 0, rect.width, rect.height});
    one.m_equipSlot = &slot.AddComponent<UIEquipSlot>();
    one.m_equipFrame = &MakeImage(scene, "EquipFrame", &slot, {0, 0, rect.width, rect.height}).gameObject();
    one.m_icon = &MakeImage(scene, "Icon", &slot, {0, 0, rect.width - 20, rect.height - 20});
    // The add mark is a picture, so the empty slot reads as an icon with its name beneath.
    auto& add = MakeImage(scene, "AddIcon", &root, {0, 10, 60, 60});
    widgets::SetSprite(&add, widgets::Common("icon_gremlin_add"));
    one.m_addIcon = &add.gameObject();
    one.m_title = &MakeLabel(scene, "Title", &root, {0, -rect.height / 2 + 24, rect.width, 36});
    one.Clear();
    return one;
}

void HeroGremlinOne::UpdateView(int imageId) {
    m_imageId = imageId > 0 ? imageId : 0;
    const bool empty = m_imageId == 0;
    if (auto* icon = m_icon.Get()) {
        // An id above 0 without a sprite still counts as filled: the picture is hidden, the frame
        // shows and the add mark stays off.
        const auto sprite = empty ? std::nullopt : Player::PlayerGremlinUtil::GetSprite(m_imageId);
        icon->SetSprite(sprite ? &*sprite : nullptr);
        if (sprite) icon->SetNativeSize();
        icon->gameObject().SetActive(sprite.has_value());
    }
    SetShown(m_addIcon, empty);
    SetShown(m_equipFrame, !empty);
    if (auto* title = m_title.Get()) title->gameObject().SetActive(empty);
}

void HeroGremlinOne::Clear() {
    UpdateView(0);
    // UpdateView doesn't change this, so a slot filled after Clear takes clicks only once
    // SetInteractable(true) is called.
    SetInteractable(false);
}

void HeroGremlinOne::SetInteractable(bool value) {
    if (auto* button = m_button.Get()) button->SetInteractable(value);
}

void HeroGremlinOne::Show() {
    // A tween still running would overwrite the scale set on the next line, so it is ended first.
    engine::KillTweensOf(&transform());
    transform().SetLocalScale({0, 0, 0});
    engine::DOScale(transform(), 1.0f, m_showDuration).SetEase(engine::Ease::OutElastic);
}

void HeroGremlinOne::Close() {
    engine::KillTweensOf(&transform());
    transform().SetLocalScale({0, 0, 0});
}

} // namespace Norvik::Hero
