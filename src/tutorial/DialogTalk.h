#pragma once
// The story player: illustrated dialogue in up to three figure slots over a background, the speaker lit
// and the others darkened, a text board that types each line under the speaker's name and waits for a
// tap. It plays the campaign's chapter and round talks, the opening battle's prologue and the tutorial's
// aide lines, and keeps the chapter and round talk records. A component of the screens that hold one.
#include "tutorial/IDialogTalk.h"
#include "tutorial/TypedLine.h"

#include "core/EmpireSideKind.h"
#include "core/SoundPlayers.h"
#include "data/CampaignTables.h"
#include "data/WordsTables.h"
#include "player/PlayerCampaign.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/UiForward.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvik {

class BaseSingle;

// One line of a talk.
struct DialogTalkData {
    int id = 0;
    int img_1 = 0, img_2 = 0, img_3 = 0;
    // The slot (1 to 3) of the speaker.
    int img_active = 0;
    std::string name;
    std::string msg;
    std::string voice_file;

    std::array<int, 3> Images() const { return {img_1, img_2, img_3}; }
};

// The lines of one talk, walked like an enumerator: `MoveNext` before the first line.
class DialogTalkColletion {
public:
    virtual ~DialogTalkColletion() = default;
    bool MoveNext();
    void Reset();
    const DialogTalkData* Current() const { return m_current ? &*m_current : nullptr; }
    const std::vector<DialogTalkData>& GetDataList() const { return m_dataList; }
    // The distinct figure ids above 0 of all lines, in the order they first appear.
    std::vector<int> GetActors() const;

protected:
    void AddLines(const std::vector<CampaignDialogueLine>& lines);

    std::vector<DialogTalkData> m_dataList;
    std::optional<DialogTalkData> m_current;
    int m_index = -1;
};

// A chapter's opening or ending talk for the side.
class DialogTalkColletionCampaign : public DialogTalkColletion {
public:
    DialogTalkColletionCampaign(int chapterId, Player::CutSceneStep step, EmpireSideKind empireSide);
};

// A round's opening talk for the side.
class DialogTalkColletionCampaignRound : public DialogTalkColletion {
public:
    DialogTalkColletionCampaignRound(int roundId, EmpireSideKind empireSide);
};

// The given dialogue rows, as the opening battle plays them.
class DialogTalkColletionPrologue : public DialogTalkColletion {
public:
    explicit DialogTalkColletionPrologue(const std::vector<CampaignDialogueLine>& dlgList);
};

// One aide line of the tutorial; its voice is always the first side's aide voice.
class DialogTalkColletionTutorial : public DialogTalkColletion {
public:
    DialogTalkColletionTutorial(const std::string& aideName, int aideId, const WordsMent& ment);
};

// One figure on the board.
struct DialogTalkActor {
    static constexpr engine::Color ColorDark{0x44 / 255.0f, 0x44 / 255.0f, 0x44 / 255.0f, 1};

    engine::Ref<BaseSingle> m_single;
    int m_positionIndex = 0;
    // Set for the shared aide figure, which goes back where it stood instead of to the pool.
    engine::Ref<engine::GameObject> m_borrowedFrom;
    engine::Vector3 m_borrowedPosition{};
    int m_id = 0;

    int PositionNum() const { return m_positionIndex + 1; }
    int Id() const { return m_id; }
};

class DialogTalk : public engine::Behaviour, public IDialogTalk, public TypedLineBoard {
public:
    static constexpr float kFadeSeconds = 1.2f;

    // The dialogue's layout under `parent`: background, three slots, the board with its labels, the
    // tap area and the arrow.
    static DialogTalk& Build(engine::Scene& scene, engine::GameObject& parent);

    // Entry operations.
    void Opening(int chapterId, bool isReplay, std::function<void()> completed) override;
    void Ending(int chapterId, int roundId, bool isReplay, std::function<void()> completed) override;
    void RoundOpening(int roundId, std::function<void()> completed) override;
    engine::Routine DoPlayPrologue(EmpireSideKind empireSide, std::vector<int> heroImageIds, std::vector<CampaignDialogueLine> dlgList,
                                   std::function<void()> completed) override;
    engine::Routine DoPlayTutorial(EmpireSideKind empireSide, std::string aideName, int aideId, WordsMent ment) override;

    static bool TryPlayChapter(int chapterId, Player::CutSceneStep step);
    static bool TryPlayRound(int roundId);
    // The signed-in empire's side (0 before the empire is known).
    static EmpireSideKind PlayerSide();
    bool IsPlaying() const override { return m_isPlayging; }
    // Whether the dialogue shows.
    bool IsShow() const;

    void OnClick_Done() override;
    void Close() override;
    void StopVoice();
    void SetTalker(const std::string& name);
    void SetMessage(const std::string& text);
    void SetCollection(std::unique_ptr<DialogTalkColletion> collection) { m_collection = std::move(collection); }

    // What the board shows, for the screens and their tests.
    const std::vector<DialogTalkActor>& Actors() const { return m_actors; }
    bool IsCompletedMessage() const { return m_line.completed; }
    const std::string& VoiceFile() const { return m_voiceFile; }

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::Image> m_background;
    std::array<engine::Ref<engine::GameObject>, 3> actorPositionArray;
    engine::Ref<engine::GameObject> m_boardBackground, m_boardRoot;
    engine::Ref<engine::Text> m_talkerLabel, m_messageLabel;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine DoPlayChapter(int chapterId, Player::CutSceneStep step, std::function<void()> completed);
    engine::Routine DoRoundOpening(int roundId, std::function<void()> completed);
    engine::Routine DoPrepare(std::vector<int> ids);
    engine::Routine DoShow(EmpireSideKind playerSide, bool isPrologue);
    engine::Routine DoPlay();
    // A second talk replaces the one that plays.
    void Begin(engine::Routine routine);
    // Back to no line: nothing typing, the arrow hidden, the tap area resting.
    void ResetLine();

    void PlayVoice(VoiceKind voiceKind, const std::string& voiceFile);
    void SetActors(const std::array<int, 3>& ids);
    void SetFocusActor(int num);
    void RemoveActors(const std::vector<int>& ids);
    std::vector<int> GetExitsActorsNotIncludeTargets(const std::array<int, 3>& ids) const;
    void DespawnActors();
    void ReleaseActor(DialogTalkActor& actor);
    void SetInteractable(bool value);
    static void ShowHud(bool show);

    bool m_isPlayging = false;
    TypedLine m_line;
    std::string m_voiceFile;
    std::vector<DialogTalkActor> m_actors;
    std::unique_ptr<DialogTalkColletion> m_collection;
    engine::RoutineHandle m_play;
};

} // namespace Norvik
