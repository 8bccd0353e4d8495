/*
 * Plays the opening battle as one chain of routines and then unloads its scene. `Play` puts up a
 * black cover and starts `DoPlay`, which awaits in turn the opening lines, the formation and
 * fleets, the talk, the battle's turns and the closing lines. The normal end, a confirmed skip and
 * `Abort` meet in `DoEnd`, where `m_isEnding` lets only the first one through. The component can
 * be destroyed during a wait, which is why the routines hold a `Ref` to it and test that
 * afterwards.
 */
#include "battle/WarBattlePrologue.h"

#include "tutorial/DialogTalk.h"
#include "battle/WarBattleBackKey.h"
#include "battle/WarBattle.h"
#include "battle/WarBattleLog.h"
#include "battle/WarBattleScene.h"
#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/Helper.h"
#include "core/SceneLoader.h"
#include "core/ScreenTransition.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "data/CampaignTables.h"
#include "hero/AideSingle.h"
#include "player/PlayerCampaignDto.h"
#include "player/PlayerSelect.h"
#include "start/GameAnalytics.h"
#include "ui/DialogConfirm.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/routine/CallFlag.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace Norvik::War {

using namespace battleback;

namespace {

void StopMusicAndMoves() {
    SfxManager::Stop(SfxKind::move_fleet);
    SfxManager::Stop(SfxKind::raid_move);
    BgmManager::Stop();
}

void Analytics(const char* name) {
    if (auto* analytics = GameAnalytics::Instance()) analytics->SetCustom("start", name);
}

} // namespace

void WarBattlePrologue::Awake() {
    if (auto* root = m_prologueHudRoot.Get()) root->SetActive(false);
    if (auto* root = m_narrationRoot.Get()) root->SetActive(false);
}

void WarBattlePrologue::Start() {
    if (auto* b = m_btnSkip.Get()) Subscriptions().Add(b->onClick.Subscribe([this] { OnClick_Skip(); }));
}

void WarBattlePrologue::Play() {
    BgmManager::Play(BgmKind::bgm_war, true);
    if (auto* common = GameCommon::Instance())
        if (auto* bar = common->GetGameStatus()) bar->CloseAll();
    if (auto* root = m_hudRoot.Get()) root->SetActive(false);
    if (auto* root = m_prologueHudRoot.Get()) root->SetActive(true);
    if (auto* bg = m_background.Get()) {
        bg->SetColor({0, 0, 0, 1});
        bg->gameObject().SetActive(true);
    }
    if (!m_isSkip) m_coPlay = StartRoutine(DoPlay());
    m_useBackButton = true;
}

void WarBattlePrologue::Abort() {
    BattleLog().Warn("the opening battle cannot be played; the login goes on");
    m_coPlay.Stop();
    // The ending runs as a routine of its own, so stopping the play does not take it along.
    StartRoutine(DoEnd());
}

engine::Routine WarBattlePrologue::DoPlay() {
    engine::Ref<WarBattlePrologue> self(this);
    m_isPlaying = true;
    // A `CallFlag` makes a callback awaitable: `Raise` supplies the callback and `UntilCalled`
    // waits for it. The transition is lifted only after the wait for the aide, so the loading
    // stays behind it.
    engine::CallFlag aideShown;
    Hero::AideSingle::Load(Player::PlayerSelect::Instance().PrologueEmpire(), nullptr, aideShown.Raise(), false);
    co_await engine::UntilCalled(aideShown, self);
    engine::CallFlag uncovered;
    ScreenTransition::Hide(uncovered.Raise());
    co_await engine::UntilCalled(uncovered, self);
    if (!self) co_return;
    if (auto* controller = GameController::Instance()) {
        controller->EnableButtonClicksByForce();
        controller->EnableBackButton();
    }
    Analytics("video_intro");

    co_await DoNarrationEnter();
    if (!self) co_return;
    // Not awaited: the black lifts while the formation is already being shown.
    FadeBackground(0, FADE_IN_SEC, true);
    if (auto* scene = m_scene.Get()) co_await scene->DoShowFormation();
    if (auto* scene = m_scene.Get()) co_await scene->DoShowFleets();
    if (!self) co_return;
    co_await DoTalkBeforeBattle();
    if (auto* battle = m_warBattle.Get()) co_await battle->DoFieldBuff();
    if (auto* battle = m_warBattle.Get()) {
        WarBattlePrologue* me = this;
        engine::Routine turning = battle->DoTurning([me](int turnCur) { me->OnTurnCount(turnCur); });
        co_await std::move(turning);
    }
    if (!self) co_return;
    co_await DoNarrationExit();
    if (!self) co_return;
    if (auto* b = m_btnSkip.Get()) b->gameObject().SetActive(false);
    co_await DoEnd();
}

