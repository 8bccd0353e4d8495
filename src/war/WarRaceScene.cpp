// The race war scene: its start and show sequences, the minute refresh, the side bonus notice and
// its close.
#include "war/WarRaceScene.h"

#include "war/CampaignUi.h"
#include "war/WarRaceEnemyOne.h"
#include "war/WarRaceMapMover.h"
#include "war/WarRaceParts.h"
#include "war/WarTextFit.h"

#include "core/ScreenTransition.h"
#include "core/SceneLoader.h"
#include "core/SoundPlayers.h"
#include "network/actions/HttpActionEmpire.h"
#include "network/actions/HttpActionWar.h"
#include "network/actions/HttpActionWarRace.h"

#include "engine/core/GameObject.h"
#include "engine/routine/CallFlag.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"

namespace Norvik::War {

using namespace campaignui;
using namespace raceparts;
using Player::PlayerWarRace;

void WarRaceScene::Register() {
    SceneLoader::RegisterScene(SceneKind::WarRace, &WarRaceScene::Build);
    WarRaceEnemyOne::Register();
}

void WarRaceScene::Start() {
    SetTextFitted(m_ceasefireLabel.Get(), Term("popup_info_skystone_prepare"), 10);
    StartRoutine(DoStart());
}

void WarRaceScene::OnEnable() {
    // The first refresh comes after 60 seconds, not at once, since DoStart does its own reading.
    // OnDisable must cancel by this same name.
    RepeatWhileAlive(*this, "UpdateMin", &WarRaceScene::UpdateMin, 60.0f, 60.0f);
}

void WarRaceScene::OnDisable() { CancelInvoke("UpdateMin"); }

// Keeps all the parts that depend on battle or truce in step: scores, panel state, map, dragging
// and the ceasefire notice. DoStart and UpdateMin both go through here. In a truce the scores are
// shown as zeros, whatever the schedule holds.
void WarRaceScene::SetView(bool running, const Player::PlayerWarRaceInfoSchedule& schedule) {
    m_battleView = running;
    if (auto* info = m_warRaceInfo.Get()) {
        if (auto* view = info->m_view.Get()) {
            if (running) view->SetScore(schedule.round, schedule.side1_score, schedule.side2_score, schedule.my_score);
            else view->SetScore(0, 0, 0, 0);
        }
        info->SetCeasefireState(running);
    }
    if (auto* map = m_mapWindow.Get()) {
        map->SetCeasefire(running);
        if (auto* mover = map->m_mover.Get()) mover->SetEnabled(running);
    }
    SetActive(m_ceasefireInfoRoot, !running);
}

// Loads the race step by step while the transition still covers the screen. The empire and map
// info come first, because the join test and the schedule are read after them. Each wait may
// outlast the scene, so `self` is tested before going on.
engine::Routine WarRaceScene::DoStart() {
    engine::Ref<WarRaceScene> self(this);
    // Both panels start closed, so that DoShow can bring them in.
    if (auto* info = m_warRaceInfo.Get()) info->Close({});
    if (auto* medal = m_warRaceMedal.Get()) medal->Close({});
    engine::Routine mapRead = SendEachAndWait<Network::HttpAction_Empire_Info, Network::HttpAction_WarRace_MapInfo>(self);
    co_await std::move(mapRead);
    if (!self) co_return;
    if (!PlayerWarRace::Instance().Join) {
        engine::Routine joined = SendEachAndWait<Network::HttpAction_WarRace_Join>(self);
        co_await std::move(joined);
        if (!self) co_return;
    }
    // A copy, so the status tested here and the scores passed to SetView belong together even
    // though a wait lies between them.
    const auto schedule = *Schedule();
    if (schedule.status != Player::PlayerWarRaceTileStatus::Truce) {
        engine::Routine progressRead = SendEachAndWait<Network::HttpAction_WarRace_Progress>(self);
        co_await std::move(progressRead);
        if (!self) co_return;
        SetView(true, schedule);
        DefeatBuffVisible();
    } else {
        SetView(false, schedule);
        SetActive(m_warRaceDefeatBuff, false);
    }
    // Lifted only now, when the view and the bonus notice are settled, so the player doesn't see
    // them change.
    ScreenTransition::Hide({});
    Show([self] {
        auto* me = self.Get();
        const auto reward = Player::PlayerWarRaceResult::Instance().RxInfoElement().Value();
        // A missing reward, or one whose round is 0 or less, opens no result window.
        if (!me || !reward || reward->round <= 0) return;
        if (auto* result = me->m_resultWindow.Get()) {
            // The data must be in place before Show, whose routine ends at once when it finds no
            // reward.
            result->SetData(reward);
            result->Show({}, true);
        }
    });
}

void WarRaceScene::Show(Callback completed) {
    // The base gets an empty callback; the caller's own travels through DoShow to DoFinishShow, so
    // it isn't used up before the panels have come in.
    BaseScene::Show({});
    StartRoutine(DoShow(std::move(completed)));
}

engine::Routine WarRaceScene::DoShow(Callback completed) {
    engine::Ref<WarRaceScene> self(this);
    if (auto* info = m_warRaceInfo.Get()) info->Show({});
    if (auto* medal = m_warRaceMedal.Get()) medal->Show({});
    if (auto* map = m_mapWindow.Get()) {
        map->Init();
        map->Show();
    }
    // Slightly longer than the 0.4 second slides that the builder gives the two panels. Lengthen
    // this too if those slides grow past it.
    co_await engine::Seconds(0.5f);
    if (!self) co_return;
    engine::Routine finish = DoFinishShow(std::move(completed));
    co_await std::move(finish);
}

// Asks for the map info again and redraws from the stores once the answer is in. This lets the
// screen pass from battle to truce, or back, without being reopened.
void WarRaceScene::UpdateMin() {
    engine::Ref<WarRaceScene> self(this);
    std::make_shared<Network::HttpAction_WarRace_MapInfo>(self)
        ->OnCompleted([self](const Network::HttpResponse&) {
            auto* me = self.Get();
            if (!me) return;
            const auto schedule = *Schedule();
            me->SetView(schedule.status == Player::PlayerWarRaceTileStatus::Battle, schedule);
            if (auto* map = me->m_mapWindow.Get()) map->UpdateBattleTiles(PlayerWarRace::Instance().TileList());
        })
        ->RequestAsyncOnce();
}

std::string WarRaceScene::GetStringByBuffType(const Player::PlayerWarRaceInfoSideBuff& buff) {
    // The ratio is joined to the pattern first and {0} is filled last. Type 101 with a ratio of 5
    // gives the bonus term, " : ", the two terms for 101 and then " +5%".
    const std::string pattern = Term("war_point_bonus") + " : {0}" + " +" + std::to_string(buff.buff_ratio) + "%";
    std::string what;
    switch (buff.buff_type) {
    case 101: what = Term("island_sort_get") + " " + Term("info_ship_attack"); break;
    case 102: what = Term("island_sort_get") + " " + Term("info_ship_resist"); break;
    case 103: what = Term("island_sort_get") + " " + Term("info_ship_accuracy"); break;
    case 104: what = Term("island_sort_get") + " " + Term("info_ship_evade"); break;
    case 105: what = Term("popup_info_base_contribution"); break;
    case 111: what = Term("toast_get_gold"); break;
    default: what = Term("island_sort_get"); break;
    }
    return engine::text::Format(pattern, what);
}

// Shows just the first bonus of the list; an empty list hides the notice and clears its text.
void WarRaceScene::DefeatBuffVisible() {
    const auto& list = PlayerWarRace::Instance().SideBuffList();
    SetActive(m_warRaceDefeatBuff, !list.empty());
    SetText(m_defeatBuffLabel, list.empty() ? std::string() : GetStringByBuffType(list.front()));
}

engine::Routine WarRaceScene::DoClose(SceneKind nextScene, Callback completed) {
    engine::Ref<WarRaceScene> self(this);
    if (nextScene == SceneKind::WarBattle) {
        // A replay: the war music and the war transition over the screen first.
        BgmManager::Play(BgmKind::bgm_war, true);
        ScreenTransition::SetEffectMode(ScreenTransition::EffectMode::Cutoff);
        ScreenTransition::SetEffectImage(ScreenTransition::EffectTexture::TransitionText);
        ScreenTransition::SetTransitionImage(ScreenTransition::TransitioonImage::WarBattle);
        engine::CallFlag covered;
        ScreenTransition::Show(covered.Raise());
        // The scene must stay until the transition covers it, or its parts would be seen sliding
        // away. The wait also watches `self`, so it is tested afterwards.
        co_await engine::UntilCalled(covered, self);
        if (!self) co_return;
    }
    // The two panels slide out and the map closes together; each counts itself done.
    auto pending = std::make_shared<int>(3);
    // The counter is shared because a panel may still hold this callback after the routine has
    // ended. A part that is absent counts itself off at once, otherwise the loop would never reach
    // zero.
    auto done = [pending] { --*pending; };
    if (auto* info = m_warRaceInfo.Get()) info->Close(done);
    else done();
    if (auto* medal = m_warRaceMedal.Get()) medal->Close(done);
    else done();
    if (auto* map = m_mapWindow.Get()) map->Close(done);
    else done();
    while (self && *pending > 0) co_await engine::NextFrame();
    // Not called when the scene has gone during the wait.
    if (self && completed) completed();
}

} // namespace Norvik::War
