/*
 * Scripts the fleet captain tutorial and the two campaign battle tutorials as coroutines, and
 * builds the manager's list of sequences. A DoProgress awaits its steps one by one, from the
 * opening through taps and tips to the reward. The steps share little more than ActiveId and
 * whatever the screens show at that moment, so they look their scenes up afresh and keep
 * engine::Ref handles that are tested again after a wait. The war steps follow the scenes in a
 * fixed order: sector choice, campaign, ready room, battle, campaign again. TutorialCanBattle
 * decides beforehand whether a campaign battle may be offered at all.
 */
#include "tutorial/TutorialSequences.h"
#include "tutorial/TutorialSequencesFleet.h"

#include "fleet/FleetAllWindow.h"
#include "fleet/FleetDashBoardWindow.h"
#include "fleet/FleetInfoWindow.h"
#include "fleet/FleetManageWindow.h"
#include "fleet/FleetScene.h"
#include "hero/HeroEquipWindow.h"
#include "lobby/MainScene.h"
#include "war/WarCampaignScene.h"
#include "war/WarCampaignTarget.h"
#include "war/WarSelectScene.h"
#include "war/WarSituationRoomScene.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerHero.h"
#include "player/PlayerTutorial.h"
#include "start/GameAnalytics.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSequencesScience.h"
#include "tutorial/TutorialSequencesWar.h"
#include "tutorial/TutorialSequencesIsland.h"
#include "tutorial/TutorialSequencesHero.h"
#include "ui/UIButtonOne.h"
#include "ui/UIEquipSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"