void WarBattlePrologue::OnTurnCount(int turnCur) {
    // Called from inside `DoTurning` and does not wait, so the turns play on while the black
    // closes. The first fade switches the cover off at its end, hence the `SetActive`; this one
    // leaves it on, and the closing lines are read against it.
    if (turnCur != FADE_TURN) return;
    if (auto* bg = m_background.Get()) bg->gameObject().SetActive(true);
    FadeBackground(1, FADE_OUT_SEC, false);
}

// The cover's fade runs on scaled time, so the skip question holds it too.
void WarBattlePrologue::FadeBackground(float alpha, float duration, bool hideAtEnd) {
    auto* bg = m_background.Get();
    if (!bg) return;
    // An earlier fade may still be running, and two tweens must not drive the same colour. The
    // `Ref` captured below covers the image being destroyed before the tween is over.
    engine::KillTweensOf(bg);
    engine::Ref<engine::Image> ref(bg);
    engine::DOFade([ref] { return ref.Get() ? ref->color() : engine::Color{}; },
                   [ref](engine::Color c) {
                       if (auto* b = ref.Get()) b->SetColor(c);
                   },
                   alpha, duration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(bg)
        .OnComplete([ref, hideAtEnd] {
            if (auto* b = ref.Get(); b && hideAtEnd) b->gameObject().SetActive(false);
        });
}

engine::Routine WarBattlePrologue::DoNarrationEnter() {
    engine::Routine lines = DoNarrationLines(true);
    co_await std::move(lines);
}

engine::Routine WarBattlePrologue::DoNarrationExit() {
    StopMusicAndMoves();
    engine::Routine lines = DoNarrationLines(false);
    co_await std::move(lines);
}

engine::Routine WarBattlePrologue::DoNarrationLines(bool openning) {
    engine::Ref<WarBattlePrologue> self(this);
    // Blanked before the root is shown, so that text left from the previous narration does not
    // appear for a frame.
    SetNarration({});
    if (auto* root = m_narrationRoot.Get()) root->SetActive(true);
    co_await engine::NextFrame();
    const auto side = Player::PlayerSelect::Instance().PrologueEmpire();
    // The texts are copied, so the loop below, which spans many frames, does not depend on the
    // table's list. Without a list it runs zero times and the root closes again.
    std::vector<std::string> lines;
    if (const auto* list = CampaignChapterTableUtil::GetDialogueList(NARRATION_CHAPTER, side, openning))
        for (const auto& line : *list) lines.push_back(line.dialogue_text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!self) co_return;
        engine::Routine narration = DoNarration(lines[i]);
        co_await std::move(narration);
    }
    if (!self) co_return;
    if (auto* root = m_narrationRoot.Get()) root->SetActive(false);
}

void WarBattlePrologue::SetNarration(const std::string& msg) {
    if (auto* label = m_narrationLabel.Get()) label->SetText(Helper::ReplaceNewline(msg));
}

// One line: in over a second, out over two, on scaled time.
engine::Routine WarBattlePrologue::DoNarration(std::string msg) {
    engine::Ref<WarBattlePrologue> self(this);
    auto* label = m_narrationLabel.Get();
    if (!label) co_return;
    engine::Color colour = label->color();
    colour.a = 0;
    label->SetColor(colour);
    SetNarration(msg);
    // Pass 0 raises the alpha and pass 1 lowers it: half a second gives 0.5 on the one-second way
    // in and 0.75 on the two-second way out. The `min` caps the last step, so the passes end at
    // exactly 1 and 0.
    for (int pass = 0; pass < 2; ++pass) {
        const float duration = pass == 0 ? NARRATION_IN_SEC : NARRATION_OUT_SEC;
        float elapsed = 0;
        while (elapsed < duration) {
            co_await engine::NextFrame();
            if (!self || !m_narrationLabel.Get()) co_return;
            elapsed = std::min(duration, elapsed + engine::Time::deltaTime());
            engine::Color c = m_narrationLabel->color();
            c.a = pass == 0 ? elapsed / duration : 1 - elapsed / duration;
            m_narrationLabel->SetColor(c);
        }
    }
}

