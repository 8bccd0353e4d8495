/*
 * Runs the side choice of the login scene, from picking a card to naming the commander and
 * entering the main scene. A click on a card goes to RaceOwn, which keeps the single selection and
 * plays the introduction; confirming hands the side to RaceOwnPanel. The panel starts the prologue
 * battle as an additive scene, waits for it to unload, then opens LoginEmpire. That popup checks
 * the name, creates the empire on the server and selects its channel. Cancelling the name or a
 * failed creation leads back to the cards with the selection cleared. The panel object has to stay
 * active during the battle, because its scene subscriptions last only while it is enabled.
 */
#include "start/RaceOwnPanel.h"

#include "core/BackButtonStack.h"
#include "core/ResourceSingle.h"
#include "core/GameController.h"
#include "core/SceneKind.h"
#include "core/SceneLoader.h"
#include "core/ScreenTransition.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "core/VerifyFormat.h"
#include "network/actions/HttpActionEmpire.h"
#include "player/PlayerAccount.h"
#include "player/PlayerSelect.h"
#include "start/GameAnalytics.h"
#include "start/Intro.h"
#include "start/LoginLayout.h"
#include "start/RaceIntroduce.h"
#include "start/ServerOwnPanel.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Norvik::Start {

namespace {

const engine::Log s_log("login");

using Network::HttpStatusCode;
using Player::PlayerAccount;

// Turns the lookup's missing marker into an empty string, so a card title without a term stays
// blank instead of showing the marker.
std::string TermOrEmpty(std::string_view key) {
    std::string text = TermLookup::GetValue(key);
    return text == TermLookup::kMissing ? std::string() : text;
}

// Fades a label's or an image's alpha to `to`.
void FadeGraphic(engine::Graphic* graphic, float to, float seconds) {
    if (!graphic) return;
    // The tween outlives this call, so both lambdas hold a Ref and check it on each use; a graphic
    // destroyed in the middle of a fade is then skipped. The tween is tied to the graphic, not to
    // its transform.
    engine::Ref<engine::Graphic> ref(graphic);
    engine::DOFade([ref] { return ref.Get() ? ref->color() : engine::Color{}; },
                   [ref](engine::Color c) {
                       if (auto* g = ref.Get()) g->SetColor(c);
                   },
                   to, seconds)
        .SetTarget(graphic);
}

// Builds one card with its logic (RaceOwnOne) and its view on the same object. The links to the
// other card and to RaceOwn are not set here, since both cards must exist first; Create fills them
// in.
RaceOwnOne& BuildCard(engine::Scene& scene, engine::GameObject& parent, const char* name, EmpireSideKind side, float x) {
    auto& root = LoginLayout::Rect(scene, name, &parent, {x, 0, 500, 800});
    auto& card = root.AddComponent<RaceOwnOne>();
    card.m_side = side;
    auto& view = root.AddComponent<RaceOwnOneView>();
    // The card button is the card's light face, under its flag and texts (the texts are dark).
    view.m_raceButton = &LoginLayout::Button(scene, "BtnRace", &root, {0, 0, 500, 800});
    view.m_flag = &LoginLayout::Rect(scene, "Flag", &root, {0, 150, 360, 300}).AddComponent<engine::Image>();
    // The flag lies over the card button, so it must not take pointer hits, or clicks on the
    // picture would not select the card.
    view.m_flag->SetRaycastTarget(false);
    view.m_title = &LoginLayout::DarkLabel(scene, "Title", &root, {0, -60, 480, 70}, 40);
    view.m_desc = &LoginLayout::DarkLabel(scene, "Desc", &root, {0, -190, 480, 180}, 28);
    view.m_chooseText = &LoginLayout::DarkLabel(scene, "Choose", &root, {0, 340, 480, 60}, 30);
    view.m_chooseText->SetText(TermLookup::GetValue("info_select_race"));
    view.m_confirmButton = &LoginLayout::KitButton(scene, "BtnConfirm", &root, {0, -340, 400, 110});
    auto& slot = LoginLayout::Rect(scene, "EffectSlot", &root, {0, 0, 500, 800});
    // The slot is the highlight of a selected card; SetSelected switches it on and off.
    slot.SetActive(false);
    card.m_effectSlot = &slot;
    card.m_view = &view;
    return card;
}

} // namespace

