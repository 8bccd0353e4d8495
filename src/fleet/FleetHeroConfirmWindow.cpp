/*
 * Compares two heroes for one fleet and asks for confirmation before the swap. Compare does the
 * arithmetic without touching any widget, and SetInfo turns its result into texts, colours and the
 * warning line. The caller supplies the heroes through SetInfo and the action through OnOk before
 * showing the window. OK runs that action and then closes, while cancel only closes.
 */
#include "fleet/FleetHeroConfirmWindow.h"

#include "fleet/FleetInfoWindowWidgets.h"

#include "ui/LabelPlate.h"
#include "core/HelperNumber.h"
#include "data/ShipTables.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerFleet.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerImageUtil.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLook.h"
#include "ui/SpriteImage.h"

#include <algorithm>

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using Popups::widgets::MakeWindowFrame;
using widgets::SetLabel;

namespace {

// Builds one hero column centred on x; Build calls it with -210 and 210. At 360 wide the columns
// span -390 to -30 and 30 to 390, leaving 60 between them.
FleetHeroConfirmWindowView::CompareData BuildBlock(engine::Scene& scene, engine::GameObject* parent, float x) {
    FleetHeroConfirmWindowView::CompareData block;
    auto& root = MakeRect(scene, "Compare", parent, {x, 40, 360, 420});
    root.AddComponent<engine::Image>();
    block.heroName = &MakeLabel(scene, "HeroName", &root, {0, 180, 340, 44});
    block.heroIcon = &MakeImage(scene, "HeroIcon", &root, {0, 70, 160, 160});
    block.leadershipTitle = &MakeLabel(scene, "LeadershipTitle", &root, {-80, -40, 170, 40});
    // Each ground is made before its number so that the text, a later sibling, is drawn on top of
    // it.
    block.leadershipGround = &MakeImage(scene, "LeadershipGround", &root, {90, -40, 170, 40});
    block.leadershipNumber = &MakeLabel(scene, "LeadershipNumber", &root, {90, -40, 150, 40}, TextRole::Cell);
    block.shipCountTitle = &MakeLabel(scene, "ShipCountTitle", &root, {-80, -90, 170, 40});
    block.shipCountGround = &MakeImage(scene, "ShipCountGround", &root, {90, -90, 170, 40});
    block.shipCountNumber = &MakeLabel(scene, "ShipCountNumber", &root, {90, -90, 150, 40}, TextRole::Cell);
    // Gives both numbers their neutral colours at once. The current hero's block keeps them, since
    // SetInfo recolours only the next block.
    FleetHeroConfirmWindow::SetNumberGrounds(block, 0);
    auto& discount = MakeRect(scene, "ShipDiscount", &root, {0, -150, 340, 40});
    block.shipDiscountRoot = &discount;
    block.shipDiscountTitle = &MakeLabel(scene, "Title", &discount, {-80, 0, 170, 40});
    block.shipDiscountNumber = &MakeLabel(scene, "Number", &discount, {90, 0, 170, 40});
    discount.SetActive(false);
    return block;
}

void Fill(const FleetHeroConfirmWindowView::CompareData& block, const std::string& name, int imageId, const std::string& leadership,
          const std::string& ships) {
    SetLabel(block.heroName, Outside(name));
    if (auto* icon = block.heroIcon.Get()) {
        // An id of 0, as for an absent hero, skips the lookup and passes an empty sprite, which
        // hides the icon instead of leaving the previous hero's picture.
        const auto sprite = imageId > 0 ? Player::PlayerHeroImageUtil::GetSprite(imageId) : std::nullopt;
        ui::SetSpriteOrHide(icon, sprite);
    }
    SetLabel(block.leadershipNumber, leadership);
    SetLabel(block.shipCountNumber, ships);
}

} // namespace

