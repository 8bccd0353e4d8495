/*
 * Slides a panel between its origin and an exit place worked out from its size and the screen.
 * Enter, Exit, PlayForward and PlayBackward go through Move, which picks the scale and position to
 * reach, and then MoveTo, which jumps there or runs a sequence. The origin is taken once and the
 * exit place is computed from it, so repeated moves do not drift.
 */
#include "ui/UIMover.h"

#include "core/HelperScreen.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"

namespace Norvik {

void UIMover::Awake() {
    // This comes before the jump below, or the exit place itself would be taken as the origin.
    TakeOrigin();
    if (!m_s.exitWhenAwake) return;
    if (auto* target = GetTarget()) {
        target->SetLocalScale(m_s.scaleWhenExit);
        target->SetAnchoredPosition(ExitDestination());
    }
}

// A panel disabled in the middle of a move ends in its place and its caller hears of it: a close that
// waits for the exit would otherwise wait for ever.
void UIMover::OnDisable() { m_playSequence.Kill(true); }

void UIMover::TakeOrigin() {
    if (m_init) return;
    auto* target = GetTarget();
    // m_init stays false without a target, so a later call tries again.
    if (!target) return;
    m_anchoredPositionOrigin = target->anchoredPosition();
    m_init = true;
}

engine::Vector2 UIMover::ExitDestination() {
    TakeOrigin();
    const engine::Vector2 o = m_anchoredPositionOrigin;
    auto* target = GetTarget();
    if (!target) return o;
    const engine::Vector2 size = target->size();
    const float w = size.x, h = size.y, d = m_s.distanceScale;
    const auto& screen = engine::Screen::Get();
    const float sx = HelperScreen::ScaleX(screen.width());
    const float sy = HelperScreen::ScaleY(screen.height());
    // With origin x 0, width 400, distance 1.5 and screen scale 1, Left gives x = -600.
    // TopRightDiagonal moves only 400 * 1.5 / 3.5, about 171, sideways but the full height * 1.5
    // up.
    switch (m_s.dir) {
    case Direction::Left: return {o.x - w * d * sx, o.y};
    case Direction::Right: return {o.x + w * d * sx, o.y};
    case Direction::Top: return {o.x, o.y + h * d * sy};
    case Direction::Bottom: return {o.x, o.y - h * d * sy};
    case Direction::TopRightDiagonal: return {o.x + sx * w * (d / 3.5f), o.y + h * d * sy};
    case Direction::DownLeftDiagonal: return {o.x - sx * w * (d / 3.5f), o.y - h * d * sy};
    case Direction::None: break;
    }
    return o;
}

void UIMover::Enter(Callback onCompeted, bool ani, engine::Ease ease) { Move(true, std::move(onCompeted), ani, ease); }

void UIMover::Exit(Callback onCompeted, bool ani, engine::Ease ease) { Move(false, std::move(onCompeted), ani, ease); }

void UIMover::Move(bool entering, Callback completed, bool ani, engine::Ease ease) {
    TakeOrigin();
    if (m_s.dir == Direction::None) {
        Run(completed);
        return;
    }
    // A tween needs an active object, `ani` and the layout's flag for this direction. PlayForward
    // passes `ani` as true and still jumps when the flag is off.
    const bool tweened = gameObject().activeInHierarchy() && ani && (entering ? m_s.useTweenWhenEnter : m_s.useTweenWhenExit);
    MoveTo(entering ? m_s.scaleWhenEnter : m_s.scaleWhenExit, entering ? m_anchoredPositionOrigin : ExitDestination(), tweened,
           std::move(completed), ease);
}

void UIMover::PlayForward(Callback completed, engine::Ease) { Enter(std::move(completed), true, engine::Ease::Linear); }

void UIMover::PlayBackward(Callback completed, engine::Ease) { Exit(std::move(completed), true, engine::Ease::Linear); }

void UIMover::MoveTo(engine::Vector3 scale, engine::Vector2 position, bool tweened, Callback completed, engine::Ease ease) {
    auto* target = GetTarget();
    if (!target) {
        Run(completed);
        return;
    }
    if (!tweened) {
        target->SetLocalScale(scale);
        target->SetAnchoredPosition(position);
        Run(completed);
        return;
    }
    // Kill(false) stops the old sequence where it stands and drops its callback, unlike the
    // Kill(true) in OnDisable.
    m_playSequence.Kill(false);
    auto& seq = engine::DOTween::Sequence();
    seq.Append(engine::DOScale(*target, scale, m_s.duration).SetEase(ease));
    // Join runs the slide alongside the scale; with Append it would start only after it.
    seq.Join(engine::DOAnchorPos(*target, position, m_s.duration, false).SetEase(ease));
    seq.SetLink(*target);
    seq.OnComplete([completed = std::move(completed)] { Run(completed); });
    m_playSequence = engine::SequenceHandle(seq);
}

} // namespace Norvik
