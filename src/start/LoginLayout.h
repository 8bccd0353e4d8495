#pragma once
// Small builders of the login scene's widget trees: a placed rectangle, a label, a plain button and a
// kit button; and the shared pieces every login panel uses: toasts of terms, the waiting spinner and the
// shared confirm dialog. The login panels are built in code, so these keep their builders short.
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/UiForward.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class InputField;
} // namespace engine

namespace Norvik {
class DialogConfirm;
class IBackButtonStack;
}

namespace Norvik::LoginLayout {

engine::GameObject& Rect(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect r);
// A full-screen rectangle under `parent`.
engine::GameObject& Full(engine::Scene& scene, const std::string& name, engine::GameObject* parent);
// A white label, for the dark grounds of the panels.
engine::Text& Label(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect r, int size = 32);
// A label in the shared dark text colour, for light grounds (cards, entries, boards, buttons).
engine::Text& DarkLabel(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect r, int size = 32);
engine::Button& Button(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect r);
// A kit button with a dark caption; a standard `kind` labels itself with its kind's term each time it is enabled.
UIButtonOne& KitButton(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect r,
                       UIButtonOne::Kind kind = UIButtonOne::Kind::Custom);
// An input field on a dark ground with its white text label.
engine::InputField& Input(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect r);
void SetInputColor(engine::InputField* input, engine::Color color);

// A term's text as a success toast, or (`failed`) a failure toast; a verbatim text with `PutText`.
void Toast(std::string_view termKey, bool failed = false);
void ToastText(const std::string& text, bool failed = false);
void ShowWaiting();
void HideWaiting();
// The components `T` of the direct children of `container` (none without one), in child order.
template <class T>
std::vector<T*> ChildComponents(engine::GameObject* container, bool includeInactive) {
    std::vector<T*> out;
    if (!container) return out;
    for (auto* one : container->GetComponentsInChildren<T>(includeInactive))
        if (one->gameObject().parent() == container) out.push_back(one);
    return out;
}

// The shared confirm dialog, or null outside the game.
DialogConfirm* Confirm();
// A login panel on the back-button stack while it is active, with the HUD navigation hidden.
void PushBack(IBackButtonStack* handler);
void PopBack(IBackButtonStack* handler);

} // namespace Norvik::LoginLayout
