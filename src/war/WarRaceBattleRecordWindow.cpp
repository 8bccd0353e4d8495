/*
 * Shows the player's race war attacks and defences as two tabbed lists, with share, replay and
 * revenge buttons on the rows. `Open` requests the history, fills both lists from `PlayerWarRace`
 * and then shows the window. A row keeps the ids its buttons need and passes a click to the
 * window, which sends the request. The requests started from the rows share `m_pending`, so one
 * has to end before the next may start. Replay and revenge finish by filling `PlayerWarSituation`
 * and then changing the scene.
 */
#include "war/WarRaceBattleRecordWindow.h"

#include "war/CampaignUi.h"
#include "war/WarRaceParts.h"
#include "war/WarRacePending.h"
#include "war/WarRaceScene.h"

#include "chat/ShareTargetWindow.h"
#include "core/GameController.h"
#include "core/HelperDateTime.h"
#include "core/SoundPlayers.h"
#include "network/HttpResponse.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionShare.h"
#include "network/actions/HttpActionWar.h"
#include "network/actions/HttpActionWarRace.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerShare.h"
#include "player/PlayerWarSituation.h"
#include "ui/ToastMessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/routine/CallFlag.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <any>

namespace Norvik::War {

using namespace campaignui;
using namespace raceparts;
using Player::PlayerWarRace;
using Status = Network::HttpStatusCode;

void WarRaceBattleRecordRow::Start() {
    engine::Ref<WarRaceBattleRecordRow> self(this);
    // One helper serves all three buttons: the handler is a member pointer of the window, called
    // with this row. A row whose `m_window` is unset or gone plays the click sound and does
    // nothing more.
    auto wire = [&](const engine::Ref<engine::Button>& button, void (WarRaceBattleRecordWindow::*handler)(WarRaceBattleRecordRow&)) {
        Wire<WarRaceBattleRecordRow>(button, *this, [handler](WarRaceBattleRecordRow& me) {
            SfxManager::Play(SfxKind::ui_btn_common);
            if (auto* window = me.m_window.Get()) (window->*handler)(me);
        });
    };
    wire(m_btnShare, &WarRaceBattleRecordWindow::Share);
    wire(m_btnRePlay, &WarRaceBattleRecordWindow::Replay);
    wire(m_btnRevenge, &WarRaceBattleRecordWindow::Revenge);
}

std::string WarRaceBattleRecordRow::EmpireName() const { return m_empire ? m_empire->text() : std::string(); }

// Common part of both record kinds. The name and level come from the record and are escaped, so
// markup characters in them show as plain text. The win or defeat word carries its own colour
// markup and must stay unescaped.
void WarRaceBattleRecordRow::SetInfo(int replayType, const Player::PlayerWarRaceBattleRecord& record, const std::string& name,
                                     const std::string& level, bool won, const std::string& result) {
    // 1 marks an attack and 2 a defence. `Replay` sends this together with `Index` to say which
    // record is meant.
    m_replay_type = replayType;
    ShareId = record.uid;
    RevengeId = record.GetRevengeId();
    SetText(m_empire, engine::ui::EscapeRichText(name));
    SetText(m_level, engine::ui::EscapeRichText(level));
    SetText(m_winLose, won ? Coloured("#66D5FF", Term("popup_info_winner")) : Coloured("#FF1E1E", Term("popup_info_defeat")));
    SetText(m_time, HelperDateTime::RecentTimeMilliSecToShortDescStr(static_cast<double>(record.recent_time)));
    SetText(m_result, result);
}

void WarRaceBattleRecordRow::SetAttackInfo(const Player::PlayerWarRaceBattleRecord& record) {
    // The player is the attacker here, so the opponent is read from the `enemy_` fields and a
    // `win` of 1 is the player's victory. An `attack_score` of 12 gives a result that ends in
    // "+12".
    SetInfo(1, record, record.enemy_name, record.enemy_level, record.win == 1,
            engine::text::Format("{0} +{1}", Term("popup_info_vspoint"), std::to_string(record.attack_score)));
    if (auto* b = m_btnRevenge.Get()) b->gameObject().SetActive(false);
}

void WarRaceBattleRecordRow::SetDefenceInfo(const Player::PlayerWarRaceBattleRecord& record) {
    // A defence is lost when the attacker won.
    const bool lost = record.win != 0;
    // The opponent is now the attacker. A lost defence lists what was taken, so 500 gold and 200
    // mineral read as "-500" and "-200" after their terms; a held one shows the points from
    // `enemy_score`.
    SetInfo(2, record, record.attacker_name, record.attacker_level, !lost,
            lost ? engine::text::Format("{0} -{1} / {2} -{3}", Term("gold"), std::to_string(record.take_gold), Term("mineral"),
                                        std::to_string(record.take_mineral))
                 : engine::text::Format("{0} +{1}", Term("popup_info_vspoint"), std::to_string(record.enemy_score)));
    // Revenge is offered for counts 0 to 2 and disappears at 3, whether the defence was won or
    // lost.
    if (auto* b = m_btnRevenge.Get()) b->gameObject().SetActive(record.revenge_count < 3);
}

void WarRaceBattleRecordWindow::Start() {
    // The name column starts with the defender heading, which fits the attack list; the tab
    // handlers change it later.
    SetText(m_empireLabel, Term("popup_sub_report_defender"));
    SetText(m_titleLabel, Term("button_battlerecord"));
    SetText(m_descLabel, Term("popup_desc_report_record"));
    SetText(m_levelLabel, Term("popup_sub_report_lv"));
    SetText(m_winLoseLabel, Term("popup_sub_report_winorlose"));
    SetText(m_timeLabel, Term("popup_sub_report_time"));
    SetText(m_resultLabel, Term("popup_sub_report_result"));
    SetText(m_attackToggleLabel, Term("info_atkrecord"));
    SetText(m_defenceToggleLabel, Term("info_defrecord"));
    WireTabsAndClose(*this, m_attackToggle, &WarRaceBattleRecordWindow::OnToggle_Attack, m_defenceToggle,
                     &WarRaceBattleRecordWindow::OnToggle_Defence, m_closeButton);
}

// Runs for switching on and for switching off. The sound and the column heading belong to the "on"
// case alone, so the tab being left can't overwrite the heading of the tab being entered,
// whichever handler runs first.
void WarRaceBattleRecordWindow::OnToggle_Attack(bool on) {
    if (on) {
        SfxManager::Play(SfxKind::ui_btn_tab);
        SetText(m_empireLabel, Term("popup_sub_report_defender"));
    }
    SetTab(m_attackToggleDeco, m_attackToggleLabel, m_attackScrollRoot, on);
}

void WarRaceBattleRecordWindow::OnToggle_Defence(bool on) {
    if (on) {
        SfxManager::Play(SfxKind::ui_btn_tab);
        SetText(m_empireLabel, Term("popup_sub_report_attacker"));
    }
    SetTab(m_defenceToggleDeco, m_defenceToggleLabel, m_defenceScrollRoot, on);
}

void WarRaceBattleRecordWindow::Open() {
    engine::Ref<WarRaceBattleRecordWindow> self(this);
    // The window is not shown until the answer arrives. The request may outlive the window, so the
    // callbacks hold a `Ref` and check it before touching anything.
    std::make_shared<Network::HttpAction_WarRace_BattleHistory>(self)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (!me) return;
                me->SetAttackList(PlayerWarRace::Instance().AttackList());
                me->SetDefenceList(PlayerWarRace::Instance().DefenseList());
                me->Show({}, true);
            },
            [self](Status status) {
                ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
                // A failed request still opens the window, with whatever rows the last successful
                // fill left in it.
                if (auto* me = self.Get()) me->Show({}, true);
            })
        ->RequestAsync();
}

