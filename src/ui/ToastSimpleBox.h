#pragma once
// One text panel that shows queued notices one at a time, each for its own seconds, with a pause after
// each. A component of the persistent UI; it publishes itself when made.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <deque>
#include <string>

namespace Norvik {

struct ToastSimpleBoxData {
    std::string msg;
    float showSec = 0;
};

class ToastSimpleBox : public engine::Behaviour {
public:
    ToastSimpleBox() { s_instance = this; }
    static ToastSimpleBox* Instance() { return s_instance.Get(); }
    // Builds the box (a hidden panel with the notice text) under `parent`.
    static ToastSimpleBox& Create(engine::GameObject& parent);

    static void Put(const std::string& msg, float showSec);

    bool IsShowing() const { return m_isShowing; }
    engine::GameObject* Panel() const { return m_panel.Get(); }
    engine::Text* Note() const { return m_note.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<ToastSimpleBox> s_instance;

    engine::Ref<engine::GameObject> m_panel;
    engine::Ref<engine::Text> m_note;
    std::deque<ToastSimpleBoxData> m_msgQueue;
    bool m_isShowing = false;
    float m_leftSec = 0;
    float m_delaySec = 1.0f;
};

} // namespace Norvik
