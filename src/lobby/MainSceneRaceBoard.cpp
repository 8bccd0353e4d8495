// The lobby's race-war board: the score while a round is fought, the time left, and the offline report
// behind its button.
#include "lobby/MainScene.h"

#include "lobby/MainSceneCalls.h"
#include "lobby/WarRaceInfoBoardSimple.h"

#include "core/SoundPlayers.h"
#include "data/InfoTermTable.h"
#include "network/actions/HttpActionWarRace.h"
#include "player/PlayerWarRace.h"
#include "ui/ToastMessageBox.h"

namespace Norvik::Lobby {

using mainscene::MakeCall;

// ---- Race-war board ----

void MainScene::UpdateReport() { Request_WarRaceCurrrentStatus(); }

void MainScene::Request_WarRaceCurrrentStatus() {
    auto call = MakeCall<Network::HttpAction_WarRace_CurrentStatus>(this);
    engine::Ref<MainScene> self(this);
    // The handler ignores the response itself and reads the schedule from PlayerWarRace, so it
    // relies on the store being filled before the handler runs. It gives no failure handler, so a
    // failed call leaves the board as it was.
    call->OnCompleted([self](const Network::HttpResponse&) {
        auto* me = self.Get();
        auto* board = me ? me->m_warRaceInfo.Get() : nullptr;
        if (!board) return;
        auto schedule = Player::PlayerWarRace::Instance().RxInfoSchedule().Value();
        // Scores are shown only during battle. Another status, or no schedule at all, hides the
        // score view.
        if (schedule && schedule->status == Player::PlayerWarRaceTileStatus::Battle) {
            board->SetView(true);
            board->SetScore(schedule->side1_score, schedule->side2_score, schedule->round);
        } else {
            board->SetView(false);
        }
    });
    call->RequestAsyncOnce();
}

void MainScene::UpdateSec() {
    // Without a schedule the time text is left as it stands.
    if (auto schedule = Player::PlayerWarRace::Instance().RxInfoSchedule().Value()) UpdateInfoSchedule(schedule);
}

void MainScene::UpdateInfoSchedule(const std::shared_ptr<Player::PlayerWarRace::InfoSchedule>& schedule) {
    if (auto* board = m_warRaceInfo.Get(); board && schedule) board->RemainTimeDesc(Player::PlayerWarRaceScheduleDto(schedule).GetLeftTimeDesc());
}

void MainScene::OnClick_Report() {
    engine::Ref<MainScene> self(this);
    Request_WarRace_OffLineReport([self](bool ok) {
        auto* me = self.Get();
        // A failed request has already shown its own toast, so nothing more is said here.
        if (!me || !ok) return;
        // The report shows the offline list, so that is the list whose emptiness decides.
        if (Player::PlayerWarRace::Instance().OfflineReportList().empty()) {
            ToastMessageBox::Put(InfoTermTable::GetValue("popup_info_noreport"), 0);
            return;
        }
        SfxManager::Play(SfxKind::ui_btn_lobby_sub);
        // No routine waits for this window, so the callback is empty; DoOpenWindow tests its
        // callbacks before calling them.
        me->OpenWarRaceOfflineReport({});
    });
}

} // namespace Norvik::Lobby
