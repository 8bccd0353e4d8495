/*
 * Picks a random line from the words table and turns it into a voice clip with a body animation on
 * track 0 and a second one on track 1. A situation or emotion passes through `GetMent` and `Pick`
 * to the private `Play`, which either queues a `DoPlay` routine or, for an undeclared animation
 * pair, sounds the voice at once. `Update` starts the first queued routine and drops the rest, so
 * one routine at most drives the tracks. The skeleton, animation pairs and touch areas come from
 * outside through setters, and the playing code copes with a skeleton that is absent.
 */
#include "hero/HeroSingle.h"

#include "data/TableText.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Norvik::Hero {

namespace {

bool IsBlank(std::string_view text) { return TableText::IsNullOrWhiteSpace(text); }

// The caller makes sure `names` is not empty, since an empty list has no element to return.
const std::string& RandomOf(const std::vector<std::string>& names) {
    return names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

} // namespace

std::string HeroSingle::ToStr(EmotionKind kind) { return std::to_string(ToInt(kind)); }

int HeroSingle::ToInt(EmotionKind kind) {
    const int value = static_cast<int>(kind);
    // `_15` has the value 4 and gives 15; 0, and values outside the enum such as 7 or -1, give 11.
    return value >= 1 && value <= 6 ? value + 11 : 11;
}

// ---- Lines ----

HeroSingle::PlayData HeroSingle::Pick(const MentList& list) {
    if (!list || list->empty()) return {false, "", "", ""};
    const WordsMent* ment = (*list)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
    return {true, ment->ani_id1, ment->ani_id2, ment->voice_file};
}

HeroSingle::PlayData HeroSingle::GetMent(SituationKind kind) {
    return Pick(HeroWordsTable::Instance().GetInfosBySortId(GetId(), static_cast<int>(kind)));
}

HeroSingle::PlayData HeroSingle::GetMent(EmotionKind kind) {
    // The table is searched by the animation's text, so `_13` (value 2) looks for lines whose
    // first animation is "13".
    return Pick(HeroWordsTable::Instance().GetInfoByAniId1(GetId(), ToStr(kind)));
}

HeroSingle::VoiceLine HeroSingle::PlayVoiceOnly(const MentList& list, VoiceKind voiceKind) {
    if (!list || list->empty()) return {};
    const WordsMent* ment = (*list)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
    VoiceLine line{ment->ment, ment->voice_file, 0};
    // The line's text is returned even when it has no voice or the clip does not play; the length
    // then stays 0.
    if (IsBlank(ment->voice_file)) return line;
    if (engine::AudioClipPtr clip = VoiceManager::Play(voiceKind, ment->voice_file)) line.length = clip->length();
    return line;
}

HeroSingle::VoiceLine HeroSingle::PlayVoiceOnly(SituationKind kind, int heroImageId) {
    return PlayVoiceOnly(HeroWordsTable::Instance().GetInfosBySortId(heroImageId, static_cast<int>(kind)), VoiceKind::Hero);
}

// ---- Animation pairs ----

bool HeroSingle::ContainsAniParams(std::string_view track0, std::string_view track1) const {
    // A line with only one animation never counts as a pair, so `Play` treats it as voice only.
    if (IsBlank(track0) || IsBlank(track1)) return false;
    // Only the first entry for `track0` is looked at; second animations listed under a repeated
    // entry are not found.
    auto it = std::find_if(m_aniParamArray.begin(), m_aniParamArray.end(), [&](const AniParam& p) { return p.track0 == track0; });
    if (it == m_aniParamArray.end()) return false;
    return std::find(it->track1.begin(), it->track1.end(), track1) != it->track1.end();
}

std::pair<std::string, std::optional<std::string>> HeroSingle::GetAniTrack(EmotionKind kind) const {
    const std::string name = ToStr(kind);
    auto it = std::find_if(m_aniParamArray.begin(), m_aniParamArray.end(), [&](const AniParam& p) { return p.track0 == name; });
    if (it == m_aniParamArray.end()) return {ANI_IDLE, std::nullopt};
    if (it->track1.empty()) return {it->track0, std::nullopt};
    return {it->track0, RandomOf(it->track1)};
}

std::pair<std::string, std::string> HeroSingle::GetAniTrack(bool found, std::string_view voiceFile) const {
    if (!found || IsBlank(voiceFile) || m_aniParamArray.empty()) return {"", ""};
    const AniParam& first = m_aniParamArray.front();
    // The voice file's name is compared with animation names. With second animations {"a", "b"},
    // the voice "b" gives "b", while "z" gives either of the two at random.
    if (std::find(first.track1.begin(), first.track1.end(), voiceFile) != first.track1.end()) return {first.track0, std::string(voiceFile)};
    if (first.track1.empty()) return {first.track0, ""};
    return {first.track0, RandomOf(first.track1)};
}

// ---- Playing ----

void HeroSingle::Play(SituationKind kind) { Play(GetMent(kind)); }

void HeroSingle::Play(EmotionKind kind) { Play(GetMent(kind)); }

void HeroSingle::Play(const PlayData& pick) {
    // The old play stops at once, not in the next `Update`, so its timed clearing of track 1
    // cannot cut into what follows.
    StopPlay();
    if (ContainsAniParams(pick.ani_id1, pick.ani_id2)) {
        m_delayDoPlayList.push_back(DoPlay(pick.ani_id1, pick.ani_id2, pick.found, pick.voice_file));
        return;
    }
    // A pair the asset does not declare: the line is heard, the figure goes on as it was.
    if (!IsBlank(pick.voice_file)) VoiceManager::Play(VoiceKind::Hero, pick.voice_file);
}

void HeroSingle::StopPlay() {
    if (m_doPlay.IsRunning()) StopRoutine(m_doPlay);
    m_doPlay = {};
}

void HeroSingle::Update() {
    if (m_delayDoPlayList.empty()) return;
    StopPlay();
    // The first play asked for wins; later ones of the same frame are dropped.
    engine::Routine first = std::move(m_delayDoPlayList.front());
    m_delayDoPlayList.clear();
    m_doPlay = StartRoutine(std::move(first));
}

// Null while there is no valid skeleton; `DoPlay` then skips the animations but still plays the
// voice and waits for it.
engine::AnimationState* HeroSingle::State() const {
    auto* graphic = m_skeletonGraphic.Get();
    return graphic && graphic->IsValid() ? &graphic->AnimationState() : nullptr;
}

// The strings are taken by value because the routine runs after the caller's `PlayData` is gone;
// references would dangle.
engine::Routine HeroSingle::DoPlay(std::string anim0, std::string anim1, bool found, std::string voiceFile) {
    if (!found || IsBlank(voiceFile)) {
        if (auto* state = State()) {
            // Idle loops straight away. Any other body animation plays once with the idle loop
            // queued behind it, so the figure does not freeze on its last frame. Without a voice
            // the second animation is not played.
            if (anim0 == ANI_IDLE) {
                state->SetAnimation(0, ANI_IDLE, true);
            } else {
                state->SetAnimation(0, anim0, false);
                state->AddAnimation(0, ANI_IDLE, true, 0);
            }
        }
        co_return;
    }
    engine::AudioClipPtr clip = VoiceManager::Play(VoiceKind::Hero, voiceFile);
    if (auto* state = State()) {
        state->SetAnimation(0, anim0, false);
        state->AddAnimation(0, ANI_IDLE, true, 0);
        state->SetAnimation(1, anim1, false);
    }
    if (!clip) {
        // Nothing to wait for: the second animation stays on track 1.
        co_await engine::NextFrame();
        co_return;
    }
    const float length = clip->length();
    // The second animation is held for the length of the voice, not its own: a clip of 2.5 seconds
    // clears track 1 after 2.5 seconds. Track 0 has its own queued return to idle.
    co_await engine::Seconds(length);
    // The state is fetched anew, since the skeleton may have gone during the wait.
    if (auto* state = State()) state->ClearTrack(1);
}

// ---- Touch ----

void HeroSingle::SetInteractable(bool value) {
    m_interactable = value;
    SetTouchArea(value);
}

void HeroSingle::SetTouchArea(bool visible) {
    for (const auto& area : m_touchAreas) {
        if (auto* go = area.Get()) go->SetActive(visible);
    }
}

void HeroSingle::OnClick_Touch() { Play(SituationKind::Interactive); }

void HeroSingle::SetTouchAreas(const std::vector<engine::GameObject*>& areas) {
    m_touchAreas.assign(areas.begin(), areas.end());
}

std::vector<engine::GameObject*> HeroSingle::TouchAreas() const {
    std::vector<engine::GameObject*> out;
    for (const auto& area : m_touchAreas) {
        if (auto* go = area.Get()) out.push_back(go);
    }
    return out;
}

// ---- Life ----

void HeroSingle::Start() {
    SetInteractable(false);
    ApplyNameAndId();
    Reposition();
}

// Emptying the queue here keeps a play asked for just before the figure was disabled from starting
// when it is enabled again.
void HeroSingle::OnDisable() { Stop(); }

void HeroSingle::Reposition() {
    auto* graphic = m_skeletonGraphic.Get();
    if (auto* rect = graphic ? graphic->gameObject().rectTransform() : nullptr) rect->SetAnchoredPosition({0, 0});
}

// Stops the running routine only; the queue and the touch areas are reset by `Stop`.
void HeroSingle::Close() {
    StopPlay();
    BaseSingle::Close();
}

void HeroSingle::Stop() {
    SetInteractable(true);
    StopPlay();
    m_delayDoPlayList.clear();
}

void HeroSingle::Despawn() {
    // The figure is reset before the base class takes it over, so no line or queued play goes with
    // it to its next user.
    Stop();
    BaseSingle::Despawn();
}

void HeroSingle::SetColor(engine::Color color) {
    if (auto* graphic = m_skeletonGraphic.Get()) graphic->color = color;
}

engine::Color HeroSingle::GetColor() const {
    auto* graphic = m_skeletonGraphic.Get();
    // White stands in when there is no skeleton to ask.
    return graphic ? graphic->color : engine::Color::White();
}

engine::SkeletonGraphic* HeroSingle::GetSkeletonGraphic() const { return m_skeletonGraphic.Get(); }

void HeroSingle::SetSkeletonGraphic(engine::SkeletonGraphic* graphic) { m_skeletonGraphic = graphic; }

} // namespace Norvik::Hero
