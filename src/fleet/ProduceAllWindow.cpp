/*
 * Plans how many ships each fleet of a preset shall have, shows what the plan costs in resources
 * and power, and sends it as per-fleet differences. SetInfo loads the preset into the cells and
 * selects the first filled one; slider moves and cell clicks then run through ApplyReserve, which
 * writes the selected cell's plan and adds up the cells. OnClick_ProduceAll fills the cells' plans
 * itself and ends on the same path. The plan lives in the cells' reserve info until
 * OnClick_ProduceOne sends it; a successful reply leads to a reload of the presets, after which
 * the window closes.
 */
#include "fleet/ProduceAllWindow.h"

#include "fleet/ProduceWidgets.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionFleetPreset.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleetInfoDto.h"
#include "player/PlayerResponse.h"
#include "player/PlayerSelect.h"
#include "tutorial/ITutorialManager.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using namespace produce;
using Player::PlayerEmpire;
using Player::PlayerFleetInfo;

namespace {

constexpr const char* kPanel = "#26303C";
constexpr engine::Color kRed{1, 0, 0, 1};

float Ratio(float part, float whole) { return whole > 0 ? part / whole : 0.0f; }

// Rounds up, so 2.1 counts as 3. NaN and infinity become 0 and large values are held at the int
// limits, because converting a double outside int's range is undefined behaviour.
int CeilToInt(double value) {
    const double up = std::ceil(value);
    if (!std::isfinite(up)) return 0;
    return static_cast<int>(std::clamp(up, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// The ships `budget` pays for at `perShip` each, the total cost rounded up staying within the budget;
// `unlimited` where the ship costs nothing of it.
int ShipsPaidBy(double budget, float perShip, int unlimited) {
    if (!(perShip > 0)) return unlimited;
    if (budget <= 0) return 0;
    // The quotient is capped before the cast, as a tiny price could push it past int's range. The
    // loop then steps back where rounding up the total passes the budget: 10.5 at 3.5 each starts
    // at 3 ships, whose 10.5 counts as 11, and ends at 2.
    int ships = static_cast<int>(std::min(std::floor(budget / perShip), static_cast<double>(unlimited)));
    while (ships > 0 && CeilToInt(static_cast<double>(perShip) * ships) > budget) --ships;
    return ships;
}

} // namespace

// Fills the view before the window component is added, as the window copies the view's cell
// references. The root is left inactive.
engine::GameObject& ProduceAllWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeFull(scene, "ProduceAllWindow", parent);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 1500, 900});
    panel.AddComponent<engine::Image>().SetColor(Hex(kPanel));
    auto& view = root.AddComponent<ProduceAllWindowView>();

    view.m_title = &MakeLightLabel(scene, "Title", &panel, {0, 400, 1100, 60});
    view.m_btnClose = &MakeButton(scene, "BtnClose", &panel, {660, 400, 140, 70}, UIButtonOne::Kind::Close);

    view.m_powerUsageLabel = &MakeLightLabel(scene, "PowerUsageLabel", &panel, {-480, 325, 420, 50});
    view.m_powerUsageCount = &MakeLightLabel(scene, "PowerUsageCount", &panel, {420, 325, 520, 50});
    auto& powerBars = MakeRect(scene, "PowerBars", &panel, {0, 275, 1300, 28});
    powerBars.AddComponent<engine::Image>().SetColor(HelperColor::Make("#10161D", 1.0f));
    view.m_reserveUsage = &MakeFillBar(scene, "ReserveUsage", &powerBars, {0, 0, 1300, 28});
    view.m_currentUsage = &MakeFillBar(scene, "CurrentUsage", &powerBars, {0, 0, 1300, 28});

    auto& cells = MakeRect(scene, "Ones", &panel, {0, 60, 1400, 340});
    for (int i = 0; i < 5; ++i) {
        // Centres run from -560 to 560 in steps of 280, leaving 20 between cells 260 wide.
        auto& one = ProduceOne::Build(scene, &cells, {-560.0f + 280.0f * static_cast<float>(i), 0, 260, 330}, i);
        view.m_ones[static_cast<std::size_t>(i)] = &one;
    }

