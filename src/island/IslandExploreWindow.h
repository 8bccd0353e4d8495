#pragma once
// A passive exploration window beside the discovery window: it asks and tells, and sends nothing. No
// flow opens it; it is registered by its prefab address like the other island windows.
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

namespace Norvik::Island {

class IslandExploreWindowView : public engine::Behaviour {
public:
    engine::Ref<UIButtonOne> m_btnExplore, m_btnExploreNow, m_btnCancel, m_btnDone, m_btnClose;
};

class IslandExploreWindow : public BaseWindow, public WithView<IslandExploreWindowView> {
public:
    static constexpr const char* kPrefabAddress = "IslandExploreWindow";

    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void OnClick_Explore();
    void OnClick_ExploreNow() { OnClick_Explore(); }
    void OnClick_Cancel();
    void OnClick_Done();
    void OnClick_Close();
    // Run once after the window has closed.
    Action OnClosed;

protected:
    void Start() override;

private:
};

} // namespace Norvik::Island
