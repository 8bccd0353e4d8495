#include "devtools/InhouseBattleFleet.h"

#include "battle/WarBattleAction.h"
#include "battle/WarBattleFleet.h"
#include "data/HeroSkillTables.h"
#include "player/PlayerSetting.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

#include <charconv>
#include <memory>

namespace Norvik::InHosue {

namespace {

const engine::Log s_log("devtools");

constexpr FleetWeaponFlag kFlagsByIndex[] = {FleetWeaponFlag::Repeater, FleetWeaponFlag::Ballista, FleetWeaponFlag::Beam, FleetWeaponFlag::Railgun};

// The option's text as a whole decimal number; none when it is not one.
std::optional<int> OptionNumber(const engine::Dropdown* dropdown, int i) {
    if (!dropdown || i < 0 || i >= static_cast<int>(dropdown->options().size())) return std::nullopt;
    const std::string& text = dropdown->options()[static_cast<std::size_t>(i)].text;
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

void Fill(engine::Dropdown* dropdown, const std::vector<int>& ids) {
    if (!dropdown) return;
    std::vector<std::string> texts;
    for (int id : ids) texts.push_back(std::to_string(id));
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
    dropdown->SetValueWithoutNotify(0);
}

// Waits until a step's completion set `flag`, then lowers it for the next step.
engine::Routine WaitFlag(std::shared_ptr<bool> flag) {
    auto done = engine::Until([flag] { return *flag; });
    co_await done;
    *flag = false;
}

} // namespace

War::WarBattleFleet* MockupWarBattleMap::GetFleetOrNull(int side, std::int64_t) const {
    return side == SIDE_MY ? MyFleet.Get() : EnemyFleet.Get();
}

bool MockupWarBattleMap::TryFleet(int side, std::int64_t fleetId, War::WarBattleFleet*& fleet) const {
    fleet = GetFleetOrNull(side, fleetId);
    return true;
}

std::vector<int> InhouseBattleFleet::WeaponIdsOf(int k) {
    const int base = 2000 + k * 100;
    return {base + 1, base + 11, base + 21, base + 36, base + 51, base + 61, base + 71, 9000 + k * 10 + 1, 9000 + k * 10 + 2};
}

const std::vector<int>& InhouseBattleFleet::SkillIds() {
    static const std::vector<int> ids = {11,  21,  22,  24,  25,  31,  41,  42,  43,  44,  52,  53,  54,  55,  61,  62,
                                         63,  64,  65,  67,  68,  71,  72,  73,  111, 121, 122, 124, 125, 131, 141, 142,
                                         143, 144, 152, 153, 154, 155, 161, 162, 163, 164, 165, 167, 168, 171, 172, 173};
    return ids;
}

void InhouseBattleFleet::Awake() {
    Player::PlayerSetting::Load();
    // The battle players leave out reloads and skill icons in the test mode.
    Player::PlayerSetting::IsTestMode = true;
    if (!m_tbSkill.empty() && !HeroSkillTable::Instance().Load(m_tbSkill)) s_log.Warn("the hero skill table text did not load");
    auto record = [](std::int64_t fleetId) {
        auto fleet = std::make_shared<Player::PlayerWarBattleFleet>();
        fleet->fleetId = fleetId;
        fleet->shipNumber = 3;
        return std::make_shared<Player::PlayerWarBattle::RxFleet>(std::move(fleet));
    };
    for (std::size_t i = 0; i < m_frontArray.size(); ++i)
        if (auto* fleet = m_frontArray[i].Get()) fleet->SetRxFleet(record(101 + static_cast<std::int64_t>(i)));
    for (std::size_t i = 0; i < m_backArray.size(); ++i)
        if (auto* fleet = m_backArray[i].Get()) fleet->SetRxFleet(record(201 + static_cast<std::int64_t>(i)));
    if (auto* map = m_warMap.Get()) {
        map->MyFleetArray = m_frontArray;
        map->EnemyFleetArray = m_backArray;
    }
}

void InhouseBattleFleet::Start() {
    Fill(m_weaponIdDropdown.Get(), WeaponIdsOf(1));
    Fill(m_skillIdDropdown.Get(), SkillIds());
    m_weaponId = kFirstWeaponId;
    m_skillId = kFirstSkillId;
    engine::Ref<InhouseBattleFleet> self(this);
    auto bind = [&](engine::Dropdown* dropdown, void (InhouseBattleFleet::*handler)(int)) {
        if (!dropdown) return;
        dropdown->onValueChanged.Subscribe([self, handler](int i) {
            if (auto* me = self.Get()) (me->*handler)(i);
        }).AddTo(*this);
    };
    bind(m_weaponFlagDropdown.Get(), &InhouseBattleFleet::OnValueChanged_WeaponFlag);
    bind(m_weaponIdDropdown.Get(), &InhouseBattleFleet::OnValueChanged_WeaponId);
    bind(m_skillIdDropdown.Get(), &InhouseBattleFleet::OnValueChanged_SkillId);
}

void InhouseBattleFleet::OnValueChanged_WeaponFlag(int i) {
    if (i < 0 || i >= 4) return;
    m_weaponFlag = kFlagsByIndex[i];
    const auto ids = WeaponIdsOf(i + 1);
    Fill(m_weaponIdDropdown.Get(), ids);
    m_weaponId = ids.front();
    s_log.Info("m_weaponFlag : {}", static_cast<int>(m_weaponFlag));
}

void InhouseBattleFleet::OnValueChanged_WeaponId(int i) {
    if (auto n = OptionNumber(m_weaponIdDropdown.Get(), i)) m_weaponId = *n;
    s_log.Info("m_weaponId : {}", m_weaponId);
}

void InhouseBattleFleet::OnValueChanged_SkillId(int i) {
    if (auto n = OptionNumber(m_skillIdDropdown.Get(), i)) m_skillId = *n;
    s_log.Info("m_skillId : {}", m_skillId);
}

War::WarBattleFleet* InhouseBattleFleet::Selected(const std::vector<engine::Ref<War::WarBattleFleet>>& side, int index) const {
    if (index < 0 || index >= static_cast<int>(side.size())) return nullptr;
    return side[static_cast<std::size_t>(index)].Get();
}

War::WarBattleFleet* InhouseBattleFleet::RandomOf(const std::vector<engine::Ref<War::WarBattleFleet>>& side) const {
    if (side.empty()) return nullptr;
    return side[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(side.size())))].Get();
}

