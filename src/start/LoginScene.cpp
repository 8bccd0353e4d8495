/*
 * Assembles the login scene in code and leads the player from the company logo to the server
 * panel. Build creates the objects, links the panels to each other and then activates the root, so
 * that Awake fills the labels and Start resets the screen and launches DoStart. DoStart runs in
 * strict order: company, title, aide pool, terms, tap prompt. The company and title components
 * report through an IsRunning flag that DoStart polls. LoginAutoPlay works from the same
 * references: in an Update it looks for the first open screen, in a fixed order, and takes at most
 * one action on it.
 */
#include "start/LoginScene.h"

#include "battle/WarBattlePrologue.h"

#include "core/BackButtonStack.h"
#include "core/FakeScene.h"
#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/SceneLoader.h"
#include "core/ScreenTransition.h"
#include "core/SinglePool.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "core/Version.h"
#include "core/VerifyFormat.h"
#include "network/HttpServerInfo.h"
#include "player/PlayerPolicy.h"
#include "start/AgreementPanel.h"
#include "start/GameAnalytics.h"
#include "start/Intro.h"
#include "start/LoginEmail.h"
#include "start/LoginLayout.h"
#include "start/LoginOwnPanel.h"
#include "start/RaceIntroduce.h"
#include "start/RaceOwnPanel.h"
#include "start/ServerOwnPanel.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/routine/CallFlag.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLook.h"

#include <algorithm>
#include <cmath>

