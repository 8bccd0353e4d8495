/*
 * Builds popup frames, toggles, input fields and scroll views from the popups' basic builders, and
 * wraps toasts, terms, pooling and click subscriptions in short helpers. The popup frame builders
 * all go through ShadedRoot and FrameOn and differ in whether the root starts hidden and the panel
 * is fitted. The helpers keep no state of their own; those that take a pointer or look up a shared
 * instance accept its absence and then do nothing or return null.
 */
#include "lobby/LobbyWidgets.h"

#include "core/GameCommon.h"
#include "core/TermLookup.h"
#include "ui/AssetPool.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Norvik::Lobby::widgets {

namespace {

// The root is switched off before the image is added, so components put on a hidden frame are
// created on an inactive object. `shade` is the opacity of the black image: 0 is clear, 1 is solid
// black.
engine::GameObject& ShadedRoot(engine::Scene& scene, const char* name, engine::GameObject* parent, float shade, bool hidden) {
    auto& root = MakeFull(scene, name, parent);
    if (hidden) root.SetActive(false);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, shade});
    return root;
}

// The panel is a child of the root, so showing or hiding the root takes the panel with it. Only a
// Fitted panel goes through FitToReferenceScreen; a Fixed one keeps the given size.
PopupFrame FrameOn(engine::Scene& scene, engine::GameObject& root, float width, float height, PopupPanelKind kind) {
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, width, height});
    if (kind == PopupPanelKind::Fitted) FitToReferenceScreen(panel);
    panel.AddComponent<engine::Image>();
    return {root, panel};
}

} // namespace

engine::GameObject& MakeShadedRoot(engine::Scene& scene, const char* name, engine::GameObject* parent, float shade) {
    return ShadedRoot(scene, name, parent, shade, true);
}

PopupFrame MakePopupFrame(engine::Scene& scene, const char* name, engine::GameObject* parent, float width, float height,
                          PopupPanelKind kind) {
    return FrameOn(scene, ShadedRoot(scene, name, parent, 0.6f, true), width, height, kind);
}

PopupFrame MakeShownPopupFrame(engine::Scene& scene, const char* name, engine::GameObject* parent, float width, float height) {
    return FrameOn(scene, ShadedRoot(scene, name, parent, 0.6f, false), width, height, PopupPanelKind::Fixed);
}

engine::GameObject* ScrollContent(const engine::ScrollRect* scroll) {
    auto* content = scroll ? scroll->content() : nullptr;
    return content ? &content->gameObject() : nullptr;
}

engine::Button& MakePlainButton(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& go = MakeRect(scene, name, parent, r);
    go.AddComponent<engine::Image>();
    return go.AddComponent<engine::Button>();
}

engine::Toggle& MakeToggle(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& go = MakeRect(scene, name, parent, r);
    go.AddComponent<engine::Image>();
    auto& toggle = go.AddComponent<engine::Toggle>();
    // Placed from the centre: in a 300 wide toggle the mark sits at -120 and covers -140 to -100,
    // 10 in from the left edge. The label, 240 wide around 30, then begins at -90 and ends at the
    // right edge, clear of the mark.
    auto& check = MakeImage(scene, "Check", &go, {-r.width / 2 + 30, 0, 40, 40});
    toggle.SetGraphic(&check);
    MakeLabel(scene, "Label", &go, {30, 0, r.width - 60, r.height});
    return toggle;
}

engine::InputField& MakeInput(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& go = MakeRect(scene, name, parent, r);
    go.AddComponent<engine::Image>();
    auto& label = MakeLabel(scene, "Text", &go, {0, 0, r.width, r.height});
    auto& input = go.AddComponent<engine::InputField>();
    input.SetTextComponent(&label);
    return input;
}

engine::ScrollRect& MakeScroll(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& viewport = MakeRect(scene, name, parent, r);
    viewport.AddComponent<engine::Image>();
    // Rows outside the view are neither drawn nor touched.
    viewport.AddComponent<engine::RectMask2D>();
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    auto& content = MakeRect(scene, "Content", &viewport, {0, 0, r.width, r.height});
    // The content hangs from the view's top edge and grows down with the rows its layout places, so the
    // last row can be scrolled to; it is never shorter than the view, so rows placed by hand keep their
    // places.
    auto* rt = content.rectTransform();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->pivot = {0.5f, 1};
    // Set after the anchors and pivot, because the anchored position is measured from them; zero
    // puts the content's top edge on the view's top edge.
    rt->SetAnchoredPosition({0, 0});
    content.AddComponent<engine::LayoutElement>().minHeight = r.height;
    // The minimum height above feeds this fitter: in a 600 high view, rows needing 400 still give
    // 600, and rows needing 1000 give 1000.
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitModeKind::PreferredSize;
    scroll.SetContent(rt);
    scroll.horizontal = false;
    return scroll;
}

// With a null button there is no subscription and `fn` is dropped. The owner is checked again at
// click time because `fn` may use it.
void OnClick(engine::Button* button, engine::Behaviour& owner, std::function<void()> fn) {
    if (!button) return;
    engine::Ref<engine::Behaviour> self(&owner);
    button->onClick.Subscribe([self, fn = std::move(fn)] {
        if (self.Get()) fn();
    }).AddTo(owner);
}

void OnClick(UIButtonOne* button, engine::Behaviour& owner, std::function<void()> fn) {
    OnClick(button ? button->Button() : nullptr, owner, std::move(fn));
}

std::string Term(std::string_view key) { return TermLookup::GetValue(key); }

void EnsurePool(const std::string& key) {
    auto* pool = AssetPool::Instance();
    if (pool && !pool->Exist(key)) pool->PreLoadAsync({key, key, 0, 4});
}

void ToastTerm(std::string_view termKey, bool failed) {
    if (failed) ToastMessageBox::PutFailed(Term(termKey));
    else ToastMessageBox::Put(Term(termKey), 0);
}

std::string Outside(std::string_view text) { return engine::ui::EscapeRichText(text); }

// Only the argument is escaped, so markup in the term itself still works, while a name such as
// "<b>x</b>" appears as typed.
void ToastTermWith(std::string_view termKey, const std::string& arg0, bool failed) {
    const std::string text = engine::text::Format(Term(termKey), Outside(arg0));
    if (failed) ToastMessageBox::PutFailed(text);
    else ToastMessageBox::Put(text, 0);
}

void ToastStatus(Network::HttpStatusCode status) { ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status)); }

DialogConfirm* Confirm() {
    auto* common = GameCommon::Instance();
    return common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// The sprite is set before SetNativeSize, which takes the size from it. Without a sprite the image
// is emptied and its size is not touched.
void SetNativeSprite(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    if (!image) return;
    image->SetSprite(sprite ? &*sprite : nullptr);
    if (sprite) image->SetNativeSize();
}

} // namespace Norvik::Lobby::widgets
