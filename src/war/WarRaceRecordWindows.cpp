// The race war's battle records, ranking with round records, and season result windows.
#include "war/WarRaceScene.h"

#include "war/CampaignUi.h"
#include "war/WarRaceParts.h"
#include "war/WarRacePending.h"

#include "chat/ShareTargetWindow.h"
#include "core/EmpireSideKind.h"
#include "core/GameController.h"
#include "core/HelperColor.h"
#include "core/HelperDateTime.h"
#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "network/HttpResponse.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionShare.h"
#include "network/actions/HttpActionWar.h"
#include "network/actions/HttpActionWarRace.h"
#include "hero/HeroSceneWidgets.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerShare.h"
#include "player/PlayerWarSituation.h"
#include "ui/LabelPlate.h"
#include "ui/ToastMessageBox.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/routine/CallFlag.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiLook.h"

#include <any>

namespace Norvik::War {

using namespace campaignui;
using namespace raceparts;
using Player::PlayerWarRace;
using Status = Network::HttpStatusCode;

namespace {

const engine::Color kRowOdd = HelperColor::Make("#A8A9C0", 1.0f);
const engine::Color kRowEven = HelperColor::Make("#B5B6C9", 1.0f);
constexpr engine::Color kLightPlate{0.95f, 0.95f, 0.95f, 1};

void SetRowColor(const engine::Ref<engine::Image>& image, std::size_t k) {
    if (auto* i = image.Get()) i->SetColor(k % 2 == 1 ? kRowOdd : kRowEven);
}

// Applies one tab's state to its marker, body and label. It knows nothing of the other tab, so a
// switch needs one call with false for the tab left and one with true for the tab chosen.
void SetTab(const engine::Ref<engine::GameObject>& deco, const engine::Ref<engine::Text>& label, const engine::Ref<engine::GameObject>& body,
            bool on) {
    SetActive(deco, on);
    SetActive(body, on);
    if (auto* t = label.Get()) t->SetColor(on ? kWhite : kDimmed);
}

void WireToggle(const engine::Ref<engine::Toggle>& toggle, engine::Behaviour& owner, std::function<void(bool)> handler) {
    if (auto* t = toggle.Get()) t->onValueChanged.Subscribe(std::move(handler)).AddTo(owner);
}

// The text goes in as it stands, so anything that may hold markup of its own must be escaped
// before it is passed here.
std::string Coloured(const char* colour, const std::string& text) { return std::string("<color=") + colour + ">" + text + "</color>"; }

// A window's two tabs to its handlers, and its close button to the back sound and a close.
template <class Window>
void WireTabsAndClose(Window& window, const engine::Ref<engine::Toggle>& first, void (Window::*onFirst)(bool),
                      const engine::Ref<engine::Toggle>& second, void (Window::*onSecond)(bool), const engine::Ref<engine::Button>& close) {
    // The handlers outlive this call, so they hold a Ref and test it on each event instead of
    // keeping the window's address.
    engine::Ref<Window> self(&window);
    for (const auto& tab : {std::pair{&first, onFirst}, std::pair{&second, onSecond}}) {
        auto handler = tab.second;
        WireToggle(*tab.first, window, [self, handler](bool on) {
            if (auto* me = self.Get()) (me->*handler)(on);
        });
    }
    Wire<Window>(close, window, [](Window& me) {
        SfxManager::Play(SfxKind::ui_btn_back);
        me.Close({}, true);
    });
}

} // namespace

// ---- battle records ----

void WarRaceBattleRecordRow::Start() {
    engine::Ref<WarRaceBattleRecordRow> self(this);
    auto wire = [&](const engine::Ref<engine::Button>& button, void (WarRaceBattleRecordWindow::*handler)(WarRaceBattleRecordRow&)) {
        // The row sends no request itself: a button plays the sound and hands the row to its
        // window. FillList sets m_window, and without it a press ends at the sound.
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

void WarRaceBattleRecordRow::SetInfo(int replayType, const Player::PlayerWarRaceBattleRecord& record, const std::string& name,
                                     const std::string& level, bool won, const std::string& result) {
    // The buttons act on these values later: Replay sends the type with Index, Share sends ShareId
    // and Revenge sends RevengeId. They must be renewed together with the labels, because FillList
    // reuses rows for other records.
    m_replay_type = replayType;
    ShareId = record.uid;
    RevengeId = record.GetRevengeId();
    // Name and level are escaped so that a name containing a colour tag cannot restyle the label.
    // The result is not, since the callers build it from terms and numbers.
    SetText(m_empire, engine::ui::EscapeRichText(name));
    SetText(m_level, engine::ui::EscapeRichText(level));
    SetText(m_winLose, won ? Coloured("#66D5FF", Term("popup_info_winner")) : Coloured("#FF1E1E", Term("popup_info_defeat")));
    SetText(m_time, HelperDateTime::RecentTimeMilliSecToShortDescStr(static_cast<double>(record.recent_time)));
    SetText(m_result, result);
}

// Replay type 1 marks the player's own attacks, so the opponent shown is the record's enemy. An
// attack_score of 30 gives the point term followed by +30.
void WarRaceBattleRecordRow::SetAttackInfo(const Player::PlayerWarRaceBattleRecord& record) {
    SetInfo(1, record, record.enemy_name, record.enemy_level, record.win == 1,
            engine::text::Format("{0} +{1}", Term("popup_info_vspoint"), std::to_string(record.attack_score)));
    if (auto* b = m_btnRevenge.Get()) b->gameObject().SetActive(false);
}

// Replay type 2 marks attacks made on the player, so the opponent is the record's attacker and the
// outcome is turned round before it reaches SetInfo. With win 1, take_gold 500 and take_mineral
// 200 the row reads as a defeat with gold -500 / mineral -200; with win 0 and enemy_score 20 it
// reads as a win with +20.
void WarRaceBattleRecordRow::SetDefenceInfo(const Player::PlayerWarRaceBattleRecord& record) {
    // A defence is lost when the attacker won.
    const bool lost = record.win != 0;
    SetInfo(2, record, record.attacker_name, record.attacker_level, !lost,
            lost ? engine::text::Format("{0} -{1} / {2} -{3}", Term("gold"), std::to_string(record.take_gold), Term("mineral"),
                                        std::to_string(record.take_mineral))
                 : engine::text::Format("{0} +{1}", Term("popup_info_vspoint"), std::to_string(record.enemy_score)));
    // Counts of 0, 1 and 2 leave the button in place and 3 removes it. It is set both ways because
    // a reused row may have had it hidden for an earlier record.
    if (auto* b = m_btnRevenge.Get()) b->gameObject().SetActive(record.revenge_count < 3);
}

void WarRaceBattleRecordWindow::Start() {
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

// Both lists share the head of the name column, so the tab being turned on renames it: in the
// attack list the opponent is the defender, in the defence list the attacker. Renaming and sound
// are tied to on being true; otherwise the tab being turned off could overwrite the head and play
// the sound a second time.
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

// Shows the window only once the request has ended, so that the rows are filled before they are
// seen. A failure puts up a toast and still shows the window, with whatever rows an earlier
// opening left.
void WarRaceBattleRecordWindow::Open() {
    engine::Ref<WarRaceBattleRecordWindow> self(this);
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
                if (auto* me = self.Get()) me->Show({}, true);
            })
        ->RequestAsync();
}

// The rows form a pool: existing ones are refilled, new ones are made only when the pool runs
// short, and surplus ones are hidden, not destroyed. With 8 rows and a list of 5, rows 0 to 4 are
// refilled and 5 to 7 hidden; a following list of 10 reuses all 8 and makes 2 more.
void WarRaceBattleRecordWindow::FillList(std::vector<engine::Ref<WarRaceBattleRecordRow>>& rows, engine::GameObject* content,
                                         const std::vector<Player::PlayerWarRaceBattleRecord>& list, bool attacks) {
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (k >= rows.size()) {
            // Leaving here skips the hiding loop below, which would have nothing to do: the pool
            // has just run out, so it holds no rows past the end of the list.
            if (!content || !m_makeRow) return;
            auto& row = m_makeRow(*content);
            row.m_window = this;
            rows.emplace_back(&row);
        }
        auto* row = rows[k].Get();
        if (!row) continue;
        if (attacks) row->SetAttackInfo(list[k]);
        else row->SetDefenceInfo(list[k]);
        // Replay sends this position together with the type to name the battle, so the rows must
        // keep the order of the list they are filled from.
        row->Index = static_cast<int>(k);
        SetRowColor(row->m_background, k);
        row->gameObject().SetActive(true);
        // Only the first five rows, positions 0 to 4, offer a replay.
        if (auto* b = row->m_btnRePlay.Get()) b->gameObject().SetActive(k <= 4);
    }
    for (std::size_t k = list.size(); k < rows.size(); ++k)
        if (auto* row = rows[k].Get()) row->gameObject().SetActive(false);
}

void WarRaceBattleRecordWindow::SetAttackList(const std::vector<Player::PlayerWarRaceBattleRecord>& list) {
    FillList(m_attackRows, m_attackContent.Get(), list, true);
}

void WarRaceBattleRecordWindow::SetDefenceList(const std::vector<Player::PlayerWarRaceBattleRecord>& list) {
    FillList(m_defenceRows, m_defenceContent.Get(), list, false);
}

// One m_pending flag covers sharing, replay, revenge and the battle request, so a press on one of
// them is ignored while the request of another is under way.
void WarRaceBattleRecordWindow::Share(WarRaceBattleRecordRow& row) {
    if (m_pending) return;
    m_pending = true;
    engine::Ref<WarRaceBattleRecordWindow> self(this);
    // Success, failure and cancel each have to lower the flag, or the window's buttons would stay
    // dead.
    auto done = [self] {
        if (auto* me = self.Get()) me->m_pending = false;
    };
    std::make_shared<Network::HttpAction_Chat_ShareBattle>(self, row.ShareId)
        ->OnCompleted(
            [done](const Network::HttpResponse& response) {
                done();
                // The pointer form of any_cast gives null instead of throwing when extra holds
                // another type, and then no share window is offered.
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
    // Copied out of the row now, because the row can be refilled with another record before the
    // dialog is answered.
    const int type = row.m_replay_type;
    const int index = row.Index;
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(engine::text::Format(Term("popup_replay"), row.EmpireName()));
    dialog->onOkAfterClosed = [self, type, index] {
        auto* me = self.Get();
        // The flag is tested a second time because it is not raised while the dialog is open, so
        // another request may have started meanwhile.
        if (!me || me->m_pending) return;
        me->m_pending = true;
        std::make_shared<Network::HttpAction_WarBattle_Replay>(self, type, index)
            ->OnCompleted(
                [self, type, index](const Network::HttpResponse&) {
                    auto* m = self.Get();
                    if (!m) return;
                    m->m_pending = false;
                    // ChangeSceneAsync is given only the scene and its kind, so the type and index
                    // travel in the shared situation and must be put there before the change.
                    auto& situation = Player::PlayerWarSituation::Instance();
                    situation.SetHeader(Player::PlayerWarSituationHeader::CreateForReplay(type, index));
                    situation.SetMy(std::make_shared<Player::PlayerWarSituationMy>());
                    if (auto* scene = m->m_warRace.Get(); scene && GameController::Instance())
                        GameController::Instance()->ChangeSceneAsync(*scene, SceneKind::WarBattle);
                },
                PendingFailed(self, &WarRaceBattleRecordWindow::m_pending),
                PendingCancelled(self, &WarRaceBattleRecordWindow::m_pending))
            ->RequestAsync();
    };
    dialog->Show(BoxButton::OK);
}

// Asks for confirmation, then fetches the situation of the enemy named by the row. Success does
// not change the scene at once as Replay does: DoStartRevenge first closes the window and then
// goes to the situation room.
void WarRaceBattleRecordWindow::Revenge(WarRaceBattleRecordRow& row) {
    auto* dialog = ConfirmDialog();
    if (!dialog || m_pending) return;
    engine::Ref<WarRaceBattleRecordWindow> self(this);
    const std::int64_t enemy = row.RevengeId;
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(Term("popup_msg_revenge"));
    dialog->onOkAfterClosed = [self, enemy] {
        auto* me = self.Get();
        if (!me || me->m_pending) return;
        me->m_pending = true;
        std::make_shared<Network::HttpAction_WarBattle_Situation>(self, enemy, 0)
            ->OnCompleted(
                [self, enemy](const Network::HttpResponse&) {
                    // m_pending stays raised here. DoStartRevenge lowers it once the window has
                    // closed, so no button can start another request during the closing.
                    if (auto* m = self.Get()) m->StartRoutine(m->DoStartRevenge(enemy));
                },
                PendingFailed(self, &WarRaceBattleRecordWindow::m_pending),
                PendingCancelled(self, &WarRaceBattleRecordWindow::m_pending))
            ->RequestAsync();
    };
    dialog->Show(BoxButton::OK);
}

// Checks locally before sending anything: the empire needs a preset in its chosen slot, and that
// preset's fleets must pass the readiness test. Either failure ends in a toast with m_pending
// untouched. On success the scene changes straight to the battle, without the situation room a
// revenge passes through first.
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
    if (m_pending) return;
    m_pending = true;
    engine::Ref<WarRaceBattleRecordWindow> self(this);
    std::make_shared<Network::HttpAction_WarBattle_Enemy>(self, enemyId, kBattleEnemyTile)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (!me) return;
                me->m_pending = false;
                if (auto* scene = me->m_warRace.Get(); scene && GameController::Instance())
                    GameController::Instance()->ChangeSceneAsync(*scene, SceneKind::WarBattle);
            },
            PendingFailed(self, &WarRaceBattleRecordWindow::m_pending),
            PendingCancelled(self, &WarRaceBattleRecordWindow::m_pending))
        ->RequestAsync();
}

