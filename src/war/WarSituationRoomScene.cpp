/*
 * Runs the room before a battle: it stages both fleets, lets the player change preset, supply
 * ships or look at support effects, and sends the battle request that fits the current war kind.
 * The scene starts the window and waits for it on the way in and out, while the window plays its
 * panels in and out through routines. Fleets, commanders and the war kind are read from
 * PlayerWarSituation, boosters from the empire record. Routines and network callbacks outlive
 * single calls, so they hold the window or scene through a Ref and test it after each wait that is
 * followed by a use of it. Buttons and flags keep a second request from starting while the first
 * is on its way.
 */
#include "war/WarSituationRoomScene.h"

#include "war/SupportEffectWindow.h"
#include "war/WarWidgets.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/HelperColor.h"
#include "core/ScreenTransition.h"
#include "core/SoundPlayers.h"
#include "fleet/ProduceAllWindow.h"
#include "hero/HeroSceneWidgets.h"
#include "hero/HeroSingleHolder.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionFleetPreset.h"
#include "network/actions/HttpActionWar.h"
#include "network/actions/HttpActionWarCampaign.h"
#include "network/actions/HttpActionWarRaid.h"
#include "player/PlayerEmpireBuff.h"
#include "player/PlayerFleet.h"
#include "player/PlayerResponse.h"
#include "player/PlayerWarSituation.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIMover.h"
#include "ui/UIScaler.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/routine/CallFlag.h"
#include "engine/routine/Routine.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::War {

namespace {

using Player::BoosterKind;
using Player::PlayerWarKind;
using Player::PlayerWarSituation;

const engine::Color kReservedApBoosted = HelperColor::Make("#ffd482", 1.0f);
const engine::Color kRaidBackground = HelperColor::Make("#FF5D78", 1.0f);
constexpr engine::Color kWhite{1, 1, 1, 1};

// Both overloads ignore an unset reference, so a layout may leave out a panel without every caller
// having to test for it.
void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}

template <class T>
void SetActive(const engine::Ref<T>& c, bool value) {
    if (auto* g = c.Get()) g->gameObject().SetActive(value);
}

// Turns an unset reference into null, which MoveIn and MoveOut accept as a panel that has nothing
// to animate.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& c) {
    auto* g = c.Get();
    return g ? &g->gameObject() : nullptr;
}

// The flag is taken by value so that the routine shares its ownership; the animation callbacks
// that set it may be gone before the wait ends.
engine::Routine WaitFor(std::shared_ptr<bool> flag) {
    while (!*flag) co_await engine::NextFrame();
}

} // namespace

// ---- view ----

void WarBattleReadyWindowView::Awake() {
    SetText(m_attack.title, Term("info_hero_attack"));
    SetText(m_durability.title, Term("info_ship_resist"));
    SetText(m_accuracy.title, Term("info_ship_accuracy"));
    SetText(m_dodge.title, Term("info_ship_evade"));
    SetText(m_leader.title, Term("popup_info_point"));
    SetText(m_shipLabel, Term("button_supplyship"));
    SetText(m_effectLabel, Term("button_support_effect"));
    SetText(m_startLabel, Term("msg_battle_start"));
}

// Sides 1 and 2 have an emblem. Any other value, such as the 0 passed when there is no empire
// record, hides it instead of leaving the last one up.
void WarBattleReadyWindowView::SetSide(int side) {
    auto* emblem = m_sideEmblem.Get();
    if (!emblem) return;
    const bool known = side == 1 || side == 2;
    emblem->gameObject().SetActive(known);
    if (known) Hero::widgets::SetSprite(emblem, Hero::widgets::Common(side == 1 ? "icon_common_arvon" : "icon_common_tessal"), true);
}

// Releasing comes first, so an id of 0 or less simply empties the place. With a valid id the
// figure arrives through the callback, which may also be handed null.
void WarBattleReadyWindowView::SetHeroImageId(bool my, int imageId) {
    auto* holder = (my ? m_myHeroSingle : m_enemyHeroSingle).Get();
    if (!holder) return;
    holder->Release();
    if (imageId <= 0) return;
    holder->Show(imageId, [](Hero::HeroSingle* figure) {
        if (!figure) return;
        // Only the alpha is forced to full; the figure's tint is kept.
        auto color = figure->GetColor();
        color.a = 1;
        figure->SetColor(color);
    });
}