void InhouseBattleFleet::Equip(War::WarBattleFleet& attacker) {
    if (attacker.IsEqualWeapon(m_weaponFlag, m_weaponId)) return;
    attacker.SetWeapon(m_weaponFlag, m_weaponId);
    s_log.Info("SetWeapon: {} : {} (fleet {})", static_cast<int>(m_weaponFlag), m_weaponId, attacker.FleetId());
}

void InhouseBattleFleet::OnClick_FrontAttack() {
    s_log.Info("m_weapon: {} : {}", static_cast<int>(m_weaponFlag), m_weaponId);
    auto* attacker = Selected(m_frontArray, m_frontIndex);
    auto* target = RandomOf(m_backArray);
    if (!attacker || !target) return;
    StartRoutine(DoAttack(attacker, target));
}

void InhouseBattleFleet::OnClick_BackAttack() {
    auto* attacker = Selected(m_backArray, m_backIndex);
    auto* target = RandomOf(m_frontArray);
    if (!attacker || !target) return;
    StartRoutine(DoAttack(attacker, target));
}

engine::Routine InhouseBattleFleet::DoAttack(engine::Ref<War::WarBattleFleet> attacker, engine::Ref<War::WarBattleFleet> target) {
    ++m_playing;
    Equip(*attacker.Get());
    const std::vector<War::WarBattleFireData> fireDatas{{target, {}}};
    auto step = std::make_shared<bool>(false);
    attacker->FireBegin([step] { *step = true; });
    engine::Routine begun = WaitFlag(step);
    co_await std::move(begun);
    if (attacker) {
        attacker->Fire(fireDatas, {}, {}, [step] { *step = true; });
        engine::Routine fired = WaitFlag(step);
        co_await std::move(fired);
    }
    if (attacker) {
        attacker->FireEnd([step] { *step = true; });
        engine::Routine ended = WaitFlag(step);
        co_await std::move(ended);
    }
    if (auto* fleet = attacker.Get()) fleet->Idle();
    --m_playing;
}

War::IWarBattleCaster* InhouseBattleFleet::GetWarBattleCaster(int skillId) const {
    for (const auto& ref : m_myCasterLarges)
        if (auto* large = ref.Get(); large && large->ExitsSkillIds(skillId)) return large;
    return m_myCasterSmall.Get();
}

void InhouseBattleFleet::OnClick_FrontSkill() {
    auto* attacker = Selected(m_frontArray, m_frontIndex);
    auto* target = Selected(m_backArray, m_backIndex);
    if (!attacker || !target || !m_warBattle || !m_warMap) return;
    StartRoutine(DoFrontSkill(attacker, target));
}

engine::Routine InhouseBattleFleet::DoFrontSkill(engine::Ref<War::WarBattleFleet> attacker, engine::Ref<War::WarBattleFleet> target) {
    ++m_playing;
    m_warMap->MyFleet = attacker;
    m_warMap->EnemyFleet = target;
    auto action = std::make_shared<War::WarBattleAction::Action>();
    action->side = War::WarBattleMap::SIDE_MY;
    action->fleetId = 1;
    action->skillId = m_skillId;
    War::WarBattleAction::SubAction sub;
    sub.side = War::WarBattleMap::SIDE_MY;
    sub.fleetId = 1;
    sub.total_damage = 1000;
    War::WarBattleAction::Target hit;
    hit.side = War::WarBattleMap::SIDE_ENEMY;
    hit.fleetId = 201;
    sub.target.push_back(hit);
    action->sub_actions.push_back(std::move(sub));
    s_log.Info("front skill {} of fleet {}", m_skillId, attacker->FleetId());
    std::shared_ptr<War::IWarBattleAction> player = War::WarBattleActionFactory::Create(*m_warBattle, *m_warBattle, *action);
    if (player) co_await player->DoPlay();
    --m_playing;
}

void InhouseBattleFleet::OnClick_BackSkill() {
    if (m_enemyCaster) StartRoutine(DoBackSkill());
}

engine::Routine InhouseBattleFleet::DoBackSkill() {
    ++m_playing;
    if (auto* caster = m_enemyCaster.Get()) caster->Play();
    auto playing = engine::While([caster = m_enemyCaster] { return caster && caster.Get()->IsPlaying(); });
    co_await playing;
    --m_playing;
}

} // namespace Norvik::InHosue