// The window can be destroyed during a wait, so each wait is followed by a test of self before a
// member is touched. enemyEID is taken by value and so lives in the coroutine's own frame.
engine::Routine WarRaceBattleRecordWindow::DoStartRevenge(std::int64_t enemyEID) {
    engine::Ref<WarRaceBattleRecordWindow> self(this);
    co_await engine::NextFrame();
    if (!self) co_return;
    engine::CallFlag closed;
    // The flag's callback is handed to Close as its completion and then waited on, which turns the
    // closing into a step of this routine. The scene change therefore comes after the window is
    // closed.
    Close(closed.Raise(), true);
    co_await engine::UntilCalled(closed, self);
    if (!self) co_return;
    m_pending = false;
    auto& situation = Player::PlayerWarSituation::Instance();
    situation.SetHeader(Player::PlayerWarSituationHeader::CreateForRace(Player::PlayerWarKind::RaceRevenge, enemyEID, 0));
    situation.SetMy(std::make_shared<Player::PlayerWarSituationMy>());
    if (auto* scene = m_warRace.Get(); scene && GameController::Instance())
        GameController::Instance()->ChangeSceneAsync(*scene, SceneKind::WarSituationRoom);
}

// ---- ranking and round records ----

void WarRaceRankRow::SetRankInfo(const Player::PlayerWarRaceRank* info, int rank) {
    // Null stands for a place with no entry: the row keeps its number from the rank argument, with
    // dashes beside it. With info, the record's own rank is shown and the argument is ignored.
    if (!info) {
        SetText(m_rank, Grouped(rank));
        for (auto* t : {&m_nation, &m_level, &m_score, &m_reward}) SetText(*t, "-");
        return;
    }
    SetText(m_rank, info->rank > 0 ? Grouped(info->rank) : "-");
    SetText(m_nation, info->name.empty() ? "-" : engine::ui::EscapeRichText(info->name));
    SetText(m_level, info->level > 0 ? Grouped(info->level) : "-");
    SetText(m_score, Grouped(info->score));
    SetText(m_reward, info->medal > 0 ? Grouped(info->medal) : "-");
}