void WarBattleReadyWindowView::ReleaseHeroes() {
    for (auto* holder : {m_myHeroSingle.Get(), m_enemyHeroSingle.Get()})
        if (holder) holder->Release();
}

// Covers the window being switched off without going through DoClose, which releases the heroes
// itself.
void WarBattleReadyWindowView::OnDisable() { ReleaseHeroes(); }

// ---- window ----

void WarBattleReadyWindow::Awake() {
    engine::Ref<WarBattleReadyWindow> self(this);
    // Each change of the empire record redraws the bonus rows and the AP figure, so boosters that
    // change while the room is open show up without a reopening. The subscription is tied to this
    // component.
    Player::PlayerEmpire::Instance()->RxInfo().Subscribe([self](const Player::PlayerEmpire::InfoPtr& info) {
        if (auto* me = self.Get()) me->UpdateView(info);
    }).AddTo(*this);
    if (auto* view = m_view.Get()) {
        // Skips buttons the layout lacks and ties each subscription to the window; the Ref is
        // tested again when the click arrives.
        auto wire = [&](engine::Button* button, void (WarBattleReadyWindow::*handler)()) {
            if (button)
                button->onClick.Subscribe([self, handler] {
                    if (auto* me = self.Get()) (me->*handler)();
                }).AddTo(*this);
        };
        wire(view->m_btnStart.Get(), &WarBattleReadyWindow::OnClick_Start);
        wire(view->m_btnEffect.Get(), &WarBattleReadyWindow::OnClick_Effect);
        wire(view->m_btnShip.Get(), &WarBattleReadyWindow::OnClick_Ship);
    }
    // Everything DoShow brings in later starts hidden, otherwise it would stand in place before
    // its entrance.
    SetActive(m_myOwn, false);
    SetActive(m_enemyOwn, false);
    SetActive(m_myFormation, false);
    SetActive(m_enemyFormation, false);
    SetActive(m_info, false);
    SetActive(m_battleStart, false);
    if (auto* support = m_supportEffectPopUp.Get()) support->gameObject().SetActive(false);
    if (auto* baloon = m_presetBaloon.Get()) baloon->Close();
}

// The base show gets no callback, because it returns long before the staging is over; the caller's
// callback travels with DoShow and runs at its end.
void WarBattleReadyWindow::Show(Action completed, bool ani) {
    (void)ani;
    m_isShowing = true;
    BaseWindow::Show({}, false);
    StartRoutine(DoShow(std::move(completed)));
}

// Draws the player's side from the preset in the empire's current slot and stores that preset for
// the supply button and the preset balloon. Called again after a preset change and after new
// ships, so it must read everything afresh.
void WarBattleReadyWindow::DrawMy() {
    auto& situation = PlayerWarSituation::Instance();
    const auto& empire = Player::PlayerEmpire::Instance()->GetInfo();
    m_myPresetInfo = empire ? situation.GetMyPresetInfo(empire->preset_slot) : nullptr;
    const auto side = static_cast<EmpireSideKind>(empire ? empire->side : 0);
    const auto* enemy = situation.GetEnemyCommander();
    if (auto* own = m_myOwn.Get()) own->SetData(m_myPresetInfo, situation.GetMyFleetList(), side, true, enemy ? enemy->imageId : 0);
    if (auto* dots = m_myFormationDot.Get()) {
        // With no preset in the slot the dots fall back to the default formation with an empty
        // fleet list, so the old dots do not linger.
        if (m_myPresetInfo) dots->SetInfo(m_myPresetInfo->formation, m_myPresetInfo->GetFleets(), static_cast<int>(side));
        else dots->SetInfo(Player::PlayerWarSituationData::kDefaultFormation, {}, static_cast<int>(side));
    }
}

