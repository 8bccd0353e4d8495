/*
 * Shows the war's ranking and its past rounds on two tabs, with the player's own rank in a row
 * apart. Open asks the server for progress first; only a successful reply fills both lists from
 * PlayerWarRace and then shows the window. The rows are made on demand and reused by later
 * openings, and each row type turns one record into texts, with dashes or blanks where there is
 * nothing to tell.
 */
#include "war/WarRaceRecordWindow.h"

#include "war/CampaignUi.h"
#include "war/WarRaceParts.h"
#include "war/WarRacePending.h"

#include "core/SoundPlayers.h"
#include "network/HttpResponse.h"
#include "network/actions/HttpActionWarRace.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Norvik::War {

using namespace campaignui;
using namespace raceparts;
using Player::PlayerWarRace;

// A null `info` stands for a place nobody holds: the row shows the place from `rank` and dashes
// elsewhere. With an entry, `rank` is ignored and the entry's own rank is shown.
void WarRaceRankRow::SetRankInfo(const Player::PlayerWarRaceRank* info, int rank) {
    if (!info) {
        SetText(m_rank, Grouped(rank));
        for (auto* t : {&m_nation, &m_level, &m_score, &m_reward}) SetText(*t, "-");
        return;
    }
    SetText(m_rank, info->rank > 0 ? Grouped(info->rank) : "-");
    // The name is escaped so that markup characters in it appear as plain text and can't restyle
    // the row.
    SetText(m_nation, info->name.empty() ? "-" : engine::ui::EscapeRichText(info->name));
    SetText(m_level, info->level > 0 ? Grouped(info->level) : "-");
    SetText(m_score, Grouped(info->score));
    SetText(m_reward, info->medal > 0 ? Grouped(info->medal) : "-");
}

// Tells two empty cases apart: no entry at all blanks the row, while an entry without a positive
// score shows dashes in every field.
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
    // The empire's red goes with total_1 and the union's blue with total_2, here and in the score
    // below, so the two lines must keep the same pairing.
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
    // Each handler hears its toggle go off as well as on, which is how the tab being left hides
    // its own body.
    WireTabsAndClose(*this, m_rankToggle, &WarRaceRecordWindow::OnToggle_Rank, m_reacordToggle, &WarRaceRecordWindow::OnToggle_Reacord,
                     m_closeButton);
    Wire<WarRaceRecordWindow>(m_endRewardButton, *this, [](WarRaceRecordWindow& me) {
        SfxManager::Play(SfxKind::ui_btn_common);
        if (auto* reward = me.m_rewardInfoWindow.Get()) reward->Show({}, true);
    });
}

void WarRaceRecordWindow::OnToggle_Rank(bool on) {
    // Only the tab being turned on makes the sound, so the one going off stays silent.
    if (on) SfxManager::Play(SfxKind::ui_btn_tab);
    SetTab(m_rankToggleDeco, m_rankToggleText, m_rankObject, on);
}

void WarRaceRecordWindow::OnToggle_Reacord(bool on) {
    if (on) SfxManager::Play(SfxKind::ui_btn_tab);
    SetTab(m_reacordToggleDeco, m_reacordToggleText, m_reacordObject, on);
}

// While m_pending is up, another call sends nothing. A failure shows a toast and doesn't bring up
// the window.
void WarRaceRecordWindow::Open() {
    SendPending<Network::HttpAction_WarRace_Progress>(*this, &WarRaceRecordWindow::m_pending, [](WarRaceRecordWindow& me) {
        auto& race = PlayerWarRace::Instance();
        // Both lists are filled before Show, so the window comes up with the new figures.
        me.SetRankList(race.RankList(), race.MyRank());
        me.SetRecordList(race.RecordList());
        me.Show({}, true);
    });
}

void WarRaceRecordWindow::SetRankList(const std::vector<Player::PlayerWarRaceRank>& list, const Player::PlayerWarRaceRank* myRank) {
    if (auto* mine = m_myRankRow.Get()) mine->SetMyRank(myRank);
    // The ranking has ten rows whatever the list's length: with 3 entries, places 4 to 10 show as
    // unheld, and entries past the tenth are left out.
    constexpr std::size_t kRows = 10;
    ShowRows(m_rankRows, m_rankContent.Get(), m_makeRankRow, kRows, [&list](WarRaceRankRow& row, std::size_t k) {
        row.SetRankInfo(k < list.size() ? &list[k] : nullptr, static_cast<int>(k + 1));
    });
}

void WarRaceRecordWindow::SetRecordList(const std::vector<Player::PlayerWarRaceRecord>& list) {
    // Here the row count follows the list. Going from 5 records to 3 hides the last two rows but
    // keeps them for reuse.
    ShowRows(m_recordRows, m_recordContent.Get(), m_makeRecordRow, list.size(),
             [&list](WarRaceRecordRow& row, std::size_t k) { row.SetRecordInfo(list[k]); });
}

} // namespace Norvik::War
