// The race war's board: its cells, taps on tiles in battle, the show and close sequences, and the
// battle flow from a tapped tile through the enemy choice to the ready room.
#include "war/WarRaceMapWindow.h"

#include "war/WarRaceScene.h"
#include "war/WarRaceEnemyWindow.h"
#include "war/WarRaceRecordWindow.h"
#include "war/CampaignUi.h"
#include "war/WarRaceParts.h"
#include "war/WarRacePending.h"
#include "war/WarTargetEnemyWindow.h"

#include "core/BackButtonStack.h"
#include "core/GameController.h"
#include "core/Helper.h"
#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionWar.h"
#include "network/actions/HttpActionWarRace.h"
#include "player/PlayerSelect.h"
#include "player/PlayerWarSituation.h"
#include "ui/ToastMessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/routine/CallFlag.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"

namespace Norvik::War {

using namespace campaignui;
using namespace raceparts;
using Player::PlayerWarRace;
using Status = Network::HttpStatusCode;

namespace {

const engine::Color kCeasefireGrey = HelperColor::Make("#808080", 1.0f);

} // namespace

// The selection lives in the PlayerSelect singleton, not in this window, so it outlasts the window
// and is shared with whatever else reads it there.
int WarRaceMapWindow::SelectedMapTileId() const { return Player::PlayerSelect::Instance().WarRaceMapTileId; }
void WarRaceMapWindow::SetSelectedMapTileId(int id) { Player::PlayerSelect::Instance().WarRaceMapTileId = id; }

// Connects the cells' buttons and the enemy window's buttons and cards to this board. The
// callbacks hold Refs and look them up when they fire, so one that arrives after the board or cell
// is destroyed does nothing.
void WarRaceMapWindow::Start() {
    for (auto& ref : m_oneArray) {
        auto* cell = ref.Get();
        if (!cell) continue;
        engine::Ref<WarRaceMapWindow> self(this);
        engine::Ref<WarRaceMapOne> one(cell);
        if (auto* b = cell->m_btnBattle.Get())
            b->onClick.Subscribe([self, one] {
                // Ignored while a window stands over the scene.
                auto* controller = GameController::Instance();
                auto* stack = BackButtonStack::Instance();
                if (controller && !controller->UseBackButton()) return;
                // A count of 1 still passes; the click is dropped from the second entry on, the
                // same limit Update uses for taps.
                if (stack && stack->Count() > 1) return;
                auto* me = self.Get();
                if (!me || !one) return;
                me->OnClick_OneOpen(*one.Get());
            }).AddTo(*this);
    }
    if (auto* window = m_enemyWindow.Get()) {
        Wire<WarRaceMapWindow>(window->m_reloadButton, *this, [](WarRaceMapWindow& me) { me.OnClick_ReloadEnemyList(); });
        Wire<WarRaceMapWindow>(window->m_okButton, *this, [](WarRaceMapWindow& me) { me.OnClick_OkButton(); });
        engine::Ref<WarRaceMapWindow> self(this);
        for (auto& card : window->m_enemyArray)
            if (auto* c = card.Get())
                c->OnSelected = [self](WarTargetEnemyOne& picked) {
                    if (auto* me = self.Get()) me->OnClick_BattleEnemy(picked);
                };
    }
}

void WarRaceMapWindow::Update() {
    // Nothing on the board reacts while a window stands over the scene.
    auto* stack = BackButtonStack::Instance();
    if (stack && stack->Count() > 1) return;
    auto* controller = GameController::Instance();
    if (!controller || controller->UseBackButton()) UpdateTap();
}

WarRaceMapOne* WarRaceMapWindow::HitOne(engine::Vector2 screen) const {
    // The board lies on the screen canvas, whose world space is screen pixels; our transforms only turn
    // about z, so the window's forward projects to nothing and the cast tests the pointer's point.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(screen, {0, 0}, m_mouseDistance);
    // With a zero direction the cast has no length and reports what lies under the point itself. A
    // collider without a WarRaceMapOne on its object gives null, the same as no hit.
    return hit ? hit.collider->gameObject().GetComponent<WarRaceMapOne>() : nullptr;
}

// A tap is a press and a release on the same open cell. The press captures the cell under the
// pointer and the release compares it with the cell then found. A drag that releases the captured
// cell in between leaves nothing to match, so moving the board does not open a tile.
void WarRaceMapWindow::UpdateTap() {
    auto& input = engine::Input::Get();
    if (m_pressedMouse && input.GetMouseButtonUp(0)) {
        m_pressedMouse = false;
        auto* hit = HitOne(input.mousePosition());
        auto* captured = m_hittedOne.Get();
        // Cleared before the tap is acted on, so a capture serves one release at most.
        m_hittedOne = {};
        if (hit && captured == hit && hit->IsOpen()) OnClick_OneOpen(*hit);
    }
    // A press that begins over UI is not recorded, so its release is ignored too, even when it
    // ends over a tile.
    if (!m_pressedMouse && input.GetMouseButtonDown(0) && !Helper::IsDetectedUI()) {
        m_pressedMouse = true;
        m_mousePositionStart = input.mousePosition();
        m_hittedOne = engine::Ref<WarRaceMapOne>(HitOne(m_mousePositionStart));
    }
}

// Places the cells again each frame from their tile's column and row, so a position set elsewhere
// does not last. Cells without a tile go to the origin. DoShow also calls this directly, ahead of
// the bonus arrows.
void WarRaceMapWindow::LateUpdate() {
    for (auto& ref : m_oneArray)
        if (auto* cell = ref.Get())
            cell->SetPositionXY(cell->m_tile ? WarRaceMapTileUtil::GetPositionXY(cell->m_tile->pos_x, cell->m_tile->pos_y, m_tileSize, m_tileOffset,
                                                                              m_start.x, m_start.y)
                                             : engine::Vector2{0, 0});
}

void WarRaceMapWindow::Init() {
    for (auto& ref : m_oneArray)
        if (auto* cell = ref.Get()) cell->ApplyNone();
}

void WarRaceMapWindow::Show() {
    m_shown = false;
    StartRoutine(DoShow());
}

// Runs the opening in a fixed order: tile data first, then the cells' entrance, then the arrows,
// which need both the data and the positions. m_shown turns true once the arrows are done. The Ref
// is tested after each wait because the window may be gone by then.
engine::Routine WarRaceMapWindow::DoShow() {
    engine::Ref<WarRaceMapWindow> self(this);
    co_await DoSetTiles();
    if (!self) co_return;
    co_await DoShowTiles();
    if (!self) co_return;
    // The arrows take their direction from the cells' positions, so these are brought up to date
    // now and not left to the next frame's pass.
    LateUpdate();
    co_await DoShowBuffs();
    if (self) m_shown = true;
}

// Gives tile k to cell k, one a frame, which spreads the work of changing the looks. Tiles beyond
// the last cell are passed over but still take their frame. UpdateBattleTiles relies on the same
// pairing by index.
engine::Routine WarRaceMapWindow::DoSetTiles() {
    engine::Ref<WarRaceMapWindow> self(this);
    const auto tiles = PlayerWarRace::Instance().TileList();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        if (!self) co_return;
        if (k < m_oneArray.size())
            if (auto* cell = m_oneArray[k].Get()) cell->SetTile(tiles[k]);
        co_await engine::NextFrame();
    }
}