// ---- RaceOwnOneView ----

void RaceOwnOneView::Start() {
    if (auto* flag = m_flag.Get()) {
        auto& t = flag->gameObject().transform();
        auto p = t.position();
        t.SetPosition({p.x, 0, p.z});
    }
    if (auto* b = m_confirmButton.Get()) b->SetLabel(TermLookup::GetValue("button_select_race"));
    // This is the position of the card, not of the flag: a deselected flag slides back to its
    // card's x.
    m_defaultPosition = gameObject().transform().position();
}

// Animates both cards from the view of one. On selection the other card's flag and title and this
// card's own title and prompt fade to alpha 0, while this card's flag slides to x 0. On
// deselection the same parts fade back to 1 and the flag returns to the card's x. The description
// and the confirm button are not touched.
void RaceOwnOneView::MoveFlagAnim(bool selected) {
    if (auto* other = m_otherFlag.Get()) engine::KillTweensOf(&other->gameObject().transform());
    const float alpha = selected ? 0.0f : 1.0f;
    FadeGraphic(m_otherFlag.Get(), alpha, kOtherFlagFadeSeconds);
    FadeGraphic(m_otherTitle.Get(), alpha, kFadeSeconds);
    FadeGraphic(m_title.Get(), alpha, kFadeSeconds);
    FadeGraphic(m_chooseText.Get(), alpha, kFadeSeconds);
    if (auto* flag = m_flag.Get()) engine::DOMoveX(flag->gameObject().transform(), selected ? 0.0f : m_defaultPosition.x, kMoveSeconds);
}

void RaceOwnOneView::SetRaceFlagColor(engine::Color color) {
    if (auto* flag = m_flag.Get()) flag->SetColor(color);
}
void RaceOwnOneView::SetTitle(const std::string& text) {
    if (auto* t = m_title.Get()) t->SetText(text);
}
void RaceOwnOneView::SetDesc(const std::string& text) {
    if (auto* t = m_desc.Get()) t->SetText(text);
}

// ---- RaceOwnOne ----

void RaceOwnOne::Start() { Init(); }

void RaceOwnOne::Init() {
    if (auto* view = m_view.Get()) {
        // Select and confirm are separate buttons: the card face only selects, and the confirm
        // button applies the side.
        if (auto* b = view->RaceButton()) Subscriptions().Add(b->onClick.Subscribe([this] { OnClick_Select(); }));
        if (auto* c = view->ConfirmButton(); c && c->Button()) Subscriptions().Add(c->Button()->onClick.Subscribe([this] { OnClick_Confirm(); }));
    }
    // Puts the card into its resting state, with the highlight off, before the texts are filled
    // in.
    SetSelected(false);
    UpdateView();
    // The card shows its side's flag picture.
    engine::Ref<RaceOwnOne> self(this);
    // The picture arrives later, when the card may be gone, so the callback goes through a Ref. A
    // null sprite leaves the flag image as it was.
    ResourceSingle::Instance().LoadAsync(this, m_side == EmpireSideKind::Arvon ? "img/flag_arvon" : "img/flag_tessal",
                                         [self](const engine::Sprite* sprite) {
                                             auto* me = self.Get();
                                             auto* view = me ? me->m_view.Get() : nullptr;
                                             if (auto* flag = view ? view->m_flag.Get() : nullptr; flag && sprite) flag->SetSprite(sprite);
                                         });
}

