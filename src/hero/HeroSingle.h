#pragma once
// The animated hero figure: a pooled character (image id = object name) that speaks lines of its words
// table with a body animation on track 0 and a second animation on track 1. Screens spawn it from the
// hero pool, play a situation or an emotion and hand it back with `Despawn`; the aide and NPC figures
// are variants that read their own words tables.
#include "core/SinglePool.h"
#include "core/SoundPlayers.h"
#include "data/WordsTables.h"
#include "ui/UiForward.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvik::Hero {

// One body animation of a character and the second-track animations that may go with it.
struct AniParam {
    std::string track0;
    std::vector<std::string> track1;
};
BOOST_DESCRIBE_STRUCT(AniParam, (), (track0, track1))

class HeroSingle : public BaseSingle {
public:
    // The idle animation of every hero-family figure.
    static constexpr const char* ANI_IDLE = "11";

    // What a figure speaks for: the `sort_id` of its lines.
    enum class SituationKind : int {
        Defeated = 0, Show = 1, Interactive = 2, Deploy = 3, Skill = 4, Attendance = 5, Tutorial = 6, MenuInfo = 7,
        Promotion = 8, Victory = 9
    };
    // A body animation chosen directly, played as "11" to "17".
    enum class EmotionKind : int { _11 = 0, _12 = 1, _13 = 2, _14 = 3, _15 = 4, _16 = 5, _17 = 6 };

    // A random line of a situation or emotion: found, body animation, second animation and voice file.
    struct PlayData {
        bool found = false;
        std::string ani_id1;
        std::string ani_id2;
        std::string voice_file;
    };
    // What a voice-only line said: its text and voice file (none without a line) and the clip's seconds.
    struct VoiceLine {
        std::optional<std::string> ment;
        std::optional<std::string> voiceFile;
        float length = 0;
    };

    // "11" .. "17".
    static std::string ToStr(EmotionKind kind);
    // kind + 11 for `_12` .. `_17`, 11 otherwise.
    static int ToInt(EmotionKind kind);

    // Says a random line of the situation (or of the body animation), animated when the asset declares
    // its animation pair, else as a voice only. The animation starts in the next frame; a second play
    // asked for in the same frame is dropped.
    void Play(SituationKind kind);
    void Play(EmotionKind kind);
    // Plays one random hero voice line of that character and situation, without a figure.
    static VoiceLine PlayVoiceOnly(SituationKind kind, int heroImageId);

    // The random line pick of this figure's words table.
    virtual PlayData GetMent(SituationKind kind);
    virtual PlayData GetMent(EmotionKind kind);
    PlayData MakePlayData(SituationKind kind) { return GetMent(kind); }
    PlayData MakePlayData(EmotionKind kind) { return GetMent(kind); }

    // Whether the first entry of `track0` lists `track1`; false for blank names.
    bool ContainsAniParams(std::string_view track0, std::string_view track1) const;
    // The first entry of the emotion's animation with a random second animation (none for an empty
    // list); ("11", none) when the asset has no such entry.
    std::pair<std::string, std::optional<std::string>> GetAniTrack(EmotionKind kind) const;
    // For a found line with a voice file: the first entry's body animation with the voice file when it
    // lists it, else a random one of its second animations ("" for none); two blanks otherwise.
    std::pair<std::string, std::string> GetAniTrack(bool found, std::string_view voiceFile) const;

    virtual bool Interactable() const { return m_interactable; }
    // Stores the flag and shows or hides the touch areas.
    virtual void SetInteractable(bool value);
    // Shows or hides the touch areas, keeping the flag.
    void SetTouchArea(bool visible);
    void OnClick_Touch();

    void Close() override;
    // Touchable again, the running play stopped and the queue emptied.
    void Stop() override;
    void Despawn() override;
    void SetColor(engine::Color color) override;
    engine::Color GetColor() const override;
    engine::SkeletonGraphic* GetSkeletonGraphic() const;

    // The asset's parts, set by the figure's builder.
    void SetSkeletonGraphic(engine::SkeletonGraphic* graphic);
    void SetAniParamArray(std::vector<AniParam> params) { m_aniParamArray = std::move(params); }
    const std::vector<AniParam>& AniParamArray() const { return m_aniParamArray; }
    void SetTouchAreas(const std::vector<engine::GameObject*>& areas);
    std::vector<engine::GameObject*> TouchAreas() const;

    // Whether a play routine runs, and how many wait for the next frame.
    bool IsPlaying() const { return m_doPlay.IsRunning(); }
    size_t QueuedCount() const { return m_delayDoPlayList.size(); }

protected:
    using MentList = WordsTableBase<HeroWordsTable>::MentList;
    // A uniformly random line of `list`; not found for none or an empty list.
    static PlayData Pick(const MentList& list);
    // Plays a random line of `list` as `voiceKind` without a figure.
    static VoiceLine PlayVoiceOnly(const MentList& list, VoiceKind voiceKind);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    // The skeletal graphic back at the figure's origin.
    void Reposition();

private:
    void Play(const PlayData& pick);
    void StopPlay();
    engine::AnimationState* State() const;
    engine::Routine DoPlay(std::string anim0, std::string anim1, bool found, std::string voiceFile);

    engine::Ref<engine::SkeletonGraphic> m_skeletonGraphic;
    std::vector<AniParam> m_aniParamArray;
    std::vector<engine::Ref<engine::GameObject>> m_touchAreas;
    bool m_interactable = false;
    std::vector<engine::Routine> m_delayDoPlayList;
    engine::RoutineHandle m_doPlay;
};

} // namespace Norvik::Hero
