#include "start/LoginLayout.h"

#include "core/BackButtonStack.h"
#include "core/GameCommon.h"
#include "network/TermText.h"
#include "popups/PopupWidgets.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"
#include "ui/WaitingSingle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Norvik::LoginLayout {

engine::GameObject& Rect(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect r) {
    auto& go = scene.CreateUIObject(name, parent);
    auto* rt = go.rectTransform();
    rt->sizeDelta = {r.width, r.height};
    rt->SetAnchoredPosition({r.x, r.y});
    return go;
}

engine::GameObject& Full(engine::Scene& scene, const std::string& name, engine::GameObject* parent) {
    return Popups::widgets::MakeFull(scene, name.c_str(), parent);
}

engine::Text& Label(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect r, int size) {
    auto& text = Rect(scene, name, parent, r).AddComponent<engine::Text>();
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchorKind::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

engine::Text& DarkLabel(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect r, int size) {
    auto& text = Label(scene, name, parent, r, size);
    text.SetColor(Popups::widgets::kLabelColor);
    return text;
}

engine::Button& Button(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect r) {
    auto& go = Rect(scene, name, parent, r);
    go.AddComponent<engine::Image>();
    return go.AddComponent<engine::Button>();
}

UIButtonOne& KitButton(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect r, UIButtonOne::Kind kind) {
    auto& go = Rect(scene, name, parent, r);
    UIButtonOne::Parts parts;
    parts.root = &go;
    parts.background = &go.AddComponent<engine::Image>();
    parts.button = &go.AddComponent<engine::Button>();
    parts.label = &DarkLabel(scene, "Label", &go, {0, 0, r.width, r.height}, 32);
    return go.AddComponent<UIButtonOne>(kind, parts);
}

engine::InputField& Input(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Rect r) {
    auto& go = Rect(scene, name, parent, r);
    // A dark field: what is typed shows in the white, green or red its format check gives.
    go.AddComponent<engine::Image>().SetColor({49 / 255.0f, 49 / 255.0f, 49 / 255.0f, 1});
    auto& label = Label(scene, "Text", &go, {0, 0, r.width, r.height}, 32);
    auto& input = go.AddComponent<engine::InputField>();
    input.SetTextComponent(&label);
    return input;
}

void SetInputColor(engine::InputField* input, engine::Color color) {
    if (auto* text = input ? input->textComponent() : nullptr) text->SetColor(color);
}

void Toast(std::string_view termKey, bool failed) { ToastText(Network::TermText::Term(termKey), failed); }

void ToastText(const std::string& text, bool failed) {
    if (failed) ToastMessageBox::PutFailed(text);
    else ToastMessageBox::Put(text, 0);
}

namespace {
WaitingSingle* Waiting() {
    auto* common = GameCommon::Instance();
    return common ? dynamic_cast<WaitingSingle*>(common->GetWaiting()) : nullptr;
}
} // namespace

void ShowWaiting() {
    if (auto* waiting = Waiting()) waiting->Show({0, 0, 0});
}

void HideWaiting() {
    if (auto* waiting = Waiting()) waiting->Hide(nullptr, {});
}

DialogConfirm* Confirm() {
    auto* common = GameCommon::Instance();
    return common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
}

void PushBack(IBackButtonStack* handler) {
    if (auto* stack = BackButtonStack::Instance()) stack->Push(handler, false);
}

void PopBack(IBackButtonStack* handler) {
    if (auto* stack = BackButtonStack::Instance()) stack->Pop(handler);
}

} // namespace Norvik::LoginLayout