// Returns the title and the description, in that order. For Arvon these come from race_axis and
// race_axis_desc; any other side gets the race_alliance pair. The description starts with a line
// break.
std::pair<std::string, std::string> RaceOwnOne::GetData() const {
    if (m_side == EmpireSideKind::Arvon) return {TermOrEmpty("race_axis"), "\n" + TermLookup::GetValue("race_axis_desc")};
    return {TermOrEmpty("race_alliance"), "\n" + TermLookup::GetValue("race_alliance_desc")};
}

void RaceOwnOne::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    const auto [title, desc] = GetData();
    view->SetTitle(title);
    view->SetDesc(desc);
}

void RaceOwnOne::SetSelected(bool selected) {
    m_selected = selected;
    if (auto* view = m_view.Get()) {
        view->MoveFlagAnim(selected);
        // Sets this card's own flag to opaque white, because MoveFlagAnim fades only the other
        // card's flag.
        view->SetRaceFlagColor({1, 1, 1, 1});
    }
    if (auto* slot = m_effectSlot.Get()) slot->SetActive(selected);
}

void RaceOwnOne::OnClick_Select() {
    if (auto* parent = m_parent.Get()) parent->SetSelectedOne(*this);
}

void RaceOwnOne::OnClick_Confirm() {
    if (auto* parent = m_parent.Get()) parent->Confirmed();
}

// ---- RaceOwn ----

void RaceOwn::Awake() {
    // The shared effect starts hidden; CancelConfirm hides it again and takes it back under this
    // object.
    if (auto* effect = m_effect.Get()) effect->SetActive(false);
}

void RaceOwn::Start() {
    engine::Ref<RaceOwn> self(this);
    // Closing the introduction also drops the selection. Without this, m_selected would still hold
    // the card and SetSelectedOne would ignore the next click on it.
    if (auto* intro = m_introduce.Get()) intro->OnClose = [self] {
        if (auto* me = self.Get()) me->CancelConfirm();
    };
}

void RaceOwn::SetSelectedOne(RaceOwnOne& card) {
    // A second click on the selected card does nothing, so its introduction is not started again.
    if (m_selected.Get() == &card) return;
    SfxManager::Play(SfxKind::ui_side);
    // The old card is released before the new one is selected. Both calls fade the same flags and
    // titles, so the new card's fades have to be started last.
    if (auto* previous = m_selected.Get()) previous->SetSelected(false);
    m_selected = &card;
    card.SetSelected(true);
    StartRoutine(DoIntroduce());
}

engine::Routine RaceOwn::DoIntroduce() {
    // Waits one frame and only then reads the selection, so a choice cancelled in the meantime
    // ends the routine without opening the introduction.
    co_await engine::NextFrame();
    auto* intro = m_introduce.Get();
    auto* card = m_selected.Get();
    if (!intro || !card) co_return;
    intro->Show();
    engine::Routine play = intro->DoPlayRace(card->SideKind(), EmpireSideKindUtil::ToAideIds(), {});
    co_await std::move(play);
}

// The side comes from the current selection, not from the card whose confirm button was pressed;
// with nothing selected the call has no effect.
void RaceOwn::Confirmed() {
    auto* panel = m_panel.Get();
    auto* card = m_selected.Get();
    if (panel && card) panel->ApplyRace(card->SideKind());
}

void RaceOwn::CancelConfirm() {
    if (auto* effect = m_effect.Get()) {
        effect->SetActive(false);
        effect->SetParent(&gameObject());
    }
    if (auto* card = m_selected.Get()) card->SetSelected(false);
    // Clearing the reference lets the same card be chosen again.
    m_selected = nullptr;
}

// ---- RaceOwnPanel ----