namespace Norvik {

namespace {

using Player::PlayerTutorialStatus;

// The records of `ids` exist in the store and the first of them, in the store's order, is still open.
bool FirstRecordOpen(const std::vector<std::int64_t>& ids) {
    const auto records = Player::PlayerTutorial::Instance().GetInfos(ids);
    // A store without these records, or with a null first one, counts as closed, so nothing is
    // offered before the records are there.
    if (records.empty() || !records.front()) return false;
    const auto& status = records.front()->status;
    return status != PlayerTutorialStatus::Complete && status != PlayerTutorialStatus::Rewarded;
}

} // namespace

bool TutorialCanBattle() {
    const auto empire = Player::PlayerEmpire::CurrentInfo();
    if (!empire) return false;
    const auto preset = Player::PlayerFleetPreset::Instance().GetInfoOrNull(empire->preset_slot);
    // Upkeep of 0 rules the preset out before its fleets are looked at.
    if (!preset || preset->upkeep == 0) return false;
    bool shipped = false;
    // One fleet with ships is enough here. With the list {0, 12, 15}, where fleet 12 has number 0
    // and fleet 15 has number 30, the 0 is skipped without a lookup, 12 leaves `shipped` false and
    // 15 sets it.
    for (const auto fleetId : preset->list) {
        if (fleetId <= 0) continue;
        if (auto fleet = Player::PlayerFleet::Instance().GetInfoOrNull(fleetId); fleet && fleet->number > 0) shipped = true;
    }
    // A battle that the ready room itself would refuse (a fleet without a captain, too little power) never
    // starts: the sequence would give up at the start button and be offered again at every lobby visit,
    // with the overlay leaving the player nothing but the war button.
    return shipped && Player::PlayerFleetPresetUtil::CheckErrorBatteReadyWithFleets(preset->GetFleets()).first;
}

// ---- The fleet captain ----

namespace {

// A screen that has just shown fills its lists over the next frames: waits (a few seconds at most) until
// `find` gives the target.
template <class F>
engine::Routine DoWaitForTarget(F find) {
    // Unscaled time keeps the limit at five real seconds even when the game's time scale is slowed
    // or stopped.
    const double deadline = engine::Time::unscaledTime() + 5.0;
    // `find` runs again on each check, so it has to start from the scene and bear with missing
    // windows on the way. The wait ends the same way on success and on timeout and hands nothing
    // back: callers must repeat the lookup and test it.
    auto found = engine::Until([find, deadline] { return find() != nullptr || engine::Time::unscaledTime() >= deadline; });
    co_await found;
}

} // namespace

engine::Routine TutorialSequenceFleetBase::DoAssignCaptain() {
    NORVIK_AWAIT(DoSelectHeroAtInfoPanel());
    // The popup that the tap opens is looked up just once by the next step, which gives up if it
    // is not there. The pause gives it time to appear.
    co_await engine::Seconds(0.5);
    NORVIK_AWAIT(DoHeroAssignToFleet());
    co_await engine::Seconds(0.5);
}

// Walks from the fleet scene to the info panel's equip slot. A missing link, or a panel of another
// type, turns the rest of the chain null, and DoClickCall then receives a null target; there is no
// give-up test here.
engine::Routine TutorialSequenceFleetBase::DoSelectHeroAtInfoPanel() {
    auto* fleet = FindScene(&TutorialLinkFromScene::GetFleet);
    auto* manage = fleet ? fleet->GetManage() : nullptr;
    auto* info = manage ? dynamic_cast<Fleet::FleetInfoWindow*>(manage->GetInfoPanel()) : nullptr;
    auto* slot = info ? info->GetEquipSlot() : nullptr;
    engine::Ref<Fleet::FleetInfoWindow> panel(info);
    NORVIK_AWAIT(DoClickCall(fleet ? fleet->GetCamera() : nullptr, slot ? &slot->gameObject() : nullptr, false, panel.Get(),
                             &Fleet::FleetInfoWindow::OnClick_Fleet_Hero));
}

engine::Routine TutorialSequenceFleetBase::DoHeroAssignToFleet() {
    auto* fleet = FindScene(&TutorialLinkFromScene::GetFleet);
    auto* manage = fleet ? fleet->GetManage() : nullptr;
    auto* info = manage ? dynamic_cast<Fleet::FleetInfoWindow*>(manage->GetInfoPanel()) : nullptr;
    engine::Ref<Hero::HeroEquipWindow> popup(info ? dynamic_cast<Hero::HeroEquipWindow*>(info->GetHeroEquipPopup()) : nullptr);
    NORVIK_GIVE_UP_IF(!popup, "the captain choice is not open");
    // `fleet` needs no test of its own: `popup` can only be set when the whole chain from the
    // fleet scene was there.
    engine::Ref<engine::Camera> camera(fleet->GetCamera());
    // The choice fills its grid once shown.
    const double deadline = engine::Time::unscaledTime() + 2.0;
    // Ends on the first of three events: the popup is gone, it offers a hero who is not assigned,
    // or two seconds have passed. The deploy step below therefore also runs with a null popup or
    // without a free hero.
    auto filled = engine::Until([popup, deadline] { return !popup || popup->GetOneOrNullWithNotAssign() || engine::Time::unscaledTime() >= deadline; });
    co_await filled;
    NORVIK_AWAIT(DoDeployFreeHero(camera.Get(), popup.Get()));
}

// Replaces the base class's rule rather than adding to it, as the campaign sequences do: record
// 1000 must still be open, and both the fleet store and the hero store must report IsEmptyAssign.
bool TutorialSequenceFleetHero::IsPlayable() const {
    return FirstRecordOpen(GetIds()) && Player::PlayerFleet::Instance().IsEmptyAssign() && Player::PlayerHero::Instance().IsEmptyAssign();
}

// Finds the fleet's cell by ActiveId, which must be set by now. The lookup is written twice on
// purpose: the wait may end by timeout and returns no cell, so the chain is walked again with null
// tests.
engine::Routine TutorialSequenceFleetHero::DoSelectFleet() {
    ShowTip(90, PositionKind::Bottom);
    NORVIK_AWAIT(DoWaitForTarget([this]() -> Fleet::FleetAllOne* {
        auto* scene = FindScene(&TutorialLinkFromScene::GetFleet);
        auto* dash = scene ? scene->GetDashBoard() : nullptr;
        auto* all = dash ? dash->GetAllList() : nullptr;
        return all ? all->GetOneForTutorial(ActiveId) : nullptr;
    }));
    auto* fleet = FindScene(&TutorialLinkFromScene::GetFleet);
    auto* board = fleet ? fleet->GetDashBoard() : nullptr;
    auto* list = board ? board->GetAllList() : nullptr;
    auto* cell = list ? list->GetOneForTutorial(ActiveId) : nullptr;
    engine::Ref<Fleet::FleetAllWindow> window(list);
    engine::Ref<Fleet::FleetAllOne> one(cell);
    // The handler runs at the tap, possibly many frames later, so it holds handles instead of the
    // raw pointers. The tip goes away even if the list or the cell no longer exists.
    NORVIK_AWAIT(DoClick(fleet ? fleet->GetCamera() : nullptr, cell ? &cell->gameObject() : nullptr, true, ArrowKind::Down, [this, window, one] {
        if (window && one) window->SetSelectedOne(one.Get());
        HideTip();
    }));
}

engine::Routine TutorialSequenceFleetHero::DoProgress() {
    IsPlaying = true;
    NORVIK_AWAIT(DoOpening(1000, "cpt_appoint", 701602, MainScene_MainButton::Fleet, SceneKind::Fleet, 0.2));
    NORVIK_AWAIT(DoSelectFleet());
    // Lets the selected fleet's info panel come up, since the captain steps read it straight away.
    co_await engine::Seconds(0.5);
    NORVIK_AWAIT(DoAssignCaptain());
    NORVIK_AWAIT(DoTipAndReward(91));
    co_await engine::Seconds(0.3);
    NORVIK_AWAIT(DoTip(92, 3, PositionKind::Middle));
    // Looked up anew after all the waits; without a fleet scene the return step gets a null
    // camera.
    auto* fleet = FindScene(&TutorialLinkFromScene::GetFleet);
    engine::Ref<engine::Camera> camera(fleet ? fleet->GetCamera() : nullptr);
    NORVIK_AWAIT(DoReturnToLobby(camera.Get()));
}

// ---- The war sequences ----

engine::Routine TutorialSequenceWarBase::DoWarSelect(int selectKind) {
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::WarSelect));
    auto* scene = FindScene(&TutorialLinkFromScene::GetWarSelect);
    auto* window = scene ? scene->GetSelect() : nullptr;
    // Stays null when the window is missing or the kind is outside 0 to 3. A `selectKind` of 4,
    // for instance, falls to the default, leaves `button` empty and hands DoClick a null target.
    War::WarSelectOne* one = nullptr;
    if (window) {
        switch (selectKind) {
        case 0: one = window->GetCampaign(); break;
        case 1: one = window->GetRace(); break;
        case 2: one = window->GetBounty(); break;
        case 3: one = window->GetRaid(); break;
        default: break;
        }
    }
    engine::Ref<engine::Button> button(one ? one->m_button.Get() : nullptr);
    // The camera comes from whichever scene link is current, not from the war lobby scene found
    // above.
    auto* now = TutorialLinkFromScene::GetNowLinkOrNull();
    NORVIK_AWAIT(DoClick(now ? now->GetCamera() : nullptr, button ? &button->gameObject() : nullptr, false, ArrowKind::Down, [button] {
        // Fires the button's own click event, so the screen reacts as it does to a normal tap.
        if (auto* b = button.Get()) b->onClick.Invoke();
    }));
    co_await engine::NextFrame();
}

