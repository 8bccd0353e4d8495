#pragma once
// Calls a war window sends while it holds a pending mark (a `bool` member) up, so that a second tap sends
// nothing: the failure and cancel ends lift the mark (the window may be gone by then), and a failure also
// says why.
#include "network/HttpResponse.h"
#include "network/HttpStatusCode.h"
#include "ui/ToastMessageBox.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Norvik::War {

template <class Window>
auto PendingFailed(const engine::Ref<Window>& self, bool Window::*pending) {
    return [self, pending](Network::HttpStatusCode status) {
        if (auto* me = self.Get()) me->*pending = false;
        ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
    };
}

template <class Window>
auto PendingCancelled(const engine::Ref<Window>& self, bool Window::*pending) {
    return [self, pending](int64_t) {
        if (auto* me = self.Get()) me->*pending = false;
    };
}

// Raises a window's busy mark and turns its button off for a paid call, one call at a time. Empty when the
// mark is already up; otherwise the end that lifts the mark and turns the button back on while the window
// lives.
template <class Window>
std::function<void()> HoldBusy(Window& window, bool Window::*busy, engine::Ref<engine::Button> Window::*button) {
    if (window.*busy) return {};
    window.*busy = true;
    if (auto* b = (window.*button).Get()) b->SetInteractable(false);
    engine::Ref<Window> self(&window);
    return [self, busy, button] {
        auto* me = self.Get();
        if (!me) return;
        me->*busy = false;
        if (auto* b = (me->*button).Get()) b->SetInteractable(true);
    };
}

// Sends an `Action` made for `window` with `args`, unless the window's `pending` mark is already up, and
// holds the mark up until it has answered. A success lifts it and runs `onReply` on the window while it
// lives; a failure lifts it and says why; a cancel only lifts it.
template <class Action, class Window, class... Args>
void SendPending(Window& window, bool Window::*pending, std::type_identity_t<std::function<void(Window&)>> onReply, Args&&... args) {
    if (window.*pending) return;
    window.*pending = true;
    engine::Ref<Window> self(&window);
    std::make_shared<Action>(self, std::forward<Args>(args)...)
        ->OnCompleted(
            [self, pending, onReply = std::move(onReply)](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (!me) return;
                me->*pending = false;
                onReply(*me);
            },
            PendingFailed(self, pending), PendingCancelled(self, pending))
        ->RequestAsync();
}

} // namespace Norvik::War
