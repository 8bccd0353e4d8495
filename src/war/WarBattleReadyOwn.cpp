/*
 * Draws one side's fleets as a column of rows and runs the drop-down list from which the player
 * picks another preset. For the rows, SetData of the panel works out which fleet belongs to each
 * slot and passes it to the row's UpdateView. For the list, Init stores the presets and publishes
 * the current one through PlayerSelect's FleetPresetDeploy, whose subscription from Awake redraws
 * the header in UpdateView. A tap on a list row reaches SetSelectedOne, which marks the row and
 * calls FormationChange on the ready window. The player's current slot is read from PlayerEmpire
 * each time it is needed and is not stored here.
 */
#include "war/WarBattleReadyOwn.h"

#include "war/WarSituationRoomScene.h"
#include "war/WarWidgets.h"

#include "core/GameKindUtil.h"
#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "hero/HeroSceneWidgets.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerSelect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/SpriteImage.h"

#include <string>

namespace Norvik::War {

namespace {

// Hero image ids up to and including this value are replaced by the enemy commander's image: 10000
// is replaced, 10001 is drawn as it is.
constexpr int kCommanderImageLimit = 10000;
// The range at which the range slider gets the value 1; a fleet with range 600 sets it to 0.5.
constexpr float kRangeMax = 1200;
const engine::Color kPowerBlue = HelperColor::Make("#83DDFF", 1.0f);
constexpr engine::Color kRed{1, 0, 0, 1};

void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}

Player::PlayerEmpire::InfoPtr Empire() { return Player::PlayerEmpire::Instance()->GetInfo(); }

using Hero::widgets::SetSprite;

// The common-atlas stat icon of the fleet's weapon kind.
std::optional<engine::Sprite> WeaponIconOf(long long weaponId) {
    const auto name = FleetWeaponFlagUtil::ResIdCommon(FleetWeaponFlagUtil::ToEnumById(weaponId));
    // An empty resource name gives no sprite instead of a lookup with an empty key.
    return name.empty() ? std::nullopt : Hero::widgets::Common(name);
}

// The icon of the last hero or apostle skill of the list; none when it holds neither.
std::optional<engine::Sprite> HeroSkillIconOf(const std::vector<int>& skillIds) {
    std::optional<engine::Sprite> icon;
    for (const int id : skillIds) {
        const auto category = PlayerSkillUtil::GetCategory(id);
        if (category == PlayerSkillCategory::Hero || category == PlayerSkillCategory::Apostle) icon = SkillIconOf(id);
    }
    return icon;
}

} // namespace

// ---- row ----

void WarBattleReadyOwnOne::SetData(const Player::PlayerWarSituationData::FleetPtr& fleet, EmpireSideKind side) { UpdateView(fleet, side); }

// Redraws the whole row from one fleet, so nothing of the previous fleet may stay behind: each
// part is either set or hidden on both paths. Side number 3 takes colour 3 for the frame as well
// as the background, while the other sides use colour 0 for the frame.
void WarBattleReadyOwnOne::UpdateView(const Player::PlayerWarSituationData::FleetPtr& fleet, EmpireSideKind side) {
    auto* view = m_view.Get();
    if (!view) return;
    const int sideNumber = static_cast<int>(side);
    const auto colours = HelperColor::GetFormation(sideNumber);
    const auto npc = HelperColor::GetFormation(3);
    if (auto* frame = view->m_slotFrame.Get()) frame->SetColor(sideNumber == 3 ? npc[3] : colours[0]);
    if (auto* back = view->m_background.Get()) back->SetColor(sideNumber == 3 ? npc[3] : colours[3]);
    // An empty slot keeps its coloured frame and background and loses only its contents.
    // m_shownImageId goes to 0 so that ShownImageId reports no hero.
    if (!fleet) {
        m_shownImageId = 0;
        SetActive(view->m_heroRoot, false);
        ui::SetSpriteOrHide(view->m_grade.Get(), nullptr);
        if (auto* gauge = view->m_shipGauge.Get()) gauge->SetFillAmount(0);
        SetActive(view->m_fleetRoot, false);
        SetActive(view->m_weaponRoot, false);
        SetActive(view->m_skillRoot, false);
        return;
    }
    int imageId = fleet->heroImageId;
    // The replacement can itself be 0 when no commander image was given; the hero root is then
    // hidden by the test for an id above 0.
    if (imageId <= kCommanderImageLimit) imageId = m_enemyCommanderImageId;
    m_shownImageId = imageId;
    SetActive(view->m_heroRoot, imageId > 0);
    SetSprite(view->m_hero.Get(), imageId > 0 ? Player::PlayerHeroImageUtil::GetSprite(imageId) : std::nullopt, true);
    if (auto* grade = view->m_grade.Get()) {
        // The test uses the fleet's own id, not the replaced one, so a commander image never gets
        // a grade. For a hero the last digit picks the grade sprite: id 10123 asks for grade 3.
        const auto sprite = fleet->heroImageId > kCommanderImageLimit ? Player::PlayerHeroImageUtil::GetGradeSprite(imageId % 10) : std::nullopt;
        ui::SetSpriteOrHide(grade, sprite);
    }
    if (auto* gauge = view->m_shipGauge.Get()) gauge->SetFillAmount(Ratio(static_cast<float>(fleet->shipNumber), static_cast<float>(fleet->shipMaxOutput)));
    SetActive(view->m_fleetRoot, fleet->shipRange > 0);
    if (fleet->shipRange > 0) {
        SetText(view->m_range, HelperNumber::ToCurreny(fleet->shipRange, false) + "m");
        if (auto* slider = view->m_rangeSlider.Get()) slider->SetValueWithoutNotify(fleet->shipRange / kRangeMax);
    }
    SetActive(view->m_weaponRoot, true);
    SetSprite(view->m_weapon.Get(), WeaponIconOf(fleet->weaponId));
    SetActive(view->m_skillRoot, true);
    SetSprite(view->m_skill.Get(), HeroSkillIconOf(fleet->heroSkillIds));
}

