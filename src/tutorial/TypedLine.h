#pragma once
// One line of a speech board that types itself out and waits for taps, as the talk and the typed tip play
// it: the tween that types it, whether it is whole, and what the taps on it asked for (see TapTypedLine).
// A member of the board that shows it; the board passes itself as `owner` so that nothing here outlives it.
#include "tutorial/TypedLineTap.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/UiForward.h"

#include <functional>
#include <string>

namespace Norvik {

struct TypedLine {
    bool skip = false;
    bool next = false;
    bool completed = false;
    engine::TweenHandle typing;

    // A new line: no tap has counted on it yet.
    void Restart() {
        skip = false;
        next = false;
    }
    template <class Disable>
    void Tap(Disable&& disable) {
        TapTypedLine(skip, next, completed, typing, std::forward<Disable>(disable));
    }
    // Types `text` into `label` (emptied first) over `seconds`; its end makes the line whole while `owner`
    // lives. Without a label the line is whole at once.
    void Type(engine::Text* label, const std::string& text, float seconds, engine::Ref<engine::Behaviour> owner);

    // Waits until the line is whole, then a frame more; ends early once `owner` is gone.
    engine::Routine DoAwaitTyped(engine::Ref<engine::Behaviour> owner);
    // Takes further taps as asking for the next line and waits for that; `setInteractable` opens the tap
    // area unless such a tap came already. Ends early once `owner` is gone.
    engine::Routine DoAwaitNext(engine::Ref<engine::Behaviour> owner, std::function<void(bool)> setInteractable);
};

// The parts of a board that types its lines out: the tap area that takes the taps, the arrow that asks
// for the next line, and the typing speed (seconds a visible character, halved).
struct TypedLineBoard {
    static constexpr float kDefaultSpeechSpeed = 0.04f;

    engine::Ref<engine::Button> m_btnDone;
    engine::Ref<engine::GameObject> m_arrowDown;
    float m_speechSpeed = kDefaultSpeechSpeed;
};

// Sends the taps on `board`'s tap area to its OnClick_Done while the board lives.
template <class Board>
void SubscribeDoneTaps(Board& board) {
    auto* button = board.m_btnDone.Get();
    if (!button) return;
    engine::Ref<Board> self(&board);
    board.Subscriptions().Add(button->onClick.Subscribe([self] {
        if (auto* me = self.Get()) me->OnClick_Done();
    }));
}

} // namespace Norvik