// Null blanks the whole row, while a score of zero or less fills it with dashes, so a player
// without points is given no rank. Past these two tests the values are shown without the dash
// fallbacks of SetRankInfo.
void WarRaceRankRow::SetMyRank(const Player::PlayerWarRaceRank* info) {
    if (!info) {
        for (auto* t : {&m_rank, &m_nation, &m_level, &m_score, &m_reward}) SetText(*t, "");
        return;
    }
    if (info->score <= 0) {
        for (auto* t : {&m_rank, &m_nation, &m_level, &m_score, &m_reward}) SetText(*t, "-");
        return;
    }
    SetText(m_rank, Grouped(info->rank));
    SetText(m_nation, engine::ui::EscapeRichText(info->name));
    SetText(m_level, Grouped(info->level));
    SetText(m_score, Grouped(info->score));
    SetText(m_reward, Grouped(info->medal));
}

void WarRaceRecordRow::SetRecordInfo(const Player::PlayerWarRaceRecord& record) {
    SetText(m_round, Grouped(record.round));
    // total_1 belongs to the empire and total_2 to the union: 1200 against 950 names the empire in
    // red. The same two colours mark the totals in the score below, so the two lines have to be
    // changed together.
    SetText(m_winner, record.total_1 > record.total_2 ? Coloured("#f44a34", Term("empire")) : Coloured("#4b91e7", Term("union")));
    SetText(m_score, engine::text::Format("<color=#f44a34>{0}</color> vs <color=#4b91e7>{1}</color>", Grouped(record.total_1), Grouped(record.total_2)));
}