    auto& slider = MakeBarSlider(scene, "ReserveSlider", &panel, {-60, -170, 1100, 44}, true);
    view.m_reserveSlider = &slider;
    view.m_reserveFill = slider.fillRect()->gameObject().GetComponent<engine::Image>();
    view.m_reserveFill->SetRaycastTarget(false);
    // Created beside the slider's own fill, under the same parent, because ApplyBars reorders the
    // two as siblings.
    view.m_currentFill = &MakeFillBar(scene, "CurrentFill", &slider.fillRect()->parent()->gameObject(), {0, 0, 1100, 44});
    view.m_reserveCount = &MakeLightLabel(scene, "ReserveCount", &panel, {600, -170, 220, 50});

    const struct {
        const char* caption;
        const char* value;
        float x;
        engine::Ref<engine::Text> ProduceAllWindowView::*captionRef;
        engine::Ref<engine::Text> ProduceAllWindowView::*valueRef;
    } costs[] = {{"CostApLabel", "CostAp", -450, &ProduceAllWindowView::m_costApLabel, &ProduceAllWindowView::m_costAp},
                 {"CostGoldLabel", "CostGold", 0, &ProduceAllWindowView::m_costGoldLabel, &ProduceAllWindowView::m_costGold},
                 {"CostMineralLabel", "CostMineral", 450, &ProduceAllWindowView::m_costMineralLabel,
                  &ProduceAllWindowView::m_costMineral}};
    for (const auto& c : costs) {
        view.*c.captionRef = &MakeLightLabel(scene, c.caption, &panel, {c.x - 110, -265, 180, 50});
        view.*c.valueRef = &MakeLightLabel(scene, c.value, &panel, {c.x + 80, -265, 200, 50});
    }

    view.m_btnProduceAll = &MakeButton(scene, "BtnProduceAll", &panel, {-300, -370, 420, 90});
    view.m_btnProduceAllLabel = view.m_btnProduceAll->Label();
    view.m_btnProduce = &MakeButton(scene, "BtnProduce", &panel, {300, -370, 420, 90});
    view.m_btnProduceLabel = view.m_btnProduce->Label();

    auto& window = root.AddComponent<ProduceAllWindow>();
    window.m_view = &view;
    window.m_oneArray = view.m_ones;
    root.SetActive(false);
    return root;
}

void ProduceAllWindow::Register() { engine::PrefabRegistry::Register(kPrefabAddress, &ProduceAllWindow::Build); }

// Each cell handler holds a Ref to its cell and the slider handler one to the window; they test it
// on each call, so an event arriving after that object is gone does nothing.
void ProduceAllWindow::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    OnClick(view->m_btnProduceAll.Get(), *this, [this] { OnClick_ProduceAll(); });
    OnClick(view->m_btnProduce.Get(), *this, [this] { OnClick_ProduceOne(); });
    OnClick(view->m_btnClose.Get(), *this, [this] { OnClick_Close(); });
    for (auto& ref : m_oneArray) {
        auto* one = ref.Get();
        auto* oneView = one ? one->GetView() : nullptr;
        if (!oneView) continue;
        engine::Ref<ProduceOne> cell(one);
        OnClick(oneView->m_buttonOne.Get(), *this, [this, cell] {
            if (auto* c = cell.Get()) OnClick_One(*c);
        });
    }
    if (auto* slider = view->m_reserveSlider.Get()) {
        engine::Ref<ProduceAllWindow> self(this);
        slider->onValueChanged.Subscribe([self](float value) {
            if (auto* me = self.Get()) me->OnValueChanged_ProduceOne(value);
        }).AddTo(*this);
    }
}

// A failure shows its status as a toast before onFailed runs. Either callback may be empty.
void ProduceAllWindow::Request_CostProduceShip(engine::Ref<engine::Behaviour> owner, int slot, std::function<void()> onSuccessed,
                                               std::function<void()> onFailed) {
    auto call = std::make_shared<Network::HttpAction_FleetPreset_Cost_CreateShipToMax>(std::move(owner), slot);
    call->OnCompleted(
        [onSuccessed](const Network::HttpResponse&) {
            if (onSuccessed) onSuccessed();
        },
        [onFailed](Network::HttpStatusCode status) {
            ToastStatus(status);
            if (onFailed) onFailed();
        });
    call->RequestAsync();
}

