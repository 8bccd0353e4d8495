/*
 * Shows queued notices on one panel, driven entirely by `Update`. `Put` only appends to the queue;
 * `Update` takes the front entry, shows it, hides it and waits before taking the next. `m_leftSec`
 * is the single timer for both phases, and `m_isShowing` tells which one it is counting.
 */
#include "ui/ToastSimpleBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace Norvik {

ToastSimpleBox& ToastSimpleBox::Create(engine::GameObject& parent) {
    engine::Scene& scene = *parent.scene();
    auto& go = scene.CreateUIObject("ToastSimpleBox", &parent);
    auto& panel = scene.CreateUIObject("Panel", &go);
    panel.rectTransform()->sizeDelta = {900, 120};
    auto& ground = panel.AddComponent<engine::Image>();
    ground.SetRaycastTarget(false);
    // Dark, so the white note reads over any screen.
    ground.SetColor({49 / 255.0f, 49 / 255.0f, 49 / 255.0f, 0.9f});
    auto& note = scene.CreateUIObject("Note", &panel);
    note.rectTransform()->sizeDelta = {860, 100};
    auto& text = note.AddComponent<engine::Text>();
    text.SetRaycastTarget(false);
    auto& box = go.AddComponent<ToastSimpleBox>();
    box.m_panel = &panel;
    box.m_note = &text;
    // `m_panel` is assigned only after the component is added, so the panel is hidden here as well
    // as in `Awake`.
    panel.SetActive(false);
    return box;
}

void ToastSimpleBox::Put(const std::string& msg, float showSec) {
    // An empty message is dropped too, since `all_of` is true for an empty range. The `unsigned
    // char` parameter matters: `isspace` is undefined for negative values, which UTF-8 bytes can
    // be in a plain `char`.
    if (std::all_of(msg.begin(), msg.end(), [](unsigned char c) { return std::isspace(c) != 0; })) return;
    auto* box = Instance();
    if (!box) return;
    box->m_msgQueue.push_back({msg, showSec});
}

void ToastSimpleBox::Awake() {
    if (auto* panel = m_panel.Get()) panel->SetActive(false);
}

// Makes at most one change of phase per frame. A notice of 2 seconds is shown for about 2, then
// the panel stays hidden for `m_delaySec`, 1 second, before the next. With `showSec` of 0 or less,
// the notice is hidden again on the following update.
void ToastSimpleBox::Update() {
    float dt = engine::Time::deltaTime();
    if (m_isShowing) {
        if (m_leftSec > 0) {
            m_leftSec -= dt;
            return;
        }
        if (auto* panel = m_panel.Get()) panel->SetActive(false);
        m_leftSec = m_delaySec;
        m_isShowing = false;
        return;
    }
    if (m_leftSec > 0) {
        m_leftSec -= dt;
        return;
    }
    if (m_msgQueue.empty()) return;
    // Moved out first, because `pop_front` destroys the entry.
    ToastSimpleBoxData data = std::move(m_msgQueue.front());
    m_msgQueue.pop_front();
    if (auto* note = m_note.Get()) note->SetText(data.msg);
    m_leftSec = data.showSec;
    if (auto* panel = m_panel.Get()) panel->SetActive(true);
    m_isShowing = true;
}

void ToastSimpleBox::OnDestroy() { m_msgQueue.clear(); }

} // namespace Norvik