// Fills every panel while it is still hidden, then reveals them in steps: the versus animation,
// the player's hero, both sides with the enemy hero and formations, the info panel and last the
// start panel. Each wait is followed by a test of self, since the window can be destroyed in
// between.
engine::Routine WarBattleReadyWindow::DoShow(Action completed) {
    engine::Ref<WarBattleReadyWindow> self(this);
    auto& situation = PlayerWarSituation::Instance();
    UpdateView(Player::PlayerEmpire::Instance()->GetInfo());
    const auto& empire = Player::PlayerEmpire::Instance()->GetInfo();
    if (auto* view = m_view.Get()) view->SetSide(empire ? empire->side : 0);
    DrawMy();
    const auto* enemy = situation.GetEnemyCommander();
    if (auto* own = m_enemyOwn.Get()) own->SetData(nullptr, situation.GetEnemyFleetList(), situation.GetEnemySideKind(), false, enemy ? enemy->imageId : 0);
    if (auto* dots = m_enemyFormationDot.Get())
        dots->SetInfo(situation.GetEnemyPresetFormation(), situation.GetEnemyFleetIdList(), static_cast<int>(situation.GetEnemySideKind()));
    if (auto* baloon = m_presetBaloon.Get()) baloon->Init(situation.GetMyPresetInfoList());
    co_await engine::NextFrame();
    if (!self) co_return;
    // Starts out as done and is reset only once an intro track really exists; without the widget,
    // a valid skeleton or the track, the wait below ends at once.
    auto vsDone = std::make_shared<bool>(true);
    if (auto* vs = m_vsAni.Get()) {
        vs->gameObject().SetActive(true);
        if (vs->IsValid()) {
            auto into = vs->AnimationState().SetAnimation(0, "into", false);
            // Queued behind the intro on the same track, so the loop takes over when the intro has
            // played through.
            vs->AnimationState().AddAnimation(0, "loop", true, 0);
            if (into) {
                *vsDone = false;
                into->Complete += [vsDone](engine::TrackEntry&) { *vsDone = true; };
                // Complete reports a full playthrough; End also comes when the track is replaced
                // or cleared early, which would otherwise leave the wait hanging.
                into->End += [vsDone](engine::TrackEntry&) { *vsDone = true; };
            }
        }
    }
    SfxManager::Play(SfxKind::vs);
    engine::Routine vs = WaitFor(vsDone);
    co_await std::move(vs);
    if (!self) co_return;
    if (auto* view = m_view.Get()) {
        const auto* my = situation.GetMyCommander();
        view->SetHeroImageId(true, my ? my->imageId : 0);
    }
    co_await engine::Seconds(0.2f);
    if (!self) co_return;
    SetActive(m_myOwn, true);
    SetActive(m_enemyOwn, true);
    MoveIn(ObjectOf(m_myOwn));
    MoveIn(ObjectOf(m_enemyOwn));
    MoveIn(HeroRoot(true));
    MoveIn(HeroRoot(false));
    if (auto* view = m_view.Get()) view->SetHeroImageId(false, enemy ? enemy->imageId : 0);
    SetActive(m_enemyFormation, true);
    MoveIn(m_enemyFormation.Get());
    SetActive(m_myFormation, true);
    MoveIn(m_myFormation.Get());
    co_await engine::Seconds(1.0f);
    if (!self) co_return;
    SetActive(m_info, true);
    // The start panel may not come in before the info panel has arrived. Without a mover MoveIn
    // raises the flag at once, so this wait still ends.
    engine::CallFlag infoIn;
    MoveIn(m_info.Get(), infoIn.Raise());
    co_await engine::UntilCalled(infoIn);
    if (!self) co_return;
    SetActive(m_battleStart, true);
    MoveIn(m_battleStart.Get());
    // Without a preset at the ready slot there is nothing to switch from.
    if (auto* baloon = m_presetBaloon.Get(); baloon && m_myPresetInfo) baloon->Show();
    // Cleared before the callback, so that whoever is told already finds the window in its settled
    // state.
    m_isShowing = false;
    if (completed) completed();
}

engine::GameObject* WarBattleReadyWindow::HeroRoot(bool my) const {
    auto* view = m_view.Get();
    if (!view) return nullptr;
    return my ? view->m_myHero.Get() : view->m_enemyHero.Get();
}

// Without a panel or a mover the callback runs at once. Callers that wait on it or count it rely
// on this.
void WarBattleReadyWindow::MoveIn(engine::GameObject* panel, std::function<void()> done) {
    auto* mover = panel ? panel->GetComponent<UIMover>() : nullptr;
    if (mover) mover->Enter(std::move(done), true, engine::Ease::Linear);
    else if (done) done();
}

void WarBattleReadyWindow::MoveOut(engine::GameObject* panel, std::function<void()> done) {
    auto* mover = panel ? panel->GetComponent<UIMover>() : nullptr;
    if (mover) mover->Exit(std::move(done), true, engine::Ease::Linear);
    else if (done) done();
}