RaceOwnPanel& RaceOwnPanel::Create(engine::GameObject& parent) {
    auto& scene = *parent.scene();
    auto& holder = LoginLayout::Full(scene, "RaceOwnPanel", &parent);
    // Built inactive: the panel, the cards and the introduction wake up on the first show, with every
    // reference below assigned (they hide their parts then).
    holder.SetActive(false);
    auto& panel = holder.AddComponent<RaceOwnPanel>();
    auto& root = LoginLayout::Full(scene, "Root", &holder);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.8f});
    panel.m_root = &root;
    panel.m_title = &LoginLayout::Label(scene, "Title", &root, {0, 470, 900, 80}, 44);
    panel.m_btnCancel = &LoginLayout::Button(scene, "BtnCancel", &root, {600, 470, 100, 100});

    auto& cardsGo = LoginLayout::Full(scene, "RaceOwn", &root);
    auto& cards = cardsGo.AddComponent<RaceOwn>();
    auto& arvon = BuildCard(scene, cardsGo, "CardArvon", EmpireSideKind::Arvon, -300);
    auto& tessal = BuildCard(scene, cardsGo, "CardTessal", EmpireSideKind::Tessal, 300);
    // Each view holds the other card's flag and title for MoveFlagAnim, which is why these links
    // wait until both cards are built.
    arvon.m_view->m_otherFlag = tessal.m_view->m_flag;
    arvon.m_view->m_otherTitle = tessal.m_view->m_title;
    tessal.m_view->m_otherFlag = arvon.m_view->m_flag;
    tessal.m_view->m_otherTitle = arvon.m_view->m_title;
    arvon.m_parent = &cards;
    tessal.m_parent = &cards;
    auto& effect = LoginLayout::Rect(scene, "SelectEffect", &cardsGo, {0, 0, 500, 800});
    cards.m_effect = &effect;
    cards.m_panel = &panel;
    auto& introduce = RaceIntroduce::Create(cardsGo);
    introduce.m_arvon = &arvon;
    introduce.m_tessal = &tessal;
    cards.m_introduce = &introduce;
    panel.m_raceOwn = &cards;

    // The name popup sits beside the root, not inside it, so the root can be hidden for the battle
    // without changing the popup's own active state.
    auto& nameGo = LoginLayout::Full(scene, "LoginEmpire", &holder);
    nameGo.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.8f});
    auto& name = nameGo.AddComponent<LoginEmpire>();
    name.m_title = &LoginLayout::Label(scene, "Title", &nameGo, {0, 300, 800, 80}, 44);
    name.m_desc = &LoginLayout::Label(scene, "Desc", &nameGo, {0, 200, 800, 80}, 30);
    name.m_input = &LoginLayout::Input(scene, "NameInput", &nameGo, {0, 50, 700, 100});
    name.m_placeholder = &LoginLayout::Label(scene, "Placeholder", &name.m_input->gameObject(), {0, 0, 700, 100}, 30);
    name.m_input->SetPlaceholder(name.m_placeholder.Get());
    auto& inUse = LoginLayout::Rect(scene, "NameInUse", &nameGo, {0, -60, 700, 60});
    name.m_nameInUseLabel = &LoginLayout::Label(scene, "Label", &inUse, {0, 0, 700, 60}, 28);
    inUse.SetActive(false);
    name.m_nameInUse = &inUse;
    name.m_btnOk = &LoginLayout::KitButton(scene, "BtnOk", &nameGo, {200, -250, 300, 100}, UIButtonOne::Kind::Ok);
    name.m_btnCancel = &LoginLayout::KitButton(scene, "BtnCancel", &nameGo, {-200, -250, 300, 100}, UIButtonOne::Kind::Cancel);
    name.m_raceOwnPanel = &panel;
    // The popup stays inactive until ShowLoginEmpire opens it after the prologue.
    nameGo.SetActive(false);
    panel.m_loginEmpire = &name;
    return panel;
}

void RaceOwnPanel::Awake() {
    // Cards start closed; Show opens them when the player really has to choose a side.
    if (auto* cards = m_raceOwn.Get()) cards->Close();
}

