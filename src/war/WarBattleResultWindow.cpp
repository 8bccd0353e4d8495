/*
 * Plays the end of a battle as one chain of coroutines: `Show` starts `DoShow`, which copies the
 * result and reward, runs the banner, branches on the war kind and closes the window at the end.
 * The race and campaign branches share `DoOutcome` for the summary, cards, experience and
 * level-up, and only afterwards write the empire record to the store; the replay branch leaves the
 * store alone. Child routines hold the result and reward by reference into `DoShow`'s frame, so
 * they must be awaited there, not detached. The window can be destroyed during a wait, so `self`
 * is tested again before members are used.
 */
#include "war/WarBattleResultWindow.h"

#include "war/WarBattleExp.h"
#include "war/WarBattleRaidNotice.h"
#include "war/WarBattleRandomReward.h"
#include "war/WarBattleResultUi.h"
#include "war/WarBattleReward.h"
#include "war/WarBattleSummary.h"

#include "battle/WarBattleScene.h"
#include "core/GameCommon.h"
#include "core/SoundPlayers.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionWarRaid.h"
#include "player/PlayerCampaign.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerWarSituation.h"
#include "popups/LevelUpUserPanel.h"
#include "tutorial/IDialogTalk.h"
#include "ui/ToastMessageBox.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/routine/CallFlag.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