void WarBattleReadyWindow::Close(Action completed, bool ani) {
    (void)ani;
    StartRoutine(DoClose(std::move(completed)));
}

engine::Routine WarBattleReadyWindow::DoClose(Action completed) {
    engine::Ref<WarBattleReadyWindow> self(this);
    // Every exit is counted; a panel without a mover is done at once.
    auto pending = std::make_shared<int>(0);
    auto out = [pending](engine::GameObject* panel) {
        // Must go up before MoveOut, which may call back immediately: the count then goes from 0
        // to 1 and back to 0.
        ++*pending;
        MoveOut(panel, [pending] { --*pending; });
    };
    out(m_info.Get());
    out(m_battleStart.Get());
    co_await engine::Seconds(0.3f);
    if (!self) co_return;
    out(m_myFormation.Get());
    out(m_enemyFormation.Get());
    co_await engine::Seconds(0.2f);
    if (!self) co_return;
    out(HeroRoot(true));
    out(HeroRoot(false));
    co_await engine::Seconds(0.2f);
    if (!self) co_return;
    out(ObjectOf(m_myOwn));
    out(ObjectOf(m_enemyOwn));
    co_await engine::Seconds(0.4f);
    if (!self) co_return;
    SetActive(m_vsAni, false);
    // Done after the heroes have been sent out and the pauses have passed, so that the figures do
    // not vanish at the start of their exit.
    if (auto* view = m_view.Get()) view->ReleaseHeroes();
    // The items belong to one visit; they are sent along with a revenge battle and must not carry
    // over into the next.
    m_itemIdList.clear();
    while (self && *pending > 0) co_await engine::NextFrame();
    if (!self) co_return;
    if (completed) completed();
}

// Adds the empire's boosters to the war buff row by row. Without an empire record the boosters
// count as 0 and the buff alone is shown, so the method can run before the record is there.
void WarBattleReadyWindow::UpdateView(const Player::PlayerEmpire::InfoPtr& empireInfo) {
    auto* view = m_view.Get();
    if (!view) return;
    const auto& situation = PlayerWarSituation::Instance();
    const auto buff = situation.GetBuff();
    std::optional<Player::PlayerEmpireBuff> boosters;
    if (empireInfo) boosters.emplace(empireInfo);
    auto ratio = [&](BoosterKind kind) { return boosters ? boosters->GetBoosterRatio(kind) : 0; };
    const std::pair<WarBattleReadyWindowView::BonusRow*, int> rows[] = {
        {&view->m_attack, ratio(BoosterKind::Attack) + buff.attack},
        {&view->m_durability, ratio(BoosterKind::Durability) + buff.hp},
        {&view->m_accuracy, ratio(BoosterKind::Accureacy) + buff.aim},
        {&view->m_dodge, ratio(BoosterKind::Evasive) + buff.evasion},
        {&view->m_leader, ratio(BoosterKind::Contribution) + buff.score},
    };
    // A booster ratio of 10 and a war buff of 5 give "+15%"; the two are summed as whole
    // percentages, not multiplied.
    for (auto [row, value] : rows) SetText(row->number, engine::text::Format("+{0}%", value));
    if (auto* ap = view->m_ReservedApLabel.Get()) {
        const int system = boosters ? boosters->GetSystemBoosterRatio(BoosterKind::ABS_BATTLE_AP) : 0;
        bool has = false;
        // Presence is checked apart from the amount, so an AP booster worth 0 still changes the
        // colour while the number stays the same.
        if (boosters)
            for (const auto& b : boosters->GetSystemBoosters()) has = has || b.kind == BoosterKind::ABS_BATTLE_AP;
        // The booster lowers the cost: with a value of 2 the label shows kReservedAp - 2.
        ap->SetText(std::to_string(has ? kReservedAp - system : kReservedAp));
        ap->SetColor(has ? kReservedApBoosted : kWhite);
    }
}

void WarBattleReadyWindow::SetStartInteractable(bool value) {
    if (auto* view = m_view.Get())
        if (auto* button = view->m_btnStart.Get()) button->SetInteractable(value);
}

