#pragma once
// The full-screen celebration of a rise of the empire level. One panel lives in the persistent scene for
// the run, held by `GameCommon`; screens hand it the level from a reply and it decides whether that is a
// real rise. Not a window: it is never on the back-button stack.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/UiForward.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Tween;
} // namespace engine

namespace Norvik::Popups {

class LevelUpUserPanel : public engine::Behaviour {
public:
    // The panel under `parent`: its own object stays active, the dimmer and the body start hidden.
    static LevelUpUserPanel& Create(engine::GameObject& parent);

    // Stores the level; the first level of the run is also reported to analytics.
    void SetLevel(int level);
    // True only for a level above 0 and above the last level the player has seen.
    bool TryLevelUp();
    // Done button not clickable, dimmer shown when `visible`, close button and note hidden.
    void Init(bool visible);
    void Show();
    // Hides dimmer and body, then runs `completed`.
    void Close(std::function<void()> completed = {});
    // Whether the panel's own object is active.
    bool IsShow() const;
    void OnClicked_Close() { m_isPlaying = false; }

    // Plays the celebration after `delay` seconds; the panel closes at the end, then `completed` runs.
    // A sequence still running is finished first (its completion runs), so a later play runs alone.
    void Play(float delay, std::function<void()> completed);
    // The done button: a tap while a note types finishes it; once it is shown, asks for the next.
    void OnClick_Done();
    // The animation data and the names of the events that have an effect (content of the panel asset).
    void SetAnimations(engine::SkeletonGraphic* levelUpSpin, engine::SkeletonGraphic* contentsUnlock);
    std::string m_levelUp_txt_on = "txt_on", m_levelUp_Lv_change = "lv_change";
    std::string m_unlock_start = "start", m_unlock_msg = "msg";
    float m_speechSpeed = 0.04f;

    // Moves the note cursor on; false (and no current note) once the list is exhausted.
    bool NextMessage();
    void SetMessageList(std::vector<std::string> keys);
    const std::optional<std::string>& CurrentMessage() const { return m_currentMsg; }

    int Level() const { return m_level; }
    bool IsPlaying() const { return m_isPlaying; }
    engine::GameObject* Background() const { return m_background.Get(); }
    engine::GameObject* Body() const { return m_panel.Get(); }
    engine::GameObject* CloseButton() const { return m_btnCloseOne.Get(); }
    engine::GameObject* Note() const { return m_note.Get(); }
    engine::Button* DoneButton() const { return m_btnDone.Get(); }
    engine::GameObject* UnlockRoot() const { return m_unlockRoot.Get(); }

    engine::Text* Message() const { return m_message.Get(); }
    engine::Text* LevelText() const { return m_levelText.Get(); }

private:
    engine::Routine DoPlay(float delay);
    engine::Routine DoScaleIn();
    engine::Routine DoLevelUp();
    engine::Routine DoUnlock(std::vector<std::string> keys);
    // The refresh of the empire record once the celebration ends.
    engine::Routine DoRefreshEmpire();
    void SetMessage(const std::string& text);
    void LevelVisible(bool visible);
    void Finish();

    engine::Ref<engine::SkeletonGraphic> m_levelUpSpin, m_contentsUnlock;
    engine::RoutineHandle m_playRoutine;
    engine::TweenHandle m_msgTween;
    std::function<void()> m_completed;
    bool m_running = false;
    bool m_interrupted = false;
    bool m_isCompletedMessage = false, m_skipMessage = false, m_nextMessage = false;
    engine::Ref<engine::GameObject> m_background, m_panel, m_levelUpRoot, m_unlockRoot, m_note, m_btnCloseOne;
    engine::Ref<engine::Button> m_btnDone;
    engine::Ref<engine::Text> m_message, m_levelText, m_caption;
    int m_level = 0;
    bool m_isPlaying = false;
    std::vector<std::string> m_msgList;
    std::optional<std::string> m_currentMsg;
    int m_index = -1;
};

} // namespace Norvik::Popups
