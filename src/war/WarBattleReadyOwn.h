#pragma once
// The ready room's line-up panels (one row per formation slot of a side) and the preset balloon that
// switches the player's ready preset. Both live in the ready window and are redrawn by it.
#include "core/EmpireSideKind.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerWarSituation.h"

#include "engine/core/Object.h"

#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <optional>
#include <vector>

namespace Norvik::War {

class WarBattleReadyWindow;

class WarBattleReadyOwnOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_background, m_slotFrame, m_hero, m_grade, m_shipGauge, m_weapon, m_skill;
    engine::Ref<engine::Text> m_slotLabel, m_range;
    engine::Ref<engine::GameObject> m_heroRoot, m_fleetRoot, m_weaponRoot, m_skillRoot;
    engine::Ref<engine::Slider> m_rangeSlider;
};

class WarBattleReadyOwnOne : public engine::Behaviour {
public:
    engine::Ref<WarBattleReadyOwnOneView> m_view;
    // The enemy commander's image, drawn for fleets whose hero image id is 10000 or less.
    int m_enemyCommanderImageId = 0;

    void SetData(const Player::PlayerWarSituationData::FleetPtr& fleet, EmpireSideKind side);
    void UpdateView(const Player::PlayerWarSituationData::FleetPtr& fleet, EmpireSideKind side);
    void Show();
    void Close();
    // What the row shows, for the screens that read it back.
    int ShownImageId() const { return m_shownImageId; }
    float ShipGaugeFill() const;

private:
    int m_shownImageId = 0;
};

class WarBattleReadyOwn : public engine::Behaviour {
public:
    std::vector<engine::Ref<WarBattleReadyOwnOne>> m_oneArray;

    // A preset (the player's side) orders the fleets by its slots; without one the list is taken as is
    // and an enemy fleet without ships counts as none.
    void SetData(const Player::PlayerFleetPreset::InfoPtr& presetInfo, const std::vector<Player::PlayerWarSituationData::FleetPtr>& fleetList,
                 EmpireSideKind empireSide, bool isMy, int enemyCommanderImageId);
};

class WarSituationRoomPresetBaloon;

class WarSituationRoomPresetBaloonOne : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_name;
    engine::Ref<engine::GameObject> m_check;
    engine::Ref<engine::Slider> m_power;
    engine::Ref<engine::Image> m_powerFill;
    engine::Ref<WarSituationRoomPresetBaloon> m_baloon;
    Player::PlayerFleetPreset::InfoPtr Info;

    void SetChecked(bool value);
    bool IsChecked() const;

protected:
    void Start() override;
};

class WarSituationRoomPresetBaloon : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_btnBaloon, m_btnChange;
    engine::Ref<engine::Text> m_presetName, m_formationNote;
    engine::Ref<engine::Image> m_arrow, m_powerFill, m_formationIcon;
    // The arrow's two faces: up while the list is closed, down while it is open.
    std::optional<engine::Sprite> m_sprUp, m_sprDown;
    engine::Ref<engine::Slider> m_power;
    engine::Ref<engine::GameObject> m_listBackground;
    std::vector<engine::Ref<WarSituationRoomPresetBaloonOne>> m_oneArray;
    engine::Ref<WarBattleReadyWindow> m_warBattleReady;

    void Init(std::vector<Player::PlayerFleetPreset::InfoPtr> presets);
    void Show();
    void Close();
    void UpdateView(const Player::PlayerFleetPreset::InfoPtr& presetInfo);
    void Invisible();
    void SetSelectedOne(WarSituationRoomPresetBaloonOne* one);
    void OnClick_Preset();
    void OnClick_Change();
    void OnClick_PresetClose();
    Player::PlayerFleetPreset::InfoPtr GetSelectedPresetInfo() const;
    static bool CheckPresetWithShip(const Player::PlayerFleetPreset::Info& presetInfo);
    // (upkeep, max): full and red once upkeep / max (whole numbers) is above 0, else upkeep in "#83DDFF".
    static void SetPowerBar(engine::Slider* slider, engine::Image* fill, int upkeep, int max);
    bool IsOpen() const { return m_open; }

protected:
    void Awake() override;

private:
    void UpateOnes();
    void SetPresetDeploy();
    void SetArrow(bool open);

    std::vector<Player::PlayerFleetPreset::InfoPtr> m_presets;
    engine::Ref<WarSituationRoomPresetBaloonOne> m_selectedOne;
    bool m_open = false;
};

} // namespace Norvik::War