// The hundreds digit of body_type picks the power per ship: 2315 gives 23, then 3, so 15 each and
// 60 for 4 ships. Digits 0 and 9 and a null fleet use no power.
int ProduceAllWindow::EnergyCalculator(const PlayerFleetInfo* fleet, int count) {
    static constexpr int kPowerPerShip[] = {1, 5, 15, 40, 2, 8, 25, 60};
    if (!fleet) return 0;
    const int kind = (fleet->body_type / 100) % 10;
    if (kind < 1 || kind > 8) return 0;
    return count * kPowerPerShip[kind - 1];
}

// Clears both results first, so a fleet without a quote reads as costing 0 and does not keep the
// figures of the fleet loaded before.
void ProduceAllWindow::LoadQuote(const PlayerFleetInfo* fleet, FleetProductionCalculator::CostByFullShips& cost,
                                 FleetProductionCalculator::GainByFullShips& gain) {
    cost = {};
    gain = {};
    if (!fleet) return;
    const auto [costEntry, gainEntry] = Player::PlayerResponse::Instance().presetResourceShipMax.GetDataByFleetId(fleet->uid);
    if (costEntry) {
        cost = {static_cast<float>(costEntry->a_point), static_cast<float>(costEntry->gold), static_cast<float>(costEntry->mineral),
                static_cast<float>(costEntry->energy)};
    }
    if (gainEntry) {
        gain = {static_cast<float>(gainEntry->a_point), static_cast<float>(gainEntry->gold), static_cast<float>(gainEntry->mineral),
                static_cast<float>(gainEntry->energy)};
    }
}

// Starts a new plan for the preset; null keeps the present one. The cells must be filled before
// the power is summed, and the selected fleet's quote must reach the calculator before
// ApplyReserve asks it for costs.
void ProduceAllWindow::SetInfo(std::shared_ptr<Player::PlayerFleetPresetInfo> preset) {
    if (!preset) return;
    m_presetInfo = std::move(preset);
    // Ends the wait of an earlier production, whose successful path leaves the button disabled;
    // the last line of this method sets the button's state again.
    m_requesting = false;
    const auto empire = Empire();
    m_maxPowerUsage = empire ? empire->max_energy : 0;
    m_selectedOne = nullptr;
    auto& fleets = Player::PlayerFleet::Instance();
    for (std::size_t i = 0; i < m_oneArray.size(); ++i) {
        auto* one = m_oneArray[i].Get();
        if (!one) continue;
        const std::int64_t id = m_presetInfo->list[i];
        auto fleet = id >= 1 ? fleets.GetInfoOrNullById(id) : nullptr;
        one->SetInfo(fleet);
        one->SetReserveInfo(fleet);
    }
    // Sums the cells' power before anything is planned; ApplyPower measures the difference it
    // shows against this sum.
    int currentPower = 0;
    for (auto& ref : m_oneArray) {
        auto* one = ref.Get();
        if (!one || !one->GetFleetInfo()) continue;
        if (!m_selectedOne) {
            m_selectedOne = one;
            one->Selected(true);
        }
        const auto& reserve = one->GetReserveInfo();
        currentPower += reserve.reservePowerUsage;
        one->ShowSliderHandle(reserve.reserveFleetCount > 0);
        one->FleetStateRoot(reserve.reserveFleetCount <= 0);
    }
    m_currentPowerUsage = currentPower;
    auto* view = m_view.Get();
    if (auto* usage = view ? view->m_currentUsage.Get() : nullptr)
        usage->SetFillAmount(Ratio(static_cast<float>(m_presetInfo->upkeep), static_cast<float>(m_maxPowerUsage)));

    auto* selected = m_selectedOne.Get();
    if (selected) {
        LoadQuote(selected->GetFleetInfo().get(), m_costByFullShips, m_gainByFullShips);
        m_calculator.SetInfo(selected->GetFleetInfo(), Empire(), &m_costByFullShips, &m_gainByFullShips);
        ShowSelectedSlider(*selected);
        ApplyReserve(selected->GetReserveInfo().reserveFleetCount);
    } else {
        // Nothing to plan: the slider stays put and the totals read 0.
        if (auto* slider = view ? view->m_reserveSlider.Get() : nullptr) {
            slider->SetValueWithoutNotify(0);
            slider->SetInteractable(false);
        }
        if (view) view->ReserveCount(0, 0);
        if (auto* current = view ? view->m_currentFill.Get() : nullptr) current->SetFillAmount(0);
        m_reserveCost = {};
        if (view) view->Cost(m_reserveCost, Empire().get());
        ApplyPower();
    }
    if (auto* produce = view ? view->m_btnProduce.Get() : nullptr) produce->SetInteractableButton(selected != nullptr);
}