engine::Routine WarRaceMapWindow::DoShowTiles() {
    // One cell a frame in random order, each bouncing up to its size.
    engine::Ref<WarRaceMapWindow> self(this);
    // A working copy: picked cells are erased from it, while m_oneArray must keep its order
    // because tiles are matched to it by index.
    std::vector<engine::Ref<WarRaceMapOne>> left = m_oneArray;
    while (self && !left.empty()) {
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
        // The tween is started and not awaited, so neighbours overlap and the routine ends while
        // the last cells are still growing. This raises the scale to 1 and does not set a starting
        // scale.
        if (auto* cell = left[pick].Get()) engine::DOScale(cell->gameObject().transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBounce);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        co_await engine::NextFrame();
    }
}

// Finishes one cell's arrows before starting the next. As a cell waits a frame after each arrow it
// places, the time taken grows with the number of bonus entries on the board.
engine::Routine WarRaceMapWindow::DoShowBuffs() {
    engine::Ref<WarRaceMapWindow> self(this);
    for (std::size_t k = 0; self && k < m_oneArray.size(); ++k) {
        if (auto* cell = m_oneArray[k].Get()) {
            engine::Routine buffs = cell->DoShowBuffs(*this);
            co_await std::move(buffs);
        }
    }
}

void WarRaceMapWindow::Close(std::function<void()> completed) { StartRoutine(DoClose(std::move(completed))); }

