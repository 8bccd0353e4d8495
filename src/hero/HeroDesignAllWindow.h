#pragma once
// The hero's figure alone, larger and turned on its side: opened from the design window's rotate button
// and from the hero detail and profile windows, each of which holds one and reuses it. It holds at most
// one figure and releases it when it closes; its own rotate button closes it.
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "engine/core/Object.h"

#include <functional>

namespace Norvik::Hero {

class HeroSingle;
class HeroSingleHolder;

// What the design window and the full view share of a figure: it stands idle ("11", with a line and a
// voice), touchable, once it is placed; `placed` then runs with it.
void ShowIdleFigure(HeroSingleHolder& holder, int imageId, std::function<void(HeroSingle&)> placed = {});
// Hides the shared waiting spinner that `holder` may have shown and sends its figure back to the pool.
void ReleaseFigure(HeroSingleHolder& holder);

class HeroDesignAllWindow;
// The full view `held` refers to, or else one built beside `opener` (under its parent) and then held;
// null, logged, when its prefab is not registered.
HeroDesignAllWindow* OpenDesignAll(engine::Ref<BaseWindow>& held, engine::Component& opener);

class HeroDesignAllWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_heroSingleRoot;
    engine::Ref<HeroSingleHolder> m_heroSingle;
    engine::Ref<UIButtonOne> m_rotateButton;

    HeroSingle* GetHeroSingle() const;

protected:
    void Start() override;
};

class HeroDesignAllWindow : public BaseWindow, public WithView<HeroDesignAllWindowView> {
public:
    static constexpr const char* kPrefabAddress = "HeroDesignAllWindow";
    // Where the figure root stands while the full view spawns its figure, and how it is turned after.
    static constexpr engine::Vector3 kRootPosition{-440, 0, 0};
    static constexpr engine::Vector3 kRootScale{0.9f, 0.9f, 1};
    static constexpr engine::Vector3 kRootTurned{0, 0, 90};

    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Shows, then stands the figure of hero image `imgid` (the job is carried along only).
    void Open(int imgid, int jobid);
    // An id of 0 or less releases the figure; the figure of another id replaces the one shown.
    void UpdateView(int id, int jobid);
    // Always animated.
    void Show(Action completed = {}, bool ani = true) override;
    // Always animated: the voice stops, the top bar comes back unless the profile window is open, the
    // figure root turns back and the figure goes back to the pool.
    void Close(Action completed = {}, bool ani = true) override;
    void OnClick_Rotate();

    // The profile window of the opener; while it is open the top bar stays hidden after this closes.
    engine::Ref<engine::GameObject> m_profileWindow;

protected:
    void Start() override;
};

} // namespace Norvik::Hero