void WarRaceRewardInfo::Start() {
    SetText(m_title, Term("info_war_reward"));
    SetText(m_rank, Term("info_rank_afterwar"));
    SetText(m_underRank, Term("info_outofrank"));
    Wire<WarRaceRewardInfo>(m_closeButton, *this, [](WarRaceRewardInfo& me) { me.Close({}, true); });
}

void WarRaceRecordWindow::Start() {
    SetText(m_title, Term("button_totalwarstatus"));
    SetText(m_infoText, Term("popup_desc_medal_reward"));
    SetText(m_rankToggleText, Term("popup_sub_currentrank"));
    SetText(m_reacordToggleText, Term("popup_info_warrecord"));
    SetText(m_endRewardDesc, Term("info_war_reward_info"));
    SetText(m_rankHead, Term("popup_info_rank"));
    SetText(m_nationHead, Term("popup_info_username"));
    SetText(m_levelHead, Term("popup_info_lv"));
    SetText(m_scoreHead, Term("popup_info_point"));
    SetText(m_medalHead, Term("popup_info_medal"));
    SetText(m_noticeNote, Term("popup_desc_medal_reward"));
    SetText(m_roundHead, Term("popup_info_round"));
    SetText(m_winnerHead, Term("popup_info_winner"));
    SetText(m_vsHead, Term("popup_info_vspoint"));
    WireTabsAndClose(*this, m_rankToggle, &WarRaceRecordWindow::OnToggle_Rank, m_reacordToggle, &WarRaceRecordWindow::OnToggle_Reacord,
                     m_closeButton);
    Wire<WarRaceRecordWindow>(m_endRewardButton, *this, [](WarRaceRecordWindow& me) {
        SfxManager::Play(SfxKind::ui_btn_common);
        if (auto* reward = me.m_rewardInfoWindow.Get()) reward->Show({}, true);
    });
}