// Positions the controls for the cell without changing its plan. The value is set without
// notifying, as a notification would run OnValueChanged_ProduceOne and round the plan anew from
// the fraction. A plan of 120 with a maximum of 500 puts the slider at 0.24.
void ProduceAllWindow::ShowSelectedSlider(ProduceOne& one) {
    auto* view = m_view.Get();
    const auto& fleet = one.GetFleetInfo();
    if (!view || !fleet) return;
    const auto& reserve = one.GetReserveInfo();
    const float max = static_cast<float>(fleet->max_output);
    if (auto* slider = view->m_reserveSlider.Get()) {
        slider->SetValueWithoutNotify(Ratio(static_cast<float>(reserve.reserveFleetCount), max));
        slider->SetInteractable(true);
    }
    if (auto* fill = view->m_reserveFill.Get()) fill->gameObject().SetActive(true);
    view->ReserveCount(reserve.reserveFleetCount, fleet->max_output);
    if (auto* current = view->m_currentFill.Get()) current->SetFillAmount(Ratio(static_cast<float>(fleet->number), max));
}

void ProduceAllWindow::OnClick_One(ProduceOne& one) {
    SfxManager::Play(SfxKind::ui_card);
    SetSelected(&one);
}

// Ignores empty cells and the cell already selected, so a repeated click keeps its plan untouched.
// m_selectedOne is changed before SetInfoBySelected, because ApplyReserve writes to m_selectedOne
// and not to a cell passed in.
void ProduceAllWindow::SetSelected(ProduceOne* one) {
    if (!one || one == m_selectedOne.Get() || !one->GetFleetInfo()) return;
    if (auto* old = m_selectedOne.Get()) old->Selected(false);
    m_selectedOne = one;
    one->Selected(true);
    SetInfoBySelected(*one);
}

// Switches the calculator to this cell's fleet before the plan is applied again; otherwise
// ApplyReserve would price it with the quote of the fleet selected before. The planned count
// itself is kept when the player moves between cells.
void ProduceAllWindow::SetInfoBySelected(ProduceOne& one) {
    LoadQuote(one.GetFleetInfo().get(), m_costByFullShips, m_gainByFullShips);
    m_calculator.SetInfo(one.GetFleetInfo(), Empire(), &m_costByFullShips, &m_gainByFullShips);
    m_calculator.SetCount(one.GetReserveInfo().reserveFleetCount);
    ShowSelectedSlider(one);
    ApplyReserve(one.GetReserveInfo().reserveFleetCount);
}

// Turns the slider's fraction into ships, rounding up: 0.501 of 200 is 100.2 and plans 101.
void ProduceAllWindow::OnValueChanged_ProduceOne(float fraction) {
    auto* one = m_selectedOne.Get();
    if (!one || !one->GetFleetInfo()) return;
    const float planned = static_cast<float>(one->GetFleetInfo()->max_output) * fraction;
    ApplyReserve(CeilToInt(planned));
}

