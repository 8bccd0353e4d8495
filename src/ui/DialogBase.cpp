/*
 * Builds, shows and closes the modal dialogs and routes their button clicks to callbacks.
 * BuildLayout makes the widgets, SetParts stores them, and Start connects the buttons, so the
 * parts must be set before Start runs. Show puts the dialog on the back-button stack, picks and
 * places the buttons, then calls Appear. OK, Cancel, Yes and No go through CloseAndRun, which
 * clears the four callbacks, closes, and runs the chosen one once the dialog is hidden; Next
 * leaves the dialog open. The small dialogs at the end add a price display or another way to
 * answer.
 */
#include "ui/DialogBase.h"

#include "ui/UIButtonOne.h"
#include "ui/UISound.h"
#include "ui/UIScaler.h"
#include "ui/UiSfxKind.h"

#include "core/BackButtonStack.h"
#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/TermLookup.h"
#include "popups/PopupWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Norvik {

using Popups::widgets::MakeFull;
using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;

namespace {

// The dialog's buttons, and the room between two of them in a row.
constexpr float kButtonWidth = 300;
constexpr float kButtonGap = 100;

// A button of the kit whose caption is larger than the kit's own.
UIButtonOne& MakeButton(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, UIButtonOne::Kind kind) {
    // The qualified name is needed: unqualified, the call would find this function again instead
    // of the kit's.
    auto& button = Popups::widgets::MakeButton(scene, name, parent, r, kind);
    button.Label()->SetFontSize(32);
    return button;
}

// No value and an empty string differ here: std::nullopt empties the label and disables it, while
// an empty string leaves an enabled label with no text.
void SetLabelText(engine::Text* label, const std::optional<std::string>& text) {
    if (!label) return;
    label->SetText(text.value_or(std::string()));
    label->SetEnabled(text.has_value());
}

} // namespace

// ---- Layout ----

DialogBase::Parts DialogBase::BuildLayout(engine::Scene& scene, engine::GameObject& root) {
    Parts parts;
    // The dimming background covers the screen and takes the touches meant for what lies below.
    auto& background = MakeFull(scene, "Background", &root);
    background.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    parts.background = &background;

    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 900, 700});
    panel.AddComponent<engine::Image>();
    parts.panel = &panel;
    parts.title = &MakeLabel(scene, "Title", &panel, {0, 300, 800, 60}, 40);
    parts.subTitle = &MakeLabel(scene, "SubTitle", &panel, {0, 230, 800, 50}, 32);
    parts.note = &MakeLabel(scene, "Note", &panel, {0, 40, 800, 300}, 30);
    // These x positions are only starting values, and some coincide, such as Cancel and No at
    // -200. ShowButtons sets x and width again for the buttons it shows but keeps y and height, so
    // -270 and 100 given here last.
    parts.btnOk = &MakeButton(scene, "BtnOk", &panel, {0, -270, 300, 100}, UIButtonOne::Kind::Ok);
    parts.btnCancel = &MakeButton(scene, "BtnCancel", &panel, {-200, -270, 300, 100}, UIButtonOne::Kind::Cancel);
    parts.btnYes = &MakeButton(scene, "BtnYes", &panel, {200, -270, 300, 100}, UIButtonOne::Kind::Yes);
    parts.btnNo = &MakeButton(scene, "BtnNo", &panel, {-200, -270, 300, 100}, UIButtonOne::Kind::No);
    parts.btnNext = &MakeButton(scene, "BtnNext", &panel, {0, -270, 300, 100}, UIButtonOne::Kind::Custom);
    auto& close = MakeRect(scene, "BtnClose", &panel, {410, 310, 80, 80});
    close.AddComponent<engine::Image>();
    parts.btnClose = &close.AddComponent<engine::Button>();
    parts.vip = &MakeRect(scene, "Vip", &panel, {-380, 300, 80, 80});
    // The mark is only a picture, so it must not take touches. It stays hidden until OnVip(true).
    parts.vip->AddComponent<engine::Image>().SetRaycastTarget(false);
    parts.vip->SetActive(false);

    // Both start inactive, so a dialog just built reports false from IsShow until Show activates
    // them.
    background.SetActive(false);
    panel.SetActive(false);
    return parts;
}