engine::Routine WarBattlePrologue::DoTalkBeforeBattle() {
    engine::Ref<WarBattlePrologue> self(this);
    co_await engine::NextFrame();
    if (!self) co_return;
    const auto* round = CampaignTable::Instance().GetInfoById(TALK_ROUND);
    auto* talk = m_dlgTalk.Get();
    if (!round || !talk) co_return;
    const auto side = Player::PlayerSelect::Instance().PrologueEmpire();
    std::vector<CampaignDialogueLine> lines = Player::PlayerCampaignRoundUtil::GetDialogueList(*round, static_cast<int>(side));
    // The hero ids have to be collected before the lines are moved into the call below.
    std::vector<int> heroes = Player::PlayerNpcDtoUtil::GetHeroIdsInDialogue(&lines);
    IDialogTalk* box = talk;
    engine::Routine prologue = box->DoPlayPrologue(side, std::move(heroes), std::move(lines), nullptr);
    co_await std::move(prologue);
}

void WarBattlePrologue::OnClick_Skip() {
    SfxManager::Play(SfxKind::ui_btn_toggle);
    auto* dialog = ConfirmDialog();
    // These checks come before time is stopped, so the clock halts only when there is a dialog to
    // start it again. The two flags turn a request away once the end is settled.
    if (!dialog || m_isSkip || m_isEnding) return;
    if (auto* b = m_btnSkip.Get()) b->SetInteractable(false);
    engine::Time::SetTimeScale(0);
    engine::Ref<WarBattlePrologue> self(this);
    dialog->SetViewMode(ViewMode::ConfirmNote);
    // The dialog has to run on unscaled time, as the line above has just set the scale to 0.
    dialog->IgnoreTimeScale = true;
    dialog->SetNote(TermLookup::GetValue("popup_skipscene"));
    // Whatever the speed before, the opening battle goes on at normal speed.
    dialog->onCancelAfterClosed = [self] {
        if (auto* me = self.Get())
            if (auto* b = me->m_btnSkip.Get()) b->SetInteractable(true);
        engine::Time::SetTimeScale(1);
    };
    dialog->onOkAfterClosed = [self] {
        // Done before `self` is tested, because the time scale is global and would stay at 0 if
        // the component were gone.
        engine::Time::SetTimeScale(1);
        auto* me = self.Get();
        // Waits that count frames go on at scale 0, so the battle may have reached `DoEnd` while
        // the question was open. That `DoEnd` runs within `m_coPlay`, and stopping it below would
        // cut off the unload.
        if (!me || me->m_isEnding) return;
        me->m_isSkip = true;
        if (auto* talk = me->m_dlgTalk.Get()) {
            talk->StopAllRoutines();
            talk->Close();
        }
        Analytics("video_skip");
        me->m_coPlay.Stop();
        me->StartRoutine(me->DoEnd());
    };
    dialog->Show(BoxButton::OK);
}

void WarBattlePrologue::Update() {
    if (!Player::PlayerSelect::Instance().PrologueActive()) return;
    // The back key leads to the same question as the skip button, but only while `m_useBackButton`
    // is on: from `Play` until `DoEnd`.
    if (BackKeyPressed(m_delayPressed, m_useBackButton)) OnPressed_KeyCodeEscape();
}

void WarBattlePrologue::OnPressed_KeyCodeEscape() {
    PressBackKey(m_delayPressed, BACK_KEY_DELAY_SEC, [this] { OnClick_Skip(); });
}

engine::Routine WarBattlePrologue::DoEnd() {
    if (m_isEnding) co_return;
    // Set before the first wait, so a second caller in a later frame finds it and leaves.
    m_isEnding = true;
    engine::Ref<WarBattlePrologue> self(this);
    m_useBackButton = false;
    StopMusicAndMoves();
    if (auto* controller = GameController::Instance()) controller->DisableButtonClicks(&gameObject());
    engine::Time::SetTimeScale(1);
    ScreenTransition::SetEffectMode(ScreenTransition::EffectMode::Color);
    engine::CallFlag covered;
    ScreenTransition::Show(covered.Raise());
    // The unload waits until the screen is covered, so the scene is not seen disappearing.
    co_await engine::UntilCalled(covered, self);
    if (!self) co_return;
    // The unload destroys this component; the loader's routine finishes the unload on its own.
    if (auto* loader = SceneLoader::Instance()) loader->StartRoutine(loader->DoUnLoadAsync(SceneKind::WarBattle));
    else BattleLog().Error("no scene loader to unload the opening battle");
}

} // namespace Norvik::War
