#pragma once
// The side introduction of the side choice: the side's radar chart opens with its four labels on cue and
// the aide's name and the side's description are typed out; once the text is complete the player may
// confirm the side or close. A panel of the login scene.
#include "core/EmpireSideKind.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/UiForward.h"

#include <functional>
#include <string>
#include <vector>

namespace Norvik {
class UIButtonOne;
class UIMover;
} // namespace Norvik

namespace Norvik::Hero {
class AideSingle;
}

namespace Norvik::Start {

class RaceOwnOne;

// One side's strengths: a chart animation whose events show the four labels.
class RaderChart : public engine::Behaviour {
public:
    static constexpr const char* kAnimation = "opne";

    void Show();
    void Close();
    void TextClear();

    engine::Ref<engine::Text> m_gold, m_ship, m_power, m_mineral;
    engine::Ref<engine::SkeletonGraphic> m_graphic;

protected:
    void Start() override;
};

class RaceIntroduce : public engine::Behaviour {
public:
    static RaceIntroduce& Create(engine::GameObject& parent);

    void Show();
    void Close();
    bool IsPlaying() const { return m_isPlaying; }
    engine::Routine DoPlayRace(EmpireSideKind side, std::vector<int> heroImageIds, std::function<void()> completed);
    engine::Routine DoLoadActorAtPool(std::vector<int> ids);
    engine::Routine DoShow();
    engine::Routine DoPlay(EmpireSideKind side);
    // Brings the side's aide figure; it becomes the actor once it is there.
    void SetActor(EmpireSideKind side);
    void SetRaderChart(EmpireSideKind side);
    void SetFocusActor(UIMover* rect);
    void SetMessage(const std::string& text);
    bool IsMessageCompleted() const { return m_isMessageCompleted; }
    void OnClick_Done();
    void OnClick_Confirm();
    void OnClick_Close();
    engine::Routine DoClose();
    EmpireSideKind SelectedSide() const { return m_side; }
    // The aide figure standing in the introduction, or null.
    Hero::AideSingle* Actor() const;

    std::function<void()> OnShow;
    std::function<void()> OnClose;
    float m_speechSpeed = 0.04f;

    engine::Ref<engine::GameObject> m_root, m_board;
    engine::Ref<RaceOwnOne> m_arvon, m_tessal;
    engine::Ref<UIMover> m_focusArvon, m_focusTessal;
    engine::Ref<engine::Text> m_talker, m_message;
    engine::Ref<UIButtonOne> m_btnDone, m_btnConfirm;
    engine::Ref<engine::Button> m_btnClose, m_btnBottomClose;
    engine::Ref<RaderChart> m_chartArvon, m_chartTessal;

protected:
    void Awake() override;
    void Start() override;

private:
    // Puts the actor (or, without one, an empty stand-in) under the focus rectangle.
    void PlaceActor();

    // The actor: the aide figure, or an empty object standing in for it when no figure could be had.
    engine::Ref<Hero::AideSingle> m_actor;
    engine::Ref<engine::GameObject> m_emptyActor;
    engine::Ref<UIMover> m_focus;
    bool m_isPlaying = false;
    bool m_isSkipMessage = false;
    bool m_isMessageCompleted = false;
    engine::TweenHandle m_messageTween;
    EmpireSideKind m_side = static_cast<EmpireSideKind>(0);
};

} // namespace Norvik::Start
