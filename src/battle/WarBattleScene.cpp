/*
 * Carries one battle from the scene's first frame to the change of scene, as a chain of routines:
 * `DoStartScene` fills the field, `DoShow` introduces the fleets and replays the fight, `DoEnd`
 * finishes and closes. In the opening battle only the first step runs here, and the prologue
 * drives the rest. The natural end and a confirmed skip both arrive at `DoEnd`, and `m_isDoEnd`
 * lets its body run once. The routines hold a `Ref` to the scene and test it after waits, because
 * the scene can go while they are suspended. Pause, speed and skip share the global time scale, so
 * whatever stops time also has to restore it.
 */
#include "battle/WarBattleScene.h"

#include "battle/WarBattleBackKey.h"
#include "battle/HelperDevelopInfo.h"
#include "battle/WarBattle.h"
#include "battle/WarBattleCamera.h"
#include "battle/WarBattleFleetOwn.h"
#include "battle/WarBattleInfo.h"
#include "battle/WarBattleLog.h"
#include "battle/WarBattleMap.h"
#include "battle/WarBattlePrologue.h"
#include "core/FakeScene.h"
#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/ScreenTransition.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionTutorial.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireInfoDto.h"
#include "player/PlayerSelect.h"
#include "player/PlayerWarBattle.h"
#include "player/PlayerWarSituation.h"
#include "start/GameAnalytics.h"
#include "tutorial/ITutorialManager.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

