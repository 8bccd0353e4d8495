#pragma once
// Slide of a panel between its entered place and an exit place off to one side, a distance of some panel
// sizes scaled with the screen. Moves jump unless the layout asks for a tween on enter or exit.
#include "ui/UIAnimator.h"

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace Norvik {

class UIMover : public UIAnimator {
public:
    enum class Direction : int {
        None = 0,
        Left = 1,
        Right = 2,
        Top = 3,
        Bottom = 4,
        TopRightDiagonal = 5,
        DownLeftDiagonal = 6,
    };

    struct Settings {
        Direction dir = Direction::None;
        float duration = 0.3f;
        float distanceScale = 1.5f;
        bool exitWhenAwake = false;
        engine::Vector3 scaleWhenEnter{1, 1, 1};
        engine::Vector3 scaleWhenExit{1, 1, 1};
        bool useTweenWhenEnter = false;
        bool useTweenWhenExit = false;
    };

    UIMover() = default;
    explicit UIMover(Settings settings) : m_s(settings) {}

    Direction Dir() const { return m_s.dir; }
    bool UseTweenWhenEnter() const { return m_s.useTweenWhenEnter; }
    void SetUseTweenWhenEnter(bool value) { m_s.useTweenWhenEnter = value; }
    bool UseTweenWhenExit() const { return m_s.useTweenWhenExit; }
    void SetUseTweenWhenExit(bool value) { m_s.useTweenWhenExit = value; }

    void Enter(Callback onCompeted, bool ani, engine::Ease ease = engine::Ease::Linear);
    void Exit(Callback onCompeted, bool ani, engine::Ease ease = engine::Ease::Linear);
    // Both ignore `ease`: the show and close steps always slide linearly.
    void PlayForward(Callback completed, engine::Ease ease) override;
    void PlayBackward(Callback completed, engine::Ease ease) override;

    // The anchored position in the entered place (taken on first use) and the exit place of `m_dir`.
    engine::Vector2 Origin() const { return m_anchoredPositionOrigin; }
    engine::Vector2 ExitDestination();
    bool IsPlaying() const { return m_playSequence.IsPlaying(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void TakeOrigin();
    // Enter (`entering`) or Exit: in place at once without a direction, else to that place, tweened when
    // asked for and the object is shown.
    void Move(bool entering, Callback completed, bool ani, engine::Ease ease);
    void MoveTo(engine::Vector3 scale, engine::Vector2 position, bool tweened, Callback completed, engine::Ease ease);

    Settings m_s;
    bool m_init = false;
    engine::Vector2 m_anchoredPositionOrigin{};
    engine::SequenceHandle m_playSequence;
};

} // namespace Norvik