void FleetHeroConfirmWindowView::Start() {
    SetLabel(m_title, Term("popup_title_fleet_hero_confirm"));
    // Iterates over pointers so that the view's own blocks are used, not copies. These titles are
    // fixed; the numbers come from SetInfo.
    for (auto* block : {&m_dataCurrent, &m_dataNext}) {
        SetLabel(block->leadershipTitle, Term("info_unit_lead"));
        SetLabel(block->shipCountTitle, Term("popup_info_ship_own_num"));
    }
    if (auto* ok = m_okButton.Get()) ok->SetLabel(Term("button_confirm"));
}

engine::GameObject& FleetHeroConfirmWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const auto [root, panel] = MakeWindowFrame(scene, "FleetHeroConfirmWindow", parent, {0, 0, 900, 800});
    // Near black: a leadership the fleet lacks is shown in pure red, which needs a darker ground than slate.
    panel->GetComponent<engine::Image>()->SetColor(kLabelPlate);
    auto& view = root->AddComponent<FleetHeroConfirmWindowView>();
    view.m_title = &MakeLabel(scene, "Title", panel, {0, 350, 700, 60});
    view.m_dataCurrent = BuildBlock(scene, panel, -210);
    view.m_dataNext = BuildBlock(scene, panel, 210);
    auto& warning = MakeRect(scene, "WarningRoot", panel, {0, -230, 800, 80});
    view.m_warningRoot = &warning;
    view.m_warningNote = &MakeLabel(scene, "WarningNote", &warning, {0, 0, 800, 80});
    view.m_okButton = &MakeButton(scene, "BtnOk", panel, {0, -330, 280, 90});
    view.m_closeButton = MakeButton(scene, "BtnClose", panel, {400, 350, 80, 80}, UIButtonOne::Kind::Close).Button();
    auto& window = root->AddComponent<FleetHeroConfirmWindow>();
    window.m_view = &view;
    return *root;
}

void FleetHeroConfirmWindow::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    OnClick(view->m_okButton.Get(), *this, [this] { OnClick_Ok(); });
    OnClick(view->m_closeButton.Get(), *this, [this] { OnClick_Cancel(); });
}

// Either hero may be null; that side then keeps the zero and empty defaults. Without a current
// hero the whole next leadership counts as a gain, so 250 gives a difference of 250.
FleetHeroConfirmWindow::Comparison FleetHeroConfirmWindow::Compare(const std::shared_ptr<Player::PlayerHeroInfo>& heroInfoCur,
                                                                   const std::shared_ptr<Player::PlayerHeroInfo>& heroInfoNext) {
    Comparison c;
    Player::PlayerFleet::InfoPtr fleet;
    if (heroInfoCur) {
        Player::PlayerHeroInfoDto dto(heroInfoCur);
        c.curName = dto.GetName();
        c.curImageId = dto.GetImageId();
        c.curLeadership = dto.GetFinalLeadership();
        // The fleet comes from the current hero's assignment alone. The next hero's own assignment
        // plays no part in the result.
        fleet = Player::PlayerFleet::Instance().GetInfoOrNull(heroInfoCur->assign_id);
    }
    c.fleetFound = fleet != nullptr;
    c.curShips = fleet ? fleet->number : 0;
    if (heroInfoNext) {
        Player::PlayerHeroInfoDto dto(heroInfoNext);
        c.nextName = dto.GetName();
        c.nextImageId = dto.GetImageId();
        c.nextLeadership = dto.GetFinalLeadership();
    }
    const auto* ship = fleet ? ShipDataTable::Instance().GetInfoById(fleet->body_type) : nullptr;
    const int eng = ship ? ship->eng : 0;
    // The hull's eng is the leadership one ship costs, and integer division drops any remainder.
    // With eng 10, a fleet of 30 and leadership falling from 300 to 250, min(25, 30) keeps 25
    // ships. Leadership 400 would allow 40, but the fleet still has only 30. A missing fleet, a
    // missing hull row or an eng of 0 gives 0 and avoids dividing by zero.
    c.nextShips = eng == 0 ? 0 : std::min(c.nextLeadership / eng, c.curShips);
    c.leadershipDiff = c.nextLeadership - c.curLeadership;
    // Capped at 0, since a swap never adds ships. In the example above this is 25 - 30 = -5, and
    // leadershipDiff is -50.
    c.shipDiff = std::min(0, c.nextShips - c.curShips);
    return c;
}

