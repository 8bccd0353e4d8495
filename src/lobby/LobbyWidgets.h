#pragma once
// The widget builders and the small shared reactions of the lobby's profile and friend windows: placed
// images, toggles, sliders, input fields and scroll views on top of the popups' builders, click wiring
// that ends with the owner, and the toasts every window puts up from terms or server statuses.
#include "popups/PopupWidgets.h"

#include "network/HttpStatusCode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class InputField;
} // namespace engine

namespace Norvik {
class DialogConfirm;
}

namespace Norvik::Lobby::widgets {

using Popups::widgets::FitToReferenceScreen;
using Popups::widgets::MakeButton;
using Popups::widgets::MakeFull;
using Popups::widgets::MakeImage;
using Popups::widgets::MakeLabel;
using Popups::widgets::MakeNewMark;
using Popups::widgets::MakeRect;
using Popups::widgets::MakeSlider;
using Popups::widgets::MakeWindowRoot;
using Popups::widgets::TextRole;

// A hidden full-screen root over a black backdrop of opacity `shade`.
engine::GameObject& MakeShadedRoot(engine::Scene& scene, const char* name, engine::GameObject* parent, float shade);
// A popup's frame: a hidden full-screen root over a dimmed backdrop, and its centred panel of `width` by
// `height` on a plain background, fitted inside the screen at the reference size unless `Fixed`.
struct PopupFrame {
    engine::GameObject& root;
    engine::GameObject& panel;
};
enum class PopupPanelKind : int { Fitted = 0, Fixed = 1 };
PopupFrame MakePopupFrame(engine::Scene& scene, const char* name, engine::GameObject* parent, float width, float height,
                          PopupPanelKind kind = PopupPanelKind::Fitted);
// The same frame left shown, its panel not fitted: for the prefabs the lobby instantiates by address
// and opens itself.
PopupFrame MakeShownPopupFrame(engine::Scene& scene, const char* name, engine::GameObject* parent, float width, float height);
// A popup's frame with `T` (its window or the window's view) added on the root.
template <class T>
struct PopupWith {
    T& component;
    engine::GameObject& root;
    engine::GameObject& panel;
};
template <class T>
PopupWith<T> MakePopupWith(engine::Scene& scene, const char* name, engine::GameObject* parent, float width, float height,
                           PopupPanelKind kind = PopupPanelKind::Fitted) {
    const PopupFrame frame = MakePopupFrame(scene, name, parent, width, height, kind);
    return {frame.root.AddComponent<T>(), frame.root, frame.panel};
}
// A plain kit button with a background image.
engine::Button& MakePlainButton(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r);
// A switch with its check mark and a label named "Label".
engine::Toggle& MakeToggle(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r);
// An input field with its text label.
engine::InputField& MakeInput(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r);
// A vertical scroll view, clipped to its rectangle, whose content (named "Content") grows with the rows a
// layout group on it places.
engine::ScrollRect& MakeScroll(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r);
// The object holding a scroll view's rows, or null without the view or its content.
engine::GameObject* ScrollContent(const engine::ScrollRect* scroll);

// Runs `fn` on each click while `owner` lives; the subscription ends with the owner.
void OnClick(engine::Button* button, engine::Behaviour& owner, std::function<void()> fn);
void OnClick(UIButtonOne* button, engine::Behaviour& owner, std::function<void()> fn);

// Other players' names and server texts made inert for a rich-text label.
std::string Outside(std::string_view text);
// A term's text as a toast; `failed` gives the failure style. `arg0`, a player's name, fills the
// term's "{0}" made inert.
void ToastTerm(std::string_view termKey, bool failed = false);
void ToastTermWith(std::string_view termKey, const std::string& arg0, bool failed = false);
// The failure toast of a server status's text.
void ToastStatus(Network::HttpStatusCode status);
// The shared confirm dialog of the persistent scene, or null without one.
DialogConfirm* Confirm();

// Writes `text` into a label that may be absent.
void SetText(engine::Text* label, const std::string& text);
// Shows `sprite` at its native size on `image`, which may be absent; clears the image without a sprite.
void SetNativeSprite(engine::Image* image, const std::optional<engine::Sprite>& sprite);
// A term's text.
std::string Term(std::string_view key);
// Gives the asset pool a container for `key` (the cell prefab of the same address) unless it has one.
void EnsurePool(const std::string& key);

} // namespace Norvik::Lobby::widgets
