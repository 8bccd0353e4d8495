#pragma once
// The failure and cancel ends of a call a war race window marks pending with its `m_pending`: both lift
// the mark (the window may be gone by then), and a failure also says why.
#include "network/HttpStatusCode.h"
#include "ui/ToastMessageBox.h"

#include "engine/core/Object.h"

#include <cstdint>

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

} // namespace Norvik::War