void RaceOwnPanel::Start() {
    if (auto* t = m_title.Get()) t->SetText(TermLookup::GetValue("title_select_race"));
    // Create does not set m_intro, so it is passed on here. The popup needs it to load the main
    // scene after the channel is selected.
    if (auto* name = m_loginEmpire.Get()) name->m_intro = m_intro;
}

void RaceOwnPanel::OnEnable() {
    LoginBackPanel::OnEnable();
    auto& scenes = engine::World::Current()->Scenes();
    // The handlers capture this directly, so OnDisable drops both subscriptions by assigning empty
    // ones.
    m_loaded = scenes.sceneLoaded.Subscribe([this](engine::Scene* scene, engine::LoadSceneMode) { OnLoaded_Scene(scene); });
    m_unloaded = scenes.sceneUnloaded.Subscribe([this](engine::Scene* scene) { OnUnloaded_Scene(scene); });
}

void RaceOwnPanel::OnDisable() {
    LoginBackPanel::OnDisable();
    m_loaded = {};
    m_unloaded = {};
}

void RaceOwnPanel::Show(bool cancelConfirm) {
    // Activation comes first because the first one runs Awake, which closes the cards; doing it
    // after cards->Show() would hide them again.
    gameObject().SetActive(true);
    if (auto* root = m_root.Get()) root->SetActive(true);
    // Used on the way back from the name popup: only the selection is reset, and neither the
    // empire check nor cards->Show() runs.
    if (cancelConfirm) {
        if (auto* cards = m_raceOwn.Get()) cards->CancelConfirm();
        return;
    }
    // A player who already has an empire skips the side choice and goes to the intro.
    if (PlayerAccount::Instance().HaveEmpire()) {
        if (auto* intro = m_intro.Get()) intro->Show();
        return;
    }
    if (auto* cards = m_raceOwn.Get()) cards->Show();
}

void RaceOwnPanel::Close() { gameObject().SetActive(false); }

void RaceOwnPanel::MoveToServerOwn() {
    Close();
    if (auto* server = m_serverOwn.Get()) server->Show();
}

void RaceOwnPanel::PlayBackButton() { MoveToServerOwn(); }

// Applies the confirmed side. If a prologue is already marked active, the name popup opens
// directly; otherwise input is locked, the prologue is recorded with its side, and the battle
// loads behind a screen transition. The side is stored first, since ShowLoginEmpire reads it on
// either path.
void RaceOwnPanel::ApplyRace(EmpireSideKind side) {
    m_side = side;
    auto& select = Player::PlayerSelect::Instance();
    if (select.PrologueActive()) {
        ShowLoginEmpire();
        return;
    }
    auto* controller = GameController::Instance();
    if (controller) {
        // Clicks and the back button stay locked until the battle scene unloads, or until the
        // callback below finds that there is no battle scene.
        controller->DisableButtonClicks(&gameObject());
        controller->DisableBackButton(&gameObject());
    }
    select.SetPrologueActive(true);
    select.SetPrologueEmpire(side);
    ScreenTransition::SetEffectImage(ScreenTransition::EffectTexture::DissolveNoise);
    ScreenTransition::SetEffectMode(ScreenTransition::EffectMode::Color);
    engine::Ref<RaceOwnPanel> self(this);
    ScreenTransition::Show([self] {
        auto* me = self.Get();
        if (!me) return;
        // The battle scene plays the prologue when it is part of the game; until then the prologue ends
        // at once and the commander name follows.
        if (!engine::SceneRegistry::Has(SceneKindUtil::ToName(SceneKind::WarBattle))) {
            s_log.Info("no battle scene to play the prologue in; the commander name follows at once");
            // No unload event will come on this path, so the locks taken in ApplyRace are released
            // here.
            if (auto* c = GameController::Instance()) {
                c->EnableButtonClicksByForce();
                c->EnableBackButton();
            }
            me->ShowLoginEmpire();
            return;
        }
        // Only the root is hidden. Deactivating the whole panel would run OnDisable, drop the
        // unload subscription and leave the player without the name popup after the battle.
        if (auto* root = me->m_root.Get()) root->SetActive(false);
        if (auto* camera = me->m_camera.Get()) camera->SetEnabled(false);
        // Loading additively keeps the login scene and this panel in place, so the panel can react
        // when the battle unloads.
        SceneLoader::LoadSceneAdditive(SceneKind::WarBattle);
    });
}