namespace Norvik::Start {

namespace {

const engine::Log s_log("login");

// Does nothing while no analytics instance exists, so callers need no check of their own.
void Analytics(const char* name) {
    if (auto* analytics = GameAnalytics::Instance()) analytics->SetCustom("start", name);
}

} // namespace

// ---- LoginCompany ----

void LoginCompany::Show() {
    gameObject().SetActive(true);
    // Raised before the routine starts, because DoStart polls IsRunning right after Show; raised
    // any later, the wait could end before the clip has begun.
    m_isRunning = true;
    StartRoutine(DoShow());
}

engine::Routine LoginCompany::DoShow() {
    co_await engine::EndOfFrame();
    // The player reports the end through the callback made by Raise(). The flag object lives in
    // the routine's frame, which stays suspended on it until that call, and only then does
    // IsRunning fall.
    engine::CallFlag ended;
    engine::platform::Platform::VideoPlayer().Play(kClip, false, ended.Raise());
    co_await engine::UntilCalled(ended);
    m_isRunning = false;
}

void LoginCompany::Hide() { gameObject().SetActive(false); }

// ---- LoginTitle ----

void LoginTitle::OnEnable() {
    // The title covers the screen whatever its shape.
    auto* camera = m_camera.Get();
    auto* title = m_title.Get();
    if (!camera || !title) return;
    const auto& screen = engine::World::Current()->Service<engine::Screen>();
    // The two opposite corners of the screen, taken into world units, give the area that the title
    // has to fill.
    const auto p0 = camera->ScreenToWorldPoint({0, 0, 0});
    const auto p1 = camera->ScreenToWorldPoint({static_cast<float>(screen.width()), static_cast<float>(screen.height()), 0});
    // With the camera at the world origin the corners lie on opposite sides of it, so the sum of
    // their absolute values is the full span. The larger ratio wins: corners (-1200, -540) and
    // (1200, 540) give 1080/1080 = 1.0 and 2400/1920 = 1.25, so the scale is 1.25 and the height
    // spills over instead of leaving bars at the sides.
    const float s = std::max((std::abs(p0.y) + std::abs(p1.y)) / 1080.0f, (std::abs(p0.x) + std::abs(p1.x)) / 1920.0f);
    title->transform().SetLocalScale({s, s, 1});
}

void LoginTitle::Show() {
    // Zero scale keeps the logo out of sight while its object stays active; DoShow brings it up
    // when its animation starts.
    if (auto* logo = m_logo.Get()) logo->transform().SetLocalScale({0, 0, 0});
    gameObject().SetActive(true);
    m_isRunning = true;
    StartRoutine(DoShow());
}

engine::Routine LoginTitle::DoShow() {
    co_await engine::Seconds(kBeforeLogoSeconds);
    if (auto* logo = m_logo.Get()) {
        if (auto* graphic = logo->GetComponent<engine::SkeletonGraphic>(); graphic && graphic->IsValid()) {
            graphic->AnimationState().SetAnimation(0, kAnimation, false);
            // A step of zero time poses the skeleton at the start of the animation before the
            // scale below makes it visible, so no older pose shows for a frame.
            graphic->Update(0);
        }
        logo->transform().SetLocalScale({2, 2, 2});
    }
    // A fixed time, not the end of the animation: a longer animation needs a larger kLogoSeconds.
    // With the wait before the logo the title holds the scene for 1.0 + 2.3 = 3.3 seconds, also
    // when there is no logo to play.
    co_await engine::Seconds(kLogoSeconds);
    m_isRunning = false;
}

void LoginTitle::Hide() { gameObject().SetActive(false); }

// ---- LoginScene ----

void LoginScene::Register() {
    SceneLoader::RegisterScene(SceneKind::Login, &LoginScene::Build);
}

void LoginScene::Build(engine::Scene& scene) {
    auto& canvasGo = scene.CreateUIObject("Canvas");
    // Beneath the persistent scene's canvas, whose shared dialogs, toasts and transition cover the panels.
    canvasGo.AddComponent<engine::Canvas>().SetSortingOrder(-10);
    auto& rootGo = scene.CreateObject("LoginScene");
    // Built inactive: the scene's wake-up step writes the version and copyright into the labels below.
    rootGo.SetActive(false);
    auto& login = rootGo.AddComponent<LoginScene>();
    login.m_fakeScene = &rootGo.AddComponent<FakeScene>(SceneKind::Login);

    auto& background = LoginLayout::Full(scene, "Background", &canvasGo);
    // Until the content brings its picture, a dark ground that the white captions stand out on.
    auto& ground = background.AddComponent<engine::Image>();
    ground.SetRaycastTarget(false);
    ground.SetColor({0.12f, 0.14f, 0.18f, 1});
    login.m_background = &background;

    auto& company = LoginLayout::Full(scene, "LoginCompany", &canvasGo);
    login.m_company = &company.AddComponent<LoginCompany>();

    auto& cameraGo = scene.CreateObject("TitleCamera");
    auto& titleCamera = cameraGo.AddComponent<engine::Camera>();
    auto& titleGo = LoginLayout::Full(scene, "LoginTitle", &canvasGo);
    auto& title = titleGo.AddComponent<LoginTitle>();
    title.m_camera = &titleCamera;
    // The component scales the object it sits on. The logo is a child of it, so the logo's own
    // scale of 0 or 2 multiplies with the cover scale from OnEnable.
    title.m_title = &titleGo;
    auto& logo = LoginLayout::Rect(scene, "Logo", &titleGo, {0, 300, 800, 400});
    logo.AddComponent<engine::SkeletonGraphic>();
    title.m_logo = &logo;
    login.m_title = &title;

    auto& versionRoot = LoginLayout::Rect(scene, "VersionRoot", &canvasGo, {-600, -500, 300, 60});
    login.m_versionRoot = &versionRoot;
    login.m_txtVersion = &LoginLayout::Label(scene, "Version", &versionRoot, {0, 0, 300, 60}, 24);
    auto& copyrightRoot = LoginLayout::Rect(scene, "CopyrightRoot", &canvasGo, {0, -500, 800, 60});
    login.m_copyrightRoot = &copyrightRoot;
    login.m_txtCopyright = &LoginLayout::Label(scene, "Copyright", &copyrightRoot, {0, 0, 800, 60}, 24);
    login.m_txtVersionInfo = &LoginLayout::Label(scene, "VersionInfo", &canvasGo, {600, -500, 300, 60}, 24);

    auto& tap = LoginLayout::Full(scene, "TapToStart", &canvasGo);
    // A tap anywhere on the screen starts: the whole screen is a clear button under the prompt.
    auto& tapArea = LoginLayout::Full(scene, "TapArea", &tap);
    // Zero alpha hides the image but leaves it as the surface that receives the taps, so its
    // raycast target stays on, unlike that of the background and the band.
    tapArea.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    login.m_btnTapToStart = &tapArea.AddComponent<engine::Button>();
    // The prompt in the middle of a dark band low on the screen, so it reads on any backdrop; the band
    // lets taps through to the screen's button.
    auto& bandGo = LoginLayout::Rect(scene, "Band", &tap, {0, -360, 900, 90});
    auto& band = bandGo.AddComponent<engine::Image>();
    band.SetColor({0, 0, 0, 0.7f});
    band.SetRaycastTarget(false);
    auto& prompt = LoginLayout::Label(scene, "Label", &bandGo, {0, 0, 800, 80}, 40);
    prompt.SetColor(engine::look::kText);
    prompt.SetText(TermLookup::GetValue("info_tap_to_start"));
    // Off until the end of DoStart. This object's active flag is also the state that IsTapToStart
    // reads.
    tap.SetActive(false);
    login.m_tapToStart = &tap;

    auto& serverOwn = ServerOwnPanel::Create(canvasGo);
    auto& loginOwn = LoginOwnPanel::Create(canvasGo);
    auto& raceOwn = RaceOwnPanel::Create(canvasGo);
    auto& email = LoginEmail::Create(canvasGo);
    auto& intro = Intro::Create(canvasGo);
    auto& agreement = AgreementPanel::Create(canvasGo);

    login.m_serverOwn = &serverOwn;
    login.m_loginOwn = &loginOwn;
    login.m_raceOwn = &raceOwn;
    login.m_loginEmail = &email;
    login.m_intro = &intro;
    login.m_agreement = &agreement;

    // Linked only after all panels exist, because the references run both ways: the server panel
    // knows the sign-in panel and the sign-in panel knows the server panel. A new panel has to be
    // created above before it can be handed to another here.
    agreement.m_loginScene = &login;
    agreement.m_serverOwn = &serverOwn;
    serverOwn.m_loginOwn = &loginOwn;
    serverOwn.m_loginScene = &login;
    loginOwn.m_serverOwn = &serverOwn;
    loginOwn.m_raceOwn = &raceOwn;
    loginOwn.m_intro = &intro;
    loginOwn.m_loginEmail = &email;
    loginOwn.m_background = &background;
    raceOwn.m_intro = &intro;
    raceOwn.m_serverOwn = &serverOwn;
    email.m_serverOwn = &serverOwn;
    email.m_loginOwn = &loginOwn;
    // The intro receives the FakeScene component, not this LoginScene, in spite of the field's
    // name.
    intro.m_loginScene = login.m_fakeScene;

    // Added while the root is still inactive, so m_scene is set before the first Update.
    if (s_autoPlay) rootGo.AddComponent<LoginAutoPlay>().m_scene = &login;
    rootGo.SetActive(true);
}

// Texts are written once here and the roots then hidden; later steps only switch the roots and
// never touch the texts again.
void LoginScene::Awake() {
    if (auto* t = m_txtVersion.Get()) t->SetText(kClientVersion);
    if (auto* t = m_txtCopyright.Get()) t->SetText(TermLookup::GetValue("copyright"));
    if (auto* root = m_versionRoot.Get()) root->SetActive(false);
    if (auto* root = m_copyrightRoot.Get()) root->SetActive(false);
    // Handed over each time the scene wakes up.
    Analytics("Install");
}

void LoginScene::Start() {
    if (auto* b = m_btnTapToStart.Get()) Subscriptions().Add(b->onClick.Subscribe([this] { OnClick_TapToStart(); }));
    // The back-button entries, the popups and the transition do not belong to this scene's own
    // objects, so whatever was left in them is cleared before the opening begins.
    if (auto* stack = BackButtonStack::Instance()) stack->Clear();
    if (auto* common = GameCommon::Instance()) common->CloseAllPopups();
    ScreenTransition::Hide({});
    const auto [show, text] = GetVerstionInfo();
    if (auto* t = m_txtVersionInfo.Get()) {
        t->gameObject().SetActive(show);
        t->SetText(text);
    }
    // Hiding the title here makes the later Show a fresh activation, which runs
    // LoginTitle::OnEnable with the camera already assigned. The panels are closed before DoStart
    // so that none stands open during the logos.
    if (auto* c = m_company.Get()) c->Hide();
    if (auto* t = m_title.Get()) t->Hide();
    if (auto* p = m_loginOwn.Get()) p->Close();
    if (auto* p = m_serverOwn.Get()) p->Close();
    if (auto* p = m_raceOwn.Get()) p->Close();
    StartRoutine(DoStart());
}

// Each step is awaited before the next begins, so the prompt cannot come up before the aides are
// prepared. A step added here delays the prompt by its whole length.
engine::Routine LoginScene::DoStart() {
    if (auto* c = m_company.Get()) c->Show();
    {
        // The reference is tested before the flag, so the wait ends, instead of holding the scene,
        // when the company object is gone.
        auto condition = engine::While([this] { return m_company.Get() && m_company->IsRunning(); });
        co_await condition;
    }

    if (auto* root = m_versionRoot.Get()) root->SetActive(false);
    if (auto* root = m_copyrightRoot.Get()) root->SetActive(true);
    if (auto* t = m_title.Get()) t->Show();
    if (auto* c = m_company.Get()) c->Hide();
    {
        auto condition = engine::While([this] { return m_title.Get() && m_title->IsRunning(); });
        co_await condition;
    }

    if (auto* background = m_background.Get()) background->SetActive(true);
    // Clicks and the back button are enabled after both logos and before the terms panel and the
    // prompt, which need them.
    if (auto* controller = GameController::Instance()) {
        controller->EnableButtonClicksByForce();
        controller->EnableBackButton();
    }
    engine::CallFlag prepared;
    // Prepares the aides in the hero pool ahead of the side choice, where RaceIntroduce asks the
    // same pool for its figures.
    SinglePoolManager::PrepareAysnc(SinglePoolKind::Hero, EmpireSideKindUtil::ToAideIds(), prepared.Raise());
    co_await engine::UntilCalled(prepared);

    {
        engine::Routine agreement = DoAgreement();
        co_await std::move(agreement);
    }
    SetIsTapToStart(true);
}

// A true answer from the policy skips the panel. Otherwise the panel is shown and the routine ends
// one frame later, without waiting for the player's answer, so DoStart switches the tap prompt on
// while the panel may still be open. Code that looks for the current screen must therefore test
// the panel before the prompt, as LoginAutoPlay does.
engine::Routine LoginScene::DoAgreement() {
    const auto terms = Network::HttpServerInfo::Instance().GetTerms();
    if (Player::PlayerPolicy::IsRequireAgreesWithUrl(terms)) co_return;
    if (auto* panel = m_agreement.Get()) {
        panel->Init(terms);
        panel->Show();
    }
    co_await engine::NextFrame();
}

// The sound and the analytics event belong to the press; TapToStart holds the step itself and can
// be called without them.
void LoginScene::OnClick_TapToStart() {
    SfxManager::Play(SfxKind::ui_btn_common);
    TapToStart();
    Analytics("game_start");
}

void LoginScene::TapToStart() {
    if (auto* root = m_versionRoot.Get()) root->SetActive(false);
    if (auto* root = m_copyrightRoot.Get()) root->SetActive(false);
    SetIsTapToStart(false);
    if (auto* server = m_serverOwn.Get()) server->Show();
}

// Reads the prompt object's own flag, so there is no second state to keep in step with
// SetIsTapToStart. A missing prompt counts as off.
bool LoginScene::IsTapToStart() const {
    auto* tap = m_tapToStart.Get();
    return tap && tap->activeSelf();
}

void LoginScene::SetIsTapToStart(bool value) {
    if (auto* tap = m_tapToStart.Get()) tap->SetActive(value);
}

// ---- LoginAutoPlay ----

std::string LoginAutoPlay::MakeName() { return "Cmdr" + std::to_string(engine::Random::Range(10000, 99999)); }

// A null button is simply not pressable, so callers can pass the result of a reference that may be
// empty.
bool LoginAutoPlay::Pressable(const engine::Button* button) {
    // Held by the same lock as a player's taps.
    return button && !engine::ButtonClickLock::IsLocked() && button->gameObject().activeInHierarchy() && button->interactable();
}

// Invokes the click event directly, past the pointer input, which is why the conditions for a tap
// are tested by hand first. True means that the handler has run and the settling wait has begun.
bool LoginAutoPlay::Press(engine::Button* button) {
    if (!Pressable(button)) return false;
    button->onClick.Invoke();
    Settle(button);
    return true;
}

// Starts the wait after an action. With a null button nothing can remain pressable, so the wait is
// the short one.
void LoginAutoPlay::Settle(engine::Button* pressed) {
    m_pressed = pressed;
    m_settled = 0;
}

bool LoginAutoPlay::Settling() {
    // At the maximum no wait is pending; the counter starts there, so the first Update may act at
    // once. After a press whose button stops taking taps, frames 1 and 2 are skipped and frame 3
    // acts; if the button stays pressable, frames 1 to 10 are skipped and frame 11 may press it
    // again.
    if (m_settled >= kMaxSettleFrames) return false;
    ++m_settled;
    // The next screen's show and start steps run first; a pressed button that still takes taps (a
    // chosen card, a name sent but not yet answered) is not pressed again before the longer wait.
    if (m_settled <= kSettleFrames) return true;
    if (Pressable(m_pressed.Get())) return true;
    // Jumping to the maximum ends the wait for good; otherwise a button that became pressable
    // again a frame later would resume it.
    m_settled = kMaxSettleFrames;
    return false;
}

// The order of the tests matters. Several screens can be active together, such as the terms panel
// and the tap prompt, so whatever must be answered first is tested first. An open screen ends the
// pass even when its button cannot be pressed yet, and the next frame tries again; without those
// returns a screen further down would be operated too early.
void LoginAutoPlay::Update() {
    if (Settling()) return;
    auto* scene = m_scene.Get();
    if (!scene || (scene->m_intro.Get() && scene->m_intro->IsLoading())) return;
    // Without a player nothing mends a failure (a refused sign-in, an error dialog): trying again would
    // only repeat it, so the run ends here with the reason.
    if (auto* world = engine::World::Current(); world && world->Failure()) {
        s_log.Warn("no player to answer the failure ({}); stopping", *world->Failure());
        world->Quit();
        return;
    }
    if (auto* dialog = LoginLayout::Confirm(); dialog && dialog->IsShow()) {
        s_log.Info("dialog answered without a player");
        // Only a dialog with a visible Yes button is answered with Yes; one without it gets Ok.
        auto* yes = dialog->GetBtnYes();
        if (yes && yes->gameObject().activeInHierarchy()) dialog->OnClick_Yes();
        else dialog->OnClick_Ok();
        // The dialog was answered by a direct call instead of Press, so the wait has to be started
        // here.
        Settle(nullptr);
        return;
    }
    if (auto* terms = scene->m_agreement.Get(); terms && terms->gameObject().activeInHierarchy()) {
        // The box for all terms is ticked in one frame and the agree button pressed in a later
        // one, since that button may only become pressable through the tick.
        if (auto* full = terms->FullOne(); full && !full->IsOn()) {
            full->OnClick_BtnCheck();
            return;
        }
        if (auto* agree = terms->BtnAgree(); agree && Press(agree->Button())) return;
        return;
    }
    if (scene->IsTapToStart()) {
        Press(scene->m_btnTapToStart.Get());
        return;
    }
    if (auto* server = scene->m_serverOwn.Get(); server && server->gameObject().activeInHierarchy()) {
        // Rows whose button takes no taps are passed over, so the first pressable channel is
        // chosen. The start button follows in a later pass, once Selected() reports the choice.
        if (!server->Selected()) {
            for (auto* row : server->GetOneArray())
                if (Press(row->Button())) return;
            return;
        }
        if (auto* start = server->BtnGameStart()) Press(start->Button());
        return;
    }
    if (auto* login = scene->m_loginOwn.Get(); login && login->OwnRoot() && login->OwnRoot()->activeInHierarchy()) {
        if (auto* guest = login->Entry(LoginKind::Guest)) Press(guest->m_button.Get());
        return;
    }
    // The opening battle plays over the login scene; without a player it is skipped (the confirm dialog
    // that follows is answered above).
    if (auto* prologue = engine::World::Current()->FindObjectOfType<War::WarBattlePrologue>(); prologue && !prologue->IsEnding()) {
        if (auto* skip = prologue->m_btnSkip.Get(); skip && Press(skip)) s_log.Info("opening battle skipped without a player");
        return;
    }
    auto* race = scene->m_raceOwn.Get();
    if (!race || !race->gameObject().activeInHierarchy()) return;
    // The name panel is tested before the cards, because both hang on the same side panel and an
    // open name entry has to be finished first.
    if (auto* name = race->Empire(); name && name->gameObject().activeInHierarchy()) {
        auto* input = name->m_input.Get();
        // Only a text that fails the name rule is replaced; a valid one is left alone. The OK
        // button is pressed in the next pass, after the input has taken the new text.
        if (input && !VerifyFormat::CheckNickName(input->text()).valid) {
            input->SetText(MakeName());
            return;
        }
        if (auto* ok = name->m_btnOk.Get()) Press(ok->Button());
        return;
    }
    auto* cards = race->Cards();
    if (!cards || !cards->gameObject().activeInHierarchy()) return;
    if (!cards->Selected()) {
        for (auto* card : cards->gameObject().GetComponentsInChildren<RaceOwnOne>(false)) {
            if (card->m_view.Get() && Press(card->m_view->RaceButton())) return;
        }
        return;
    }
    auto* intro = cards->m_introduce.Get();
    // While the message is still being typed, Done is pressed, which completes it; a later pass
    // then finds it complete and presses Confirm.
    if (intro && intro->IsMessageCompleted() && intro->m_btnConfirm.Get()) Press(intro->m_btnConfirm->Button());
    else if (intro && intro->m_btnDone.Get()) Press(intro->m_btnDone->Button());
}

} // namespace Norvik::Start
