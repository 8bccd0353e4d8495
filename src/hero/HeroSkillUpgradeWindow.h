#pragma once
// The confirmation popup before a hero's skill or ability goes up one level: the current and the next
// level side by side with their descriptions and bonus lines, the item and the gold the upgrade needs and
// how many of the item the player owns. OK, enabled only when the upgrade can be made, closes it and runs
// the opener's upgrade request once. One instance, made by the hero information window under its popup
// root and reused for every upgrade; it lives as long as the scene.
#include "hero/HeroSkillUpgradeData.h"
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "network/HttpStatusCode.h"

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

namespace Norvik::Hero {

class HeroSkillUpgradeWindowView : public engine::Behaviour {
public:
    // One side of the popup: the current level or the next.
    struct Side {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::GameObject> rarity;
        engine::Ref<engine::Text> level;
        engine::Ref<engine::Text> desc;
        engine::Ref<engine::Text> effect;
        engine::Ref<engine::Text> gremlin;
    };

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_subTitle;
    Side m_cur;
    Side m_next;
    engine::Ref<engine::GameObject> m_maxLevel;
    engine::Ref<engine::Text> m_maxLevelLabel;
    engine::Ref<engine::Image> m_needItemIcon;
    engine::Ref<engine::Text> m_needItemNum;
    engine::Ref<engine::Text> m_ownItemNum;
    engine::Ref<engine::Image> m_goldIcon;
    engine::Ref<engine::Text> m_goldNum;
    engine::Ref<UIButtonOne> m_okButton;
    engine::Ref<engine::Button> m_closeButton;

protected:
    void Start() override;
};

class HeroSkillUpgradeWindow : public BaseWindow, public WithView<HeroSkillUpgradeWindowView> {
public:
    using Kind = HeroSkillUpgradeKind;
    using Cost = HeroSkillUpgradeCost;

    static constexpr const char* kPrefabAddress = "HeroSkillUpgradeWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // The skill quote for the hero: `onSuccess` with the quote, `onFailed` with the refusal's status (the
    // caller still opens the popup, without a quote, for 641). A reply without its quote is the unknown
    // failure 11.
    static void Request_CostSkillUpgrade(engine::Ref<engine::Behaviour> owner, std::int64_t heroId, std::function<void(Cost)> onSuccess,
                                         std::function<void(Network::HttpStatusCode)> onFailed);
    // The same for the ability; `onFailed` gets the status's text.
    static void Request_CostAbilityUpgrade(engine::Ref<engine::Behaviour> owner, std::int64_t heroId, std::function<void(Cost)> onSuccess,
                                           std::function<void(std::string)> onFailed);

    // (item image id, owned count, `count`) for an item of the item table; (0, 0, 0) for any other.
    static std::tuple<int, int, int> GetNeedItemInfo(int itemId, int count);

    void SetData(HeroSkillUpgradeData data, std::optional<Cost> cost);
    // Fills the popup from the data, decides OK and shows; OK then runs `okCompleted` once.
    void Show(Action okCompleted = {}, bool ani = true) override;
    void OnClick_Ok();
    // Ignored while a tutorial runs.
    void OnClick_Cancel();
    void PlayBackButton() override { OnClick_Cancel(); }

    const HeroSkillUpgradeData& GetData() const { return m_data; }
    const std::optional<Cost>& GetCost() const { return m_cost; }
    bool IsOkEnabled() const;

protected:
    void Start() override;

private:
    void FillView();

    HeroSkillUpgradeData m_data;
    std::optional<Cost> m_cost;
    Action m_okCompleted;
    bool m_okTaken = false;
};

} // namespace Norvik::Hero