void RaceOwnPanel::OnLoaded_Scene(engine::Scene* scene) {
    // The event reports every loaded scene; only the battle matters here. ToRestore is paired with
    // FromRestore in the unload handler.
    if (!scene || scene->GetName() != SceneKindUtil::ToName(SceneKind::WarBattle)) return;
    if (auto* stack = BackButtonStack::Instance()) stack->ToRestore();
}

// The return from the prologue: restores the back button stack, releases the locks from ApplyRace,
// shows the root again and moves on to the name popup.
void RaceOwnPanel::OnUnloaded_Scene(engine::Scene* scene) {
    if (!scene || scene->GetName() != SceneKindUtil::ToName(SceneKind::WarBattle)) return;
    if (auto* stack = BackButtonStack::Instance()) stack->FromRestore();
    if (auto* controller = GameController::Instance()) {
        controller->EnableButtonClicksByForce();
        controller->EnableBackButton();
    }
    if (auto* root = m_root.Get()) root->SetActive(true);
    ShowLoginEmpire();
}

// Meeting point of all three paths to the name popup: prologue already active, no battle scene,
// and battle finished.
void RaceOwnPanel::ShowLoginEmpire() {
    ScreenTransition::Hide({});
    // With the flag cleared, a player who cancels the name and confirms a side again goes through
    // the full prologue path of ApplyRace.
    Player::PlayerSelect::Instance().SetPrologueActive(false);
    if (auto* camera = m_camera.Get()) camera->SetEnabled(true);
    LoginLayout::Toast(m_side == EmpireSideKind::Arvon ? "toast_select_empire" : "toast_select_union");
    if (auto* name = m_loginEmpire.Get()) name->Show(m_side, [](const std::string&) {});
}

// ---- LoginEmpire ----

void LoginEmpire::Start() {
    if (auto* t = m_title.Get()) t->SetText(TermLookup::GetValue("msg_input_name"));
    if (auto* t = m_desc.Get()) t->SetText(TermLookup::GetValue("popup_msg_input_name"));
    if (auto* t = m_placeholder.Get()) t->SetText({});
    if (auto* t = m_nameInUseLabel.Get()) t->SetText(TermLookup::GetValue("error001"));
    if (auto* input = m_input.Get()) Subscriptions().Add(input->onValueChanged.Subscribe([this](const std::string& t) { UpdateName(t); }));
    if (auto* ok = m_btnOk.Get(); ok && ok->Button()) Subscriptions().Add(ok->Button()->onClick.Subscribe([this] { OnClick_Ok(); }));
    if (auto* cancel = m_btnCancel.Get(); cancel && cancel->Button())
        Subscriptions().Add(cancel->Button()->onClick.Subscribe([this] { OnClick_Cancel(); }));
    // No change event has fired yet, so the OK button and the input colour are set from the text
    // already in the field.
    FilterBtnOk(m_input.Get() ? m_input->text() : std::string());
}

void LoginEmpire::Show(EmpireSideKind side, std::function<void(const std::string&)> onCompleted) {
    m_side = side;
    m_onCompleted = std::move(onCompleted);
    gameObject().SetActive(true);
    // The field keeps its text between visits, so the check is repeated each time the popup opens.
    FilterBtnOk(m_input.Get() ? m_input->text() : std::string());
}

// The handler runs on every close, on cancel as well as on success, and gets the last name stored,
// which is empty if nothing was typed.
void LoginEmpire::Close() {
    gameObject().SetActive(false);
    if (m_onCompleted) m_onCompleted(m_empireName);
}

