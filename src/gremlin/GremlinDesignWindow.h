#pragma once
// The design window of the gremlin manage view: the selected gremlin's animated figure (from the gremlin
// figure pool, at most one held), its grade frame fading in, and the pendant slot that opens the pendant
// popup (`IGremlinPendantPopup`, built from its registered address on first use). It follows
// `PlayerSelect.Gremlin`. Owned by the manage view.
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "player/PlayerGremlinInfo.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <memory>

namespace Norvik::Gremlin {

class GremlinOwnWindow;
class GremlinPendantOne;
class GremlinSingle;
class IGremlinPendantPopup;

class GremlinDesignWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_gremlinSingleRoot;
    engine::Ref<engine::Image> m_gremlinGrade;
    engine::Ref<engine::GameObject> m_menuRoot;
    engine::Ref<engine::GameObject> m_nameFrameRoot;
    engine::Ref<engine::Text> m_dismissText;
    // The gremlin's picture, standing in while no figure is held (the figure pool has none for it).
    engine::Ref<engine::Image> m_gremlinPicture;
    engine::Ref<GremlinSingle> m_gremlinSingle;
    float m_fromAlpha = 0;
    float m_toAlpha = 1;
    float m_duration = 1;

    // Draws the figure for an image id (≤ 0 gives the figure back), the grade frame, or clears both.
    void SetGremlin(int imageId);
    void SetGrade(int grade);
    // The busy indicator this view started is hidden and the figure given back.
    void Close();
    bool IsLoading() const { return m_loading > 0; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine DoSpawn(engine::Ref<GremlinDesignWindowView> self, int id);
    void Arrived(int id, engine::GameObject* go);
    void GiveBack();
    int m_wantedId = 0;
    int m_loading = 0;
};

class GremlinDesignWindow : public BaseWindow, public WithView<GremlinDesignWindowView> {
public:
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Initialises the pendant popup (when it is there), collapses the slot, deactivates itself.
    void Init(Action completed = {}) override;
    // The slot collapses; once the window shows, it pops in and the selected gremlin is drawn.
    void Show(Action completed = {}, bool ani = true) override;
    // The view part closes (spinner and figure), then the window closes animated.
    void Close(Action completed = {}, bool ani = true) override;

    void UpdateGremlin(const std::shared_ptr<Player::PlayerGremlinInfo>& info);
    void UpdateView();
    void OnClick_Pendant(GremlinPendantOne* one);

    GremlinPendantOne* GetPendantOne() const { return m_pendantOne.Get(); }
    // The pendant popup once built, else null.
    BaseWindow* GetPendantEquip() const { return m_pendantEquipWindow.Get(); }
    const std::shared_ptr<Player::PlayerGremlinInfo>& GremlinInfo() const { return m_gremlinInfo; }

    engine::Ref<GremlinOwnWindow> m_gremlinOwn;
    engine::Ref<GremlinPendantOne> m_pendantOne;
    engine::Ref<BaseWindow> m_pendantEquipWindow;
    // Where the pendant popup is built when first needed.
    engine::Ref<engine::GameObject> m_popupRoot;

protected:
    void Start() override;

private:
    IGremlinPendantPopup* PendantPopup(bool build);
    std::shared_ptr<Player::PlayerGremlinInfo> m_gremlinInfo;
};

} // namespace Norvik::Gremlin