// Locks the button first, then checks the fleets, then sends. Every way out that keeps the player
// in the room has to unlock the button again, here or in OnBattleFailed.
void WarBattleReadyWindow::OnClick_Start() {
    SfxManager::Play(SfxKind::ui_btn_battle_start);
    auto* view = m_view.Get();
    // The disabled start is what keeps a second battle request from going out.
    if (view && view->m_btnStart && !view->m_btnStart->interactable()) return;
    SetStartInteractable(false);
    const auto [ready, message] = Player::PlayerFleetPresetUtil::CheckErrorBatteReadyWithFleets(PlayerWarSituation::Instance().GetMyFleetIdList());
    // Message and verdict are independent: a text given together with a positive verdict is shown,
    // and the battle still goes out.
    if (!message.empty()) ToastMessageBox::PutFailed(message);
    if (!ready) {
        SetStartInteractable(true);
        return;
    }
    SendBattle();
}

// Picks the request by war kind; kinds without a case of their own go out as a battle against an
// enemy player. On success the start button stays locked, because the room is left for the battle.
void WarBattleReadyWindow::SendBattle() {
    engine::Ref<WarBattleReadyWindow> self(this);
    // Read once and handed to the failure handler, so that a reply is judged by the kind that was
    // sent even if the situation has changed since.
    const auto kind = PlayerWarSituation::Instance().GetWarKind();
    std::shared_ptr<Network::HttpAction> action;
    switch (kind) {
    case PlayerWarKind::RaceRevenge: action = std::make_shared<Network::HttpAction_WarBattle_Revenge>(self, m_itemIdList); break;
    case PlayerWarKind::Campaign: action = std::make_shared<Network::HttpAction_WarCampaign_BattleNPC>(self); break;
    case PlayerWarKind::Bounty: action = std::make_shared<Network::HttpAction_WarBounty_BattleNPC>(self); break;
    case PlayerWarKind::Raid: action = std::make_shared<Network::HttpAction_WarRaid_BattleNPC>(self); break;
    default: action = std::make_shared<Network::HttpAction_WarBattle_Enemy>(self); break;
    }
    action
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                auto* me = self.Get();
                auto* scene = me ? me->m_main.Get() : nullptr;
                if (auto* controller = GameController::Instance(); controller && scene) controller->ChangeSceneAsync(*scene, SceneKind::WarBattle);
            },
            [self, kind](Network::HttpStatusCode status) {
                if (auto* me = self.Get()) me->OnBattleFailed(kind, status);
            })
        ->RequestAsync();
}

// Sorts failures into those that end the visit and those that allow another try. A raid that is
// over and a revenge that is gone lead out of the room and leave the start locked; all others show
// the status and unlock it.
void WarBattleReadyWindow::OnBattleFailed(PlayerWarKind kind, Network::HttpStatusCode status) {
    const int code = Network::ToInt(status);
    auto* scene = m_main.Get();
    auto* controller = GameController::Instance();
    if (kind == PlayerWarKind::Raid && code == kRaidAlreadyEnd) {
        // The dialog's callback runs after the player closes it, when the scene may be gone, so it
        // holds a Ref and not the plain pointer.
        engine::Ref<WarSituationRoomScene> room(scene);
        if (auto* dialog = ConfirmDialog()) {
            dialog->SetViewMode(ViewMode::ConfirmNote);
            dialog->SetNote(Term("raid_already_end"));
            dialog->onOkAfterClosed = [room] {
                if (auto* c = GameController::Instance(); c && room) c->ChangeSceneAsync(*room.Get(), SceneKind::Back);
            };
            dialog->Show(BoxButton::OK);
        }
        return;
    }
    ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
    if (kind == PlayerWarKind::RaceRevenge && code == kRevengeGone) {
        if (controller && scene) controller->ChangeSceneAsync(*scene, SceneKind::WarRace);
        return;
    }
    SetStartInteractable(true);
}

void WarBattleReadyWindow::OnClick_Effect() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* support = m_supportEffectPopUp.Get()) support->Show({}, true);
}

void WarBattleReadyWindow::FormationChange(int presetSlotIndex) {
    // A choice made while a change is on its way is dropped, not queued; the player has to pick
    // again.
    if (m_changingPreset) return;
    engine::Ref<WarBattleReadyWindow> self(this);
    // The panels are redrawn only after the server has accepted the slot, so a refusal leaves the
    // display as it was.
    Request_WarBattle_ChangePreset(presetSlotIndex, [self](bool ok) {
        if (auto* me = self.Get(); me && ok) me->StartRoutine(me->DoFormationChange());
    });
}