void LoginEmpire::MoveToRaceOwn() {
    Close();
    // Passing true makes the panel clear the selection, so the player picks a side afresh.
    if (auto* panel = m_raceOwnPanel.Get()) panel->Show(true);
}

void LoginEmpire::PlayBackButton() { MoveToRaceOwn(); }

void LoginEmpire::UpdateName(const std::string& text) {
    m_empireName = text;
    FilterBtnOk(text);
}

// Checks the name and shows the result at once through the OK button and the input colour. The
// return value lets OnClick_Ok stop on an invalid name.
bool LoginEmpire::FilterBtnOk(const std::string& text) {
    const auto result = VerifyFormat::CheckNickName(text);
    if (auto* ok = m_btnOk.Get()) ok->SetInteractableButton(result.valid);
    LoginLayout::SetInputColor(m_input.Get(), result.color);
    return result.valid;
}

void LoginEmpire::OnClick_Ok() {
    auto* input = m_input.Get();
    const std::string name = input ? input->text() : std::string();
    // Names that break the rule never reach the server.
    if (!FilterBtnOk(name)) return;
    // Writes the text back without raising the change event, so UpdateName does not run again.
    input->SetTextWithoutNotify(name);
    m_empireName = name;
    // Has to follow FilterBtnOk, which enables the button for a valid name. It stays off while the
    // request runs, so a second click cannot send another one.
    if (auto* ok = m_btnOk.Get()) ok->SetInteractableButton(false);
    // This callback runs on success and on failure alike, so the button is usable again after
    // either answer.
    Request_EmpireCreate(name, m_side, PlayerAccount::Instance().ChannelNum(), [this] {
        if (auto* analytics = GameAnalytics::Instance()) analytics->SetCustom("start", "name_commander");
        if (auto* ok = m_btnOk.Get()) ok->SetInteractableButton(true);
    });
}

void LoginEmpire::Request_EmpireCreate(const std::string& name, EmpireSideKind side, int channel, std::function<void()> callback) {
    std::make_shared<Network::HttpAction_Empire_Create>(this, name, static_cast<int>(side), channel)
        ->OnCompleted(
            [this, callback, channel](const Network::HttpResponse&) {
                callback();
                // Creating the empire is only the first half; the popup stays open until the
                // channel request succeeds.
                Request_EmpireSelectChannel(channel);
                if (auto* marker = m_nameInUse.Get()) marker->SetActive(false);
            },
            [this, callback](HttpStatusCode status) {
                callback();
                // Both statuses mean the name was refused: the popup stays open with the marker
                // shown, so another name can be tried. Any other failure returns to the side
                // choice.
                if (status == kNameRefused || status == kNameRefusedOld) {
                    if (auto* marker = m_nameInUse.Get()) marker->SetActive(true);
                    LoginLayout::Toast("error001", true);
                    return;
                }
                LoginLayout::Toast("toast_selectrace_fail", true);
                MoveToRaceOwn();
            })
        ->RequestAsync();
}

void LoginEmpire::Request_EmpireSelectChannel(int channel) {
    std::make_shared<Network::HttpAction_Empire_SelectChannel>(this, channel)
        ->OnCompleted(
            [this](const Network::HttpResponse&) {
                // The popup closes before the main scene is loaded, so the completion handler runs
                // first.
                Close();
                if (auto* intro = m_intro.Get()) intro->LoadMainScene();
            },
            [this](HttpStatusCode status) {
                // This status clears the stored empire id and goes back to the side choice. Other
                // failures leave the popup open, and the toast with the status text appears in
                // both cases.
                if (status == HttpStatusCode::_121) {
                    PlayerAccount::Instance().EmpireId = 0;
                    MoveToRaceOwn();
                }
                LoginLayout::ToastText(Network::HttpStatusUtil::ToStr(status), true);
            })
        ->RequestAsync();
}

} // namespace Norvik::Start