// Makes `reserve` the selected cell's planned count and brings costs, bars and totals in line with
// it. m_calculator must already hold the selected fleet. Planning 80 with 100 present passes a
// difference of -20 to the cell.
void ProduceAllWindow::ApplyReserve(int reserve) {
    auto* one = m_selectedOne.Get();
    auto* view = m_view.Get();
    if (!one || !one->GetFleetInfo() || !view) return;
    const auto& fleet = *one->GetFleetInfo();
    auto& info = one->GetReserveInfo();
    view->ReserveCount(reserve, fleet.max_output);
    info.reserveFleetCount = reserve;
    one->ReserveCount(reserve, fleet.max_output, reserve - info.currentFleetCount);
    one->ShowSliderHandle(reserve > 0);
    one->FleetStateRoot(reserve <= 0);

    m_calculator.SetCount(reserve);
    info.reserveAp = m_calculator.GetResAp().need;
    info.reserveGold = m_calculator.GetResGold().need;
    info.reserveMineral = m_calculator.GetResMine().need;
    ApplyBars(reserve, info.currentFleetCount);

    // The totals are rebuilt from zero over the cells, so repeated slider moves do not pile up.
    // Power comes from EnergyCalculator and the planned counts; reservePowerUsage is not changed
    // here, and OnClick_ProduceAll resets it for fleets below their maximum.
    m_reserveCost = {};
    for (auto& ref : m_oneArray) {
        auto* cell = ref.Get();
        if (!cell) continue;
        const auto& r = cell->GetReserveInfo();
        m_reserveCost.ap += r.reserveAp;
        m_reserveCost.gold += r.reserveGold;
        m_reserveCost.mineral += r.reserveMineral;
        m_reserveCost.energy += EnergyCalculator(cell->GetFleetInfo().get(), r.reserveFleetCount);
    }
    view->Cost(m_reserveCost, Empire().get());
    ApplyPower();
}

// Sets only drawing order and colours; the lengths come from the slider and ShowSelectedSlider.
// The shorter bar has to be in front, or the longer one would cover it. Equal counts take the
// second branch, where the planned bar lies over the current one in the current colour.
void ProduceAllWindow::ApplyBars(int reserve, int current) {
    auto* view = m_view.Get();
    auto* currentFill = view ? view->m_currentFill.Get() : nullptr;
    auto* reserveFill = view ? view->m_reserveFill.Get() : nullptr;
    if (!currentFill || !reserveFill) return;
    // The two bars share a layer of their own: first drawn is behind.
    auto& currentTransform = currentFill->gameObject().transform();
    if (reserve > current) {
        // The longer planned bar shows the ships added beyond the current ones.
        currentTransform.SetAsLastSibling();
        currentFill->SetColor(Hex(kCurrent));
        reserveFill->SetColor(Hex(kPlanAdd));
    } else {
        // The longer current bar shows the ships given up beyond the planned ones.
        currentTransform.SetAsFirstSibling();
        currentFill->SetColor(Hex(kPlanRemove));
        reserveFill->SetColor(Hex(kCurrent));
    }
}

void ProduceAllWindow::ApplyPower() {
    auto* view = m_view.Get();
    if (!view) return;
    const int planned = m_reserveCost.energy;
    if (auto* reserve = view->m_reserveUsage.Get())
        reserve->SetFillAmount(Ratio(static_cast<float>(planned), static_cast<float>(m_maxPowerUsage)));
    view->PowerUsageCount(planned, m_maxPowerUsage, planned - m_currentPowerUsage);
    auto* reserve = view->m_reserveUsage.Get();
    auto* current = view->m_currentUsage.Get();
    if (!reserve || !current) return;
    if (m_currentPowerUsage < planned) {
        current->gameObject().transform().SetAsLastSibling();
        // A plan exactly at the maximum is still within it: 100 of 100 keeps the normal colours,
        // 101 turns both bars red.
        const bool over = planned > m_maxPowerUsage;
        reserve->SetColor(over ? kRed : Hex(kPlanAdd));
        current->SetColor(over ? kRed : Hex(kCurrent));
    } else {
        current->gameObject().transform().SetAsFirstSibling();
        reserve->SetColor(Hex(kCurrent));
        current->SetColor(Hex(kPlanRemove));
    }
}