namespace Norvik::War {

using namespace resultui;
using Player::PlayerWarKind;

namespace {

// A missing spine or rect gives {0, 0}, while `PlaceAt` below does nothing in that case, so a
// window without banner art still runs.
engine::Vector2 AnchoredOf(const engine::Ref<engine::SkeletonGraphic>& spine) {
    auto* s = spine.Get();
    auto* rect = s ? s->gameObject().rectTransform() : nullptr;
    return rect ? rect->anchoredPosition() : engine::Vector2{};
}

void PlaceAt(const engine::Ref<engine::SkeletonGraphic>& spine, engine::Vector2 p) {
    auto* s = spine.Get();
    if (auto* rect = s ? s->gameObject().rectTransform() : nullptr) rect->SetAnchoredPosition(p);
}

// Waits while `busy`, at most `seconds`.
// The predicate is taken by reference: this compiler destroys temporaries of a co_await operand twice, so
// waits here name their predicates.
engine::Routine WaitAtMost(const std::function<bool()>& busy, float seconds) {
    // `busy` is tested before the first wait, so a condition that is already false costs no frame.
    // It is held by reference and must outlive the routine, which is why the caller keeps it in a
    // named local around the await.
    for (float t = 0; t < seconds && busy(); t += engine::Time::deltaTime()) co_await engine::NextFrame();
}

} // namespace

void WarBattleResultWindow::Awake() {
    if (auto* t = m_viectoryText.Get()) t->SetFontSize(100);
    SetText(m_viectoryText, {});
    SetText(m_defeatText, {});
    SetActive(m_victory, false);
    SetActive(m_defeat, false);
    // The home positions are read from where the spines stand now, so this has to run before
    // `Show` moves them to `m_outsidePos`; otherwise `DoBanner` would bring the banner back to the
    // outside point.
    m_victoryPos = AnchoredOf(m_victorySpine);
    m_defeatPos = AnchoredOf(m_defeatSpine);
    m_outsidePos = {10000, 10000};
}

void WarBattleResultWindow::SetScene(WarBattleScene* scene) { m_sene = scene; }

void WarBattleResultWindow::Init() {
    SetActive(m_victory, false);
    SetActive(m_defeat, false);
}

void WarBattleResultWindow::Show(bool isWin) {
    SfxManager::Stop(SfxKind::msg_battle_start);
    BgmManager::Stop();
    m_isShow = true;
    // Both spines wait far off the canvas because `DoBanner` activates one a frame before it is
    // placed; left at home, it could be seen there before its animation starts.
    PlaceAt(m_victorySpine, m_outsidePos);
    PlaceAt(m_defeatSpine, m_outsidePos);
    gameObject().SetActive(true);
    StartRoutine(DoShow(isWin));
}

void WarBattleResultWindow::Close(Action completed, bool ani) {
    // Cleared before the base close, so `IsShow` is already false while a closing animation may
    // still be running.
    m_isShow = false;
    BaseWindow::Close(std::move(completed), ani);
}

engine::Routine WarBattleResultWindow::DoShow(bool isWin) {
    engine::Ref<WarBattleResultWindow> self(this);
    co_await engine::EndOfFrame();
    if (!self) co_return;
    // The panels read copies: a later battle call never changes a sequence under way.
    const auto result = Player::PlayerWarBattle::Instance().ResultReport();
    const auto reward = Player::PlayerWarBattle::Instance().Reward();
    const auto warKind = Player::PlayerWarSituation::Instance().GetWarKind();
    // The routine gets a name and is moved into the await, so the operand holds no temporary; the
    // other routines below are awaited the same way.
    engine::Routine banner = DoBanner(isWin, static_cast<int>(warKind), result.score);
    co_await std::move(banner);
    if (!self) co_return;
    engine::Routine outcome;
    switch (warKind) {
    case PlayerWarKind::RaceTile:
    case PlayerWarKind::RaceRevenge:
    // With false, the reward cards depend on the result having an empire record; a raid passes
    // true and shows them regardless.
    case PlayerWarKind::Bounty: outcome = DoShowRace(result, reward, false); break;
    case PlayerWarKind::Raid: outcome = DoShowRace(result, reward, true); break;
    case PlayerWarKind::Campaign: outcome = DoShowCampaign(result, reward); break;
    case PlayerWarKind::Replay: outcome = DoShowReplay(result); break;
    default: break;
    }
    co_await std::move(outcome);
    if (!self) co_return;
    Close({}, true);
}

engine::Routine WarBattleResultWindow::DoBanner(bool isWin, int battleType, std::int64_t score) {
    engine::Ref<WarBattleResultWindow> self(this);
    auto banner = isWin ? m_victory : m_defeat;
    auto spine = isWin ? m_victorySpine : m_defeatSpine;
    auto text = isWin ? m_viectoryText : m_defeatText;
    const auto home = isWin ? m_victoryPos : m_defeatPos;
    const std::string term = isWin ? "title_result_win" : "title_result_lose";
    SfxManager::Play(isWin ? SfxKind::msg_battle_win : SfxKind::msg_battle_lose);
    SetActive(banner, true);
    // `HideBanners` switches the defeat spine off by its own object, so activating the banner
    // alone would not bring it back.
    if (auto* s = spine.Get()) s->gameObject().SetActive(true);
    co_await engine::EndOfFrame();
    if (!self) co_return;
    PlaceAt(spine, home);
    // Shared rather than a plain local because the event handler below is kept by the track entry
    // and may still exist after this routine's frame is gone. `showText` copies its captures for
    // the same reason.
    auto textShown = std::make_shared<bool>(false);
    auto showText = [text, term, textShown] {
        *textShown = true;
        SetText(text, Term(term));
    };
    // Stays null without a valid skeleton; `busy` is then false at once and the banner goes
    // straight on to its text.
    engine::TrackEntryPtr on;
    if (auto* s = spine.Get(); s && s->IsValid()) {
        s->AnimationState().ClearTracks();
        on = s->AnimationState().SetAnimation(0, "on", false);
        if (on) on->Event += [showText](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            if (e.Name() == "text_on") showText();
        };
    }
    // Without the art, or when the animation never completes, the banner goes on with its text.
    {
        std::function<bool()> busy = [on] { return on && !on->IsComplete(); };
        engine::Routine waiting = WaitAtMost(busy, BANNER_WAIT_SEC);
        co_await std::move(waiting);
    }
    if (!self) co_return;
    // Covers an animation that never sent `text_on`, whether it was missing, had no such event or
    // was cut off by the time limit.
    if (!*textShown) showText();
    // Added to the track instead of set, so the loop queues behind `on` and does not cut it short.
    if (auto* s = spine.Get(); s && s->IsValid()) s->AnimationState().AddAnimation(0, "idle", true, 0);
    // Rises to the marker while shrinking to 0.4, in 0.3 s.
    // The banner rises straight up: our canvases measure world x from the screen's left edge, so a
    // world x of 0 would slide it half off the screen instead of keeping it in the middle.
    auto* bannerGo = banner.Get();
    const float startX = bannerGo ? bannerGo->transform().position().x : 0;
    const float startY = bannerGo ? bannerGo->transform().position().y : 0;
    // Without a marker the end height equals the start height, and the banner only shrinks in
    // place.
    const float endY = m_target ? m_target->transform().position().y : startY;
    // The first pass runs at t = 0 and the last with k clamped to 1, so the end pose is exact
    // whatever the frame rate. Halfway, at t = 0.15, k is 0.5: the banner has half its rise behind
    // it and a scale of 1 - 0.6 * 0.5 = 0.7.
    for (float t = 0;;) {
        const float k = std::min(1.0f, t / 0.3f);
        if (auto* b = banner.Get()) {
            b->transform().SetPosition({startX, startY + (endY - startY) * k, 0});
            const float s = 1 + (0.4f - 1) * k;
            b->transform().SetLocalScale({s, s, s});
        }
        if (k >= 1) break;
        co_await engine::NextFrame();
        if (!self) co_return;
        t += engine::Time::deltaTime();
    }
    // `battleType` is the war kind cast to int by `DoShow`. For these two kinds a win replaces the
    // title with the point term and the score, so a score of 25 reads as the term followed by "+
    // 25", in a smaller font.
    if (isWin && (battleType == 1100 || battleType == 1200)) {
        if (auto* t = text.Get()) t->SetFontSize(80);
        SetText(text, engine::text::Format("{0} + {1}", Term("popup_info_vspoint"), score));
    }
}

engine::Routine WarBattleResultWindow::DoSummary(const Player::PlayerWarBattleResult& result) {
    engine::Ref<WarBattleResultWindow> self(this);
    if (auto* info = m_infoWindow.Get()) {
        info->Init();
        info->SetUp(result);
        info->Show({}, true);
    }
    // A fixed pause, not a wait for the panel to close: the summary stays open while `DoOutcome`
    // moves on to the cards.
    co_await engine::Seconds(0.3);
}

engine::Routine WarBattleResultWindow::DoRewardCards(const Player::PlayerWarBattleReward& reward) {
    auto window = m_rewardWindow;
    if (auto* w = window.Get()) {
        w->Init();
        // The panel is given a pointer to the reward, which is valid because `DoShow` owns the
        // copy and is still suspended while the cards are up.
        w->SetUp(&reward);
        w->Show({}, true);
    }
    {
        // Polls until the panel is closed or destroyed; a window that was not there ends the wait
        // at once. `IsShow` has to be true as soon as `Show` returns, or the sequence would run on
        // under the open panel.
        engine::While wait([window] { return window && window->IsShow(); });
        co_await wait;
    }
}

engine::Routine WarBattleResultWindow::DoExp(const Player::PlayerWarBattleResult& result) {
    auto window = m_expWindow;
    // Must come before `fleet` and `hero` are dereferenced below.
    if (!result.HaveHerosExp() || !window) co_return;
    window->Init();
    window->SetUp(*result.fleet, *result.hero);
    window->Show({}, true);
    {
        engine::While wait([window] { return window && window->IsShow(); });
        co_await wait;
    }
}

engine::Routine WarBattleResultWindow::DoLevelUp(const Player::PlayerWarBattleResult& result) {
    if (!result.HaveEmpire()) co_return;
    auto* common = GameCommon::Instance();
    auto* panel = common ? common->GetLevelPanel().Get<Popups::LevelUpUserPanel>() : nullptr;
    if (!panel) co_return;
    // The panel is told the new level first, and `TryLevelUp` then decides whether there is
    // anything to play; if not, the sequence goes on without a wait.
    panel->SetLevel(result.empire->level);
    if (!panel->TryLevelUp()) co_return;
    // Lives in this frame until the panel calls the raised callback, so the routine has to stay
    // suspended here while the panel plays.
    engine::CallFlag done;
    panel->Init(false);
    panel->Play(0.5f, done.Raise());
    co_await engine::UntilCalled(done);
}

// The victory banner goes as a whole, the defeat banner only by its spine; `DoBanner` undoes both
// when it shows a banner again.
void WarBattleResultWindow::HideBanners() {
    SetActive(m_victory, false);
    if (auto* s = m_defeatSpine.Get()) s->gameObject().SetActive(false);
}

engine::Routine WarBattleResultWindow::DoOutcome(const Player::PlayerWarBattleResult& result, const Player::PlayerWarBattleReward& reward,
                                                 bool alwaysCards) {
    engine::Ref<WarBattleResultWindow> self(this);
    engine::Routine summary = DoSummary(result);
    co_await std::move(summary);
    if (!self) co_return;
    if (alwaysCards || result.HaveEmpire()) {
        engine::Routine cards = DoRewardCards(reward);
        co_await std::move(cards);
    }
    if (!self) co_return;
    // The banner stays above the summary and the cards and is removed just before the experience
    // panel opens.
    HideBanners();
    engine::Routine experience = DoExp(result);
    co_await std::move(experience);
    if (!self) co_return;
    engine::Routine levelUp = DoLevelUp(result);
    co_await std::move(levelUp);
}

engine::Routine WarBattleResultWindow::DoShowRace(const Player::PlayerWarBattleResult& result, const Player::PlayerWarBattleReward& reward,
                                                  bool alwaysCards) {
    engine::Ref<WarBattleResultWindow> self(this);
    co_await engine::Seconds(0.3);
    if (!self) co_return;
    engine::Routine outcome = DoOutcome(result, reward, alwaysCards);
    co_await std::move(outcome);
    if (!self) co_return;
    // The store is written after the level-up panel is through, so this window leaves the earlier
    // empire values in place while the panels run.
    EmpireUpdate(Player::PlayerWarSituation::Instance().GetWarKind(), result);
    co_await engine::Seconds(0.1);
}

engine::Routine WarBattleResultWindow::DoShowCampaign(const Player::PlayerWarBattleResult& result, const Player::PlayerWarBattleReward& reward) {
    engine::Ref<WarBattleResultWindow> self(this);
    co_await engine::Seconds(0.3);
    if (!self) co_return;
    // The random reward comes before the summary and is waited for until closed, so the two panels
    // do not overlap. Without items or without the window, the sequence goes straight to
    // `DoOutcome`.
    if (reward.HaveItems()) {
        auto random = m_randomWindow;
        if (auto* r = random.Get()) {
            r->Init();
            r->SetUp(reward);
            r->Show({}, true);
            {
                engine::While wait([random] { return random && random->IsShow(); });
                co_await wait;
            }
            if (!self) co_return;
            co_await engine::Seconds(0.3);
            if (!self) co_return;
        }
    }
    engine::Routine outcome = DoOutcome(result, reward, true);
    co_await std::move(outcome);
    if (!self) co_return;
    EmpireUpdate(PlayerWarKind::Campaign, result);
    co_await engine::Seconds(0.1);
    if (!self) co_return;

    // The chapter's ending, when the saved round closes it and it was not seen yet.
    const int chapterId = Player::PlayerCampaign::Instance().Load().first;
    const int roundId = Player::PlayerCampaignRound::Instance().Load();
    const auto round = Player::PlayerCampaignRound::Instance().GetInfoOrNullById(roundId);
    // A chapter id of -1 or an unknown round skips the ending. `m_dlgTalk` is a plain pointer and
    // cannot tell that its object is gone, so the `Ref` beside it is tested too and handed to the
    // wait.
    if (chapterId != -1 && round && m_dlgTalk && m_dlgTalkBehaviour) {
        engine::CallFlag done;
        m_dlgTalk->Ending(chapterId, static_cast<int>(round->GetId()), false, done.Raise());
        auto talk = m_dlgTalkBehaviour;
        co_await engine::UntilCalled(done, talk);
        if (!self) co_return;
    }
    co_await engine::Seconds(0.1);
    if (!self) co_return;

    if (result.HaveRaidInfo() && m_raidWindow) {
        // One flag with two ways to raise it: closing the notice, or choosing the raid. In the
        // second case it is raised only when the request has ended, which holds the window open
        // until the next scene is decided.
        engine::CallFlag ended;
        auto* raid = m_raidWindow.Get();
        raid->Init();
        raid->SetInfo(*result.raid);
        raid->onClose = ended.Raise();
        // Captures `self` and not `this`, because the panel keeps the callback and may call it
        // after this window is gone.
        raid->onRaid = [self, done = ended.Raise()] {
            if (auto* me = self.Get()) me->Request_Raid_InfoLIst(done);
        };
        raid->Show({}, true);
        auto raidRef = m_raidWindow;
        co_await engine::UntilCalled(ended, raidRef);
    }
}

engine::Routine WarBattleResultWindow::DoShowReplay(const Player::PlayerWarBattleResult& result) {
    engine::Ref<WarBattleResultWindow> self(this);
    co_await engine::Seconds(0.3);
    if (!self) co_return;
    auto info = m_infoWindow;
    if (auto* i = info.Get()) {
        i->Init();
        i->SetUp(result);
        if (auto* panel = i->PanelTransform()) panel->SetLocalPosition({0, -20, 0});
        i->Show({}, true);
        {
            // Waits for the summary to report that it is done, not for it to close; the window
            // then closes it itself.
            engine::While wait([info] { return info && !info->IsDone(); });
            co_await wait;
        }
        if (!self) co_return;
        if (info) info->Close({}, true);
    }
    // Chosen by `result.win`, while the banner was chosen by the `isWin` given to `Show`, so the
    // two have to agree. A `win` of 0 hides the defeat banner, 1 the victory banner.
    SetActive(result.win <= 0 ? m_defeat : m_victory, false);
    engine::Routine experience = DoExp(result);
    co_await std::move(experience);
    if (!self) co_return;
    co_await engine::Seconds(0.1);
}

void WarBattleResultWindow::EmpireUpdate(PlayerWarKind warKind, const Player::PlayerWarBattleResult& result) {
    if (!result.HaveEmpire()) return;
    auto* empire = Player::PlayerEmpire::Instance();
    if (!empire || !empire->GetInfo()) return;
    // Works on a copy of the current record, so fields the result does not carry keep their values
    // and the store receives one finished record instead of a series of partial changes.
    auto info = std::make_shared<Player::PlayerEmpire::Info>(*empire->GetInfo());
    const auto& e = *result.empire;
    info->gold = e.gold;
    info->mineral = e.mineral;
    info->a_point = e.a_point;
    info->max_planet = e.max_planet;
    info->level = e.level;
    info->exp = e.exp;
    info->max_ap = e.max_ap;
    info->credit = e.credit;
    if (warKind == PlayerWarKind::RaceTile) {
        info->element1 = e.element1;
        info->element2 = e.element2;
        info->element3 = e.element3;
    }
    empire->UpdateInfo(std::move(info), true);
}

// `completed` runs in each of the three callbacks, even when this window is gone, because
// `DoShowCampaign` is suspended until then. `NextSceneKind` is set first, since completion lets
// the window close. The callback sits behind a shared pointer so that the three handlers share one
// instance.
void WarBattleResultWindow::Request_Raid_InfoLIst(std::function<void()> completed) {
    engine::Ref<WarBattleResultWindow> self(this);
    auto done = std::make_shared<std::function<void()>>(std::move(completed));
    std::make_shared<Network::HttpAction_WarRaid_InfoList>(self)
        ->OnCompleted(
            [self, done](const Network::HttpResponse&) {
                if (auto* me = self.Get(); me && me->m_sene) me->m_sene->NextSceneKind = SceneKind::WarRaid;
                if (*done) (*done)();
            },
            [self, done](Network::HttpStatusCode status) {
                if (auto* me = self.Get(); me && me->m_sene) me->m_sene->NextSceneKind = SceneKind::None;
                ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
                if (*done) (*done)();
            },
            [self, done](int64_t) {
                // Same fallback as a failed status, but without a toast.
                if (auto* me = self.Get(); me && me->m_sene) me->m_sene->NextSceneKind = SceneKind::None;
                if (*done) (*done)();
            })
        ->RequestAsync();
}

} // namespace Norvik::War
