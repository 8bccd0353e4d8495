/*
 * Carries one line from typing to the tap that moves on: `Type` starts the tween whose completion
 * raises `completed`, `DoAwaitTyped` waits on that flag, and `DoAwaitNext` then waits on `next`.
 */
#include "tutorial/TypedLine.h"

#include "engine/tween/Shortcuts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Norvik {

void TypedLine::Type(engine::Text* label, const std::string& text, float seconds, engine::Ref<engine::Behaviour> owner) {
    completed = false;
    if (!label) {
        completed = true;
        return;
    }
    label->SetText({});
    auto& tween = engine::DOText(*label, text, seconds, true);
    tween.OnComplete([owner, this] {
        if (owner) completed = true;
    });
    typing = engine::TweenHandle(tween);
}

engine::Routine TypedLine::DoAwaitTyped(engine::Ref<engine::Behaviour> owner) {
    {
        auto whole = engine::Until([owner, this] { return !owner || completed; });
        co_await whole;
    }
    if (!owner) co_return;
    co_await engine::NextFrame();
}

engine::Routine TypedLine::DoAwaitNext(engine::Ref<engine::Behaviour> owner, std::function<void(bool)> setInteractable) {
    // Marks the first tap as spent, so `TapTypedLine` turns the following one into `next`; had
    // `next` been raised already, the wait ends without a further tap.
    skip = true;
    setInteractable(!next);
    auto asked = engine::Until([owner, this] { return !owner || next; });
    co_await asked;
}

} // namespace Norvik