// Prices a single added ship by asking for one more than the calculator's minimum count. A
// calculator of its own is used, so m_calculator keeps the selected fleet and count. The results
// stay floats and the callers round only the total: at 2.5 each, 3 ships cost 8, not 9.
std::tuple<float, float, float, float> ProduceAllWindow::ProduceCostByOneShip(const ProduceOne& one) {
    FleetProductionCalculator::CostByFullShips cost;
    FleetProductionCalculator::GainByFullShips gain;
    LoadQuote(one.GetFleetInfo().get(), cost, gain);
    FleetProductionCalculator calculator;
    calculator.SetInfo(one.GetFleetInfo(), Empire(), &cost, &gain);
    calculator.SetCount(calculator.GetShipMin() + 1);
    m_costByOneShip = {calculator.GetResAp().need2, calculator.GetResGold().need2, calculator.GetResMine().need2,
                       calculator.GetResEnergy().need2};
    return {m_costByOneShip.ap, m_costByOneShip.gold, m_costByOneShip.mineral, m_costByOneShip.energy};
}

int ProduceAllWindow::ReserveUpKeep() const {
    int sum = 0;
    for (const auto& ref : m_oneArray)
        if (const auto* one = ref.Get()) sum += one->GetReserveInfo().reservePowerUsage;
    return sum;
}

// Needs a cell with a fleet. Resources are charged for the added ships only, power for the whole
// fleet: going from 60 to 100 ships costs 40 times the resource prices and 100 times the power.
void ProduceAllWindow::PlanAtMaximum(ProduceOne& one) {
    const auto& fleet = *one.GetFleetInfo();
    auto& info = one.GetReserveInfo();
    const auto [a, g, m, e] = ProduceCostByOneShip(one);
    const int extra = fleet.max_output - info.currentFleetCount;
    info.reserveFleetCount = fleet.max_output;
    info.reservePowerUsage = CeilToInt(static_cast<double>(e * static_cast<float>(fleet.max_output)));
    info.reserveAp = CeilToInt(static_cast<double>(a * static_cast<float>(extra)));
    info.reserveGold = CeilToInt(static_cast<double>(g * static_cast<float>(extra)));
    info.reserveMineral = CeilToInt(static_cast<double>(m * static_cast<float>(extra)));
    one.ReserveCount(fleet.max_output, fleet.max_output, extra);
    one.ShowSliderHandle(true);
    one.FleetStateRoot(false);
}

// Keeps the fleet as it is, at no cost. The count may exceed max_output here and is not cut down
// to it.
void ProduceAllWindow::PlanAtCurrent(ProduceOne& one) {
    auto& info = one.GetReserveInfo();
    info.reserveFleetCount = info.currentFleetCount;
    info.reservePowerUsage = info.currentPowerUsage;
    info.reserveAp = info.reserveGold = info.reserveMineral = 0;
    one.ReserveCount(info.currentFleetCount, one.GetFleetInfo()->max_output, 0);
    one.ShowSliderHandle(info.currentFleetCount > 0);
    one.FleetStateRoot(info.currentFleetCount <= 0);
}

