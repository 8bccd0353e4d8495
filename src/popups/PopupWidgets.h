#pragma once
// The small widget builders the shared popups lay themselves out with: a sized rectangle, a caption that
// takes no touches, and a standard button.
#include "ui/UIButtonOne.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiLook.h"
#include "ui/UiForward.h"

#include <functional>
#include <type_traits>

namespace Norvik::Popups::widgets {

engine::GameObject& MakeRect(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r);
// A picture that lets touches through to what lies below it; with `color`, in that colour.
engine::Image& MakeImage(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r);
engine::Image& MakeImage(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, engine::Color color);
// The mark a button, tab, row or cell shows while it holds something new to look at: the common atlas's
// "new" picture, letting touches through; without the picture it draws nothing. Its screen switches it on
// and off.
engine::Image& MakeNewMark(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r);
// The dark grey of labels on the light controls.
inline constexpr engine::Color kLabelColor{49 / 255.0f, 49 / 255.0f, 49 / 255.0f, 1};
engine::Text& MakeLabel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r);
// The parts a label plays on a screen. Each has its size and alignment at the 1920 x 1080 reference; the
// colour stays with the kit's look (light on panels, dark on controls) unless the screen sets one.
enum class TextRole : int {
    Title,    // a window's or a section's heading, centred
    Body,     // running text, from the upper left
    Number,   // an amount, a level or a time, centred
    Caption,  // a button's own words, centred
    Tab,      // a tab's name, centred
    Cell,     // a list row's text, left and centred in height
    Dialog,   // a message of a dialog, centred
};
inline constexpr int kTitleSize = 36;
inline constexpr int kBodySize = engine::look::kBodySize;
inline constexpr int kCaptionSize = engine::look::kCaptionSize;
inline constexpr int kTabSize = 26;
inline constexpr int kDialogSize = 26;
engine::Text& Style(engine::Text& text, TextRole role);
engine::Text& MakeLabel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, TextRole role);
// A centred label at a dialog's own font `size`.
engine::Text& MakeLabel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, int size);
// A slider from 0 to 1, drawn as a dark track under a bright fill named "Fill" that it stretches to the value.
engine::Slider& MakeSlider(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r);
// A sprite-less panel in the look's dark slate (a screen's own colour or picture goes over it).
engine::Image& MakePanel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r);
// A button with a background and a label. A standard `kind` (close, OK, cancel...) labels itself with its
// kind's term each time it is enabled; a `Custom` one keeps the caption its screen sets.
UIButtonOne& MakeButton(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r,
                        UIButtonOne::Kind kind = UIButtonOne::Kind::Custom);
// A full-screen rectangle under `parent`.
engine::GameObject& MakeFull(engine::Scene& scene, const char* name, engine::GameObject* parent);
// Stretches `rt` over the whole of its parent.
void StretchOverParent(engine::RectTransform& rt);
// A window's root: a full-screen object under `parent` whose image dims what lies below.
engine::GameObject& MakeWindowRoot(engine::Scene& scene, const char* name, engine::GameObject* parent);
// The two objects of a window's frame.
struct WindowFrame {
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
};
// A window's frame under `parent`: a full-screen root named `name` whose image dims what lies below (made
// inactive before anything is put on it with `hidden`) and, on it, the window's panel at `panel`, fitted to
// the reference screen.
WindowFrame MakeWindowFrame(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect panel, bool hidden = false);
// Runs `fn` on each click of `button` (none: nothing happens); the subscription ends with `owner`.
void SubscribeClick(engine::Button* button, engine::Behaviour& owner, std::function<void()> fn);
// Runs `owner`'s `fn` on each click of `button` while `owner` lives.
template <class Owner>
void OnClickCall(engine::Button* button, Owner& owner, void (std::type_identity_t<Owner>::*fn)()) {
    engine::Ref<Owner> self(&owner);
    SubscribeClick(button, owner, [self, fn] {
        if (auto* me = self.Get()) (me->*fn)();
    });
}

// Scales a centred panel laid out taller (or wider) than the 1920 x 1080 reference screen down evenly,
// so it and everything on it lie inside the screen with `margin` to spare; a panel that fits is left as is.
void FitToReferenceScreen(engine::GameObject& panel, float margin = 30);

} // namespace Norvik::Popups::widgets
