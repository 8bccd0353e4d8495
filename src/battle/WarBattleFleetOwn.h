#pragma once
// The fleet cards of the battle HUD: one column per side (`WarBattleFleetOwn`) of up to five cards
// (`WarBattleFleetOne`), each following its fleet's observable record: portrait, slot, ship gauge,
// range and reload bars, weapon and skill icons, and the flashes of the record's one-shot triggers.
// Built with the HUD; each card's subscription ends with the card.
#include "core/EmpireSideKind.h"
#include "player/PlayerWarBattle.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rx/Subscription.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTypes.h"
#include "ui/UiForward.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class UIDissolve;
class UIShiny;
} // namespace engine

namespace Norvik::War {

// The colours of the gauges, flashes and range bar.
struct WarBattleCardColors {
    static engine::Color Red() { return {1, 0, 0, 1}; }
    static engine::Color Green() { return {0, 1, 0, 1}; }
    static engine::Color White() { return {1, 1, 1, 1}; }
    static engine::Color Yellow() { return {1, 0.9215686f, 0.0156863f, 1}; }
};

class WarBattleFleetOneView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_panel;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Text> m_slotNumber;
    engine::Ref<engine::Image> m_heroIcon, m_heroGrade, m_heroIconDead;
    engine::Ref<engine::Image> m_reload;
    engine::Ref<engine::Text> m_rangeNumber;
    engine::Ref<engine::Slider> m_rangeSlider;
    engine::Ref<engine::Image> m_rangeFill;
    engine::Ref<engine::Image> m_skillIcon;
    engine::Ref<engine::GameObject> m_skillRarity;
    engine::Ref<engine::Image> m_weaponIcon;
    engine::Ref<engine::Image> m_shipGageCur, m_shipGageFx;

    void EmpireSide(EmpireSideKind side);
    void SlotNumber(int number);
    void HeroSprite(const std::optional<engine::Sprite>& sprite);
    void HeroGrade(const std::optional<engine::Sprite>& sprite);
    void SetShipNumber(int cur, int max, bool animate, std::function<void()> completed = {});
    void RangeNumber(int range);
    void ReloadVisible(bool visible);
    bool ReloadVisible() const;
    void ReloadFillAmount(float fill);
    float ReloadFillAmount() const;
    void WeaponResId(const std::string& spriteName);
    engine::Image* SetSkillId(int id);
    void SkillRarity(bool visible);
    void PanelVisible(bool visible);
    engine::RectTransform* HeroRectTrans() const;
    engine::Image* HeroImage() const { return m_heroIcon.Get(); }
};

class WarBattleFleetOwn;

class WarBattleFleetOne : public engine::Behaviour {
public:
    using RxFleetPtr = Player::PlayerWarBattle::RxFleetPtr;
    using FleetPtr = Player::PlayerWarBattle::FleetPtr;
    using Record = Player::PlayerWarBattleFleet;

    // Seconds between the end of a wiped-out card's gauge animation and its grey look.
    static constexpr float kGreyDelay = 1.0f;
    static constexpr int kShieldBuffType = 71;

    engine::Ref<WarBattleFleetOneView> m_view;
    engine::Ref<engine::GameObject> m_fxDamage;
    std::shared_ptr<const engine::Material> m_matGrayscale;
    engine::Ref<engine::GameObject> m_deadHeroIcon;
    engine::Ref<engine::SkeletonGraphic> m_fxSgBuff, m_fxSgDebuff;
    engine::Ref<engine::UIShiny> m_heroShiny, m_skillShiny;
    engine::Ref<engine::UIDissolve> m_heroShield;

    void SetRxFleet(EmpireSideKind empireSide, RxFleetPtr rxFleet);
    void Show();
    void Close();
    bool IsDestoryed() const { return m_all_destory; }
    bool IsSelected() const { return m_selected; }
    void Distance(int d);
    const FleetPtr& Fleet() const { return m_fleet; }
    WarBattleFleetOneView* View() const { return m_view.Get(); }

    void UpdateFleet(const FleetPtr& record);
    void FxDamage(const Record& record);
    void FxMiss(const Record& record);
    void FxReload(const Record& record);
    void FxSkill(const Record& record);
    void FxBuff(const Record& record);
    void FxDestory(const Record& record);
    void FxDestoryAll(const Record& record);
    void FxRevive(const Record& record);

protected:
    void Start() override;

private:
    void SetupView(EmpireSideKind empireSide);
    void Flash(engine::Color color);
    void GreyOut();

    engine::Ref<WarBattleFleetOwn> m_fleetOwn;
    bool m_selected = false;
    bool m_all_destory = false;
    std::map<int, engine::Ref<engine::Image>> m_skillDic;
    FleetPtr m_fleet;
    engine::Subscription m_sub;
};

class WarBattleFleetOwn : public engine::Behaviour {
public:
    enum class WarBattleSide : int { My = 0, Enemy = 1 };
    using RxFleetPtr = Player::PlayerWarBattle::RxFleetPtr;

    WarBattleSide m_side = WarBattleSide::My;
    std::vector<engine::Ref<WarBattleFleetOne>> m_oneArray;

    void SetData(EmpireSideKind empireSide, const std::vector<RxFleetPtr>& fleetList);
    void Clear();
    void Show();
    void Close();
    WarBattleFleetOne* GetOne(int index) const;
    WarBattleSide Side() const { return m_side; }
    void Distance(int d);

private:
    EmpireSideKind m_empireSide = EmpireSideKind::Arvon;
};

// The recycled skill icons of a card, kept with the layout; nothing in the battle calls it yet.
class WarBattleFleetSkillOwn : public engine::Behaviour {
public:
    // Makes one icon under the panel.
    std::function<engine::GameObject&(engine::GameObject& panel)> m_template;
    engine::Ref<engine::GameObject> m_panel;

    // Re-activates a recycled icon or makes a new one; the id is not shown.
    void AddSkill(int skillId);
    void RemoveSkill(int) {}
    void Clear();

private:
    std::vector<engine::Ref<engine::GameObject>> m_unusedList;
};

} // namespace Norvik::War