// Reads the fill back from the gauge itself, and gives 0 when the view or the gauge is missing.
float WarBattleReadyOwnOne::ShipGaugeFill() const {
    auto* view = m_view.Get();
    auto* gauge = view ? view->m_shipGauge.Get() : nullptr;
    return gauge ? gauge->fillAmount() : 0.0f;
}

void WarBattleReadyOwnOne::Show() { gameObject().SetActive(true); }
void WarBattleReadyOwnOne::Close() { gameObject().SetActive(false); }

// ---- panel ----

void WarBattleReadyOwn::SetData(const Player::PlayerFleetPreset::InfoPtr& presetInfo, const std::vector<Player::PlayerWarSituationData::FleetPtr>& fleetList,
                                EmpireSideKind empireSide, bool isMy, int enemyCommanderImageId) {
    std::vector<Player::PlayerWarSituationData::FleetPtr> rows;
    if (presetInfo) {
        // Each preset slot adds exactly one row, even when no fleet matches, because the row index
        // is the slot number. A preset list of 7, 8, 9 with only fleets 9 and 7 present gives
        // fleet 7, an empty row, then fleet 9. If an id occurs twice in fleetList, the first one
        // is taken.
        for (const auto id : presetInfo->list) {
            Player::PlayerWarSituationData::FleetPtr found;
            for (const auto& fleet : fleetList)
                if (fleet && fleet->fleetId == id) {
                    found = fleet;
                    break;
                }
            rows.push_back(found);
        }
    } else {
        rows = fleetList;
    }
    for (std::size_t i = 0; i < m_oneArray.size(); ++i) {
        auto* one = m_oneArray[i].Get();
        if (!one) continue;
        // Rows beyond the end of the list are drawn as empty slots, and fleets beyond the last row
        // are not drawn.
        auto fleet = i < rows.size() ? rows[i] : nullptr;
        // Only the other side's fleets are emptied at zero ships; the player's own stay visible
        // with their hero and an empty gauge.
        if (!isMy && fleet && fleet->shipNumber <= 0) fleet = nullptr;
        // Has to be set before SetData, which reads it while drawing the row.
        one->m_enemyCommanderImageId = enemyCommanderImageId;
        one->SetData(fleet, empireSide);
        one->Show();
    }
}

// ---- balloon row ----

void WarSituationRoomPresetBaloonOne::Start() {
    // The handler looks up the row and its balloon at the time of the click, so a balloon assigned
    // after Start still works and a missing one makes the click do nothing.
    if (auto* button = m_button.Get()) {
        engine::Ref<WarSituationRoomPresetBaloonOne> self(this);
        button->onClick.Subscribe([self] {
            auto* me = self.Get();
            if (auto* baloon = me ? me->m_baloon.Get() : nullptr) baloon->SetSelectedOne(me);
        }).AddTo(*this);
    }
}

