#pragma once
// The banner of a completed mission or a gained title: a panel with a celebration effect, the texts and,
// for a title, its frame and symbol. A component of the persistent UI that publishes itself when made.
// It does not queue: callers show one banner at a time and wait while `IsRunning`.
#include "player/PlayerMissionInfo.h"
#include "player/PlayerTitle.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <string>

namespace Norvik {

class UIFxSpineGraphic;

class ToastMessageComplete : public engine::Behaviour {
public:
    static constexpr const char* TAG = "ToastMessageComplete";
    static constexpr float kMissionSeconds = 2.0f;
    static constexpr float kTitleTextSeconds = 1.0f;
    static constexpr float kTitleAchievementSeconds = 2.0f;

    ToastMessageComplete() { s_instance = this; }
    // The live banner, or null.
    static ToastMessageComplete* Instance() { return s_instance.Get(); }
    // Builds the banner (panel and achievement hidden) under `parent`.
    static ToastMessageComplete& Create(engine::GameObject& parent);

    // The mission's description for two seconds.
    void Show(const Player::PlayerMissionInfo& missionInfo);
    // The title's description, after one second its frame and symbol, for two more seconds.
    void Show(const Player::PlayerTitle::Info& titleInfo);
    bool IsRunning() const { return m_isRunning; }

    engine::GameObject* PanelRoot() const { return m_panelRoot.Get(); }
    engine::GameObject* AchievementRoot() const { return m_achievementRoot.Get(); }
    engine::Text* TitleLabel() const { return m_titleLabel.Get(); }
    engine::Text* NoteLabel() const { return m_noteLabel.Get(); }
    engine::Image* AchievementFrame() const { return m_achievementFrame.Get(); }
    engine::Image* AchievementIcon() const { return m_achievementIcon.Get(); }
    UIFxSpineGraphic* Fx() const { return m_fx.Get(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Begin();
    engine::Routine DoMission(std::string note);
    engine::Routine DoTitle(Player::PlayerTitleDtoInfo dto);

    static inline engine::Ref<ToastMessageComplete> s_instance;

    engine::Ref<engine::GameObject> m_panelRoot;
    engine::Ref<engine::Text> m_titleLabel;
    engine::Ref<engine::Text> m_noteLabel;
    engine::Ref<engine::GameObject> m_achievementRoot;
    engine::Ref<engine::Image> m_achievementFrame;
    engine::Ref<engine::Image> m_achievementIcon;
    engine::Ref<UIFxSpineGraphic> m_fx;
    bool m_isRunning = false;
};

} // namespace Norvik