// The ids are taken by value so that the coroutine owns them across its suspensions, even when the
// caller passes a temporary.
engine::Routine TutorialSequenceWarBase::DoWarRoom(std::vector<std::int64_t> tipIds) {
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::WarSituationRoom));
    auto* room = FindScene(&TutorialLinkFromScene::GetWarRoom);
    engine::Ref<War::WarBattleReadyWindow> ready(room ? room->GetReady() : nullptr);
    NORVIK_GIVE_UP_IF(!ready, "the ready room has no ready window");
    {
        // Holds the tips back until the window stops reporting IsShowing. The handle test ends the
        // wait as well if the window disappears meanwhile.
        auto showing = engine::While([ready] { return ready && ready->IsShowing(); });
        co_await showing;
    }
    co_await engine::Seconds(0.1);
    for (const auto tip : tipIds) {
        NORVIK_AWAIT(DoTip(tip, 1, PositionKind::Middle));
    }
    NORVIK_AWAIT(DoRequestTutorialStart(ActiveId));
    // Enough action points for the start button's own check, whatever they were; the reply overwrites them.
    if (auto* empire = Player::PlayerEmpire::Instance(); empire && empire->GetInfo()) {
        // Works on a copy and publishes it through UpdateInfo, so the stored record is not changed
        // halfway. The 10 is added, not set: 0 points become 10, and 3 become 13.
        auto info = std::make_shared<Player::PlayerEmpire::Info>(*empire->GetInfo());
        info->a_point += 10;
        empire->UpdateInfo(info, true);
    }
    auto* view = ready ? ready->GetView() : nullptr;
    auto* start = view ? view->m_btnStart.Get() : nullptr;
    // The pointer from the top of the routine may be stale after the tips and the request, so the
    // room is looked up again before its camera is used.
    room = FindScene(&TutorialLinkFromScene::GetWarRoom);
    NORVIK_AWAIT(DoClickCall(room ? room->GetCamera() : nullptr, start ? &start->gameObject() : nullptr, false, ready.Get(),
                             &War::WarBattleReadyWindow::OnClick_Start));
}