// Appends the difference in colour markup, green for a gain and red for a loss. A difference of 0
// adds nothing, so equal heroes show the bare number.
std::string FleetHeroConfirmWindow::LeadershipText(int leadership, int diff) {
    std::string text = HelperNumber::ToCurreny(leadership, false);
    if (diff > 0) text += "(<color=green>" + HelperNumber::ToCurreny(diff, true) + "</color>)";
    else if (diff < 0) text += "(<color=red>" + HelperNumber::ToCurreny(diff, true) + "</color>)";
    return text;
}

std::string FleetHeroConfirmWindow::ShipCountText(int ships, int diff) {
    std::string text = HelperNumber::ToCurreny(ships, false);
    // Has no branch for gains because Compare never yields a positive ship difference.
    if (diff < 0) text += "(<color=red>" + HelperNumber::ToCurreny(diff, true) + "</color>)";
    return text;
}

void FleetHeroConfirmWindow::SetNumberGrounds(const FleetHeroConfirmWindowView::CompareData& block, int leadershipDiff) {
    const bool gain = leadershipDiff > 0;
    // Ground and text colour must change together: the control text colour belongs to the white
    // ground, the normal one to the dark plate. A loss and no change both use the dark pair.
    // Resetting on every call matters because the window is refilled for other heroes.
    if (auto* ground = block.leadershipGround.Get()) ground->SetColor(gain ? engine::Color::White() : kLabelPlate);
    if (auto* number = block.leadershipNumber.Get()) number->SetColor(gain ? engine::look::kControlText : engine::look::kText);
    // The ship count only ever shows a loss.
    if (auto* ground = block.shipCountGround.Get()) ground->SetColor(kLabelPlate);
    if (auto* number = block.shipCountNumber.Get()) number->SetColor(engine::look::kText);
}

void FleetHeroConfirmWindow::SetInfo(std::shared_ptr<Player::PlayerHeroInfo> heroInfoCur,
                                     std::shared_ptr<Player::PlayerHeroInfo> heroInfoNext) {
    auto* view = m_view.Get();
    if (!view) return;
    const auto c = Compare(heroInfoCur, heroInfoNext);
    // The current side shows plain numbers; differences appear only beside the next hero.
    Fill(view->m_dataCurrent, c.curName, c.curImageId, HelperNumber::ToCurreny(c.curLeadership, false),
         HelperNumber::ToCurreny(c.curShips, false));
    Fill(view->m_dataNext, c.nextName, c.nextImageId, LeadershipText(c.nextLeadership, c.leadershipDiff),
         ShipCountText(c.nextShips, c.shipDiff));
    SetNumberGrounds(view->m_dataNext, c.leadershipDiff);
    // Only a strict drop selects the low text: 300 to 250 does, while 300 to 300 uses the ordinary
    // message.
    SetLabel(view->m_warningNote, Term(c.nextLeadership < c.curLeadership ? "popup_msg_fleet_hero_switch_low" : "popup_msg_fleet_hero_switch"));
}

void FleetHeroConfirmWindow::OnClick_Ok() {
    if (m_onOk) {
        // Runs a copy, because the callback may call OnOk and replace the member, which would
        // destroy the function while it is still executing.
        auto onOk = m_onOk;
        onOk();
    }
    // Closing comes after the action and also happens when no action was set.
    Close({}, true);
}

void FleetHeroConfirmWindow::OnClick_Cancel() { Close({}, true); }

} // namespace Norvik::Fleet
