/*
 * Builds the hull upgrade window, fills it with a comparison of two hull tiers and sends the
 * upgrade request. SetInfo arms the window by storing a fleet and its price, Show refuses to open
 * without them, and Close drops them again, so SetInfo has to run before each Show. UpdatePrice
 * alone sets the confirm button's state; it runs on filling, on empire changes while armed, and
 * when a request starts. Either reply to the request clears the pending flag and closes the
 * window.
 */
#include "fleet/FleetBodyUpgradeWindow.h"

#include "fleet/FleetInfoWindowWidgets.h"
#include "fleet/ProduceWidgets.h"

#include "core/HelperNumber.h"
#include "core/SfxKind.h"
#include "data/ShipTables.h"
#include "island/IslandPanelWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerFleetInfoDto.h"
#include "player/PlayerHero.h"
#include "player/PlayerScienceTechnology.h"
#include "player/PlayerSelect.h"
#include "tutorial/ITutorialManager.h"
#include "ui/UIButtonOne.h"
#include "ui/UIFader.h"
#include "ui/UISound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using Island::widgets::AddHiddenWindow;
using Popups::widgets::MakeWindowFrame;
using namespace widgets;

namespace {

const engine::Log s_log("fleet");

// A decimal number: `mantissa` / 10^`scale`.
struct Decimal {
    // Carries the sign as well: -0.25 is held as -25 with scale 2.
    long long mantissa = 0;
    int scale = 0;
};

// The float's shortest exact text as a decimal; none when it has too many digits for 64 bits.
std::optional<Decimal> ToDecimal(float value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (ec != std::errc()) return std::nullopt;
    Decimal d;
    bool negative = false, fraction = false;
    int digits = 0;
    for (const char* p = text; p != end; ++p) {
        if (*p == '-') negative = true;
        else if (*p == '.') fraction = true;
        else {
            // Eighteen digits always fit a signed 64-bit integer. Leading zeros count too, so
            // "0.1" uses two of them.
            if (++digits > 18) return std::nullopt;
            // Digits on both sides of the point go into one integer, and those after it also raise
            // the scale: "12.75" grows 1, 12, 127, 1275 and ends with scale 2.
            d.mantissa = d.mantissa * 10 + (*p - '0');
            if (fraction) ++d.scale;
        }
    }
    if (negative) d.mantissa = -d.mantissa;
    return d;
}

// Integer multiplication keeps the power exact. For n of 0 it returns 1, which is what the operand
// that already has the larger scale needs.
long long Pow10(int n) {
    long long p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Horizontal distance between the two hull columns: with the current one at x -100, the next one
// sits at 300.
constexpr float kColumnGap = 400;

} // namespace

// ---- View ----

void FleetBodyUpgradeWindowView::Start() {
    // Only texts that stay the same for every fleet are set here; names, numbers and the warning
    // come from SetInfo and UpdatePrice.
    SetLabel(m_title, Term("popup_title_upgrade_fleet"));
    SetLabel(m_bodyCurrent.attackTitle, Term("popup_info_ship_attack"));
    SetLabel(m_bodyCurrent.healTitle, Term("popup_info_ship_hp"));
    SetLabel(m_bodyCurrent.avoidTitle, Term("popup_info_ship_evade"));
    SetLabel(m_bodyCurrent.shipCountTitle, Term("popup_info_ship_num"));
    if (auto* ok = m_okButtonOne.Get()) ok->SetLabel(Term("button_confirm"));
}

// ---- Window ----

engine::GameObject& FleetBodyUpgradeWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const auto [root, panel] = MakeWindowFrame(scene, "FleetBodyUpgradeWindow", parent, {0, 0, 1100, 820});
    panel->GetComponent<engine::Image>()->SetColor({0.08f, 0.1f, 0.16f, 1});
    auto& view = root->AddComponent<FleetBodyUpgradeWindowView>();
    view.m_title = &produce::MakeLightLabel(scene, "Title", panel, {0, 360, 800, 60});