engine::Routine WarRaceMapWindow::DoClose(std::function<void()> completed) {
    engine::Ref<WarRaceMapWindow> self(this);
    if (auto* window = m_enemyWindow.Get(); window && window->gameObject().activeSelf())
        engine::DOScale(window->gameObject().transform(), 0.0f, 0.25f).SetEase(engine::Ease::InBounce);
    // The wait is the same with or without an open enemy window, and covers its 0.25 second
    // shrink. The callback is dropped if the board is destroyed meanwhile.
    co_await engine::Seconds(1.0f);
    if (self && completed) completed();
}

void WarRaceMapWindow::SetCeasefire(bool isBattle) {
    SetActive(m_tileRoot, isBattle);
    if (auto* bg = m_background.Get()) bg->SetColor(isBattle ? kWhite : kCeasefireGrey);
}

// Refreshes just the cells that are in battle now. An open tile that has become occupied changes
// its look here, but a cell that was not open stays as it is even if its new record says battle.
// The shorter of the two lists sets the end.
void WarRaceMapWindow::UpdateBattleTiles(const std::vector<Player::PlayerWarRaceTile>& tiles) {
    for (std::size_t k = 0; k < tiles.size() && k < m_oneArray.size(); ++k)
        if (auto* cell = m_oneArray[k].Get(); cell && cell->IsOpen()) cell->SetTile(tiles[k]);
}

// A cell without a tile has id 0, so a search for 0 finds the first such cell and not null.
WarRaceMapOne* WarRaceMapWindow::FindOne(int tileId) const {
    for (const auto& ref : m_oneArray)
        if (auto* cell = ref.Get(); cell && cell->TileId() == tileId) return cell;
    return nullptr;
}

// Takes the first open cell in array order, so the same board gives the same answer each time.
// Null means that no tile is in battle.
WarRaceMapOne* WarRaceMapWindow::GetRandomOneOrNullOnBattleStatus() const {
    for (const auto& ref : m_oneArray)
        if (auto* cell = ref.Get(); cell && cell->IsOpen()) return cell;
    return nullptr;
}

// Cells that are not open are left alone, since their look has already switched the button off.
void WarRaceMapWindow::SetBattleButtons(bool value) {
    for (auto& ref : m_oneArray)
        if (auto* cell = ref.Get(); cell && cell->IsOpen())
            if (auto* b = cell->m_btnBattle.Get()) b->SetInteractable(value);
}

// Both the cell's button and the board's own tap detection end here. The tile id is stored first
// because the request below, and later the reload and the confirm, read it back through
// SelectedMapTileId.
void WarRaceMapWindow::OnClick_OneOpen(WarRaceMapOne& cell) {
    SfxManager::Play(SfxKind::ui_wartile);
    SetSelectedMapTileId(cell.TileId());
    if (!cell.IsOpen()) return;
    engine::Ref<WarRaceMapWindow> self(this);
    engine::Ref<WarRaceMapOne> one(&cell);
    SendPending<Network::HttpAction_WarRace_EnemyInfoList>(
        *this, &WarRaceMapWindow::m_pending,
        [self, one](WarRaceMapWindow& me) {
            // The open tiles stay locked from the arrival of the list until the enemy window
            // reports that it closed, so a second tile cannot be chosen behind it. OnClosed is set
            // before DoEnemyReady shows the window.
            me.SetBattleButtons(false);
            if (auto* window = me.m_enemyWindow.Get())
                window->OnClosed = [self, one] {
                    if (one) one->gameObject().SetActive(true);
                    if (auto* m = self.Get()) m->SetBattleButtons(true);
                };
            me.StartRoutine(me.DoEnemyReady());
        },
        SelectedMapTileId());
}

engine::Routine WarRaceMapWindow::DoEnemyReady() {
    engine::Ref<WarRaceMapWindow> self(this);
    co_await engine::EndOfFrame();
    auto* window = self ? m_enemyWindow.Get() : nullptr;
    if (!window) co_return;
    engine::Ref<WarRaceEnemyWindow> win(window);
    engine::CallFlag ready;
    window->Init(ready.Raise());
    // Init reports through the flag, and the routine goes on after that. Both objects are tested
    // again afterwards, as either may have gone during the wait.
    co_await engine::UntilCalled(ready, self, win);
    if (!self || !win) co_return;
    // A new list starts with nothing chosen: OK stays off until OnClick_BattleEnemy picks a card,
    // and a selection left from an earlier list is forgotten before the new enemies are filled in.
    window->SetOkEnabled(false);
    SetActive(window->m_buttonRoot, false);
    m_selectedEnemyOne = nullptr;
    window->SetTileEnemyList(PlayerWarRace::Instance().TileEnemyList());
    window->Show([win] {
        if (auto* w = win.Get()) w->SetReloadEnabled(true);
    }, true);
    engine::Routine enter = window->DoShowEnemys(false);
    co_await std::move(enter);
    if (win) win->SetReloadEnabled(true);
}

