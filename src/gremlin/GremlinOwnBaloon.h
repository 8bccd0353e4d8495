#pragma once
// The gremlin balloon: a small panel with the options of the gremlin in the selected gremlin cell
// (`PlayerSelect.GremlinOwnOne`) and the buttons that deploy it to, switch it onto or take it off the
// selected hero's (`PlayerSelect.HeroOwnOne`) support or battle slot. The screen that places it calls
// `Show`; a touch on the panel closes it. Registered as a prefab under its class name, one per slot kind.
#include "player/PlayerGremlinInfo.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Norvik::Gremlin {

class GremlinOwnOne;

class GremlinOwnBaloonView : public engine::Behaviour {
public:
    struct Option {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> desc;
    };

    engine::Ref<engine::GameObject> m_form;
    engine::Ref<engine::Text> m_titleLabel;
    std::array<Option, 4> m_optionArray;
    engine::Ref<UIButtonOne> m_btnDeployOne;
    engine::Ref<UIButtonOne> m_btnSwitchOne;
    engine::Ref<UIButtonOne> m_btnUnEqipOne;

    int OptionCount() const { return static_cast<int>(m_optionArray.size()); }
    void SetOptionVisible(int index, bool visible);
    void SetOptionData(int index, const std::string& title, const std::string& desc);

protected:
    void Start() override;
};

class GremlinOwnBaloon : public engine::Behaviour, public engine::IPointerClickHandler, public WithView<GremlinOwnBaloonView> {
public:
    static constexpr const char* kSupportAddress = "GremlinOwnBaloonSupport";
    static constexpr const char* kBattleAddress = "GremlinOwnBaloonBattle";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent, Player::GremlinTypeKind typeKind);
    static void Register();

    void Show(std::function<void()> onClose);
    void Close();
    void UpdateSelectOne(GremlinOwnOne* one);
    void OnClick_Deploy();
    void OnClick_Switch();
    void OnClick_UnEqip();
    void Request_Gremlin_DeployToHero();
    void Request_Gremlin_SwitchToHero();
    void Request_Gremlin_UnEqipFromHero();
    void UpdateGremlinUnEqipFromHero(std::int64_t heroId);
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    bool IsRequestPending() const { return m_pending; }

    Player::GremlinTypeKind m_typeKind = Player::GremlinTypeKind::Support;

protected:
    void Start() override;

private:
    void Assign(bool switching);
    static std::int64_t SelectedHeroId();
    static std::int64_t SelectedGremlinId();
    std::function<void()> m_onClose;
    bool m_pending = false;
};

} // namespace Norvik::Gremlin