    // Titles on the left, the current hull's numbers beside them, the next hull's to the right.
    const float curX = -100, nextX = curX + kColumnGap;
    auto& current = view.m_bodyCurrent;
    current.bodyName = &produce::MakeLightLabel(scene, "CurrentName", panel, {curX, 280, 360, 50});
    current.shipIcon = &MakeImage(scene, "ShipIcon", panel, {curX, 170, 300, 120});
    auto& next = view.m_bodyNext;
    next.bodyName = &produce::MakeLightLabel(scene, "NextName", panel, {nextX, 280, 360, 50});
    // Pointers to the view's own references, so the loop below can create each label and store it
    // in one step. The order here must match nextNumbers, or a next value would land in another
    // stat's row.
    const std::pair<engine::Ref<engine::Text>*, engine::Ref<engine::Text>*> rows[] = {
        {&current.attackTitle, &current.attackNumber}, {&current.healTitle, &current.healNumber},
        {&current.avoidTitle, &current.avoidNumber}, {&current.shipCountTitle, &current.shipCountNumber}};
    engine::Ref<engine::Text>* nextNumbers[] = {&next.attackNumber, &next.healNumber, &next.avoidNumber, &next.shipCountNumber};
    for (int i = 0; i < 4; ++i) {
        // Rows run downwards in steps of 65: y is 60, -5, -70 and -135.
        const float y = 60.0f - 65.0f * static_cast<float>(i);
        *rows[i].first = &produce::MakeLightLabel(scene, "Title", panel, {-400, y, 240, 50});
        *rows[i].second = &produce::MakeLightLabel(scene, "Current", panel, {curX, y, 300, 50});
        *nextNumbers[i] = &produce::MakeLightLabel(scene, "Next", panel, {nextX, y, 360, 50});
    }

    // The price: action points, gold and mineral, each under its name.
    const std::pair<const char*, engine::Ref<engine::Text>*> prices[] = {
        {"ap", &view.m_resApNumber}, {"gold", &view.m_resGoldNumber}, {"mineral", &view.m_resMineralNumber}};
    for (int i = 0; i < 3; ++i) {
        const float x = -300.0f + 300.0f * static_cast<float>(i);
        auto& caption = produce::MakeLightLabel(scene, "PriceName", panel, {x, -200, 260, 40});
        caption.SetText(Term(prices[i].first));
        *prices[i].second = &produce::MakeLightLabel(scene, "PriceNumber", panel, {x, -245, 260, 44});
    }
    auto& desc = MakeRect(scene, "DescRoot", panel, {0, -300, 900, 50});
    // The warning label is a child of this root, so UpdatePrice shows or hides it by switching the
    // root alone.
    view.m_descRoot = &desc;
    auto& warning = produce::MakeLightLabel(scene, "Desc", &desc, {0, 0, 900, 50});
    warning.SetColor({1, 0.4f, 0.3f, 1});
    view.m_desc = &warning;
    view.m_okButtonOne = &MakeButton(scene, "BtnOk", panel, {0, -365, 280, 80});
    view.m_closeButton = MakeButton(scene, "BtnClose", panel, {500, 360, 80, 80}, UIButtonOne::Kind::Close).Button();

    root->AddComponent<UIFader>(0.2f);
    AddHiddenWindow<FleetBodyUpgradeWindow>(*root, view);
    return *root;
}

void FleetBodyUpgradeWindow::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    OnClick(view->Ok(), *this, [this] { OnClick_Ok(); });
    OnClick(view->CloseButton(), *this, [this] { OnClick_Cancel(); });
    // The subscription callback looks the window up through this reference on each call and does
    // nothing once the window is gone.
    engine::Ref<FleetBodyUpgradeWindow> self(this);
    if (auto* empire = Player::PlayerEmpire::Instance()) {
        // A closed window has no fleet nor price and ignores these.
        m_empireSubscribe = empire->RxInfo().Subscribe([self](const Player::PlayerEmpire::InfoPtr& info) {
            if (auto* me = self.Get(); me && me->m_fleetInfo && me->m_cost) me->UpdatePrice(info.get());
        });
    }
}