// Keeps one card selected at a time. Clearing the previous card before marking the new one also
// makes a second click on the same card leave it selected.
void WarRaceMapWindow::OnClick_BattleEnemy(WarTargetEnemyOne& card) {
    if (auto* previous = m_selectedEnemyOne.Get()) previous->SetSelected(false);
    m_selectedEnemyOne = &card;
    card.SetSelected(true);
    if (auto* window = m_enemyWindow.Get()) window->SetOkEnabled(true);
}

void WarRaceMapWindow::OnClick_ReloadEnemyList() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* window = m_enemyWindow.Get();
    // The flag is shared with the join and situation requests, so a reload cannot start while a
    // battle is being confirmed, nor a confirm while a reload is under way.
    if (m_pending || !window) return;
    m_pending = true;
    window->SetReloadEnabled(false);
    engine::Ref<WarRaceMapWindow> self(this);
    std::make_shared<Network::HttpAction_WarRace_EnemyInfoList>(self, SelectedMapTileId(), false)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (!me) return;
                me->m_pending = false;
                // The cards are about to show other enemies, so the old choice is dropped and OK
                // goes off; otherwise a confirm could send an enemy the player did not pick from
                // the new list.
                if (auto* picked = me->m_selectedEnemyOne.Get()) picked->SetSelected(false);
                me->m_selectedEnemyOne = nullptr;
                if (auto* w = me->m_enemyWindow.Get()) w->SetOkEnabled(false);
                // The reload button is still off at this point. DoEnemyReload turns it on after
                // the new cards have entered, which keeps two card animations from overlapping.
                me->StartRoutine(me->DoEnemyReload());
            },
            [self](Status status) {
                if (auto* me = self.Get()) {
                    me->m_pending = false;
                    if (auto* w = me->m_enemyWindow.Get()) w->SetReloadEnabled(true);
                }
                ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
            },
            [self](int64_t) {
                if (auto* me = self.Get()) me->m_pending = false;
            })
        ->RequestAsync();
}

// Swaps the list between two animations: the old cards leave first, a frame passes, then the new
// data is set and the cards enter. Setting the data earlier would change the cards while they are
// still leaving.
engine::Routine WarRaceMapWindow::DoEnemyReload() {
    engine::Ref<WarRaceMapWindow> self(this);
    co_await engine::EndOfFrame();
    auto* window = self ? m_enemyWindow.Get() : nullptr;
    if (!window) co_return;
    engine::Ref<WarRaceEnemyWindow> win(window);
    engine::Routine close = window->DoCloseEnemys();
    co_await std::move(close);
    if (!win) co_return;
    co_await engine::NextFrame();
    if (!win) co_return;
    win->SetTileEnemyList(PlayerWarRace::Instance().TileEnemyList());
    engine::Routine enter = win->DoShowEnemys(true);
    co_await std::move(enter);
    if (win) win->SetReloadEnabled(true);
}

// Starts the confirm chain: a player who has joined goes straight to the situation request, others
// join first. Enemy and tile are read once here and handed along by value, so both requests use
// the same pair.
void WarRaceMapWindow::OnClick_OkButton() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* card = m_selectedEnemyOne.Get();
    if (!card || m_pending) return;
    // Each confirm gets a fresh allowance of one automatic join, used up in the situation
    // request's _1004 branch.
    m_rejoined = false;
    const std::int64_t enemy = card->EmpireId;
    const int tile = SelectedMapTileId();
    if (PlayerWarRace::Instance().Join) Request_WarBattle_SituationAsync(enemy, tile);
    else Request_WarBattle_JoinAsync(enemy, tile);
}

void WarRaceMapWindow::OnClick_CancelBattle() {
    if (auto* picked = m_selectedEnemyOne.Get()) picked->SetSelected(false);
    if (auto* window = m_enemyWindow.Get()) window->Close();
}