void WarSituationRoomPresetBaloonOne::SetChecked(bool value) { SetActive(m_check, value); }
bool WarSituationRoomPresetBaloonOne::IsChecked() const { return m_check && m_check->activeSelf(); }

// ---- balloon ----

void WarSituationRoomPresetBaloon::Awake() {
    if (auto* change = m_btnChange.Get()) change->SetInteractable(false);
    // Both sprites must be loaded before SetArrow, which picks one of them.
    m_sprUp = Hero::widgets::Common("icon_arrow_up");
    m_sprDown = Hero::widgets::Common("icon_arrow_down");
    m_open = false;
    SetArrow(false);
    SetActive(m_listBackground, false);
    for (auto& one : m_oneArray)
        if (one) one->gameObject().SetActive(false);
    engine::Ref<WarSituationRoomPresetBaloon> self(this);
    Player::PlayerSelect::Instance().FleetPresetDeploy.Subscribe([self](const std::shared_ptr<Player::PlayerFleetPresetInfo>& preset) {
        if (auto* me = self.Get()) me->UpdateView(preset);
    }).AddTo(*this);
    if (auto* button = m_btnBaloon.Get())
        button->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->OnClick_Preset();
        }).AddTo(*this);
    if (auto* button = m_btnChange.Get())
        button->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->OnClick_Change();
        }).AddTo(*this);
}

void WarSituationRoomPresetBaloon::Init(std::vector<Player::PlayerFleetPreset::InfoPtr> presets) {
    // The list is stored first because UpateOnes and SetPresetDeploy both read it.
    m_presets = std::move(presets);
    UpateOnes();
    SetPresetDeploy();
    m_open = false;
    SetActive(m_listBackground, false);
    for (auto& one : m_oneArray)
        if (one) one->gameObject().SetActive(false);
}

void WarSituationRoomPresetBaloon::SetArrow(bool open) { SetSprite(m_arrow.Get(), open ? m_sprDown : m_sprUp); }

void WarSituationRoomPresetBaloon::Show() {
    m_open = false;
    SetActive(m_listBackground, false);
    SetArrow(false);
    gameObject().SetActive(true);
}

void WarSituationRoomPresetBaloon::Close() { gameObject().SetActive(false); }

// Ties each row to the preset at the same position and leaves out the one in the player's current
// slot, so a row stays unused there instead of the others moving up. With slot 1 and three presets
// indexed 0 to 2, rows 0 and 2 are filled and row 1 is emptied. Filled rows are not shown here;
// OnClick_Preset does that when the list opens.
void WarSituationRoomPresetBaloon::UpateOnes() {
    const auto empire = Empire();
    const int slot = empire ? empire->preset_slot : 0;
    const int max = empire ? empire->max_energy : 0;
    for (std::size_t i = 0; i < m_oneArray.size(); ++i) {
        auto* one = m_oneArray[i].Get();
        if (!one) continue;
        const auto preset = i < m_presets.size() ? m_presets[i] : nullptr;
        if (preset && preset->index != slot && preset->index >= 0) {
            one->Info = preset;
            // The name is escaped so that markup characters in it appear as plain text.
            SetText(one->m_name, engine::ui::EscapeRichText(preset->name));
            SetPowerBar(one->m_power.Get(), one->m_powerFill.Get(), preset->upkeep, max);
        } else {
            one->Info = nullptr;
            one->SetChecked(false);
            one->gameObject().SetActive(false);
        }
    }
}

void WarSituationRoomPresetBaloon::SetPowerBar(engine::Slider* slider, engine::Image* fill, int upkeep, int max) {
    if (!slider) return;
    // The test for 0 also keeps the division from failing when there is no empire data. With max
    // 100, an upkeep of 99 divides to 0 and stays blue at 99, while 250 divides to 2 and shows a
    // full red bar at 100.
    const bool over = max != 0 && upkeep / max > 0;
    slider->SetMaxValue(static_cast<float>(max));
    slider->SetValueWithoutNotify(static_cast<float>(over ? max : upkeep));
    if (fill) fill->SetColor(over ? kRed : kPowerBlue);
}

void WarSituationRoomPresetBaloon::SetPresetDeploy() { Player::PlayerSelect::Instance().FleetPresetDeploy.SetValue(GetSelectedPresetInfo()); }