// Replaces the cells' plans but sends nothing. The summed quote decides between raising the fleets
// to their maximum and sharing out what the empire holds.
void ProduceAllWindow::OnClick_ProduceAll() {
    if (!m_presetInfo) return;
    SfxManager::Play(SfxKind::ui_btn_common);
    const auto empire = Empire();
    const auto& quote = Player::PlayerResponse::Instance().presetResourceShipMax;
    long long ap = 0, gold = 0, mineral = 0, energy = 0;
    for (const auto& cost : quote.fleet_cost) {
        ap += cost.a_point;
        gold += cost.gold;
        mineral += cost.mineral;
        energy += cost.energy;
    }
    for (auto& ref : m_oneArray) {
        auto* one = ref.Get();
        if (!one || !one->GetFleetInfo()) continue;
        // Undoes the power of an earlier plan. ReserveUpKeep would otherwise count it, while
        // powerLeft below adds back only the fleet's current use.
        if (one->GetFleetInfo()->number < one->GetFleetInfo()->max_output)
            one->GetReserveInfo().reservePowerUsage = one->GetReserveInfo().currentPowerUsage;
        if (!m_selectedOne) {
            m_selectedOne = one;
            one->Selected(true);
        }
    }
    const long long upkeep = Player::PlayerFleetPresetInfoDto(m_presetInfo).GetUpkeep();
    // Exactly what is held is enough.
    const bool affordable = empire && ap <= empire->a_point && gold <= empire->gold && mineral <= empire->mineral &&
                            energy + upkeep <= empire->max_energy;
    // Short of something: the ships added come from one budget, fleet by fleet in position order, and no
    // fleet is planned below the ships it has.
    double apLeft = empire ? empire->a_point : 0;
    double goldLeft = empire ? empire->gold : 0;
    double mineralLeft = empire ? empire->mineral : 0;
    for (auto& ref : m_oneArray) {
        auto* one = ref.Get();
        if (!one || !one->GetFleetInfo()) continue;
        const auto& fleet = *one->GetFleetInfo();
        auto& info = one->GetReserveInfo();
        if (fleet.number >= fleet.max_output) {
            PlanAtCurrent(*one);
            continue;
        }
        if (affordable) {
            PlanAtMaximum(*one);
            continue;
        }
        const auto [a, g, m, e] = ProduceCostByOneShip(*one);
        const int room = std::max(fleet.max_output - info.currentFleetCount, 0);
        // The power this fleet may take: the maximum less what the other fleets are planned to use.
        const double powerLeft = static_cast<double>(m_maxPowerUsage) - ReserveUpKeep() + info.currentPowerUsage;
        int extra = std::min({ShipsPaidBy(apLeft, a, room), ShipsPaidBy(goldLeft, g, room), ShipsPaidBy(mineralLeft, m, room)});
        // Power counts the whole fleet, so the size it can carry is compared with the ships
        // already there. With a maximum of 1000 and 700 planned in all, 100 of it this fleet's,
        // 400 is left; at 5 a ship that carries 80, so a fleet of 20 can grow by 60.
        if (e > 0) extra = std::min(extra, std::max(ShipsPaidBy(powerLeft, e, fleet.max_output) - info.currentFleetCount, 0));
        const int planned = info.currentFleetCount + extra;
        info.reserveFleetCount = planned;
        info.reservePowerUsage = CeilToInt(static_cast<double>(e * static_cast<float>(planned)));
        info.reserveAp = CeilToInt(static_cast<double>(a * static_cast<float>(extra)));
        info.reserveGold = CeilToInt(static_cast<double>(g * static_cast<float>(extra)));
        info.reserveMineral = CeilToInt(static_cast<double>(m * static_cast<float>(extra)));
        // Later fleets share what remains: 20 ships at 3 gold out of 100 leave 40, enough for 13
        // more at that price.
        apLeft -= info.reserveAp;
        goldLeft -= info.reserveGold;
        mineralLeft -= info.reserveMineral;
        one->ReserveCount(planned, fleet.max_output, extra);
        one->ShowSliderHandle(planned > 0);
        one->FleetStateRoot(planned <= 0);
    }
    // Refreshes the slider, bars and totals through the selected cell, whose costs are then worked
    // out by the calculator in place of the figures set above.
    if (auto* selected = m_selectedOne.Get()) SetInfoBySelected(*selected);
}

// Holds one entry per cell position, with 0 for an empty one, so the list lines up with the
// preset's places. Entries are differences: 120 planned over 100 gives 20, 30 planned out of 50
// gives -20.
std::vector<int> ProduceAllWindow::GetReserveFleetList() const {
    std::vector<int> list;
    list.reserve(m_oneArray.size());
    for (const auto& ref : m_oneArray) {
        const auto* one = ref.Get();
        if (!one || !one->GetFleetInfo()) {
            list.push_back(0);
            continue;
        }
        list.push_back(one->GetReserveInfo().reserveFleetCount - one->GetReserveInfo().currentFleetCount);
    }
    return list;
}

