/*
 * Builds a small modal panel and runs one callback per answer. Create makes the widgets, wires the
 * buttons and leaves the root inactive; the opener then sets the note and callbacks and calls
 * Show. A press goes through Answer, which runs the matching callback and deactivates the root.
 * Deactivation clears the callbacks, so they have to be set again for each showing.
 */
#include "ui/DialogSimple.h"

#include "core/HelperColor.h"
#include "data/TextTables.h"
#include "popups/PopupWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik {

// Dark, centred labels on the light panel and buttons.
using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;

DialogSimple& DialogSimple::Create(engine::GameObject& parent) {
    engine::Scene& scene = *parent.scene();
    auto& root = Popups::widgets::MakeWindowRoot(scene, "DialogSimple", &parent);
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 900, 600});
    panel.AddComponent<engine::Image>();
    auto& note = MakeLabel(scene, "Note", &panel, {0, 80, 800, 300}, 30);
    // Writes the button and its label into slots of the dialog component, which is why that
    // component is added before the first call.
    auto button = [&](const char* name, float x, engine::Ref<engine::Button>& slot, engine::Ref<engine::Text>& label) {
        auto& go = MakeRect(scene, name, &panel, {x, -200, 300, 100});
        go.AddComponent<engine::Image>();
        slot = &go.AddComponent<engine::Button>();
        label = &MakeLabel(scene, "Label", &go, {0, 0, 300, 100}, 32);
    };
    auto& dialog = root.AddComponent<DialogSimple>();
    dialog.m_note = &note;
    button("BtnOk", 0, dialog.m_btnOk, dialog.m_btnOkLabel);
    button("BtnYes", 200, dialog.m_btnYes, dialog.m_btnYesLabel);
    button("BtnNo", -200, dialog.m_btnNo, dialog.m_btnNoLabel);
    engine::Ref<DialogSimple> self(dialog);
    auto wire = [&](engine::Button* b, void (DialogSimple::*handler)()) {
        // Captures a checked reference instead of a plain pointer, so a press after the dialog is
        // destroyed finds null and does nothing.
        b->onClick.Subscribe([self, handler] {
            if (auto* me = self.Get()) (me->*handler)();
        }).AddTo(*b);
    };
    wire(dialog.m_btnOk.Get(), &DialogSimple::OnClick_Ok);
    wire(dialog.m_btnYes.Get(), &DialogSimple::OnClick_Yes);
    wire(dialog.m_btnNo.Get(), &DialogSimple::OnClick_No);
    root.SetActive(false);
    return dialog;
}

// Texts are fetched at each activation. OK and Yes share one text, as only one of them shows at a
// time.
void DialogSimple::OnEnable() {
    std::string ok = InfoBasicTable::GetValue("msg_button_ok");
    if (auto* label = m_btnOkLabel.Get()) label->SetText(ok);
    if (auto* label = m_btnYesLabel.Get()) label->SetText(ok);
    if (auto* label = m_btnNoLabel.Get()) label->SetText(InfoBasicTable::GetValue("msg_button_cancel"));
}

void DialogSimple::OnDisable() {
    onOk = nullptr;
    onYes = nullptr;
    onNo = nullptr;
}

void DialogSimple::SetNote(const std::string& text) {
    if (auto* note = m_note.Get()) note->SetText(text);
}

void DialogSimple::Show(ButtonKind buttonKind) {
    // The buttons are chosen before the root is activated, so the previous kind does not appear.
    bool yesNo = buttonKind == ButtonKind::YesNo;
    if (auto* b = m_btnOk.Get()) b->gameObject().SetActive(!yesNo);
    if (auto* b = m_btnYes.Get()) b->gameObject().SetActive(yesNo);
    if (auto* b = m_btnNo.Get()) b->gameObject().SetActive(yesNo);
    gameObject().SetActive(true);
}

void DialogSimple::Answer(Action& callback) {
    if (callback) {
        // Runs a copy, because a callback that hides the dialog triggers OnDisable, which would
        // clear the stored function while it is still executing. With no callback set, the press
        // just hides the dialog.
        Action run = callback;
        run();
    }
    gameObject().SetActive(false);
}

void DialogSimple::OnClick_Ok() { Answer(onOk); }
void DialogSimple::OnClick_Yes() { Answer(onYes); }
void DialogSimple::OnClick_No() { Answer(onNo); }

} // namespace Norvik