// Plain float subtraction would give 2.3999996 for 12.5 - 10.1, and that would reach the label.
// Both operands are brought to the larger scale and subtracted as integers: 1.25 - 1.5 becomes 125
// - 150 = -25 at scale 2, read back from "-25e-2" as -0.25. If either value has no decimal form,
// the float difference is returned.
float FleetBodyUpgradeWindow::AttackDifference(float next, float current) {
    const auto a = ToDecimal(next), b = ToDecimal(current);
    if (!a || !b) return next - current;
    const int scale = std::max(a->scale, b->scale);
    const long long diff = a->mantissa * Pow10(scale - a->scale) - b->mantissa * Pow10(scale - b->scale);
    // Back to float through its decimal text, so the one rounding is the float's.
    const std::string text = std::to_string(diff) + "e-" + std::to_string(scale);
    return std::strtof(text.c_str(), nullptr);
}

// The sign of `diff` picks the form, and 0 returns the value without brackets. The "+" or "-" is
// written outside the colour tag, so 120 with a change of 20 reads 120(+20) with only the 20 in
// green.
std::string FleetBodyUpgradeWindow::ChangedText(const std::string& valueText, double diff, const std::string& diffText) {
    if (diff > 0) return engine::text::Format("{0}({1})", valueText, engine::text::Format("+<color=#00ff00>{0}</color>", diffText));
    if (diff < 0) {
        // A whole magnitude is thousands-separated; a fractional one (an attack change) keeps its decimals,
        // which the grouped integer form would round away ("1.25(-0)" for a change of -0.25).
        const double magnitude = std::fabs(diff);
        const bool whole = magnitude == std::floor(magnitude);
        std::string text = whole ? HelperNumber::Grouped(magnitude) : diffText;
        // The minus is already written in front of the colour tag, so the one in `diffText` is
        // removed: "-0.25" becomes "0.25".
        if (!whole && text.starts_with('-')) text.erase(0, 1);
        return engine::text::Format("{0}({1})", valueText, "-<color=#FF2800>" + text + "</color>");
    }
    return valueText;
}

// A stock equal to the price is enough: price 500 with stock 500 stays plain, with 499 it turns
// red.
std::string FleetBodyUpgradeWindow::PriceText(int price, long long stock) {
    const std::string text = HelperNumber::ToCurreny(price, false);
    return stock < price ? "<color=#FF2800>" + text + "</color>" : text;
}

bool FleetBodyUpgradeWindow::IsResearched(const Player::PlayerFleetInfo& fleet) {
    for (const auto& node : Player::PlayerScienceTechnology::Instance().GetInfoListForShipOwn()) {
        // Dividing by 100 gives the class, the rest is the tier. For body type 203 an owned 204 or
        // 205 counts, while 301 is higher but belongs to another class.
        if (node && node->item_id > fleet.body_type && node->item_id / 100 == fleet.body_type / 100) return true;
    }
    return false;
}

int FleetBodyUpgradeWindow::NextShipCount(const Player::PlayerFleet::InfoPtr& fleet, const ShipInfo& nextRow,
                                          const std::shared_ptr<Player::PlayerEmpireInfo>& empire) {
    if (!fleet || fleet->number <= 0) return 0;
    auto hero = Player::PlayerHero::Instance().GetInfoByAssignId(Player::PlayerHeroStatus::Fleet, fleet->uid);
    if (!hero) return 0;
    // The commander's limit depends on the hull, so a local production object is given the next
    // hull's row before it is asked for the maximum. The fleet itself is not changed.
    Player::PlayerFleetProductionDto production(fleet, hero, empire);
    production.SetShipInfo(&nextRow);
    // The upgrade never adds ships: 30 ships under a commander who can lead 25 give 25, and under
    // one who can lead 40 they stay 30.
    return std::min(fleet->number, production.GetShipMax());
}