// Joins, then asks for the situation with the same enemy and tile. m_pending stays set across the
// step from one request to the next, so OK cannot be pressed in between.
void WarRaceMapWindow::Request_WarBattle_JoinAsync(std::int64_t enemyEID, int tileID) {
    m_pending = true;
    engine::Ref<WarRaceMapWindow> self(this);
    auto next = [self, enemyEID, tileID] {
        if (auto* me = self.Get()) me->Request_WarBattle_SituationAsync(enemyEID, tileID);
    };
    std::make_shared<Network::HttpAction_WarRace_Join>(self)
        ->OnCompleted([next](const Network::HttpResponse&) { next(); },
                      [self, next](Status status) {
                          // Status _1002 is handled like a success and goes on to the situation
                          // request; other statuses end the chain with a message.
                          if (status == Status::_1002) return next();
                          if (auto* me = self.Get()) me->m_pending = false;
                          ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
                      },
                      [self](int64_t) {
                          if (auto* me = self.Get()) me->m_pending = false;
                      })
        ->RequestAsync();
}

// On success m_pending is left set while DoStartBattle closes the window and changes the scene, so
// no second confirm or reload slips in. The failure paths clear it before they do anything else.
void WarRaceMapWindow::Request_WarBattle_SituationAsync(std::int64_t enemyEID, int tileID) {
    m_pending = true;
    engine::Ref<WarRaceMapWindow> self(this);
    std::make_shared<Network::HttpAction_WarBattle_Situation>(self, enemyEID, tileID)
        ->OnCompleted(
            [self, enemyEID, tileID](const Network::HttpResponse&) {
                if (auto* me = self.Get()) me->StartRoutine(me->DoStartBattle(enemyEID, tileID));
            },
            [self, enemyEID, tileID](Status status) {
                auto* me = self.Get();
                if (!me) return;
                me->m_pending = false;
                const std::string text = Network::HttpStatusUtil::ToStr(status);
                // These two statuses get a dialog instead of a toast, and once it has closed after
                // OK the player is taken to the FleetPreset scene. The scene is looked up at that
                // moment, as it may be gone by then.
                if (status == Status::_1013 || status == Status::_1014) {
                    auto* dialog = ConfirmDialog();
                    if (!dialog) return;
                    dialog->SetViewMode(ViewMode::ConfirmNote);
                    dialog->SetNote(Helper::ReplaceNewline(text));
                    dialog->onOkAfterClosed = [self] {
                        auto* m = self.Get();
                        auto* scene = m ? m->m_scene.Get() : nullptr;
                        if (scene && GameController::Instance()) GameController::Instance()->ChangeSceneAsync(*scene, SceneKind::FleetPreset);
                    };
                    dialog->Show(BoxButton::OK);
                    return;
                }
                // The same status splits on Join. A joined player sees the enemy's name, a colon
                // and the text, and the chain ends. Otherwise the text is shown and the join is
                // tried once: situation, _1004, join, situation, and a second _1004 stops at
                // m_rejoined.
                if (status == Status::_1004) {
                    if (PlayerWarRace::Instance().Join) {
                        auto* card = me->m_selectedEnemyOne.Get();
                        ToastMessageBox::PutFailed((card ? card->GetEnemyName() : std::string()) + ":" + text);
                        return;
                    }
                    ToastMessageBox::PutFailed(text);
                    // One entry per confirm: a server that keeps refusing does not loop.
                    if (me->m_rejoined) return;
                    me->m_rejoined = true;
                    me->Request_WarBattle_JoinAsync(enemyEID, tileID);
                    return;
                }
                ToastMessageBox::PutFailed(text);
            },
            [self](int64_t) {
                if (auto* me = self.Get()) me->m_pending = false;
            })
        ->RequestAsync();
}

// Closes the enemy window, records whom and which tile the battle is about, then changes the
// scene. The header and the new own side must be in PlayerWarSituation before the change, so that
// the room finds them there.
engine::Routine WarRaceMapWindow::DoStartBattle(std::int64_t enemyEID, int tileID) {
    engine::Ref<WarRaceMapWindow> self(this);
    engine::CallFlag closed;
    // Without a window nobody would raise the flag, so it is set by hand and the wait below ends
    // at once.
    if (auto* window = m_enemyWindow.Get()) window->Close(closed.Raise(), true);
    else closed.Set();
    co_await engine::UntilCalled(closed, self);
    if (!self) co_return;
    auto& situation = Player::PlayerWarSituation::Instance();
    situation.SetHeader(Player::PlayerWarSituationHeader::CreateForRace(Player::PlayerWarKind::RaceTile, enemyEID, tileID));
    situation.SetMy(std::make_shared<Player::PlayerWarSituationMy>());
    auto* scene = m_scene.Get();
    if (scene && GameController::Instance()) GameController::Instance()->ChangeSceneAsync(*scene, SceneKind::WarSituationRoom);
}

} // namespace Norvik::War
