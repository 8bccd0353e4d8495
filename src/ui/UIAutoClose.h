#pragma once
// Closes a small popup (a tooltip, a buff description) when the player touches outside it, and keeps only
// the newest such popup open. The popup's owner listens to the close event and hides it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Math.h"
#include "engine/input/Camera.h"
#include "engine/rx/Event.h"

#include <functional>
#include <vector>

namespace Norvik {

class UIAutoClose : public engine::Behaviour {
public:
    void addCloseEvent(std::function<void()> _event);
    void SetCamera(engine::Camera* camera) { m_camera = camera; }
    engine::Camera* GetCamera() const { return m_camera.Get(); }

    // Raised to close the popup.
    engine::Event<> m_evtClose;

    // The enabled popups, oldest first.
    static const std::vector<engine::Ref<UIAutoClose>>& ActiveList() { return s_ActiveList(); }
    // Whether `screenPoint` lies on the popup's own rectangle.
    bool Contains(engine::Vector2 screenPoint) const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    static std::vector<engine::Ref<UIAutoClose>>& s_ActiveList();
    static void RemoveFromList(const UIAutoClose* popup);

    engine::Ref<engine::Camera> m_camera;
    bool m_init = false;
    [[maybe_unused]] float m_delayClose = 0;  // kept for the layouts; nothing reads it
};

} // namespace Norvik
