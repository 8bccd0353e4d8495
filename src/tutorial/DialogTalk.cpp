/*
 * Plays the story talks: lines of text with a speaker's name, an optional voice and up to three
 * figures on a full-screen stage. Each kind of talk turns its source rows into one collection of
 * lines, then follows the same path: prepare the figures, show the stage, step through the lines,
 * close, report. Chapter and round talks go through Begin, which stops a talk already running; the
 * prologue and tutorial routines go back to the caller to run. The collection, the typing state in
 * m_line and the figure list are shared, so one talk at a time may use them.
 */
#include "tutorial/DialogTalk.h"

#include "core/GameCommon.h"
#include "core/GameStatus.h"
#include "core/Helper.h"
#include "core/ResourceSingle.h"
#include "core/ResourceSprite.h"
#include "core/SfxKind.h"
#include "core/SinglePool.h"
#include "hero/AideSingle.h"
#include "player/PlayerCampaignDto.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerImageUtil.h"
#include "popups/PopupWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>
#include <string>

namespace Norvik {

namespace {

const engine::Log s_log("story");

// The width of the reference screen the figures slide in from, in canvas units.
constexpr float kScreenWidth = 1920.0f;

// An unset or destroyed reference is skipped, so a stage without one of its parts still plays.
void SetShown(const engine::Ref<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}

bool Contains(const std::array<int, 3>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

} // namespace

// ---- collections ----

bool DialogTalkColletion::MoveNext() {
    // The index stops at the list size, so further calls past the end keep returning false. With
    // two lines it runs from -1 after Reset through 0 and 1 to 2 and stays there. The cast to int
    // matters: compared as unsigned, -1 would be larger than any size and the first line would
    // never be reached.
    if (m_index < static_cast<int>(m_dataList.size())) ++m_index;
    if (m_index < static_cast<int>(m_dataList.size())) {
        m_current = m_dataList[m_index];
        return true;
    }
    m_current.reset();
    return false;
}

void DialogTalkColletion::Reset() {
    m_index = -1;
    m_current.reset();
}

// Gives each figure once, in order of first appearance, and skips empty slots (0 or less). Lines
// with (5, 0, 7) and (7, 5, 9) give 5, 7, 9.
std::vector<int> DialogTalkColletion::GetActors() const {
    std::vector<int> ids;
    for (const auto& line : m_dataList)
        for (int id : line.Images())
            if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return ids;
}

void DialogTalkColletion::AddLines(const std::vector<CampaignDialogueLine>& lines) {
    // The fields are filled by position, so this must follow the order of DialogTalkData. The last
    // one, the voice file, is left empty, and PlayVoice then returns at once for these lines.
    for (const auto& row : lines)
        m_dataList.push_back({row.id, row.img_1, row.img_2, row.img_3, row.img_active, row.name, row.dialogue_text, {}});
}

DialogTalkColletionCampaign::DialogTalkColletionCampaign(int chapterId, Player::CutSceneStep step, EmpireSideKind empireSide) {
    // When the table has no list for the chapter and side, the collection stays empty and DoPlay
    // ends without waiting for a tap.
    if (const auto* lines = CampaignChapterTableUtil::GetDialogueList(chapterId, empireSide, step == Player::CutSceneStep::Openning)) AddLines(*lines);
}

DialogTalkColletionCampaignRound::DialogTalkColletionCampaignRound(int roundId, EmpireSideKind empireSide) {
    if (const auto* row = CampaignTable::Instance().GetInfoById(roundId))
        AddLines(Player::PlayerCampaignRoundUtil::GetDialogueList(*row, static_cast<int>(empireSide)));
}

DialogTalkColletionPrologue::DialogTalkColletionPrologue(const std::vector<CampaignDialogueLine>& dlgList) { AddLines(dlgList); }

DialogTalkColletionTutorial::DialogTalkColletionTutorial(const std::string& aideName, int aideId, const WordsMent& ment) {
    // A single line: the aide stands in slot 1, slots 2 and 3 are empty, and the 1 after them
    // marks slot 1 as the speaker to light.
    m_dataList.push_back({ment.sort_id, aideId, 0, 0, 1, aideName, ment.ment, EmpireSideKindUtil::VoiceForceToArvon(ment.voice_file)});
}

// ---- life ----

void DialogTalk::Awake() {
    SetShown(m_root, false);
    SetShown(m_boardRoot, false);
    SetShown(m_boardBackground, false);
    SetShown(m_arrowDown, false);
    SetTalker({});
    if (auto* label = m_messageLabel.Get()) label->SetText({});
    SetInteractable(false);
}

void DialogTalk::Start() { SubscribeDoneTaps(*this); }

void DialogTalk::OnDestroy() {
    // The typing writes into the label, so it ends before anything else is taken down.
    m_line.typing.Kill();
    if (auto* background = m_background.Get()) background->SetSprite(nullptr);
    // The figures belong to the pool or to another screen and are only lent to the slots, so they
    // are handed back before the dialog is gone.
    for (auto& actor : m_actors) ReleaseActor(actor);
    m_actors.clear();
}

bool DialogTalk::IsShow() const { return m_root.Get() && m_root->activeSelf(); }

// ---- records ----

bool DialogTalk::TryPlayChapter(int chapterId, Player::CutSceneStep step) {
    const auto [storedChapter, storedStep] = Player::PlayerCampaign::Instance().Load();
    return storedChapter < chapterId || static_cast<int>(storedStep) < static_cast<int>(step);
}

// True while the stored round lies below this one: with 12 stored, round 13 plays and round 12
// does not. RoundOpening does not ask this itself, so the decision is the caller's.
bool DialogTalk::TryPlayRound(int roundId) { return Player::PlayerCampaignRound::Instance().Load() < roundId; }

// ---- entry operations ----

void DialogTalk::Begin(engine::Routine routine) {
    // The running talk is cut off at its current wait: it saves no progress, and neither its
    // completed callback nor onClose is called. Its voice and figures would otherwise stay, so
    // they are removed here.
    if (m_play) {
        s_log.Info("a talk replaces the one that plays");
        StopRoutine(m_play);
        StopVoice();
        DespawnActors();
    }
    // Clears the typing, the arrow and the tap button before the new routine starts, so that
    // nothing of the previous line carries over into it.
    ResetLine();
    m_play = StartRoutine(std::move(routine));
}

void DialogTalk::ResetLine() {
    m_line.typing.Kill();
    m_isPlayging = false;
    m_line.completed = false;
    m_line.Restart();
    SetShown(m_arrowDown, false);
    SetInteractable(false);
}

void DialogTalk::Opening(int chapterId, bool isReplay, std::function<void()> completed) {
    // A talk that is not due still calls completed, at once, so the caller goes on the same way
    // whether or not anything was shown.
    if (!isReplay && !TryPlayChapter(chapterId, Player::CutSceneStep::Openning)) {
        if (completed) completed();
        return;
    }
    // The root is shown here already, ahead of DoShow, so the stage is up while the figures are
    // still being prepared.
    SetShown(m_root, true);
    Begin(DoPlayChapter(chapterId, Player::CutSceneStep::Openning, std::move(completed)));
}

void DialogTalk::Ending(int chapterId, int roundId, bool isReplay, std::function<void()> completed) {
    // Unless replayed, an ending is due only on every tenth round: round 30 may play it, round 31
    // goes on to the code below.
    if (isReplay || (roundId % 10 == 0 && TryPlayChapter(chapterId, Player::CutSceneStep::Ending))) {
        Begin(DoPlayChapter(chapterId, Player::CutSceneStep::Ending, std::move(completed)));
        return;
    }
    const auto [storedChapter, storedStep] = Player::PlayerCampaign::Instance().Load();
    // With this chapter's ending already on record, the round record is cleared, just as
    // DoPlayChapter does after playing an ending.
    if (storedChapter >= chapterId && storedStep == Player::CutSceneStep::Ending) Player::PlayerCampaignRound::Instance().Save(Player::PlayerCampaignRound::NONE);
    if (completed) completed();
}

void DialogTalk::RoundOpening(int roundId, std::function<void()> completed) { Begin(DoRoundOpening(roundId, std::move(completed))); }

engine::Routine DialogTalk::DoPlayChapter(int chapterId, Player::CutSceneStep step, std::function<void()> completed) {
    engine::Ref<DialogTalk> self(this);
    const auto side = PlayerSide();
    // Looked up here only to learn which figures to prepare; the collection built further down
    // looks up the same list for its lines.
    const auto* lines = CampaignChapterTableUtil::GetDialogueList(chapterId, side, step == Player::CutSceneStep::Openning);
    engine::Routine prepare = DoPrepare(Player::PlayerNpcDtoUtil::GetHeroIdsInDialogue(lines));
    co_await std::move(prepare);
    if (!self) co_return;
    // The HUD is hidden only after the figures are ready, so it stays up during the preparation.
    ShowHud(false);
    SetCollection(std::make_unique<DialogTalkColletionCampaign>(chapterId, step, side));
    engine::Routine show = DoShow(side, false);
    co_await std::move(show);
    if (!self) co_return;
    co_await DoPlay();
    if (!self) co_return;
    ShowHud(true);
    Close();
    // Progress is saved only after the talk has played to its end, so one that was cut off still
    // counts as not seen. It is saved before completed runs, so the callback already finds the new
    // record.
    Player::PlayerCampaign::Instance().Save(chapterId, step);
    if (step == Player::CutSceneStep::Ending) Player::PlayerCampaignRound::Instance().Save(Player::PlayerCampaignRound::NONE);
    if (completed) completed();
}

engine::Routine DialogTalk::DoRoundOpening(int roundId, std::function<void()> completed) {
    engine::Ref<DialogTalk> self(this);
    const auto side = PlayerSide();
    // Built before the preparation, because its own lines tell which figures are needed.
    auto collection = std::make_unique<DialogTalkColletionCampaignRound>(roundId, side);
    engine::Routine prepare = DoPrepare(collection->GetActors());
    co_await std::move(prepare);
    if (!self) co_return;
    ShowHud(false);
    SetCollection(std::move(collection));
    engine::Routine show = DoShow(side, false);
    co_await std::move(show);
    if (!self) co_return;
    co_await DoPlay();
    if (!self) co_return;
    ShowHud(true);
    auto& rounds = Player::PlayerCampaignRound::Instance();
    rounds.ViewDialog(roundId);
    Close();
    // Only a known round that is not yet completed moves the record, so watching the talk of a
    // finished round again leaves the stored round as it is.
    if (const auto round = rounds.GetInfoOrNullById(roundId); round && !round->completed) rounds.Save(roundId);
    if (completed) completed();
}

engine::Routine DialogTalk::DoPlayPrologue(EmpireSideKind empireSide, std::vector<int> heroImageIds, std::vector<CampaignDialogueLine> dlgList,
                                           std::function<void()> completed) {
    engine::Ref<DialogTalk> self(this);
    co_await engine::NextFrame();
    if (!self) co_return;
    // The figures to prepare come from the caller and not from dlgList, so the two have to agree.
    engine::Routine prepare = DoPrepare(std::move(heroImageIds));
    co_await std::move(prepare);
    if (!self) co_return;
    SetCollection(std::make_unique<DialogTalkColletionPrologue>(dlgList));
    // The true selects the black stage that fades to half-clear instead of the side's picture.
    // This talk also leaves the HUD alone and saves no progress.
    engine::Routine show = DoShow(empireSide, true);
    co_await std::move(show);
    if (!self) co_return;
    co_await DoPlay();
    if (!self) co_return;
    Close();
    if (completed) completed();
}

// There is no completed callback here: the end of the routine itself tells the caller that the
// talk has closed.
engine::Routine DialogTalk::DoPlayTutorial(EmpireSideKind empireSide, std::string aideName, int aideId, WordsMent ment) {
    engine::Ref<DialogTalk> self(this);
    co_await engine::NextFrame();
    if (!self) co_return;
    std::vector<int> figures(1, aideId);
    engine::Routine prepare = DoPrepare(std::move(figures));
    co_await std::move(prepare);
    if (!self) co_return;
    SetCollection(std::make_unique<DialogTalkColletionTutorial>(aideName, aideId, ment));
    engine::Routine show = DoShow(empireSide, true);
    co_await std::move(show);
    if (!self) co_return;
    co_await DoPlay();
    if (!self) co_return;
    Close();
}

// ---- the talk ----

engine::Routine DialogTalk::DoPrepare(std::vector<int> ids) {
    // Without a pool manager nothing would report completion: the figures are then left out.
    auto done = std::make_shared<bool>(ids.empty() || !SinglePoolManager::Instance());
    // The callback shares ownership of the flag, so it still writes to live memory when the talk
    // was stopped before the pool reports.
    if (!*done) SinglePoolManager::PrepareAysnc(SinglePoolKind::Hero, std::move(ids), [done] { *done = true; });
    // A plain pointer in the awaited predicate: the frame keeps `done` alive.
    const bool* ready = done.get();
    {
        auto condition = engine::Until([ready] { return *ready; });
        co_await condition;
    }
}

engine::Routine DialogTalk::DoShow(EmpireSideKind playerSide, bool isPrologue) {
    engine::Ref<DialogTalk> self(this);
    if (auto* background = m_background.Get()) {
        if (!isPrologue) {
            background->SetColor(engine::Color::White());
            engine::Ref<engine::Image> image(background);
            // The load may end after the image is gone, so it is held by a reference that is
            // checked first. A load that brings no sprite leaves the present picture in place.
            ResourceSingle::OnLoaded loaded = [image](const engine::Sprite* sprite) {
                if (auto* i = image.Get(); i && sprite) i->SetSprite(sprite);
            };
            engine::Routine load = ResourceSingle::Instance().DoLoadAsync(this, SpriteCategory::Dialog, static_cast<int>(playerSide), std::move(loaded));
            co_await std::move(load);
            if (!self) co_return;
        } else {
            // The prologue starts from solid black; the fade further down lowers it to 0.4, so
            // what lies behind the stage shows through.
            background->SetSprite(nullptr);
            background->SetColor({0, 0, 0, 1});
        }
    }
    // The name, text, arrow and board of an earlier talk are cleared before the root appears, or
    // they would be seen for a moment.
    SetTalker({});
    if (auto* label = m_messageLabel.Get()) label->SetText({});
    SetShown(m_arrowDown, false);
    SetShown(m_boardRoot, false);
    SetShown(m_boardBackground, false);
    SetShown(m_root, true);
    co_await engine::EndOfFrame();
    if (!self) co_return;
    if (isPrologue) {
        if (auto* background = m_background.Get()) {
            engine::DOColor(*background, {0, 0, 0, 0.4f}, kFadeSeconds);
            // Waits exactly as long as the fade runs, so onShow and the first line come after it.
            co_await engine::Seconds(kFadeSeconds);
            if (!self) co_return;
        }
    }
    if (onShow) onShow();
}

engine::Routine DialogTalk::DoPlay() {
    engine::Ref<DialogTalk> self(this);
    m_isPlayging = true;
    SetInteractable(false);
    SetShown(m_boardRoot, true);
    SetShown(m_boardBackground, true);
    while (m_collection && m_collection->MoveNext()) {
        // A copy, because the line is used across many waits and must not depend on the collection
        // staying unchanged.
        const DialogTalkData line = *m_collection->Current();
        m_line.Restart();
        SetShown(m_arrowDown, false);
        // Figures that also appear in the new line stay on stage. With 3 and 5 standing and a line
        // of (5, 0, 8), only 3 leaves here, and SetActors then moves 5 if needed and brings in 8.
        RemoveActors(GetExitsActorsNotIncludeTargets(line.Images()));
        co_await engine::EndOfFrame();
        if (!self) co_return;
        SetActors(line.Images());
        co_await engine::NextFrame();
        if (!self) co_return;
        SetFocusActor(line.img_active);
        co_await engine::NextFrame();
        if (!self) co_return;
        SetTalker(line.name);
        co_await engine::NextFrame();
        if (!self) co_return;
        PlayVoice(VoiceKind::Aide, line.voice_file);
        SetMessage(line.msg);
        // Taps are accepted only from here, once the new text has begun; a tap during the figure
        // changes above would have no line to act on.
        SetInteractable(true);
        engine::Routine typed = m_line.DoAwaitTyped(self);
        co_await std::move(typed);
        if (!self) co_return;
        // A figure fading into slot 2 comes in lit; the speaker's light is set again once it is in.
        SetFocusActor(line.img_active);
        SetShown(m_arrowDown, true);
        // A tap after the line had typed itself out, before the arrow showed, already asked for the next.
        engine::Routine asked = m_line.DoAwaitNext(self, [this](bool on) { SetInteractable(on); });
        co_await std::move(asked);
        if (!self) co_return;
    }
    m_isPlayging = false;
}

void DialogTalk::SetTalker(const std::string& name) {
    // The name is escaped so that characters which look like markup are shown as they are.
    if (auto* label = m_talkerLabel.Get()) label->SetText(engine::ui::EscapeRichText(name));
}

void DialogTalk::SetMessage(const std::string& text) {
    m_line.typing.Kill();
    const std::string line = Helper::ReplaceNewline(text);
    // The typing time grows with the visible characters, not with the length of the string. With a
    // speech speed of 0.1 and 40 visible characters it is 0.1 * 40 * 0.25 = 1 second.
    const float seconds = m_speechSpeed * static_cast<float>(engine::VisibleCharacterCount(line, true)) * 0.25f;
    m_line.Type(m_messageLabel.Get(), line, seconds, engine::Ref<DialogTalk>(this));
}

void DialogTalk::OnClick_Done() {
    SfxManager::Play(SfxKind::ui_dialog);
    // The tap is only noted in m_line. DoPlay waits on the same object, first for the typed text
    // and then for the request for the next line, so the talk moves on there and not in this
    // handler.
    m_line.Tap([this] { SetInteractable(false); });
}

void DialogTalk::Close() {
    StopVoice();
    DespawnActors();
    ResetLine();
    SetShown(m_root, false);
    // Called last, when voice, figures and typing are already cleared, so a handler finds the
    // dialog closed.
    if (onClose) onClose();
}

void DialogTalk::StopVoice() {
    if (VoiceManager::IsPlaying()) VoiceManager::Stop();
}

void DialogTalk::PlayVoice(VoiceKind voiceKind, const std::string& voiceFile) {
    // A blank name means a line without voice. It does not stop a voice that is still speaking
    // from the line before.
    if (voiceFile.find_first_not_of(" \t\r\n") == std::string::npos) return;
    // The same file is not started over while it still plays.
    if (VoiceManager::IsPlaying() && voiceFile == m_voiceFile) return;
    m_voiceFile = voiceFile;
    VoiceManager::Play(voiceKind, voiceFile);
}

// ---- figures ----

void DialogTalk::SetActors(const std::array<int, 3>& ids) {
    for (int slot = 0; slot < 3; ++slot) {
        const int id = ids[slot];
        auto* slotGo = actorPositionArray[slot].Get();
        // An empty slot is passed over; the figure that stood there was already taken away by
        // RemoveActors if the line does not name it.
        if (id <= 0 || !slotGo) continue;
        // A figure already on stage is reused, so an id never stands twice. A line of (3, 0, 3)
        // puts figure 3 into slot 1 and then moves it to slot 3, where it stays.
        auto on = std::find_if(m_actors.begin(), m_actors.end(), [id](const DialogTalkActor& a) { return a.Id() == id && a.m_single; });
        if (on != m_actors.end()) {
            if (on->m_positionIndex != slot) {
                on->m_positionIndex = slot;
                on->m_single->SetParent(slotGo->transform(), true);
            }
            continue;
        }
        DialogTalkActor actor;
        actor.m_id = id;
        actor.m_positionIndex = slot;
        // The shared aide may stand on the screen below: it is borrowed, whether the pool or the
        // fallback hands it out, and goes back there afterwards.
        auto* aide = Player::PlayerHeroImageUtil::IsAide(id) ? Hero::AideSingle::Current() : nullptr;
        // The parent and position are read before TrySpawn, since the aide may already have been
        // moved once the pool hands it out.
        engine::GameObject* aideHome = aide ? aide->gameObject().parent() : nullptr;
        const engine::Vector3 aideAt = aide ? aide->transform().localPosition() : engine::Vector3{};
        engine::GameObject* figure = nullptr;
        if (auto* pool = SinglePoolManager::Instance() ? SinglePoolManager::GetPool(SinglePoolKind::Hero) : nullptr) pool->TrySpawn(id, true, figure);
        if (!figure && aide) figure = &aide->gameObject();
        // Only when the figure in hand is the shared aide itself is its home kept; any other
        // figure from the pool goes back to the pool.
        if (aide && figure == &aide->gameObject()) {
            actor.m_borrowedFrom = aideHome;
            actor.m_borrowedPosition = aideAt;
            figure->SetActive(true);
        }
        auto* single = figure ? figure->GetComponent<BaseSingle>() : nullptr;
        // Without a usable figure the slot stays empty and the line plays on without it.
        if (!single) {
            s_log.Warn("no figure {} for slot {}", id, slot + 1);
            continue;
        }
        actor.m_single = single;
        single->SetColor(DialogTalkActor::ColorDark);
        // Slots 1 and 3 slide in from a screen width outside, slot 2 fades in where it stands.
        if (slot == 1) {
            // Alpha 0 is the starting point of the fade; SetFocusActor later changes the colour
            // but keeps the alpha.
            single->SetColor({DialogTalkActor::ColorDark.r, DialogTalkActor::ColorDark.g, DialogTalkActor::ColorDark.b, 0});
        }
        if (auto* row = slotGo->parent()) {
            // The figure first joins the slot's own parent, so that the slot's local position can
            // be used for it directly. A slot at x -560 starts its figure at -560 - 1920 = -2480,
            // one at 560 starts it at 2480, and the middle one starts in place.
            figure->SetParent(row, false);
            const auto at = slotGo->transform().localPosition();
            const float offset = slot == 0 ? -kScreenWidth : slot == 2 ? kScreenWidth : 0.0f;
            figure->transform().SetLocalPosition({at.x + offset, at.y, 0});
        }
        single->SetParent(slotGo->transform(), true);
        m_actors.push_back(std::move(actor));
    }
}

void DialogTalk::SetFocusActor(int num) {
    // The number counts slots from 1, the array from 0. A number outside 1 to 3 moves no slot
    // forward. Being the last sibling draws the speaker over the other figures, but not over the
    // board, which lies outside their row.
    if (num >= 1 && num <= 3)
        if (auto* slot = actorPositionArray[num - 1].Get()) slot->transform().SetAsLastSibling();
    for (auto& actor : m_actors)
        if (auto* single = actor.m_single.Get()) {
            const float alpha = single->GetColor().a;
            auto color = actor.PositionNum() == num ? engine::Color::White() : DialogTalkActor::ColorDark;
            // A figure still fading in keeps its fade.
            color.a = alpha;
            single->SetColor(color);
        }
}

void DialogTalk::RemoveActors(const std::vector<int>& ids) {
    // Goes backwards because erasing shifts the later entries down: after index 1 of three is
    // erased, the old index 2 sits at 1, and it has already been checked.
    for (auto i = static_cast<int>(m_actors.size()) - 1; i >= 0; --i) {
        if (std::find(ids.begin(), ids.end(), m_actors[i].Id()) == ids.end()) continue;
        ReleaseActor(m_actors[i]);
        m_actors.erase(m_actors.begin() + i);
    }
}

// Compares by id and not by slot, so a figure that only changes its place is not listed and
// SetActors can move it.
std::vector<int> DialogTalk::GetExitsActorsNotIncludeTargets(const std::array<int, 3>& ids) const {
    std::vector<int> out;
    for (const auto& actor : m_actors)
        if (!Contains(ids, actor.Id())) out.push_back(actor.Id());
    return out;
}

void DialogTalk::DespawnActors() {
    for (auto& actor : m_actors) ReleaseActor(actor);
    m_actors.clear();
}

void DialogTalk::ReleaseActor(DialogTalkActor& actor) {
    auto* single = actor.m_single.Get();
    // A figure that was destroyed or already released is skipped, so releasing twice does no harm.
    if (!single) return;
    // The talk darkens figures and may stop in the middle of a fade, so full colour and alpha are
    // restored for whoever uses the figure next.
    single->SetColor(engine::Color::White());
    // The shared aide belongs to the screen it was borrowed from: it goes back there, not to the pool.
    if (auto* home = actor.m_borrowedFrom.Get()) {
        single->gameObject().SetParent(home, false);
        single->transform().SetLocalPosition(actor.m_borrowedPosition);
    } else {
        SinglePoolManager::Despawn(&single->gameObject());
    }
    actor.m_single = nullptr;
}

// ---- helpers ----

void DialogTalk::SetInteractable(bool value) {
    if (auto* b = m_btnDone.Get()) b->SetInteractable(value);
}

void DialogTalk::ShowHud(bool show) {
    auto* common = GameCommon::Instance();
    auto* hud = common ? common->GetGameStatus() : nullptr;
    // Without a HUD there is nothing to hide or show, and the talk plays all the same.
    if (!hud) return;
    if (show) hud->Show({}, true);
    else hud->Close({}, true);
}

EmpireSideKind DialogTalk::PlayerSide() {
    const auto& empire = Player::PlayerEmpire::Instance()->GetInfo();
    // Without empire information the side falls back to 0.
    return static_cast<EmpireSideKind>(empire ? empire->side : 0);
}

} // namespace Norvik

// ---- layout ----

namespace Norvik {

DialogTalk& DialogTalk::Build(engine::Scene& scene, engine::GameObject& parent) {
    using Popups::widgets::MakeLabel;
    using Popups::widgets::MakeRect;
    // Woken once its parts are in place.
    auto& holder = MakeRect(scene, "DialogTalk", &parent, {0, 0, 1920, 1080});
    // Inactive until the end of the build, because Awake sets up the parts through references that
    // are filled in below.
    holder.SetActive(false);
    auto& talk = holder.AddComponent<DialogTalk>();
    auto& root = MakeRect(scene, "Root", &holder, {0, 0, 1920, 1080});
    talk.m_root = &root;
    auto& background = MakeRect(scene, "Background", &root, {0, 0, 1920, 1080});
    talk.m_background = &background.AddComponent<engine::Image>();
    talk.m_background->SetColor({0, 0, 0, 1});
    auto& actors = MakeRect(scene, "Actors", &root, {0, 60, 1920, 900});
    // The three slots stand at x -560, 0 and 560.
    for (int i = 0; i < 3; ++i)
        talk.actorPositionArray[i] = &MakeRect(scene, ("ActorPosition" + std::to_string(i + 1)).c_str(), &actors, {-560.0f + 560.0f * i, 0, 500, 860});
    // Created after the figures' row, so the board is drawn over their lower part.
    auto& boardBackground = MakeRect(scene, "BoardBackground", &root, {0, -400, 1920, 280});
    boardBackground.AddComponent<engine::Image>().SetColor({0.04f, 0.05f, 0.1f, 0.9f});
    talk.m_boardBackground = &boardBackground;
    auto& board = MakeRect(scene, "Board", &root, {0, -400, 1600, 260});
    talk.m_boardRoot = &board;
    talk.m_talkerLabel = &MakeLabel(scene, "Talker", &board, {-350, 95, 800, 56});
    talk.m_messageLabel = &MakeLabel(scene, "Message", &board, {0, -25, 1500, 170});
    for (auto* label : {talk.m_talkerLabel.Get(), talk.m_messageLabel.Get()}) {
        label->SetColor(engine::Color::White());
        // The labels must not catch taps meant for the dialogue.
        label->SetRaycastTarget(false);
    }
    auto& arrow = MakeRect(scene, "ArrowDown", &board, {760, -100, 40, 30});
    arrow.AddComponent<engine::Image>().SetColor(engine::Color::White());
    talk.m_arrowDown = &arrow;
    // The whole dialogue is the tap area.
    auto& done = MakeRect(scene, "BtnDone", &root, {0, 0, 1920, 1080});
    // Fully transparent, yet still needed: the image gives the button an area that can be hit. As
    // the last child of the root it lies over everything else on the stage.
    done.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    talk.m_btnDone = &done.AddComponent<engine::Button>();
    holder.SetActive(true);
    return talk;
}

} // namespace Norvik
