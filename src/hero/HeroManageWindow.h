#pragma once
// The hero scene's manage view: on the back-button stack while shown, it holds the hero information
// window, the hero design window and the owned-hero list, shown and closed together. The scene builder
// attaches the panels that are registered (any may be absent); the window drives them through their
// behaviour operations only, and they follow the selected hero themselves. Owned by the scene.
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <memory>

namespace Norvik::Hero {

class HeroScene;

class HeroManageWindow : public BaseWindow {
public:
    // Each panel runs its `Init`, then the window hides itself and runs `completed`.
    void Init(Action completed = {}) override;
    // Shows itself at once (stacked), then the panels with their animation; `completed` once all have
    // shown. `ani` is not used.
    void Show(Action completed = {}, bool ani = true) override;
    // Closes the panels with their animation, then hides itself at once (unstacked) and runs `completed`.
    void Close(Action completed = {}, bool ani = true) override;
    // Back from the manage view returns to the dashboard.
    void PlayBackButton() override;

    BaseBehaviour* GetOwn() const { return m_heroOwn.Get(); }
    BaseBehaviour* GetInfo() const { return m_heroInfo.Get(); }
    BaseBehaviour* GetDesign() const { return m_heroDesign.Get(); }
    HeroScene* GetScene() const { return m_heroMain.Get(); }

    engine::Ref<BaseBehaviour> m_heroOwn;
    engine::Ref<BaseBehaviour> m_heroInfo;
    engine::Ref<BaseBehaviour> m_heroDesign;
    engine::Ref<HeroScene> m_heroMain;

private:
    engine::Routine DoShow(Action completed);
    engine::Routine DoClose(int serial, Action completed);
    // Every panel's show or close with its completion lowering the counter the routines wait on.
    void RunOnPanels(bool show, const std::shared_ptr<int>& counter);

    // Raised by each show and close: a close that a later show overtook leaves the window shown.
    int m_serial = 0;
};

} // namespace Norvik::Hero