// Raises the flag that FormationChange tests; all three handlers lower it, or no further change
// could start. Success and failure report to the callback with true and false.
void WarBattleReadyWindow::Request_WarBattle_ChangePreset(int slot, std::function<void(bool)> callback) {
    m_changingPreset = true;
    engine::Ref<WarBattleReadyWindow> self(this);
    // The action takes the reply's `preset_slot` into the empire record and rebuilds the player's side.
    std::make_shared<Network::HttpAction_WarBattle_ChangePreset>(self, slot)
        ->OnCompleted(
            [self, callback](const Network::HttpResponse&) {
                if (auto* me = self.Get()) me->m_changingPreset = false;
                ToastMessageBox::Put(Term("toast_preset_change"), 0);
                if (callback) callback(true);
            },
            [self, callback](Network::HttpStatusCode status) {
                if (auto* me = self.Get()) me->m_changingPreset = false;
                ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
                if (callback) callback(false);
            },
            [self](int64_t) {
                // Here only the flag is lowered: no toast appears and the callback is not called,
                // so no redraw follows.
                if (auto* me = self.Get()) me->m_changingPreset = false;
            })
        ->RequestAsync();
}

// Hides the player's formation and fleet panel, redraws them out of sight and brings them back, so
// the player does not see the content jump. A panel without its scaler or mover skips its part of
// the wait.
engine::Routine WarBattleReadyWindow::DoFormationChange() {
    engine::Ref<WarBattleReadyWindow> self(this);
    auto* formation = m_myFormation.Get();
    if (auto* scaler = formation ? formation->GetComponent<UIScaler>() : nullptr) {
        engine::CallFlag shrunk;
        scaler->PlayBackward(shrunk.Raise(), engine::Ease::InBack);
        co_await engine::UntilCalled(shrunk);
        if (!self) co_return;
    }
    // The mover is looked up beforehand so that a wait is started only when there is an exit to
    // wait for.
    if (auto* own = ObjectOf(m_myOwn); own && own->GetComponent<UIMover>()) {
        engine::CallFlag gone;
        MoveOut(own, gone.Raise());
        co_await engine::UntilCalled(gone);
        if (!self) co_return;
    }
    UpdateView(Player::PlayerEmpire::Instance()->GetInfo());
    DrawMy();
    if (auto* baloon = m_presetBaloon.Get()) {
        // Relies on DrawMy having just stored the new preset; called earlier, the balloon would
        // get the old one.
        baloon->UpdateView(m_myPresetInfo);
        baloon->Invisible();
        baloon->Init(PlayerWarSituation::Instance().GetMyPresetInfoList());
    }
    if (auto* f = m_myFormation.Get())
        if (auto* scaler = f->GetComponent<UIScaler>()) scaler->PlayForward({}, engine::Ease::OutBack);
    MoveIn(ObjectOf(m_myOwn));
}

// First asks for the cost of the ships and opens the produce window when the answer is there.
// Ignored while such a request is running or when the slot holds no preset.
void WarBattleReadyWindow::OnClick_Ship() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (m_supplying || !m_myPresetInfo) return;
    m_supplying = true;
    engine::Ref<WarBattleReadyWindow> self(this);
    Fleet::ProduceAllWindow::Request_CostProduceShip(
        self, m_myPresetInfo->index,
        [self] {
            auto* me = self.Get();
            if (!me) return;
            // Lowered before the next test, so that a layout without the produce window does not
            // leave the button dead.
            me->m_supplying = false;
            auto* produce = me->m_produceAllWindow.Get();
            if (!produce) return;
            produce->SetInfo(me->m_myPresetInfo);
            produce->Show({}, true);
            // Ships built in that window change the fleets behind this one, so the player's side
            // is refreshed from here.
            produce->onChangedShipCur = [self] {
                if (auto* w = self.Get()) w->RefreshShips();
            };
        },
        [self] {
            if (auto* me = self.Get()) me->m_supplying = false;
        });
}