void ProduceAllWindow::OnClick_ProduceOne() {
    // One request per press: the button waits for the reply.
    if (!m_presetInfo || m_requesting) return;
    SfxManager::Play(SfxKind::ui_btn_common);
    // Set before the request starts and cleared on failure, after the reload or by the next
    // SetInfo, so a second press in between is dropped.
    m_requesting = true;
    if (auto* view = m_view.Get(); view && view->m_btnProduce.Get()) view->m_btnProduce->SetInteractableButton(false);
    const auto list = GetReserveFleetList();
    const int slot = m_presetInfo->index;
    const auto* tutorial = TutorialManagerLink::Get();
    engine::Ref<engine::Behaviour> owner(this);
    std::shared_ptr<Network::HttpAction> call;
    if (tutorial && tutorial->IsActive()) call = std::make_shared<Network::HttpAction_Tutorial_Preset_CreateAndDisbandShip>(owner, slot, list);
    else call = std::make_shared<Network::HttpAction_FleetPreset_CreateAndDisbandShip>(owner, slot, list);
    engine::Ref<ProduceAllWindow> self(this);
    call->OnCompleted(
        [self](const Network::HttpResponse&) {
            if (auto* me = self.Get()) me->OnProduced();
        },
        [self](Network::HttpStatusCode status) {
            if (auto* me = self.Get()) me->OnProduceFailed(status);
        });
    call->RequestAsync();
}

// The production has already succeeded when this runs, so the window closes even if the reload
// fails. m_requesting stays set until the reload answers, which keeps the plan from being sent
// twice.
void ProduceAllWindow::OnProduced() {
    engine::Ref<ProduceAllWindow> self(this);
    auto reload = std::make_shared<Network::HttpAction_FleetPreset_InfoList>(engine::Ref<engine::Behaviour>(this));
    reload->OnCompleted(
        [self](const Network::HttpResponse&) {
            auto* me = self.Get();
            if (!me) return;
            me->m_requesting = false;
            auto& presets = Player::PlayerFleetPreset::Instance();
            // Looked up again by index, since m_presetInfo is the object handed to SetInfo and may
            // differ from the stored record after the reload.
            if (auto preset = me->m_presetInfo ? presets.GetInfoOrNullById(me->m_presetInfo->index) : nullptr) {
                // Forced, so that listeners are told even when the record is the same object as
                // before.
                Player::PlayerSelect::Instance().FleetPresetDeploy.SetValueAndForceNotify(preset);
                // Has to run before Close, which drops this callback.
                if (me->onChangedShipCur) me->onChangedShipCur();
            }
            me->Close({}, true);
        },
        [self](Network::HttpStatusCode) {
            if (auto* me = self.Get()) {
                me->m_requesting = false;
                me->Close({}, true);
            }
        });
    reload->RequestAsync();
}

// Keeps the window open with its plan, so the player can press again; the button returns only if a
// fleet is selected.
void ProduceAllWindow::OnProduceFailed(Network::HttpStatusCode status) {
    m_requesting = false;
    ToastStatus(status);
    if (auto* view = m_view.Get(); view && view->m_btnProduce.Get()) view->m_btnProduce->SetInteractableButton(m_selectedOne.Get() != nullptr);
}

void ProduceAllWindow::OnClick_Close() {
    SfxManager::Play(SfxKind::ui_btn_back);
    Close({}, true);
}

// Drops the change callback at once, so it must be set anew for the next use. The cells are
// cleared in the completion step, and `completed` runs there even if the window is gone by then.
void ProduceAllWindow::Close(Action completed, bool ani) {
    onChangedShipCur = nullptr;
    engine::Ref<ProduceAllWindow> self(this);
    BaseWindow::Close(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) {
                for (auto& ref : me->m_oneArray)
                    if (auto* one = ref.Get()) one->ClearReserve();
                me->m_selectedOne = nullptr;
            }
            if (completed) completed();
        },
        ani);
}

} // namespace Norvik::Fleet