void WarRaceBattleRecordWindow::FillList(std::vector<engine::Ref<WarRaceBattleRecordRow>>& rows, engine::GameObject* content,
                                         const std::vector<Player::PlayerWarRaceBattleRecord>& list, bool attacks) {
    RowMaker<WarRaceBattleRecordRow> make;
    if (m_makeRow)
        make = [this](engine::GameObject& parent) -> WarRaceBattleRecordRow& {
            auto& row = m_makeRow(parent);
            // The row's buttons reach their handlers through `m_window`, so a row made without
            // this link would not react beyond its click sound.
            row.m_window = this;
            return row;
        };
    ShowRows(
        rows, content, make, list.size(),
        [&list, attacks](WarRaceBattleRecordRow& row, std::size_t k) {
            if (attacks) row.SetAttackInfo(list[k]);
            else row.SetDefenceInfo(list[k]);
            // `Index` is the zero-based place in the list as received, and the replay request
            // relies on it. Sorting or filtering the rows for display would make it point at
            // another record.
            row.Index = static_cast<int>(k);
        },
        [](WarRaceBattleRecordRow& row, std::size_t k) {
            // Just the first five records, `k` 0 to 4, offer a replay.
            if (auto* b = row.m_btnRePlay.Get()) b->gameObject().SetActive(k <= 4);
        });
}