void FleetBodyUpgradeWindow::SetInfo(Player::PlayerFleet::InfoPtr fleet, std::shared_ptr<Player::PlayerEmpireInfo> empire,
                                     const Network::FleetCostUpgradeBody& cost) {
    // Filled by position, so the order must follow the fields of Cost; all of them are int, and a
    // swap would still compile.
    SetInfo(std::move(fleet), std::move(empire), Cost{cost.a_point, cost.gold, cost.mineral, cost.energy});
}

void FleetBodyUpgradeWindow::SetInfo(Player::PlayerFleet::InfoPtr fleetInfo, std::shared_ptr<Player::PlayerEmpireInfo> empireInfo, Cost cost) {
    // Cleared before any check, so a call that returns early leaves nothing of the previous fleet
    // behind and Show will refuse to open.
    m_fleetInfo = nullptr;
    m_cost.reset();
    auto* view = m_view.Get();
    if (!view || !fleetInfo) return;
    const auto* cur = ShipDataTable::Instance().GetInfoById(fleetInfo->body_type);
    // The next tier is the following id, so body type 203 is compared with 204. The top tier of a
    // class has no such row unless the table continues there.
    const auto* next = ShipDataTable::Instance().GetInfoById(fleetInfo->body_type + 1);
    if (!cur || !next) {
        s_log.Warn("hull {} or its next tier has no ship row; the upgrade does not open", fleetInfo->body_type);
        return;
    }
    // Both must be stored before the UpdatePrice call at the end, which returns at once without
    // them.
    m_fleetInfo = fleetInfo;
    m_cost = cost;
    const int ships = fleetInfo->number;
    const int nextShips = NextShipCount(fleetInfo, *next, empireInfo);

    auto& current = view->m_bodyCurrent;
    SetLabel(current.bodyName, cur->name);
    // The empire may be null: the icon then uses side 0 and UpdatePrice counts every stock as 0.
    widgets::SetSprite(current.shipIcon.Get(), cur->GetSprite(empireInfo ? empireInfo->side : 0));
    SetLabel(current.attackNumber, HelperNumber::Plain(cur->attack));
    SetLabel(current.healNumber, HelperNumber::ToCurreny(cur->hp, false));
    SetLabel(current.avoidNumber, HelperNumber::ToCurreny(cur->spd, false));
    SetLabel(current.shipCountNumber, HelperNumber::ToCurreny(ships, false));

    auto& after = view->m_bodyNext;
    SetLabel(after.bodyName, next->name);
    const float attackDiff = AttackDifference(next->attack, cur->attack);
    SetLabel(after.attackNumber, ChangedText(HelperNumber::Plain(next->attack), attackDiff, HelperNumber::Plain(attackDiff)));
    const auto changed = [](int value, int diff) { return ChangedText(std::to_string(value), diff, std::to_string(diff)); };
    SetLabel(after.healNumber, changed(next->hp, next->hp - cur->hp));
    SetLabel(after.avoidNumber, changed(next->spd, next->spd - cur->spd));
    // With ships in the fleet this difference is 0 or negative, so a commander who can lead 25 of
    // 30 ships shows 25(-5) in red, and a fleet without a commander shows 0(-30).
    SetLabel(after.shipCountNumber, changed(nextShips, nextShips - ships));
    UpdatePrice(empireInfo.get());
}