namespace Norvik::War {

using namespace battleback;

namespace {

// A missing button is skipped, so a layout may leave one out. The subscription goes into the
// owner's collection.
void Bind(const engine::Ref<engine::Button>& button, engine::Behaviour& owner, std::function<void()> fn) {
    if (auto* b = button.Get()) owner.Subscriptions().Add(b->onClick.Subscribe(std::move(fn)));
}

} // namespace

void WarBattleScene::Start() {
    Bind(m_btnSpeed, *this, [this] { OnClick_Speed(); });
    Bind(m_btnPause, *this, [this] { OnClick_Pause(); });
    Bind(m_btnStart, *this, [this] { OnClick_Start(); });
    Bind(m_btnSkip, *this, [this] { OnClick_Skip(); });
    if (auto* fake = m_fakeScene.Get()) fake->SetSceneKind(SceneKind::WarBattle);
    // Set-up is a routine because the prologue's asset may take several frames to load.
    StartRoutine(DoStartScene());
}

engine::Routine WarBattleScene::DoStartScene() {
    engine::Ref<WarBattleScene> self(this);
    const bool prologue = Player::PlayerSelect::Instance().PrologueActive();
    if (prologue) {
        // The opening battle comes from its asset; one that does not read ends the prologue and the login
        // goes on.
        bool read = false;
        // Without a prologue component the address stays empty, which is handled like a missing
        // asset.
        const std::string address = m_prologue.Get() ? m_prologue->Scenario() : std::string();
        if (!address.empty() && engine::AssetSystem::Get().Exists(address)) {
            auto handle = engine::AssetSystem::Get().LoadAssetAsync<engine::TextAsset>(address);
            co_await handle;
            if (!self) co_return;
            if (const auto* text = handle.Result()) read = HelperDevelopInfo::Load_TutorialPrologue_FromJson(text->text);
            else BattleLog().Warn("the opening battle asset \"{}\" does not load: {}", address, handle.Error());
            // Released only after the JSON has been read, because `text` points at the handle's
            // result.
            engine::AssetSystem::Get().Release(handle);
        } else {
            BattleLog().Warn("no opening battle asset \"{}\"", address);
        }
        if (!read) {
            if (auto* p = m_prologue.Get()) p->Abort();
            co_return;
        }
    }
    // Must follow the load, since the opening battle's field is fed from that asset.
    SetUpField();
    if (prologue) {
        if (auto* p = m_prologue.Get()) p->Play();
    } else {
        // Only the ordinary battle lifts the cover here; the prologue branch leaves the screen to
        // `Play`.
        ScreenTransition::Hide({});
        Show();
    }
}

// Puts everything in place but hidden. Cards, info bar, control bar and banner are closed or
// switched off, and the show sequence brings them in later, so this has to run before `Show`.
void WarBattleScene::SetUpField() {
    auto& battle = Player::PlayerWarBattle::Instance();
    // Before the opening battle no empire exists: side 0.
    const auto* empire = Player::PlayerEmpire::Instance();
    const int mySide = empire && empire->GetInfo() ? Player::PlayerEmpireInfoDto(empire->GetInfo()).GetSide() : 0;
    const int enemySide = static_cast<int>(battle.GetOtherEmpireSide(mySide));
    if (auto* own = m_myHeroOwn.Get()) {
        own->Clear();
        own->SetData(static_cast<EmpireSideKind>(mySide), battle.MyRxFleetList());
        own->Close();
    }
    if (auto* own = m_enemyHeroOwn.Get()) {
        own->Clear();
        own->SetData(static_cast<EmpireSideKind>(enemySide), battle.EnemyRxFleetList());
        own->Close();
    }
    if (auto* map = m_map.Get()) {
        map->Clear();
        map->SetData(battle.my_formation, battle.MyRxFleetList(), battle.enemy_formation, battle.EnemyRxFleetList());
    }
    if (auto* info = m_info.Get()) {
        info->SetData(mySide, battle.my_empire_name, enemySide, battle.enemy_empire_name);
        info->Close();
    }
    if (auto* control = m_control.Get()) control->SetActive(false);
    if (auto* banner = m_battleStart.Get()) banner->SetActive(false);
}

// Undoes the locks that `Close` sets at the other end: touch block, button clicks and back button.
// Input therefore opens before the first fleet appears.
void WarBattleScene::Show() {
    if (auto* tutorial = TutorialManagerLink::Get()) {
        tutorial->SetBattle(true);
        tutorial->SetTouchblock(false);
    }
    if (auto* bar = GameCommon::CurrentGameStatus()) bar->CloseAll();
    if (auto* controller = GameController::Instance()) {
        controller->EnableButtonClicksByForce();
        controller->EnableBackButton();
    }
    if (auto* text = m_battleStartText.Get()) {
        text->SetText({});
        text->SetEnabled(false);
    }
    if (auto* banner = m_battleStart.Get()) {
        // The banner is active but scaled to nothing, so it stays invisible until something scales
        // it up.
        banner->transform().SetLocalScale({0, 0, 0});
        banner->SetActive(true);
    }
    // The handle is kept so that a confirmed skip can stop the sequence wherever it has got to.
    if (!m_isSkip) m_coPlay = StartRoutine(DoShow());
    // From here until `DoEnd` the back key offers the skip, even during the introductions when the
    // control bar is still hidden.
    m_useBackButton = true;
}

engine::Routine WarBattleScene::DoShow() {
    engine::Ref<WarBattleScene> self(this);
    if (auto* fake = m_fakeScene.Get()) co_await fake->DoTutorial();
    if (!self) co_return;
    co_await engine::Seconds(SHOW_WAIT_SEC);
    co_await DoShowFormation();
    co_await DoShowFleets();
    if (!self) co_return;
    if (auto* control = m_control.Get()) control->SetActive(true);
    if (auto* battle = m_battle.Get()) co_await battle->DoRun();
    if (!self) co_return;
    co_await DoEnd();
}

engine::Routine WarBattleScene::DoShowFormation() { co_await engine::NextFrame(); }

// Side 0 of the loop is the player, side 1 the enemy. For each, the camera zooms in, the five
// places are walked in order, and the camera zooms out before the next side begins. Without a
// camera the zoom waits end at once.
engine::Routine WarBattleScene::DoShowFleets() {
    engine::Ref<WarBattleScene> self(this);
    if (auto* own = m_myHeroOwn.Get()) own->Show();
    if (auto* own = m_enemyHeroOwn.Get()) own->Show();
    for (int side = 0; side < 2; ++side) {
        const bool mySide = side == 0;
        if (auto* cam = m_battleCamera.Get()) {
            cam->MySide = mySide;
            cam->ZoomIn();
        }
        while (self && m_battleCamera.Get() && m_battleCamera->IsZooming()) co_await engine::NextFrame();
        for (int index = 0; index < FLEET_MAX; ++index) {
            if (!self) co_return;
            auto* own = (mySide ? m_myHeroOwn : m_enemyHeroOwn).Get();
            // A card without a fleet stays closed.
            if (auto* one = own ? own->GetOne(index) : nullptr; one && one->Fleet()) one->Show();
            if (auto* map = m_map.Get()) {
                if (auto* fleet = mySide ? map->GetMyFleet(index) : map->GetEnemyFleet(index)) fleet->StartRoutine(fleet->Intro());
            }
            // Empty places wait too, so a side takes 5 x 0.2 = 1 second besides its zooms. `Intro`
            // is started, not awaited, so a long one overlaps the next fleet's.
            co_await engine::Seconds(FLEET_INTRO_SEC);
        }
        if (!self) co_return;
        if (auto* cam = m_battleCamera.Get()) cam->ZoomOut();
        while (self && m_battleCamera.Get() && m_battleCamera->IsZooming()) co_await engine::NextFrame();
    }
}

void WarBattleScene::OnClick_Speed() {
    SfxManager::Play(SfxKind::ui_btn_toggle);
    // The current speed is read from the global scale, not from a field: 1 becomes 2, and 2
    // becomes 1.
    const bool fast = engine::Time::timeScale() > 1;
    engine::Time::SetTimeScale(fast ? 1.0f : 2.0f);
    if (auto* image = m_imgSpeed.Get()) {
        // The icon shows the speed just chosen, so leaving x2 selects the x1 sprite.
        const auto& sprite = fast ? m_sprSpeed_x1 : m_sprSpeed_x2;
        image->SetSprite(sprite ? &*sprite : nullptr);
    }
}

void WarBattleScene::SetControlButtons(bool visible) {
    for (const auto* button : {&m_btnPause, &m_btnSkip, &m_btnSpeed})
        if (auto* b = button->Get()) b->gameObject().SetActive(visible);
}

void WarBattleScene::OnClick_Pause() {
    SfxManager::Play(SfxKind::ui_btn_toggle);
    // Time already stands still. Going on would store max(1, 0) = 1 and lose a running speed of 2.
    if (engine::Time::timeScale() <= 0) return;
    SetControlButtons(false);
    // Remembered for `OnClick_Start`: a pause at x2 resumes at x2. The lower bound keeps a resume
    // from running slower than normal.
    m_timeScaleCur = std::max(1.0f, engine::Time::timeScale());
    engine::Time::SetTimeScale(0);
    if (auto* pause = m_pause.Get()) pause->SetActive(true);
}

void WarBattleScene::OnClick_Start() {
    SfxManager::Play(SfxKind::ui_btn_toggle);
    SetControlButtons(true);
    engine::Time::SetTimeScale(m_timeScaleCur);
    if (auto* pause = m_pause.Get()) pause->SetActive(false);
}

void WarBattleScene::OnClick_Skip() {
    // Once the end has begun there is nothing left to skip; a second end would leave the first waiting.
    if (m_isDoEnd) return;
    SfxManager::Play(SfxKind::ui_btn_toggle);
    // Captured by value for the cancel callback: a skip cancelled at x2 goes back to 2, and one
    // opened at 0 goes back to 0.
    const float timeScale = engine::Time::timeScale();
    auto* dialog = ConfirmDialog();
    if (!dialog) return;
    // Stops time only once the dialog is known to exist; otherwise nothing would start it again.
    engine::Time::SetTimeScale(0);
    engine::Ref<WarBattleScene> self(this);
    dialog->SetViewMode(ViewMode::ConfirmNote);
    // The dialog has to keep running while the time scale is 0.
    dialog->IgnoreTimeScale = true;
    dialog->SetNote(TermLookup::GetValue("msg_war_skipwarshowresult"));
    dialog->onCancelAfterClosed = [timeScale] { engine::Time::SetTimeScale(timeScale); };
    dialog->onOkAfterClosed = [self] {
        auto* me = self.Get();
        if (!me || me->m_isDoEnd) {
            // The scale is global and outlives the scene, so it is restored even when there is
            // nothing left to skip.
            engine::Time::SetTimeScale(1);
            return;
        }
        if (auto* tutorial = TutorialManagerLink::Get(); tutorial && tutorial->IsActive()) {
            auto* analytics = GameAnalytics::Instance();
            if (analytics && tutorial->ActiveId() == 1011) analytics->SetCustom("tutorial", "battle_1");
            else if (analytics && tutorial->ActiveId() == 1061) analytics->SetCustom("tutorial", "battle_2");
        }
        me->m_isSkip = true;
        engine::Time::SetTimeScale(1);
        if (auto* battle = me->m_battle.Get()) battle->Stop();
        // The show sequence is stopped before `DoEnd` starts, so it cannot go on to its own
        // `DoEnd` call.
        me->StopRoutine(me->m_coPlay);
        me->StartRoutine(me->DoEnd());
    };
    dialog->Show(BoxButton::OK);
}

void WarBattleScene::Update() {
    // The prologue has its own back key handling, so one press is not answered twice.
    if (Player::PlayerSelect::Instance().PrologueActive()) return;
    if (BackKeyPressed(m_delayPressed, m_useBackButton)) OnPressed_KeyCodeEscape();
}

void WarBattleScene::OnPressed_KeyCodeEscape() {
    PressBackKey(m_delayPressed, BACK_KEY_DELAY_SEC, [this] { OnClick_Skip(); });
}

engine::Routine WarBattleScene::DoEnd() {
    m_useBackButton = false;
    if (m_isDoEnd) {
        co_await engine::NextFrame();
        co_return;
    }
    // Set before the first real wait, so a second caller finds it and leaves after one frame.
    m_isDoEnd = true;
    engine::Ref<WarBattleScene> self(this);
    if (auto* control = m_control.Get()) control->SetActive(false);
    // Awaited before `Close`, because the result window may set `NextSceneKind`, which
    // `ChangeScene` reads.
    if (auto* battle = m_battle.Get()) co_await battle->DoEnd();
    if (!self) co_return;
    co_await DoTutorialComplete();
    if (!self) co_return;
    Close();
}

engine::Routine WarBattleScene::DoTutorialComplete() {
    engine::Ref<WarBattleScene> self(this);
    auto* tutorial = TutorialManagerLink::Get();
    // The result is reported even when no tutorial is active.
    if (tutorial) tutorial->SetBattleWin(Player::PlayerWarBattle::Instance().ResultReport().win > 0);
    if (!tutorial || !tutorial->IsActive()) {
        co_await engine::NextFrame();
        co_return;
    }
    if (tutorial->ActiveId() != 1221) co_return;
    // The bounty tutorial's end: its own step follows only once the server has recorded the end; a
    // failed end is shown and the battle goes on.
    auto outcome = std::make_shared<int>(0);
    // `outcome` is 0 while waiting, 1 when recorded and 2 on either failure path. It is shared
    // because the callbacks may run after this routine has gone.
    std::make_shared<Network::HttpAction_Tutorial_End>(engine::Ref<engine::Behaviour>(this), 1221)
        ->OnCompleted([outcome](const Network::HttpResponse&) { *outcome = 1; },
                      [outcome](Network::HttpStatusCode status) {
                          *outcome = 2;
                          ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
                      },
                      [outcome](int64_t) { *outcome = 2; })
        ->RequestAsync();
    while (self && *outcome == 0) co_await engine::NextFrame();
    if (!self) co_return;
    if (*outcome != 1) {
        BattleLog().Warn("the bounty tutorial's end was refused; the battle goes on without its step");
        co_return;
    }
    // The manager is looked up again, since the earlier pointer was taken before the wait.
    if (auto* t = TutorialManagerLink::Get()) co_await t->DoCustomWarBounty();
}

void WarBattleScene::Close() {
    if (auto* controller = GameController::Instance()) {
        controller->DisableButtonClicks(&gameObject());
        controller->DisableBackButton(&gameObject());
    }
    engine::Ref<WarBattleScene> self(this);
    // The change happens in the cover's callback, so the player does not see the scenes swap. The
    // `Ref` covers the case where this scene ends first.
    ScreenTransition::Show([self] {
        if (auto* me = self.Get()) me->ChangeScene();
    });
    if (auto* tutorial = TutorialManagerLink::Get()) {
        tutorial->SetTouchblock(true);
        tutorial->SetBattle(false);
    }
}

void WarBattleScene::ChangeScene() {
    BgmManager::Play(BgmKind::bgm_menu, true);
    if (auto* bar = GameCommon::CurrentGameStatus()) bar->Show({}, true);
    // The result window's choice wins; `None` falls back to the war situation's scene.
    SceneKind next = NextSceneKind != SceneKind::None ? NextSceneKind : Player::PlayerWarSituation::Instance().GetScene();
    auto* controller = GameController::Instance();
    auto* fake = m_fakeScene.Get();
    if (controller && fake && !controller->ChangeSceneAsync(*fake, next)) {
        // A war screen this client does not have yet: the lobby, so the player is never left under the cover.
        BattleLog().Warn("the battle cannot go on to {}; it returns to the lobby", SceneKindUtil::ToName(next));
        next = SceneKind::Main;
        if (!controller->ChangeSceneAsync(*fake, next)) BattleLog().Error("the battle cannot return to the lobby either");
    }
    m_changedTo = next;
}

void WarBattleScene::OnDestroy() {
    // The map was given the fleet lists in `SetUpField`, so it is cleared before they are emptied.
    // The record is a shared instance, and without this its fleets would remain after the scene.
    if (auto* map = m_map.Get()) map->Clear();
    auto& battle = Player::PlayerWarBattle::Instance();
    battle.MyRxFleetList_Clear();
    battle.EnemyRxFleetList_Clear();
}

} // namespace Norvik::War
