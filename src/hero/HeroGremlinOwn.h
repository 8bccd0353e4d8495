#pragma once
// The gremlin list for one gremlin slot (support or battle) of the hero chosen in the owned-hero list:
// a cell per owned gremlin, the chosen gremlin's option rows, and Deploy, Switch or Unequip for that
// slot. Cells are made once (spread over frames) and kept; a gremlin leaving the store frees its cell,
// hidden until the next gremlin takes it. Owned by the screen it is placed on.
#include "ui/BaseBehaviour.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "network/HttpStatusCode.h"
#include "player/PlayerGremlin.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/rx/Subscription.h"
#include "engine/ui/EventData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvik::Network {
class HttpAction;
}

namespace Norvik::Hero {

class HeroGremlinOwnOne;

class HeroGremlinOwnView : public engine::Behaviour {
public:
    struct Option {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> symbol;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> desc;
    };

    engine::GameObject* Form() const { return m_form.Get(); }
    void Title(const std::string& text);
    int OptionCount() const { return static_cast<int>(m_optionArray.size()); }
    void SetOptionVisible(int index, bool visible);
    // The row's stat icon from the option's image id (none for 0 or less) and its two texts.
    void SetOptionData(int index, const std::string& title, const std::string& desc, int imageId);
    UIButtonOne* BtnDeployOne() const { return m_btnDeployOne.Get(); }
    UIButtonOne* BtnSwitchOne() const { return m_btnSwitchOne.Get(); }
    UIButtonOne* BtnUnEqipOne() const { return m_btnUnEqipOne.Get(); }

    engine::Ref<engine::GameObject> m_form;
    engine::Ref<engine::Text> m_titleLabel;
    std::vector<Option> m_optionArray;
    engine::Ref<UIButtonOne> m_btnDeployOne;
    engine::Ref<UIButtonOne> m_btnSwitchOne;
    engine::Ref<UIButtonOne> m_btnUnEqipOne;

protected:
    void Start() override;
};

class HeroGremlinOwn : public BaseBehaviour, public engine::IPointerClickHandler, public WithView<HeroGremlinOwnView> {
public:
    using RxInfoPtr = Player::PlayerGremlin::RxInfoPtr;
    static constexpr const char* kBattleAddress = "HeroGremlinOwnBattle";
    static constexpr const char* kSupportAddress = "HeroGremlinOwnSupport";
    static constexpr int kOptionRows = 4;
    // Seconds waited after each shown cell while the cells are built; one frame after a hidden one.
    static constexpr float kShownCellStep = 0.02f;

    // The panel for one slot kind; it lists gremlins of the same type until `SetViewType` says otherwise.
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent, Player::GremlinTypeKind typeKind);

    // Builds the cells without showing the panel, then runs `completed`.
    void Init(Action completed = {}) override;
    // Shows the panel; `completed` becomes the close callback. The first showing builds the cells and runs
    // `completed` once they are built; a later one shows the cells of the shown type and selects the last.
    void Show(Action completed = {}, bool ani = true) override;
    // Hides the panel, then runs the close callback (kept until the next `Show`) and `completed`.
    void Close(Action completed = {}, bool ani = true) override;
    // A touch on the panel's own surface closes it.
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    void SetViewType(Player::GremlinTypeKind kind) { m_viewType = kind; }
    Player::GremlinTypeKind ViewType() const { return m_viewType; }
    Player::GremlinTypeKind TypeKind() const { return m_typeKind; }

    void OnClick_SelectOne(HeroGremlinOwnOne* one);
    void OnClick_Deploy() { Request_Gremlin_DeployToHero(); }
    void OnClick_Switch() { Request_Gremlin_SwitchToHero(); }
    void OnClick_UnEqip() { Request_Gremlin_UnEqipFromHero(); }

    bool FindOneInChildren(const std::function<bool(const HeroGremlinOwnOne&)>& predicate, bool includeInactive, HeroGremlinOwnOne*& one) const;
    // The cells under the list content in list order.
    std::vector<HeroGremlinOwnOne*> GetOneArray(bool includeInactive) const;
    // Every gremlin of the store has its cell.
    bool IsBuilt() const { return m_built; }
    bool IsRequestPending() const { return m_requestPending; }

    engine::Ref<engine::ScrollRect> m_scrollView;

protected:
    void Start() override;

private:
    void Subscribe();
    // Makes the cells of the store's gremlins from `m_buildIndex` on; spread over frames when `spread`.
    engine::Routine DoInitSimple(Action completed);
    bool BuildStep(bool& shown);
    void BuildAtOnce();
    HeroGremlinOwnOne* MakeOne(const RxInfoPtr& rxInfo);
    void RefreshOneList();
    void UpdateAdd(const RxInfoPtr& rxInfo);
    void UpdateRemove(const RxInfoPtr& rxInfo);
    void UpdateSelectOne(HeroGremlinOwnOne* one);
    void SetButtons(bool deploy, bool switchOne, bool unequip);

    void Request_Gremlin_DeployToHero();
    void Request_Gremlin_SwitchToHero();
    void Request_Gremlin_UnEqipFromHero();
    void UpdateGremlinUnEqipFromHero(std::int64_t heroId);
    // The call `makeCall` makes for the selected hero and gremlin, unless one is on its way or either is
    // not selected; a success redraws the hero's gremlins, a refusal goes to `refused` with the hero.
    void SendForSelected(const std::function<std::shared_ptr<Network::HttpAction>(std::int64_t heroId, std::int64_t gremlinId)>& makeCall,
                         std::function<void(HeroGremlinOwn&, std::int64_t heroId, Network::HttpStatusCode)> refused);
    // The hero of the owned-hero list's chosen cell; 0 for none.
    static std::int64_t SelectedHeroId();
    // The gremlin of the chosen cell; 0 for none or a free cell.
    static std::int64_t SelectedGremlinId();

    Player::GremlinTypeKind m_typeKind = Player::GremlinTypeKind::Battle;
    Player::GremlinTypeKind m_viewType = Player::GremlinTypeKind::Battle;
    bool m_init = false;
    bool m_built = false;
    bool m_building = false;
    bool m_subscribed = false;
    int m_buildIndex = 0;
    bool m_requestPending = false;
    Action m_onClose;
    engine::SubscriptionBag m_subscriptions;
};

// Registers the two slot layouts of the panel and its cell by address.
void RegisterHeroGremlinPrefabs();

} // namespace Norvik::Hero