engine::Routine TutorialSequenceWarBase::DoWarBattle() {
    // engine::While ends at the first false. A battle not yet flagged when the polling starts
    // would pass for a finished one, hence the pause first.
    co_await engine::Seconds(0.5);
    engine::Ref<TutorialManager> manager(&Mgr());
    auto playing = engine::While([manager] { return manager && manager->IsBattle(); });
    co_await playing;
}

// `withTips` decides who picks the chapter: the player by a guided tap, or the code itself. The
// round is tapped in both cases. The second battle passes false and 1, so chapter 0 is selected at
// once and the player taps the round at index 1.
engine::Routine TutorialSequenceWarBase::DoWarCampaign(bool withTips, int roundIndex) {
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::WarCampaign));
    co_await engine::Seconds(0.5);
    auto* scene = FindScene(&TutorialLinkFromScene::GetWarCampaign);
    NORVIK_GIVE_UP_IF(!scene, "the campaign is not shown");
    engine::Ref<War::WarCampaignScene> campaign(scene);
    engine::Ref<engine::Camera> camera(scene->GetCamera());
    engine::Ref<War::WarCampaignChapterWindow> chapters(scene->GetChapter());
    engine::Ref<War::WarCampaignRoundWindow> rounds(scene->GetRound());
    auto* firstChapter = chapters ? chapters->GetIndex(0) : nullptr;
    engine::Ref<War::WarCampaignChapterOne> chapter(firstChapter);
    if (withTips) {
        ShowTip(210, PositionKind::Bottom);
        NORVIK_AWAIT(DoClick(camera.Get(), firstChapter ? &firstChapter->gameObject() : nullptr, true, ArrowKind::Down, [chapters, chapter] {
            if (chapters && chapter) chapters->SetSelectedOne(chapter.Get());
        }));
        HideTip();
    } else {
        if (chapters && chapter) chapters->SetSelectedOne(chapter.Get());
        co_await engine::Seconds(0.5);
    }
    // Selecting the chapter can start its opening. The talk is skipped first, then the flag has to
    // drop before the round is pointed at.
    if (chapters && chapters->IsOpenning) {
        NORVIK_AWAIT(DoTalkSkip(campaign ? campaign->GetDlgTalk() : nullptr));
        auto opening = engine::While([chapters] { return chapters && chapters->IsOpenning; });
        co_await opening;
    }
    if (withTips) ShowTip(211, PositionKind::Middle);
    // Read only now, after the chapter has been selected and its opening has ended; `roundIndex`
    // counts from 0.
    auto* roundCell = rounds ? rounds->GetIndex(roundIndex) : nullptr;
    engine::Ref<War::WarCampaignRoundOne> round(roundCell);
    NORVIK_AWAIT(DoClick(camera.Get(), roundCell ? &roundCell->gameObject() : nullptr, false, ArrowKind::Down,
                         [rounds, round] {
        if (rounds && round) rounds->SetSelectedOne(round.Get());
    }));
    HideTip();
    co_await engine::Seconds(0.2);
    // The target window is fetched after the round tap and a short pause, because its battle
    // button belongs to the round just chosen.
    auto* target = campaign ? campaign->GetTarget() : nullptr;
    engine::Ref<engine::Button> battle(target ? target->GetBtnBattle() : nullptr);
    NORVIK_AWAIT(DoClick(camera.Get(), battle ? &battle->gameObject() : nullptr, false, ArrowKind::Down, [battle] {
        if (auto* b = battle.Get()) b->onClick.Invoke();
    }));
    NORVIK_AWAIT(DoTalkSkip(campaign ? campaign->GetDlgTalk() : nullptr));
}