void WarRaceRecordWindow::OnToggle_Rank(bool on) {
    if (on) SfxManager::Play(SfxKind::ui_btn_tab);
    SetTab(m_rankToggleDeco, m_rankToggleText, m_rankObject, on);
}

void WarRaceRecordWindow::OnToggle_Reacord(bool on) {
    if (on) SfxManager::Play(SfxKind::ui_btn_tab);
    SetTab(m_reacordToggleDeco, m_reacordToggleText, m_reacordObject, on);
}

// Ignores a second press while the progress request runs. Both lists are filled before Show, so
// the window does not come up with the rows of the last opening.
void WarRaceRecordWindow::Open() {
    if (m_pending) return;
    m_pending = true;
    engine::Ref<WarRaceRecordWindow> self(this);
    std::make_shared<Network::HttpAction_WarRace_Progress>(self)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (!me) return;
                me->m_pending = false;
                auto& race = PlayerWarRace::Instance();
                me->SetRankList(race.RankList(), race.MyRank());
                me->SetRecordList(race.RecordList());
                me->Show({}, true);
            },
            PendingFailed(self, &WarRaceRecordWindow::m_pending),
            PendingCancelled(self, &WarRaceRecordWindow::m_pending))
        ->RequestAsync();
}

// Keeps the table at ten rows whatever the list holds. With a list of 7, rows 1 to 7 carry entries
// and 8 to 10 get a null, which SetRankInfo shows as the number with dashes; entries from the
// eleventh on are not shown.
void WarRaceRecordWindow::SetRankList(const std::vector<Player::PlayerWarRaceRank>& list, const Player::PlayerWarRaceRank* myRank) {
    if (auto* mine = m_myRankRow.Get()) mine->SetMyRank(myRank);
    constexpr std::size_t kRows = 10;
    for (std::size_t k = 0; k < kRows; ++k) {
        if (k >= m_rankRows.size()) {
            if (!m_rankContent || !m_makeRankRow) return;
            m_rankRows.emplace_back(&m_makeRankRow(*m_rankContent.Get()));
        }
        auto* row = m_rankRows[k].Get();
        if (!row) continue;
        row->SetRankInfo(k < list.size() ? &list[k] : nullptr, static_cast<int>(k + 1));
        SetRowColor(row->m_background, k);
        row->gameObject().SetActive(true);
    }
    for (std::size_t k = kRows; k < m_rankRows.size(); ++k)
        if (auto* row = m_rankRows[k].Get()) row->gameObject().SetActive(false);
}

// Unlike the ranking, the number of visible rows follows the list, so an empty list hides them
// all.
void WarRaceRecordWindow::SetRecordList(const std::vector<Player::PlayerWarRaceRecord>& list) {
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (k >= m_recordRows.size()) {
            if (!m_recordContent || !m_makeRecordRow) return;
            m_recordRows.emplace_back(&m_makeRecordRow(*m_recordContent.Get()));
        }
        auto* row = m_recordRows[k].Get();
        if (!row) continue;
        row->SetRecordInfo(list[k]);
        SetRowColor(row->m_background, k);
        row->gameObject().SetActive(true);
    }
    for (std::size_t k = list.size(); k < m_recordRows.size(); ++k)
        if (auto* row = m_recordRows[k].Get()) row->gameObject().SetActive(false);
}