void FleetBodyUpgradeWindow::UpdatePrice(const Player::PlayerEmpireInfo* empire) {
    auto* view = m_view.Get();
    if (!view || !m_fleetInfo || !m_cost) return;
    const long long ap = empire ? empire->a_point : 0, gold = empire ? empire->gold : 0, mineral = empire ? empire->mineral : 0;
    SetLabel(view->m_resApNumber, PriceText(m_cost->ap, ap));
    SetLabel(view->m_resGoldNumber, PriceText(m_cost->gold, gold));
    SetLabel(view->m_resMineralNumber, PriceText(m_cost->mineral, mineral));
    const bool researched = IsResearched(*m_fleetInfo);
    const bool shortOf = gold < m_cost->gold || ap < m_cost->ap || mineral < m_cost->mineral;
    // Missing research takes precedence over missing resources. When neither applies, the resource
    // text is still set, but the next line hides it.
    SetLabel(view->m_desc, Term(researched ? "popup_msg_notenough_resource" : "msg_ship_requiredevelope_fleet"));
    widgets::SetActive(view->m_descRoot, !researched || shortOf);
    // No second upgrade while one waits for its reply.
    if (auto* ok = view->Ok()) ok->SetInteractableButton(researched && !shortOf && !m_requestPending);
}

// When it refuses to open, `completed` is dropped without being run.
void FleetBodyUpgradeWindow::Show(Action completed, bool ani) {
    if (!m_fleetInfo || !m_cost) {
        s_log.Warn("the hull upgrade has no fleet or price; it does not open");
        return;
    }
    BaseWindow::Show(std::move(completed), ani);
}

// The fleet and price go first, so empire changes arriving during or after the closing are
// ignored. The pending flag is left alone: until the reply arrives, a window filled again still
// cannot send a second request.
void FleetBodyUpgradeWindow::Close(Action completed, bool ani) {
    m_fleetInfo = nullptr;
    m_cost.reset();
    BaseWindow::Close(std::move(completed), ani);
}

// Guards only the player's own way out; the request's replies call Close directly and close the
// window during a tutorial too.
void FleetBodyUpgradeWindow::OnClick_Cancel() {
    // A running tutorial leads the player through the upgrade; it cannot be left halfway.
    if (const auto* tutorial = TutorialManagerLink::Get(); tutorial && tutorial->IsActive()) return;
    UISound::PlaySfx(static_cast<int>(SfxKind::ui_btn_back));
    Close({}, true);
}

void FleetBodyUpgradeWindow::OnClick_Ok() {
    // Stock and research are not checked again here; UpdatePrice expresses them through the
    // button's state.
    if (!m_fleetInfo || m_fleetInfo->uid <= 0 || m_requestPending) return;
    Request_UpgradeBody();
}

void FleetBodyUpgradeWindow::Request_UpgradeBody() {
    // Set before the redraw below, because UpdatePrice reads it to disable the confirm button.
    m_requestPending = true;
    if (auto* store = Player::PlayerEmpire::Instance()) UpdatePrice(store->GetInfo().get());
    // Copied now because Close forgets the fleet, and the player may cancel before the reply
    // arrives.
    const std::int64_t uid = m_fleetInfo->uid;
    engine::Ref<FleetBodyUpgradeWindow> self(this);
    auto call = std::make_shared<Network::HttpAction_Fleet_UpgradeBody>(engine::Ref<engine::Behaviour>(this), uid);
    call->OnCompleted(
        [self, uid](const Network::HttpResponse&) {
            auto* me = self.Get();
            if (!me) return;
            me->m_requestPending = false;
            UISound::PlaySfx(static_cast<int>(SfxKind::result_ship_upgrade));
            ToastTerm("toast_upgrade_fleet");
            // The fleet is fetched again by its id, and the notification is forced so that
            // listeners redraw even if the selected fleet is the same object.
            if (auto fleet = Player::PlayerFleet::Instance().GetInfoOrNull(uid)) Player::PlayerSelect::Instance().Fleet.SetValueAndForceNotify(fleet);
            me->Close({}, true);
        },
        [self](Network::HttpStatusCode status) {
            // Runs before the window check, so the player learns of a failure even if the window
            // no longer exists.
            ToastStatus(status);
            auto* me = self.Get();
            if (!me) return;
            me->m_requestPending = false;
            me->Close({}, true);
        });
    call->RequestAsync();
}

} // namespace Norvik::Fleet
