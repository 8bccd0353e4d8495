/*
 * Runs the rename popup: it takes a slot and its present name, checks each change of the text, and
 * sends the result as one request. SetInfo has to run before the popup is used, since OK sends
 * m_slotIndex. Typed text flows through UpdateName into m_rename and on to FilterBtnOk, the one
 * place that sets the OK button's state from the name's validity and m_requesting. A successful
 * answer makes the window announce the stored preset again through PlayerSelect, so that the other
 * windows show the new name.
 */
#include "fleet/PresetRenameWindow.h"

#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "core/VerifyFormat.h"
#include "lobby/LobbyWidgets.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionFleetPreset.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerSelect.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using Popups::widgets::MakeWindowFrame;

void PresetRenameWindowView::Start() {
    SetText(m_title.Get(), Term("popup_title_preset_name_change"));
    SetText(m_note.Get(), Term("popup_msg_input_name"));
    if (auto* ok = m_okButton.Get()) ok->SetLabel(Term("button_confirm"));
}

void PresetRenameWindowView::OnDisable() {
    // Cleared without notifying: a notification would reach UpdateName and overwrite the pending
    // m_rename with an empty name.
    if (auto* input = m_input.Get()) input->SetTextWithoutNotify("");
}

void PresetRenameWindow::Start() {
    BaseWindow::Start();
    auto* view = m_view.Get();
    // Without a view no handler is attached, so Build has to set m_view before Start runs.
    if (!view) return;
    engine::Ref<PresetRenameWindow> self(this);
    if (auto* input = view->m_input.Get())
        input->onValueChanged.Subscribe([self](const std::string& text) {
            if (auto* me = self.Get()) me->UpdateName(text);
        }).AddTo(*this);
    OnClick(view->m_okButton.Get(), *this, [self] {
        if (auto* me = self.Get()) me->OnClick_Ok();
    });
    OnClick(view->m_closeButton.Get(), *this, [self] {
        if (auto* me = self.Get()) me->OnClick_Cancel();
    });
}

void PresetRenameWindow::SetInfo(int presetSlotIndex, const std::string& presetName) {
    m_slotIndex = presetSlotIndex;
    m_rename = presetName;
    // The field is filled silently, so UpdateName does not run; the check on the last line does
    // its work once, also when there is no input field.
    if (auto* view = m_view.Get())
        if (auto* input = view->m_input.Get()) input->SetTextWithoutNotify(presetName);
    FilterBtnOk(m_rename);
}

void PresetRenameWindow::UpdateName(const std::string& name) {
    m_rename = name;
    FilterBtnOk(m_rename);
}

// Returns whether the name is valid, and updates the widgets on the way. The result ignores a
// running request: a valid name gives true even while the button is closed.
bool PresetRenameWindow::FilterBtnOk(const std::string& name) {
    const auto result = VerifyFormat::CheckPresetName(name);
    auto* view = m_view.Get();
    if (!view) return result.valid;
    if (auto* ok = view->m_okButton.Get()) {
        const bool open = result.valid && !m_requesting;
        if (auto* button = ok->Button()) button->SetInteractable(open);
        // The label colour tells only about the name. During a request a valid name keeps its
        // white label although the button does not react.
        ok->SetLabelColor(result.valid ? engine::Color::White() : HelperColor::Make(kOkDisabled, 1.0f));
    }
    if (auto* text = view->m_inputText.Get()) text->SetColor(result.color);
    return result.valid;
}

void PresetRenameWindow::OnClick_Ok() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* view = m_view.Get();
    auto* input = view ? view->m_input.Get() : nullptr;
    if (!input || m_requesting) return;
    // Read from the field itself, so what is sent is what the player sees, even if a change
    // notification was missed. m_rename has to be set before the request, which takes the name
    // from there.
    m_rename = input->text();
    if (!FilterBtnOk(m_rename)) return;
    input->SetTextWithoutNotify(m_rename);
    engine::Ref<PresetRenameWindow> self(this);
    // The popup closes on failure as well as on success; the request has already shown the failure
    // as a toast.
    Request_FleetPresetRename(m_slotIndex, [self](bool) {
        if (auto* me = self.Get()) me->Close({}, true);
    });
}

// Only closes the window. A request already sent is not called off, and m_requesting stays raised
// until it is answered.
void PresetRenameWindow::OnClick_Cancel() {
    SfxManager::Play(SfxKind::ui_btn_back);
    Close({}, true);
}

void PresetRenameWindow::Request_FleetPresetRename(int presetIndex, std::function<void(bool)> callback) {
    if (m_requesting) return;
    m_requesting = true;
    // Run again with the flag raised, which closes the OK button for the time of the request.
    FilterBtnOk(m_rename);
    engine::Ref<PresetRenameWindow> self(this);
    // Shared by both outcomes: lowers the flag first and then repeats the check, so OK opens again
    // if the name is valid. It runs before the callback, so the callback finds the window ready
    // for another request.
    auto settle = [self] {
        if (auto* me = self.Get()) {
            me->m_requesting = false;
            me->FilterBtnOk(me->m_rename);
        }
    };
    std::make_shared<Network::HttpAction_FleetPreset_ChangeName>(engine::Ref<engine::Behaviour>(this), presetIndex, m_rename)
        ->OnCompleted(
            [settle, callback, presetIndex](const Network::HttpResponse&) {
                settle();
                // The notification is forced because the stored record may be the very one already
                // selected, only with a new name. With no record at that index the selection stays
                // as it is.
                if (auto stored = Player::PlayerFleetPreset::Instance().GetInfoOrNull(presetIndex))
                    Player::PlayerSelect::Instance().FleetPresetDeploy.SetValueAndForceNotify(stored);
                if (callback) callback(true);
            },
            [settle, callback](Network::HttpStatusCode status) {
                settle();
                ToastStatus(status);
                if (callback) callback(false);
            })
        ->RequestAsync();
}

engine::GameObject& PresetRenameWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const auto [root, panel] = MakeWindowFrame(scene, "PresetRenameWindow", parent, {0, 0, 760, 460});
    auto& view = root->AddComponent<PresetRenameWindowView>();
    view.m_title = &MakeLabel(scene, "Title", panel, {0, 180, 600, 60});
    view.m_note = &MakeLabel(scene, "Note", panel, {0, 100, 660, 60});
    auto& input = MakeInput(scene, "NameInput", panel, {0, 0, 560, 80});
    view.m_input = &input;
    view.m_inputText = input.textComponent();
    auto& nameBox = MakeRect(scene, "NameBox", panel, {0, 0, 580, 90});
    nameBox.SetActive(false);
    view.m_nameBox = &nameBox;
    view.m_okButton = &MakeButton(scene, "BtnOk", panel, {0, -150, 260, 80});
    view.m_closeButton = &MakeButton(scene, "BtnClose", panel, {340, 190, 70, 70}, UIButtonOne::Kind::Close);
    auto& window = root->AddComponent<PresetRenameWindow>();
    window.m_view = &view;
    return *root;
}

} // namespace Norvik::Fleet