// ---- overall standing ----

void WarRaceOverallInfoView::IsInWar(bool value) { SetActive(m_inWarRoot, value); }
void WarRaceOverallInfoView::IsTruce(bool value) { SetActive(m_truceRoot, value); }
void WarRaceOverallInfoView::TruceNote(const std::string& text) { SetText(m_truceNote, text); }

// The order of the list is fixed: the first entry fills Arvon's item and the second Tessal's. With
// fewer than two entries neither is touched, so the last standing stays in view instead of half a
// new one.
void WarRaceOverallInfo::SetOverallList(const std::vector<Player::PlayerWarRaceOverall>& list) {
    auto* view = m_view.Get();
    if (!view || list.size() < 2) return;
    SetOverall(view->Arvon, list[0]);
    SetOverall(view->Tessal, list[1]);
}

void WarRaceOverallInfo::SetOverall(WarRaceOverallInfoView::InWarItem& item, const Player::PlayerWarRaceOverall& overall) {
    SetText(item.share, engine::text::Format("{0}%", std::to_string(overall.share)));
    SetText(item.score, Grouped(overall.score));
    SetText(item.status, engine::text::Format("{0} {1} {2} {3}", Term("popup_desc_battle_winning"), std::to_string(overall.lead_area),
                                              Term("popup_desc_battle_base"), std::to_string(overall.hub_area)));
    auto* frame = item.frame ? item.frame->rectTransform() : nullptr;
    auto* gauge = item.gauge ? item.gauge->rectTransform() : nullptr;
    // share is a percentage of the frame's width: a frame 400 wide and a share of 35 make the
    // gauge 140 wide. The division is done in float, so the fraction is kept, and the gauge's
    // height is left alone.
    if (frame && gauge) gauge->sizeDelta = {frame->size().x * static_cast<float>(overall.share) / 100.0f, gauge->sizeDelta.y};
}