void WarRaceBattleRecordWindow::SetAttackList(const std::vector<Player::PlayerWarRaceBattleRecord>& list) {
    FillList(m_attackRows, m_attackContent.Get(), list, true);
}

void WarRaceBattleRecordWindow::SetDefenceList(const std::vector<Player::PlayerWarRaceBattleRecord>& list) {
    FillList(m_defenceRows, m_defenceContent.Get(), list, false);
}

void WarRaceBattleRecordWindow::Share(WarRaceBattleRecordRow& row) {
    if (m_pending) return;
    m_pending = true;
    engine::Ref<WarRaceBattleRecordWindow> self(this);
    // Passed to all three outcomes of the request; a path that skipped it would leave `m_pending`
    // set and block the row buttons.
    auto done = [self] {
        if (auto* me = self.Get()) me->m_pending = false;
    };
    std::make_shared<Network::HttpAction_Chat_ShareBattle>(self, row.ShareId)
        ->OnCompleted(
            [done](const Network::HttpResponse& response) {
                done();
                // The pointer form of `any_cast` gives null when `extra` holds another type, and
                // then no share window is offered.
                const auto* battle = std::any_cast<Player::ResponseShare::Battle>(&response.extra);
                if (!battle) return;
                Chat::ShareTargetWindow::Offer(Player::PlayerShareBattleInfo::Create(*battle).ToChat(), "popup_title_battle_share",
                                               "popup_msg_battle_share");
            },
            [done](Status status) {
                done();
                ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
            },
            [done](int64_t) { done(); })
        ->RequestAsync();
}

void WarRaceBattleRecordWindow::Replay(WarRaceBattleRecordRow& row) {
    auto* dialog = ConfirmDialog();
    if (!dialog || m_pending) return;
    engine::Ref<WarRaceBattleRecordWindow> self(this);
    // Type and index are copied out of the row, because the row may be refilled or gone by the
    // time the dialog has closed.
    const int type = row.m_replay_type;
    const int index = row.Index;
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(engine::text::Format(Term("popup_replay"), row.EmpireName()));
    dialog->onOkAfterClosed = [self, type, index] {
        auto* me = self.Get();
        if (!me) return;
        SendPending<Network::HttpAction_WarBattle_Replay>(
            *me, &WarRaceBattleRecordWindow::m_pending,
            [type, index](WarRaceBattleRecordWindow& m) {
                auto& situation = Player::PlayerWarSituation::Instance();
                // The header names the battle by type and index and is set before the scene change
                // is asked for. The third row of the defence list, for example, gives type 2 and
                // index 2.
                situation.SetHeader(Player::PlayerWarSituationHeader::CreateForReplay(type, index));
                situation.SetMy(std::make_shared<Player::PlayerWarSituationMy>());
                if (auto* scene = m.m_warRace.Get(); scene && GameController::Instance())
                    GameController::Instance()->ChangeSceneAsync(*scene, SceneKind::WarBattle);
            },
            type, index);
    };
    dialog->Show(BoxButton::OK);
}