void DialogBase::SetParts(const Parts& parts) {
    m_background = parts.background;
    m_panel = parts.panel;
    m_title = parts.title;
    m_subTitle = parts.subTitle;
    m_note = parts.note;
    m_btnOk = parts.btnOk;
    m_btnCancel = parts.btnCancel;
    m_btnYes = parts.btnYes;
    m_btnNo = parts.btnNo;
    m_btnNext = parts.btnNext;
    m_btnClose = parts.btnClose;
    m_VipGameobject = parts.vip;
}

void DialogBase::Start() {
    // Through the virtual operations, so the overrides of derived dialogs are reached. The bag ends
    // the connections with the dialog.
    auto connect = [this](UIButtonOne* one, void (DialogBase::*handler)()) {
        // A layout may leave out any button: a null one is skipped here, and the setters and
        // ShowButtons check for null as well.
        engine::Button* button = one ? one->Button() : nullptr;
        if (button) Subscriptions().Add(button->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    connect(m_btnOk.Get(), &DialogBase::OnClick_Ok);
    connect(m_btnCancel.Get(), &DialogBase::OnClick_Cancel);
    connect(m_btnYes.Get(), &DialogBase::OnClick_Yes);
    connect(m_btnNo.Get(), &DialogBase::OnClick_No);
    connect(m_btnNext.Get(), &DialogBase::OnClick_Next);
    // The close button is a plain engine::Button, so it can't go through `connect`. It gives the
    // same answer as Cancel, including the cancel callback.
    if (auto* close = m_btnClose.Get()) Subscriptions().Add(close->onClick.Subscribe([this] { OnClick_Cancel(); }));
    if (auto* next = m_btnNext.Get()) next->SetLabel(TermLookup::GetValue("button_next"));
}

// The setting lasts for one showing. It has to be set again before the next Show, because Appear
// hands it to the scaler.
void DialogBase::OnDisable() { IgnoreTimeScale = false; }

// ---- Showing and closing ----

bool DialogBase::IsShow() const {
    // The background tells whether the dialog is shown. Close hides it only after Disappear has
    // finished, so a derived dialog with a closing animation still counts as shown while that
    // plays.
    auto* background = m_background.Get();
    return background && background->activeSelf();
}

void DialogBase::ShowButtons(BoxButton msgBoxButton) {
    // The flags have no starting value, so each case must set all five; the default case returns
    // before they are read. A new button set needs its own case here, or it would keep the
    // previous buttons.
    bool ok, cancel, yes, no, next;
    switch (msgBoxButton) {
    case BoxButton::OK: ok = true, cancel = false, yes = false, no = false, next = false; break;
    case BoxButton::OKCancel: ok = true, cancel = true, yes = false, no = false, next = false; break;
    case BoxButton::YesNo: ok = false, cancel = false, yes = true, no = true, next = false; break;
    case BoxButton::YesNoCancel: ok = false, cancel = true, yes = true, no = true, next = false; break;
    case BoxButton::Next: ok = false, cancel = false, yes = false, no = false, next = true; break;
    default: return;  // keeps the buttons of the previous showing
    }
    auto set = [](UIButtonOne* one, bool shown) {
        if (!one) return;
        if (shown)
            one->Show();
        else
            one->Close();
    };
    set(m_btnOk.Get(), ok);
    set(m_btnCancel.Get(), cancel);
    set(m_btnYes.Get(), yes);
    set(m_btnNo.Get(), no);
    set(m_btnNext.Get(), next);

    // The shown buttons stand in one centred row, left to right Cancel, No, OK, Yes, Next, apart from each
    // other: OK beside Cancel rather than over it.
    std::vector<UIButtonOne*> row;
    const std::pair<UIButtonOne*, bool> order[] = {{m_btnCancel.Get(), cancel}, {m_btnNo.Get(), no}, {m_btnOk.Get(), ok},
                                                  {m_btnYes.Get(), yes}, {m_btnNext.Get(), next}};
    // Hidden and missing buttons take no place in the row, so the rest close up and stay centred.
    for (const auto& [one, shown] : order)
        if (one && shown) row.push_back(one);
    const bool three = row.size() > 2;
    // One or two buttons keep the full width of 300 and stand 400 apart, which leaves a gap of
    // 100. Three would be too wide that way: they shrink to 300 - 100 / 5 = 280 at a step of 300,
    // a gap of 20. The outer edges then lie at 300 + 140 = 440 either side of the centre, within
    // the 450 of the 900 wide panel from BuildLayout.
    const float step = three ? kButtonWidth : kButtonWidth + kButtonGap, width = three ? kButtonWidth - kButtonGap / 5 : kButtonWidth;
    for (size_t i = 0; i < row.size(); ++i) {
        auto* rt = row[i]->gameObject().rectTransform();
        if (!rt) continue;
        // Centres the row on zero. A single button gets x = 0; two get (0 - 0.5) * 400 = -200 and
        // 200; three get -300, 0 and 300.
        const float x = (static_cast<float>(i) - static_cast<float>(row.size() - 1) / 2) * step;
        rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
        rt->sizeDelta = {width, rt->sizeDelta.y};
    }
}

void DialogBase::Show(BoxButton msgBoxButton, Action completed) {
    if (auto* stack = BackButtonStack::Instance()) stack->Push(this, false);
    if (auto* background = m_background.Get()) background->SetActive(true);
    if (auto* panel = m_panel.Get()) panel->SetActive(true);
    ShowButtons(msgBoxButton);
    Appear(std::move(completed));
}

void DialogBase::Appear(Action completed) {
    // Disappear deactivates the whole object, not just background and panel, so a dialog shown
    // again has to be reactivated here. Show has already switched on the children.
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    if (auto* scaler = GetComponent<UIScaler>()) {
        scaler->SetIgnoreTimeScale(IgnoreTimeScale);
        scaler->PlayForward(std::move(completed), engine::Ease::OutBack);
        return;
    }
    if (completed) completed();
}

void DialogBase::Close(Action completed) {
    // Popped before the dialog disappears, so the back action no longer reaches it while it is
    // closing.
    if (auto* stack = BackButtonStack::Instance()) stack->Pop(this);
    // Stopped before the continuation runs, so that a dialog shown again from its own callback keeps
    // its new note tween.
    if (auto* note = m_note.Get()) engine::KillTweensOf(note, false);
    engine::Ref<DialogBase> self(this);
    // The Ref covers a dialog destroyed before Disappear finishes: the widgets are then left
    // alone, but `completed` still runs. It runs last, so a callback that shows this dialog again
    // does not have its background and panel hidden afterwards.
    Disappear([self, completed = std::move(completed)] {
        if (auto* me = self.Get()) {
            if (auto* background = me->m_background.Get()) background->SetActive(false);
            if (auto* panel = me->m_panel.Get()) panel->SetActive(false);
        }
        if (completed) completed();
    });
}

// An override must run `completed` at the end: Close hides the background and panel and continues
// to the button's callback from there.
void DialogBase::Disappear(Action completed) {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
    if (completed) completed();
}

// Leaves out onNextAfterClosed on purpose of the paging: OnClick_Next calls this on each press and
// still needs that callback afterwards.
void DialogBase::SetNullAtAllOnDelegate() {
    onOkAfterClosed = nullptr;
    onCancelAfterClosed = nullptr;
    onYesAfterClosed = nullptr;
    onNoAfterClosed = nullptr;
}

// ---- Buttons ----

void DialogBase::CloseAndRun(int sfxKind, Action callback) {
    // `callback` is a parameter by value, so the handlers have moved the chosen action out of its
    // member before this body starts. After a click on Yes, onYesAfterClosed lives only in
    // `callback`; clearing the members drops the three other answers and leaves this one to run
    // after the close.
    UISound::PlaySfx(sfxKind);
    // Taken and cleared before anything runs: a callback that shows this dialog again and sets new
    // callbacks keeps them.
    SetNullAtAllOnDelegate();
    Close([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void DialogBase::OnClick_Ok() { CloseAndRun(UiSfxKind::ui_btn_common, std::move(onOkAfterClosed)); }
void DialogBase::OnClick_Cancel() { CloseAndRun(UiSfxKind::ui_btn_back, std::move(onCancelAfterClosed)); }
void DialogBase::OnClick_Yes() { CloseAndRun(UiSfxKind::ui_btn_common, std::move(onYesAfterClosed)); }
void DialogBase::OnClick_No() { CloseAndRun(UiSfxKind::ui_btn_common, std::move(onNoAfterClosed)); }

// Does not close the dialog: the callback either fills in the next page or calls Close itself. The
// other four callbacks are dropped first, so a page that wants them has to set them again.
void DialogBase::OnClick_Next() {
    UISound::PlaySfx(UiSfxKind::ui_btn_common);
    SetNullAtAllOnDelegate();
    // A copy: Next stays set, and its callback may re-arm it for the next page.
    if (Action next = onNextAfterClosed) next();
}

// Back counts as Cancel in every button set, also where no Cancel button is shown. A dialog with
// OK alone therefore runs onCancelAfterClosed, not onOkAfterClosed.
void DialogBase::PlayBackButton() { OnClick_Cancel(); }

// ---- Texts and looks ----

void DialogBase::SetTitle(const std::optional<std::string>& text) { SetLabelText(m_title.Get(), text); }
void DialogBase::SetSubTitle(const std::optional<std::string>& text) { SetLabelText(m_subTitle.Get(), text); }
void DialogBase::SetNote(const std::optional<std::string>& text) { SetLabelText(m_note.Get(), text); }

void DialogBase::SetNoteTyping(const std::string& text) {
    auto* note = m_note.Get();
    if (!note) return;
    note->SetText(text);
    engine::Ref<engine::Text> label(note);
    // Twenty characters a second: characters, not UTF-8 bytes, or Hangul would type three times slower.
    const auto characters = engine::ui::Utf8CodePoints(text).size();
    // The division gives the length and one second is the minimum: 50 characters take 2.5 seconds,
    // while 10 would take half a second and are stretched to 1.
    float seconds = std::max(1.0f, static_cast<float>(characters) / 20.0f);
    // Getter and setter hold a Ref to the label, not the dialog, and do nothing once the label is
    // gone. SetTarget(note) ties the tween to the label, which is how Close finds it to stop it.
    engine::DOText([label] { return label ? label->text() : std::string(); },
                   [label](const std::string& s) {
                       if (label) label->SetText(s);
                   },
                   text, seconds, true)
        .SetTarget(note)
        .SetLink(*note);
}

// Only empties the texts. Unlike SetTitle(std::nullopt) and its siblings, it leaves each label
// enabled or disabled as it was.
void DialogBase::TextClear() {
    if (auto* note = m_note.Get()) note->SetText({});
    if (auto* title = m_title.Get()) title->SetText({});
    if (auto* subTitle = m_subTitle.Get()) subTitle->SetText({});
}

void DialogBase::SubTitleColor(TextColorKind kind) {
    auto* subTitle = m_subTitle.Get();
    if (!subTitle) return;
    // Kinds other than these two leave the colour as it is.
    if (kind == TextColorKind::White)
        subTitle->SetColor(engine::Color::White());
    else if (kind == TextColorKind::DarkGray)
        subTitle->SetColor(HelperColor::Make("#313131", 1.0f));
}

void DialogBase::SetBackgroundColor(engine::Color color) {
    if (auto* background = m_background.Get()) {
        if (auto* image = background->GetComponent<engine::Image>()) image->SetColor(color);
    }
}

void DialogBase::SetBtnOkTitle(const std::string& text) {
    if (auto* b = m_btnOk.Get()) b->SetLabel(text);
}
void DialogBase::SetBtnCancelTitle(const std::string& text) {
    if (auto* b = m_btnCancel.Get()) b->SetLabel(text);
}
void DialogBase::SetBtnYesTitle(const std::string& text) {
    if (auto* b = m_btnYes.Get()) b->SetLabel(text);
}
void DialogBase::SetBtnNoTitle(const std::string& text) {
    if (auto* b = m_btnNo.Get()) b->SetLabel(text);
}
void DialogBase::SetBtnNexTitle(const std::string& text) {
    if (auto* b = m_btnNext.Get()) b->SetLabel(text);
}

void DialogBase::SetCloseButtonVisible(bool visible) {
    if (auto* close = m_btnClose.Get()) close->gameObject().SetActive(visible);
}

void DialogBase::OnVip(bool value) {
    if (auto* vip = m_VipGameobject.Get()) vip->SetActive(value);
}

// ---- The small dialogs ----

DialogExtendSlot& DialogExtendSlot::Create(engine::GameObject& parent) {
    engine::Scene& scene = *parent.scene();
    auto& root = MakeFull(scene, "DialogExtendSlot", &parent);
    Parts parts = BuildLayout(scene, root);
    // The price sits between the note and the buttons: the item's icon and the amount beside it.
    auto& icon = MakeRect(scene, "ItemIcon", parts.panel, {-60, -140, 80, 80}).AddComponent<engine::Image>();
    icon.SetRaycastTarget(false);
    auto& number = MakeLabel(scene, "ItemNumber", parts.panel, {60, -140, 200, 60}, 36);
    auto& dialog = root.AddComponent<DialogExtendSlot>();
    // This overload stores the base parts too, so one call gives Start its buttons and the price
    // setters their widgets.
    dialog.SetParts(parts, &icon, &number);
    return dialog;
}

void DialogExtendSlot::SetParts(const Parts& parts, engine::Image* itemIcon, engine::Text* itemNumber) {
    DialogBase::SetParts(parts);
    m_itemIcon = itemIcon;
    m_itemNumber = itemNumber;
}

void DialogExtendSlot::SetItemIcon(const engine::Sprite& sprite) {
    if (auto* icon = m_itemIcon.Get()) icon->SetSprite(sprite);
}

void DialogExtendSlot::SetItemNumber(long long value) {
    // The amount passes through double, which holds whole numbers exactly up to 2^53, about 9 *
    // 10^15.
    if (auto* label = m_itemNumber.Get()) label->SetText(HelperNumber::ToCurreny(static_cast<double>(value), false));
}

// A click that reaches the dialog itself is an answer: it closes as Cancel and runs the cancel
// callback.
void DialogExtendSlot::OnPointerClick(const engine::PointerEventData&) { OnClick_Cancel(); }

void DialogItems::SetParts(const Parts& parts, engine::GameObject* needDiamondObject, engine::Text* needDiamondNum, engine::Image* needRes) {
    DialogBase::SetParts(parts);
    m_needDiamondObject = needDiamondObject;
    m_needDiamondNum = needDiamondNum;
    m_needRes = needRes;
}

void DialogItems::SetNumValue(long long Num) {
    // Plain digits, without the currency formatting DialogExtendSlot uses: 12000 is written as
    // 12000.
    if (auto* label = m_needDiamondNum.Get()) label->SetText(std::to_string(Num));
}

void DialogQuit::Update() {
    // Here the back key confirms instead of cancelling. The activeSelf check limits it to the time
    // the dialog is up, since Disappear deactivates the object.
    if (gameObject().activeSelf() && engine::World::Current()->Service<engine::Input>().GetBackKeyDown()) OnClick_Ok();
}

} // namespace Norvik
