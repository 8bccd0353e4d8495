#pragma once
// The opening battle a new player sees right after choosing a side: the battle scene fed from the
// prologue asset, framed by narration, a talk between heroes and a fade to black from turn 7, ended by
// covering the screen and unloading the battle scene (the login scene takes over). A component of the
// battle scene; it ends with the scene.
#include "core/SceneKind.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <string>

namespace Norvik {
class DialogTalk;
}

namespace Norvik::War {

class WarBattle;
class WarBattleScene;

class WarBattlePrologue : public engine::Behaviour {
public:
    static constexpr const char* kScenarioAddress = "data/battle/Tutorial_Prologue";
    static constexpr int NARRATION_CHAPTER = 100;
    static constexpr int TALK_ROUND = 100;
    static constexpr int FADE_TURN = 7;
    static constexpr float FADE_IN_SEC = 2.0f;
    static constexpr float FADE_OUT_SEC = 15.0f;
    static constexpr float NARRATION_IN_SEC = 1.0f;
    static constexpr float NARRATION_OUT_SEC = 2.0f;
    static constexpr float BACK_KEY_DELAY_SEC = 0.2f;

    // Starts the opening battle; the battle scene calls it instead of its own show.
    void Play();
    // Ends at once (cover, unload): the asset could not be read.
    void Abort();
    void OnClick_Skip();

    // The text asset's address (`m_taScenario`).
    const std::string& Scenario() const { return m_taScenario; }
    bool IsPlaying() const { return m_isPlaying; }
    bool IsSkip() const { return m_isSkip; }
    bool IsEnding() const { return m_isEnding; }

    engine::Ref<engine::GameObject> m_hudRoot;
    std::string m_taScenario = kScenarioAddress;
    engine::Ref<engine::GameObject> m_prologueHudRoot;
    engine::Ref<engine::GameObject> m_narrationRoot;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Text> m_narrationLabel;
    engine::Ref<engine::Button> m_btnSkip;
    engine::Ref<WarBattleScene> m_scene;
    engine::Ref<WarBattle> m_warBattle;
    engine::Ref<DialogTalk> m_dlgTalk;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine DoPlay();
    engine::Routine DoEnd();
    engine::Routine DoNarrationEnter();
    engine::Routine DoNarrationExit();
    engine::Routine DoNarrationLines(bool openning);
    engine::Routine DoTalkBeforeBattle();
    engine::Routine DoNarration(std::string msg);
    void SetNarration(const std::string& msg);
    void OnPressed_KeyCodeEscape();
    void OnTurnCount(int turnCur);
    void FadeBackground(float alpha, float duration, bool hideAtEnd);

    engine::RoutineHandle m_coPlay;
    bool m_isSkip = false;
    bool m_isEnding = false;
    float m_delayPressed = 0;
    bool m_useBackButton = false;
    bool m_isPlaying = false;
};

} // namespace Norvik::War