void WarRaceBattleRecordWindow::Revenge(WarRaceBattleRecordRow& row) {
    auto* dialog = ConfirmDialog();
    if (!dialog || m_pending) return;
    engine::Ref<WarRaceBattleRecordWindow> self(this);
    const std::int64_t enemy = row.RevengeId;
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(Term("popup_msg_revenge"));
    dialog->onOkAfterClosed = [self, enemy] {
        auto* me = self.Get();
        // `m_pending` is tested again because another request may have started while the dialog
        // was open.
        if (!me || me->m_pending) return;
        me->m_pending = true;
        std::make_shared<Network::HttpAction_WarBattle_Situation>(self, enemy, 0)
            ->OnCompleted(
                [self, enemy](const Network::HttpResponse&) {
                    // On success `m_pending` stays set; `DoStartRevenge` clears it once the window
                    // has closed, so no other row action can start in between.
                    if (auto* m = self.Get()) m->StartRoutine(m->DoStartRevenge(enemy));
                },
                PendingFailed(self, &WarRaceBattleRecordWindow::m_pending),
                PendingCancelled(self, &WarRaceBattleRecordWindow::m_pending))
            ->RequestAsync();
    };
    dialog->Show(BoxButton::OK);
}

// Checks on the client before asking for a battle: the empire's selected fleet preset must exist
// and its fleets must be ready. Missing empire info counts as no preset. Either failure shows a
// toast and sends nothing.
void WarRaceBattleRecordWindow::Request_War_BattleEnemy(std::int64_t enemyId) {
    const auto& empire = Player::PlayerEmpire::Instance()->GetInfo();
    const auto preset = empire ? Player::PlayerFleetPreset::Instance().GetInfoOrNullById(empire->preset_slot) : nullptr;
    if (!preset) {
        ToastMessageBox::PutFailed(Term("toast_cannot_battle"));
        return;
    }
    if (const auto [ready, message] = Player::PlayerFleetPresetUtil::CheckErrorBatteReadyWithFleets(preset->GetFleets()); !ready) {
        ToastMessageBox::PutFailed(message);
        return;
    }
    SendPending<Network::HttpAction_WarBattle_Enemy>(
        *this, &WarRaceBattleRecordWindow::m_pending,
        [](WarRaceBattleRecordWindow& me) {
            if (auto* scene = me.m_warRace.Get(); scene && GameController::Instance())
                GameController::Instance()->ChangeSceneAsync(*scene, SceneKind::WarBattle);
        },
        enemyId, kBattleEnemyTile);
}

// The window can be destroyed while the routine is suspended, so `self` is tested after each wait
// and before any member is used.
engine::Routine WarRaceBattleRecordWindow::DoStartRevenge(std::int64_t enemyEID) {
    engine::Ref<WarRaceBattleRecordWindow> self(this);
    co_await engine::NextFrame();
    if (!self) co_return;
    engine::CallFlag closed;
    // `Close` raises the flag when it is done, and the routine waits for that, so the scene change
    // comes after the closing and not during it.
    Close(closed.Raise(), true);
    co_await engine::UntilCalled(closed, self);
    if (!self) co_return;
    m_pending = false;
    auto& situation = Player::PlayerWarSituation::Instance();
    // Revenge leads to the situation room with the enemy's id in the header, whereas a replay goes
    // straight to the battle scene.
    situation.SetHeader(Player::PlayerWarSituationHeader::CreateForRace(Player::PlayerWarKind::RaceRevenge, enemyEID, 0));
    situation.SetMy(std::make_shared<Player::PlayerWarSituationMy>());
    if (auto* scene = m_warRace.Get(); scene && GameController::Instance())
        GameController::Instance()->ChangeSceneAsync(*scene, SceneKind::WarSituationRoom);
}

} // namespace Norvik::War