// First of two steps: the reply puts the price into PlayerResponse, which is compared with what
// the empire holds. Only if that suffices does the creating request follow; otherwise the
// shortfall is shown and nothing is built.
void WarBattleReadyWindow::Request_FleetPreset_GetMaxCreatingResources(int slot) {
    engine::Ref<WarBattleReadyWindow> self(this);
    std::make_shared<Network::HttpAction_FleetPreset_Cost_CreateShipToMax>(self, slot)
        ->OnCompleted(
            [self, slot](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (!me) return;
                const auto& empire = Player::PlayerEmpire::Instance()->GetInfo();
                std::string shortfall;
                if (empire &&
                    Player::PlayerResponse::TryPassResources(Player::PlayerResponse::Instance().presetResourceShipMax, *empire, shortfall))
                    me->Request_FleetPreset_CreateShipToMax(slot);
                else
                    ToastMessageBox::PutFailed(shortfall);
            },
            [](Network::HttpStatusCode status) { ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status)); })
        ->RequestAsync();
}

void WarBattleReadyWindow::Request_FleetPreset_CreateShipToMax(int slot) {
    engine::Ref<WarBattleReadyWindow> self(this);
    std::make_shared<Network::HttpAction_FleetPreset_CreateShipToMax>(self, slot)
        ->OnCompleted([](const Network::HttpResponse&) { ToastMessageBox::Put(Term("popup_msg_slot_max_preset"), 0); },
                      [](Network::HttpStatusCode status) { ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status)); })
        ->RequestAsync();
}

// Copies the current ship numbers into the situation's own fleet entries, which DrawMy reads. If a
// fleet grew from 80 to 100 ships, its entry is set to 100 before the redraw. Empty entries are
// skipped, and one whose fleet is not found keeps its number.
void WarBattleReadyWindow::RefreshShips() {
    auto& fleets = Player::PlayerFleet::Instance();
    for (const auto& entry : PlayerWarSituation::Instance().GetMyFleetList())
        if (entry)
            if (auto fleet = fleets.GetInfoOrNullById(entry->fleetId)) entry->shipNumber = fleet->number;
    DrawMy();
}

// ---- scene ----

void WarSituationRoomScene::Awake() {
    // The war kind must be set before the scene wakes; the background is coloured once here and
    // does not follow later changes.
    if (auto* background = m_background.Get())
        background->SetColor(PlayerWarSituation::Instance().GetWarKind() == PlayerWarKind::Raid ? kRaidBackground : kWhite);
}

void WarSituationRoomScene::Start() { Show({}); }

void WarSituationRoomScene::Show(Callback completed) {
    // The base is given an empty callback, since the caller's one is passed on to DoShow and from
    // there to DoFinishShow.
    BaseScene::Show({});
    StartRoutine(DoShow(std::move(completed)));
}

// The caller hears of the show once the window has shown, not when it starts.
engine::Routine WarSituationRoomScene::DoShow(Callback completed) {
    engine::Ref<WarSituationRoomScene> self(this);
    engine::CallFlag shown;
    // The window raises the flag at the end of its staging. Without a window the flag is set by
    // hand, or the scene would wait for a call that cannot come.
    if (auto* ready = m_ready.Get()) ready->Show(shown.Raise(), false);
    else shown.Set();
    co_await engine::UntilCalled(shown, self, m_ready);
    if (!self) co_return;
    engine::Routine finish = DoFinishShow(std::move(completed));
    co_await std::move(finish);
}

// Lets the window play its exit first. For any target but the battle the caller is told directly;
// for the battle the callback goes to the screen transition, which covers the change of scene.
engine::Routine WarSituationRoomScene::DoClose(SceneKind nextScene, Callback completed) {
    engine::Ref<WarSituationRoomScene> self(this);
    engine::CallFlag closed;
    if (auto* ready = m_ready.Get()) ready->Close(closed.Raise());
    else closed.Set();
    co_await engine::UntilCalled(closed, self, m_ready);
    if (nextScene != SceneKind::WarBattle) {
        if (completed) completed();
        co_return;
    }
    BgmManager::Play(BgmKind::bgm_war, true);
    // Mode and images have to be chosen before Show, which starts the transition with what is set
    // by then.
    ScreenTransition::SetEffectMode(ScreenTransition::EffectMode::Cutoff);
    ScreenTransition::SetEffectImage(ScreenTransition::EffectTexture::TransitionText);
    ScreenTransition::SetTransitionImage(ScreenTransition::TransitioonImage::WarBattle);
    ScreenTransition::Show(std::move(completed));
}

} // namespace Norvik::War