engine::Routine TutorialSequenceWarCampaign::DoProgress() {
    // The constructor passes exactly one id, 1011 or 1061, so front() is valid. DoWarRoom later
    // sends its start request for this ActiveId.
    ActiveId = GetIds().front();
    NORVIK_AWAIT(DoOpening(ActiveId, m_second ? "battle_2" : "battle_1", m_second ? 701609 : 701605,
                           MainScene_MainButton::Battle));
    // The first battle runs with chapter tips, round index 0 and ready room tips 212 and 213, then
    // ends on tips 214 and 215. The second has no chapter tips, takes round index 1 and tip 220,
    // and ends on tip 219 and a talk.
    NORVIK_AWAIT(DoWarSelect(0));
    NORVIK_AWAIT(DoWarCampaign(!m_second, m_second ? 1 : 0));
    NORVIK_AWAIT(DoWarRoom(m_second ? std::vector<std::int64_t>{220} : std::vector<std::int64_t>{212, 213}));
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::WarBattle));
    NORVIK_AWAIT(DoWarBattle());
    // The reward waits until the campaign screen is back after the battle.
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::WarCampaign));
    co_await engine::Seconds(0.5);
    NORVIK_AWAIT(DoTipAndReward(m_second ? 219 : 214));
    if (m_second) {
        NORVIK_AWAIT(DoTalk(701619));
        if (auto* analytics = GameAnalytics::Instance()) analytics->TrackTutorialSuccess();
    } else {
        NORVIK_AWAIT(DoTip(215, 3, PositionKind::Middle));
    }
    // The overlay goes off here, so the player has the lobby and campaign to themselves, unlike
    // after the captain sequence.
    Mgr().SetActive(false);
}

// ---- The list ----

std::vector<std::unique_ptr<TutorialSequence>> MakeTutorialSequenceList(TutorialManager& manager) {
    // Position in this vector is the list's order, so moving a line changes the order of the
    // sequences.
    std::vector<std::unique_ptr<TutorialSequence>> list;
    list.push_back(std::make_unique<TutorialSequenceFleetHero>(manager));
    list.push_back(std::make_unique<TutorialSequenceIslandHero>(manager));
    list.push_back(std::make_unique<TutorialSequenceIslandBuilding>(manager));
    list.push_back(std::make_unique<TutorialSequenceWarCampaign1>(manager));
    list.push_back(std::make_unique<TutorialSequenceScienceResearch>(manager));
    list.push_back(std::make_unique<TutorialSequenceRecruitHero>(manager));
    list.push_back(std::make_unique<TutorialSequenceHeroTraining>(manager));
    list.push_back(std::make_unique<TutorialSequenceFleetMake>(manager));
    list.push_back(std::make_unique<TutorialSequencePresetEdit>(manager));
    // The preset edit goes on to tutorial 1041 itself while that is open. This entry picks up a
    // 1041 left over, for instance after a refused production.
    list.push_back(std::make_unique<TutorialSequencePresetShip>(manager));
    list.push_back(std::make_unique<TutorialSequenceWarCampaign2>(manager));
    list.push_back(std::make_unique<TutorialSequenceScienceReinforce>(manager));
    list.push_back(std::make_unique<TutorialSequenceWarRace>(manager));
    list.push_back(std::make_unique<TutorialSequenceGremlinMake>(manager));
    list.push_back(std::make_unique<TutorialSequenceGremlinBorn>(manager));
    list.push_back(std::make_unique<TutorialSequenceHeroGremlin>(manager));
    list.push_back(std::make_unique<TutorialSequenceIslandFind>(manager));
    list.push_back(std::make_unique<TutorialSequenceIslandDevelop>(manager));
    // Never offered by the list; its steps belong to the bounty hunt.
    list.push_back(std::make_unique<TutorialSequenceWarBounty>(manager));
    list.push_back(std::make_unique<TutorialSequenceGremlinPendant>(manager));
    return list;
}

} // namespace Norvik