Player::PlayerFleetPreset::InfoPtr WarSituationRoomPresetBaloon::GetSelectedPresetInfo() const {
    const auto empire = Empire();
    // The fallback is -1, so that missing empire data selects no preset rather than the first one.
    const int slot = empire ? empire->preset_slot : -1;
    // A slot outside the list shows no preset.
    if (slot < 0 || slot >= static_cast<int>(m_presets.size())) return nullptr;
    return m_presets[static_cast<std::size_t>(slot)];
}

// A preset counts as having a ship as soon as one slot holds an id above 0, so a list of zeros, or
// an empty list, gives false and its row is kept out of the open list.
bool WarSituationRoomPresetBaloon::CheckPresetWithShip(const Player::PlayerFleetPreset::Info& presetInfo) {
    for (const auto id : presetInfo.list)
        if (id > 0) return true;
    return false;
}

void WarSituationRoomPresetBaloon::UpdateView(const Player::PlayerFleetPreset::InfoPtr& presetInfo) {
    if (!presetInfo) {
        SetText(m_presetName, std::string());
        SetText(m_formationNote, std::string());
        ui::SetSpriteOrHide(m_formationIcon.Get(), nullptr);
        return;
    }
    Player::PlayerFleetPresetInfoDto dto(presetInfo);
    SetText(m_presetName, engine::ui::EscapeRichText(presetInfo->name));
    SetText(m_formationNote, dto.GetEffectNote());
    if (auto* icon = m_formationIcon.Get()) {
        const auto sprite = dto.GetSpriteSmall();
        ui::SetSpriteOrHide(icon, sprite);
    }
    const auto empire = Empire();
    const int max = empire ? empire->max_energy : 0;
    const int use = dto.GetUpkeep();
    if (auto* slider = m_power.Get()) {
        slider->SetMaxValue(static_cast<float>(max));
        slider->SetValueWithoutNotify(static_cast<float>(use));
    }
    if (auto* fill = m_powerFill.Get()) {
        // The fill is switched off at 0 so that no sliver of colour remains. It turns red only
        // above the maximum: 100 of 100 is blue, 101 is red.
        fill->SetEnabled(use > 0);
        fill->SetColor(use > max ? kRed : kPowerBlue);
    }
}

void WarSituationRoomPresetBaloon::Invisible() {
    m_open = false;
    for (auto& one : m_oneArray)
        if (one) one->gameObject().SetActive(false);
    SetActive(m_listBackground, false);
    if (auto* marked = m_selectedOne.Get()) marked->SetChecked(false);
}

// Works as a toggle, using m_open to tell which way to go. Opening reads the current slot again,
// since it may have changed after UpateOnes filled the rows.
void WarSituationRoomPresetBaloon::OnClick_Preset() {
    if (m_open) {
        m_open = false;
        for (auto& one : m_oneArray)
            if (one) one->gameObject().SetActive(false);
        SetActive(m_listBackground, false);
        SetArrow(false);
        return;
    }
    m_open = true;
    SetActive(m_listBackground, true);
    SetArrow(true);
    const auto empire = Empire();
    const int slot = empire ? empire->preset_slot : 0;
    for (auto& ref : m_oneArray) {
        auto* one = ref.Get();
        if (!one) continue;
        one->gameObject().SetActive(one->Info && one->Info->index != slot && CheckPresetWithShip(*one->Info));
    }
}

void WarSituationRoomPresetBaloon::OnClick_PresetClose() {
    if (!m_open) return;
    for (auto& one : m_oneArray)
        if (one) one->gameObject().SetActive(false);
    SetActive(m_listBackground, false);
}

// Applies the marked row's preset again; without a marked row or its preset nothing happens.
void WarSituationRoomPresetBaloon::OnClick_Change() {
    auto* marked = m_selectedOne.Get();
    if (auto* ready = m_warBattleReady.Get(); ready && marked && marked->Info) ready->FormationChange(marked->Info->index);
}

// The previous row is unmarked first, so at most one row chosen this way carries the mark. Tapping
// the marked row again unmarks and marks it and calls FormationChange once more. A null row only
// clears the selection.
void WarSituationRoomPresetBaloon::SetSelectedOne(WarSituationRoomPresetBaloonOne* one) {
    if (auto* previous = m_selectedOne.Get()) previous->SetChecked(false);
    m_selectedOne = one;
    if (!one) return;
    one->SetChecked(true);
    if (auto* ready = m_warBattleReady.Get(); ready && one->Info) ready->FormationChange(one->Info->index);
}

} // namespace Norvik::War
