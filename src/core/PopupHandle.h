#pragma once
// A shared popup as its holders see it: shown or not, show and close with completions. Any window type
// with `IsShow()`, `Show(completed, ani)` and `Close(completed, ani)` fits, and so does a dialog with
// `IsShow()` and `Close(completed)` (its callers show it themselves); the handle reads empty once the
// window is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>

namespace Norvik {

class PopupHandle {
public:
    using Callback = std::function<void()>;

    PopupHandle() = default;
    template <class W>
    explicit PopupHandle(W& window) : m_window(&window) {
        engine::Ref<W> ref(&window);
        m_isShow = [ref] { return ref.Get() && ref->IsShow(); };
        // Dialogs are shown with their buttons by their callers and close without a choice of animation.
        if constexpr (requires(W& w, Callback c) { w.Show(std::move(c), true); }) {
            m_show = [ref](Callback completed, bool ani) {
                if (auto* w = ref.Get()) w->Show(std::move(completed), ani);
            };
        }
        m_close = [ref](Callback completed, bool ani) {
            auto* w = ref.Get();
            if (!w) return;
            if constexpr (requires(W& w, Callback c) { w.Close(std::move(c), true); }) w->Close(std::move(completed), ani);
            else w->Close(std::move(completed));
        };
    }

    bool IsValid() const { return m_window.Get() != nullptr; }
    bool IsShow() const { return m_isShow && m_isShow(); }
    void Show(Callback completed = {}, bool ani = true) const {
        if (m_show) m_show(std::move(completed), ani);
    }
    void Close(Callback completed = {}, bool ani = true) const {
        if (m_close) m_close(std::move(completed), ani);
    }
    // The window as its own type, or null.
    template <class W> W* Get() const { return dynamic_cast<W*>(m_window.Get()); }

private:
    engine::Ref<engine::Behaviour> m_window;
    std::function<bool()> m_isShow;
    std::function<void(Callback, bool)> m_show;
    std::function<void(Callback, bool)> m_close;
};

} // namespace Norvik
