#pragma once
// Small widget steps the hero scene's panels share: building a picture that takes no touches, a picture
// that hides without a sprite, null-safe switches and texts, a common-atlas sprite and a button press
// that ends with its owner.
#include "core/HelperColor.h"
#include "core/ResourceAtlas.h"
#include "core/TermLookup.h"
#include "hero/HeroCommonSprite.h"
#include "popups/PopupWidgets.h"
#include "ui/UIButtonOne.h"
#include "ui/UIScaler.h"

#include "ui/BaseBehaviour.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/SpriteImage.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Norvik::Hero::widgets {

using Popups::widgets::MakeImage;

// The root of a grid cell: anchored and pivoted at its top-left corner, where the grid places it.
inline engine::GameObject& MakeCellRoot(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Vector2 size) {
    auto& go = scene.CreateUIObject(name, parent);
    auto* rt = go.rectTransform();
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = size;
    return go;
}

// The sprite on the image, which is enabled exactly when there is one; at its own size with `nativeSize`.
inline void SetSprite(engine::Image* image, const std::optional<engine::Sprite>& sprite, bool nativeSize = false) {
    if (!image) return;
    ui::SetSpriteOrHide(image, sprite);
    if (sprite && nativeSize) image->SetNativeSize();
}

inline void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

inline void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// `fn` runs on each click of `button` until `owner` ends.
inline void OnPress(engine::Button* button, engine::Behaviour& owner, std::function<void()> fn) {
    if (button) button->onClick.Subscribe(std::move(fn)).AddTo(owner);
}
inline void OnPress(UIButtonOne* button, engine::Behaviour& owner, std::function<void()> fn) {
    OnPress(button ? button->Button() : nullptr, owner, std::move(fn));
}
// `owner`'s `fn` (its own or its base's) runs on each click of `button` while `owner` lives.
template <class Button, class Owner>
void OnPress(Button* button, Owner& owner, void (std::type_identity_t<Owner>::*fn)()) {
    engine::Ref<Owner> self(&owner);
    OnPress(button, owner, [self, fn] {
        if (auto* me = self.Get()) (me->*fn)();
    });
}

// The cells of type `T` under the scroll view's content, in hierarchy order.
template <class T> std::vector<T*> CellsUnder(const engine::ScrollRect* scroll) {
    std::vector<T*> out;
    auto* content = scroll ? scroll->content() : nullptr;
    if (!content) return out;
    for (size_t i = 0; i < content->childCount(); ++i) {
        if (auto* one = content->GetChild(i)->gameObject().GetComponent<T>()) out.push_back(one);
    }
    return out;
}

// The panel built from the prefab registered at `address` under `parent`, or null when nobody registered
// it (the family that owns the panel is not built in).
inline BaseBehaviour* AttachPanel(engine::GameObject& parent, const char* address) {
    auto& assets = engine::AssetSystem::Get();
    if (!engine::PrefabRegistry::Has(address) && !assets.HasPrefab(address)) return nullptr;
    auto* go = assets.Instantiate(address, &parent);
    return go ? go->GetComponent<BaseBehaviour>() : nullptr;
}

// One tab of a dashboard's tab row: its toggle in `group`, its title and its "new" mark (hidden).
struct Tab {
    engine::Toggle* toggle;
    engine::Text* label;
    engine::GameObject* fresh;
};

inline constexpr engine::Color kClosedTabGround{0.85f, 0.85f, 0.9f, 1};

inline Tab MakeTab(engine::Scene& scene, const char* name, engine::GameObject& parent, float x, engine::ToggleGroup& group) {
    auto& go = Popups::widgets::MakeRect(scene, name, &parent, {x, 0, 260, 64});
    go.AddComponent<engine::Image>().SetColor(kClosedTabGround);
    auto& toggle = go.AddComponent<engine::Toggle>();
    toggle.SetGraphic(&MakeImage(scene, "Check", &go, {0, -30, 240, 6}));
    toggle.SetGroup(&group);
    auto& label = Popups::widgets::MakeLabel(scene, "Label", &go, {0, 0, 240, 56});
    auto& fresh = MakeImage(scene, "New", &go, {115, 22, 28, 28});
    SetSprite(&fresh, Common("icon_new"));
    fresh.gameObject().SetActive(false);
    return {&toggle, &label, &fresh.gameObject()};
}

// A tab's title in its open (`on`) or closed (`off`) colour. The open colour is bright and the closed one
// dark, so the tab's ground turns dark while it is open and light while it is closed, and both read.
inline void PaintTab(engine::Text* label, bool shown, std::string_view on, std::string_view off) {
    if (!label) return;
    label->SetColor(HelperColor::Make(shown ? on : off, 1.0f));
    auto* tab = label->gameObject().parent();
    if (auto* ground = tab ? tab->GetComponent<engine::Image>() : nullptr) ground->SetColor(shown ? engine::look::kPanel : kClosedTabGround);
}

// A dashboard's panel at `r`: it pops in from nothing and back, and the scale stays where the last close
// left it.
inline engine::GameObject& MakeDashBoardRoot(engine::Scene& scene, const char* name, engine::GameObject& parent, engine::Rect r) {
    auto& root = Popups::widgets::MakeRect(scene, name, &parent, r);
    root.AddComponent<engine::Image>().SetColor({0.05f, 0.1f, 0.2f, 0.85f});
    UIScaler::Settings pop;
    pop.uiType = UIScaler::UIType::One;
    pop.useInit = false;
    root.AddComponent<UIScaler>(pop);
    root.transform().SetLocalScale({0, 0, 0});
    return root;
}

// The mark a list shows while it has no entry (hidden).
inline engine::GameObject& MakeEmptyIcon(engine::Scene& scene, engine::GameObject& root) {
    auto& empty = Popups::widgets::MakeRect(scene, "EmptyIcon", &root, {0, -40, 600, 120});
    SetSprite(&MakeImage(scene, "Icon", &empty, {-240, 0, 80, 80}), Common("icon_list_empty"));
    Popups::widgets::MakeLabel(scene, "Label", &empty, {60, 0, 460, 60}).SetText(TermLookup::GetValue("info_list_empty"));
    empty.SetActive(false);
    return empty;
}

} // namespace Norvik::Hero::widgets
