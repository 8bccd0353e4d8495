#pragma once
// Keeps at most one hero figure standing under a root for the view that owns it: showing another image
// id releases the figure shown and spawns the new one from the hero pool, with the shared waiting spinner
// while it loads. The id asked for last wins: a figure that arrives for an id no longer wanted goes back
// to the pool. The figure goes back to the pool when the holder is destroyed.
#include "hero/HeroSingle.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}

namespace Norvik {
class WaitingSingle;
}

namespace Norvik::Hero {

class HeroSingleHolder : public engine::Behaviour {
public:
    // The figure once it stands under the root, or null when none came for the id still wanted.
    using OnShown = std::function<void(HeroSingle*)>;

    void SetRoot(engine::Transform* root);
    engine::Transform* Root() const { return m_root.Get(); }

    // An id of 0 or less releases the figure. The figure already shown for `imageId` stays (activated
    // when it was not active) and `shown` does not run. An id the hero pool does not know spawns
    // nothing, shows no spinner and runs `shown` with null at once.
    void Show(int imageId, OnShown shown = {});
    // Sends the figure back to the pool and forgets the id wanted.
    void Release();

    HeroSingle* Figure() const { return m_figure.Get(); }
    int WantedId() const { return m_wantedId; }
    bool IsLoading() const { return !m_loadingIds.empty(); }

protected:
    void OnDestroy() override;

private:
    static WaitingSingle* Waiting();
    static engine::Routine DoSpawn(engine::Ref<HeroSingleHolder> self, int id, OnShown shown);
    void Arrived(int id, engine::GameObject* go, OnShown shown);
    void Place(HeroSingle& figure, const OnShown& shown);
    void ReleaseFigure();
    void HideSpinner();

    engine::Ref<engine::Transform> m_root;
    engine::Ref<HeroSingle> m_figure;
    int m_wantedId = 0;
    std::vector<int> m_loadingIds;  // one entry per spawn still under way
    bool m_spinnerUp = false;
};

} // namespace Norvik::Hero