void WarRaceOverallInfo::Start() {
    // The sheens sweep once every two seconds without end; each sweep starts from where the frames stand.
    engine::Ref<WarRaceOverallInfo> self(this);
    // The tween drives only m_shinyFactor, up to 1, and OnUpdate turns it into positions. A factor
    // of 0.25 puts each sheen a quarter of the way from its start to its end.
    engine::DOFloat([self] { return self ? self->m_shinyFactor : 0.0f; },
                    [self](float f) {
                        if (auto* me = self.Get()) me->m_shinyFactor = f;
                    },
                    1.0f, 2.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetTarget(this)
        .SetLink(gameObject())
        .OnUpdate([self] {
            if (auto* me = self.Get()) me->ShinyMoveToEndPosition(me->m_shinyFactor);
        })
        .OnStepComplete([self] {
            // The end points are worked out again after each sweep, so a frame that has moved or
            // been resized is followed from the next sweep on.
            if (auto* me = self.Get()) me->ShinyGotoStartPosition();
        });
}

// Finds the endless tween by the target that Start gave it with SetTarget(this), so the two must
// stay paired.
void WarRaceOverallInfo::OnDestroy() { engine::DOKill(this); }

void WarRaceOverallInfo::ShinyMoveToEndPosition(float factor) {
    auto* view = m_view.Get();
    if (!view) return;
    auto place = [factor](const engine::Ref<engine::GameObject>& shiny, engine::Vector2 start, engine::Vector2 end) {
        if (auto* rt = shiny ? shiny->rectTransform() : nullptr) rt->SetAnchoredPosition(start + (end - start) * factor);
    };
    place(view->Arvon.shiny, m_ourShinyStartPos, m_ourShinyEndPos);
    place(view->Tessal.shiny, m_theirShinyStartPos, m_theirShinyEndPos);
}

void WarRaceOverallInfo::ShinyGotoStartPosition() {
    auto* view = m_view.Get();
    if (!view) return;
    // Arvon's sheen sweeps right across its frame, Tessal's left.
    auto sweep = [](const WarRaceOverallInfoView::InWarItem& item, float toward, engine::Vector2& start, engine::Vector2& end) {
        auto* frame = item.frame ? item.frame->rectTransform() : nullptr;
        auto* shiny = item.shiny ? item.shiny->rectTransform() : nullptr;
        if (!frame || !shiny) return;
        const engine::Vector2 at = frame->anchoredPosition();
        // With the frame at x 100 and 300 wide and a sheen 40 wide, toward 1 gives an end of 140
        // and a start of 140 - 300 = -160; toward -1 gives an end of 60 and a start of 360. Either
        // way the sheen travels exactly one frame width.
        end = {at.x + toward * shiny->size().x, at.y};
        start = {end.x - toward * frame->size().x, end.y};
        shiny->SetAnchoredPosition(start);
    };
    sweep(view->Arvon, 1, m_ourShinyStartPos, m_ourShinyEndPos);
    sweep(view->Tessal, -1, m_theirShinyStartPos, m_theirShinyEndPos);
}

// ---- season result ----

WarRaceResultData WarRaceResultWindow::GetResultData(const Player::PlayerWarRaceResult::Reward& reward, int side, int heroImage) {
    // Turns the two fixed totals into own and other. For side 2 with total_1 300 and total_2 450,
    // own is 450, other is 300 and win is true. Equal totals do not count as a win.
    WarRaceResultData data;
    data.ownTotal = side == 1 ? reward.total_1 : reward.total_2;
    data.otherTotal = side == 1 ? reward.total_2 : reward.total_1;
    data.win = data.ownTotal > data.otherTotal;
    data.ownSide = side;
    data.otherSide = side == 1 ? 2 : 1;
    data.heroImage = heroImage;
    return data;
}

namespace {

std::string SideName(int side) { return side == 1 ? Term("empire") : side == 2 ? Term("union") : std::string(); }

void SetScoreFormat(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Image>& background, const engine::Ref<engine::Image>& symbol,
                    int side, int total) {
    SetText(label, Grouped(total));
    if (auto* t = label.Get()) t->SetColor(HelperColor::Make(side == 1 ? "#ff2900" : "#00aeff", 1.0f));
    if (auto* b = background.Get()) b->SetColor(HelperColor::Make(side == 1 ? "#a3311a" : "#1967be", 1.0f));
    Hero::widgets::SetSprite(symbol.Get(), EmpireSideKindUtil::ToSpriteThmOrNull(side), true);
}

// Gives side 0 and hero 0 when there is no empire or it has no info, so the callers need no null
// test of their own.
std::pair<int, int> EmpireSideAndHero() {
    auto* empire = Player::PlayerEmpire::Instance();
    const auto& info = empire ? empire->GetInfo() : nullptr;
    return info ? std::pair{info->side, info->hero_img_id} : std::pair{0, 0};
}

} // namespace

void WarRaceResultWindow::Start() {
    SetText(m_rankTitle, Term("popup_sub_currentrank"));
    SetText(m_medalTitle, Term("popup_info_medal"));
    SetText(m_noticeLabel, Term("msg_war_reward"));
    Wire<WarRaceResultWindow>(m_btnOk, *this, [](WarRaceResultWindow& me) { me.OnClick_Ok(); });
}

// These parts appear and vanish together. The title animations are not among them, so a title can
// play alone before DoShow turns the rest on.
void WarRaceResultWindow::SetRoots(bool value) {
    for (auto* root : {&m_titleMsgRoot, &m_scoreRoot, &m_rankRewardRoot, &m_noticeRoot, &m_btnOkdRoot}) SetActive(*root, value);
}

// DoShow turns the button's root on only after the title routine has ended, so its being active
// tells that the whole result is in view.
bool WarRaceResultWindow::IsShownWhole() const { return m_btnOkdRoot && m_btnOkdRoot->activeInHierarchy(); }

void WarRaceResultWindow::OnEnable() {
    SetRoots(false);
}

// Has to run before Show, since DoShow stops when no reward is held. The window keeps the reward
// until OnClick_Ok adds its medals; a null clears it and leaves the labels as they were.
void WarRaceResultWindow::SetData(std::shared_ptr<Player::PlayerWarRaceResult::Reward> reward) {
    m_warResultInfo = std::move(reward);
    if (!m_warResultInfo) return;
    const auto [side, hero] = EmpireSideAndHero();
    const auto data = GetResultData(*m_warResultInfo, side, hero);
    // The headline names the opponent, not the own side: a player of side 1 reads the union's
    // name, in blue.
    const std::string other = Coloured(data.otherSide == 1 ? "#ff2900" : "#1967be", SideName(data.otherSide));
    SetText(m_titleLabel, engine::text::Format(Term(data.win ? "msg_war_victory" : "msg_war_defeat"), other));
    // The union's blue reads only on a light plate and the empire's red only on a dark one: the title's
    // plate and its own words follow the other side.
    const bool lightPlate = data.otherSide != 1;
    if (auto* plate = m_titleMsgRoot ? m_titleMsgRoot->GetComponent<engine::Image>() : nullptr) plate->SetColor(lightPlate ? kLightPlate : kLabelPlate);
    if (auto* title = m_titleLabel.Get()) title->SetColor(lightPlate ? engine::look::kControlText : engine::look::kText);
    SetScoreFormat(m_myScoreLabel, m_myScoreBackground, m_myScoreSymbol, data.ownSide, data.ownTotal);
    SetScoreFormat(m_otherScoreLabel, m_otherScoreBackground, m_otherScoreSymbol, data.otherSide, data.otherTotal);
    Hero::widgets::SetSprite(m_rankIcon.Get(), Player::PlayerHeroImageUtil::GetSprite(data.heroImage), true);
    SetText(m_rankNumber, engine::text::Format(Term("info_result_rank"), m_warResultInfo->ranking));
    SetText(m_medalNumber, Grouped(m_warResultInfo->medal));
}

// The title routine starts only when the base window reports that it is shown. completed runs
// first and might destroy the window, so self is resolved after it.
void WarRaceResultWindow::Show(Action completed, bool ani) {
    engine::Ref<WarRaceResultWindow> self(this);
    BaseWindow::Show([self, completed = std::move(completed)] {
        if (completed) completed();
        if (auto* me = self.Get()) me->StartRoutine(me->DoShow());
    }, ani);
}

engine::Routine WarRaceResultWindow::DoShow() {
    engine::Ref<WarRaceResultWindow> self(this);
    if (!m_warResultInfo) co_return;
    const auto [side, hero] = EmpireSideAndHero();
    // Worked out again from the kept reward through the same helpers as in SetData, so the
    // animation and the headline agree.
    const bool win = GetResultData(*m_warResultInfo, side, hero).win;
    co_await DoPlayTitleResult(win, (win ? m_sgVictory : m_sgDefeat).Get());
    // DoPlayTitleResult returns early when it has no title animation, and the parts are still
    // turned on here, so the OK button can be reached without the artwork.
    if (self) SetRoots(true);
}

engine::Routine WarRaceResultWindow::DoPlayTitleResult(bool isWin, engine::SkeletonGraphic* titleAnimation) {
    engine::Ref<WarRaceResultWindow> self(this);
    if (!titleAnimation) co_return;
    // Window and title have separate Refs because either may go during a wait. frame is a plain
    // reference into the title's object, so after a wait it is used only once title has been
    // tested.
    engine::Ref<engine::SkeletonGraphic> title(titleAnimation);
    auto& frame = titleAnimation->gameObject().transform();
    if (auto* start = m_resultPositionStart.Get()) frame.SetPosition(start->transform().position());
    titleAnimation->gameObject().SetActive(true);
    co_await engine::EndOfFrame();
    if (!self || !title) co_return;
    SfxManager::Play(isWin ? SfxKind::msg_war_victory : SfxKind::msg_war_defeat);
    float startDuration = kTitleStartWithoutArt;
    if (title->IsValid()) {
        title->AnimationState().SetAnimation(0, "start", false);
        // Queued behind start on the same track, so the title goes on in its loop while the two
        // tweens below run.
        title->AnimationState().AddAnimation(0, "loop", true, 0);
        if (const auto* start = title->SkeletonDataAsset() ? title->SkeletonDataAsset()->FindAnimation("start") : nullptr)
            startDuration = start->Duration;
    }
    co_await engine::Seconds(startDuration);
    if (!self || !title) co_return;
    // Without an end marker the target is the title's present height, so the move goes nowhere but
    // still takes its half second.
    const float endY = m_resultPositionEnd ? m_resultPositionEnd->transform().position().y : frame.position().y;
    co_await engine::DOMoveY(frame, endY, 0.5f).SetEase(engine::Ease::InBack).WaitForCompletion();
    if (!self || !title) co_return;
    frame.SetLocalScale({1.5f, 1.5f, 1.5f});
    co_await engine::DOScale(frame, 1.0f, 0.5f).SetEase(engine::Ease::OutBack).WaitForCompletion();
}

void WarRaceResultWindow::OnClick_Ok() {
    // The kept reward goes with the first press; later presses while closing add nothing.
    auto reward = std::exchange(m_warResultInfo, nullptr);
    if (!reward) return;
    if (auto* empire = Player::PlayerEmpire::Instance())
        if (auto info = empire->GetInfo()) {
            // A held 500 and a reward of 120 make 620. info is changed in place and set again as
            // the same pointer, so the notification is forced: a plain set could take it for no
            // change and leave displays at the old number.
            info->medal += reward->medal;
            empire->RxInfo().SetValueAndForceNotify(info);
        }
    // Reached also when there is no empire info to add the medals to, so the window closes in
    // either case.
    Close({}, true);
}

} // namespace Norvik::War
