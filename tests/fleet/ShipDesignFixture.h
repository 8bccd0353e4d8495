#pragma once
// The fleet scene's design side over the stand-in: the fleet scene's four-fleet world (501 a Cog I with
// device 1 fitted, led by a hero of leadership 300), entered from the lobby, with the ship design panel,
// the ship body list and the part equipment popup reached through the manage window. The sounds the
// screens play through the UI sound path are recorded.
#include "FleetFixture.h"

#include "fleet/FleetBodyUpgradeWindow.h"
#include "fleet/FleetDesignWindow.h"
#include "fleet/FleetInfoWindow.h"
#include "fleet/FleetOwnWindow.h"
#include "fleet/FleetPartEquipWindow.h"
#include "fleet/ShipOwnWindow.h"

#include "core/SfxKind.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerFleet.h"
#include "player/PlayerSelect.h"
#include "ui/DialogConfirm.h"
#include "support/HeardEffects.h"

#include "engine/net/HttpService.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace fleettest {

using Norvik::SfxKind;
using Norvik::Fleet::FleetBodyUpgradeWindow;
using Norvik::Fleet::FleetDesignPart;
using Norvik::Fleet::FleetDesignWindow;
using Norvik::Fleet::FleetInfoWindow;
using Norvik::Fleet::FleetOwnWindow;
using Norvik::Fleet::FleetPartEquipOne;
using Norvik::Fleet::FleetPartEquipWindow;
using Norvik::Fleet::ShipOwnOne;
using Norvik::Fleet::ShipOwnWindow;
using Norvik::Player::PlayerFleet;
using Norvik::Player::PlayerSelect;
using FleetPartKind = Norvik::FleetPartKind;

class ShipDesignTest : public FleetSceneTest {
protected:
    void SetUp() override {
        FleetSceneTest::SetUp();
        testsupport::HearEffects(World(), sounds);
    }

    FleetDesignWindow& Design() { return *dynamic_cast<FleetDesignWindow*>(Manage().GetDesignPanel()); }
    ShipOwnWindow& ShipOwn() { return *dynamic_cast<ShipOwnWindow*>(Manage().GetShipOwn()); }
    FleetOwnWindow& Own() { return *dynamic_cast<FleetOwnWindow*>(Manage().GetFleetOwn()); }
    FleetInfoWindow& Info() { return *dynamic_cast<FleetInfoWindow*>(Manage().GetInfoPanel()); }
    FleetPartEquipWindow* Popup() { return Design().GetEquipPopUp(); }
    FleetBodyUpgradeWindow* Upgrade() { return dynamic_cast<FleetBodyUpgradeWindow*>(Info().m_fleetBodyUpgrade.Get()); }

    // A fleet's manage view from its roster row.
    void ManageFleet(std::int64_t uid) {
        EnterFleetScene();
        ASSERT_TRUE(TapRow(uid));
        ASSERT_TRUE(PumpSettled());
        ASSERT_EQ(Scene()->GetViewMode(), FleetViewMode::Manage);
    }
    // Taps a slot and waits for the popup's show to finish; false when no popup shows.
    bool OpenSlot(FleetDesignPart* part) {
        if (!part || !Press(part->Button())) return false;
        PumpFor(0.4);
        return Popup() && Popup()->IsShow();
    }
    FleetDesignPart* Slot(FleetPartKind kind, int deviceNumber = 0) {
        switch (kind) {
        case FleetPartKind::Weapon: return Design().GetPartWeapon();
        case FleetPartKind::Armor: return Design().GetPartArmor();
        case FleetPartKind::Engine: return Design().GetPartEngine();
        default: return Design().GetPartDevice(deviceNumber);
        }
    }
    // The part ids of the popup's shown cells, in list order.
    std::vector<std::int64_t> ListedParts() {
        std::vector<std::int64_t> ids;
        for (auto* one : Popup()->ShownOnes()) ids.push_back(one->GetId());
        return ids;
    }
    // The popup's shown action buttons: "E"quip, "S"witch, "U"nequip.
    std::string Buttons() {
        auto* view = Popup()->GetView();
        std::string shown;
        if (view->m_btnDeployOne->IsVisible()) shown += "E";
        if (view->m_btnSwitchOne->IsVisible()) shown += "S";
        if (view->m_btnUnEquipOne->IsVisible()) shown += "U";
        return shown;
    }
    static std::string Text(const engine::Ref<engine::Text>& label) {
        return label.Get() && label->gameObject().activeInHierarchy() ? label->text() : std::string("<hidden>");
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.Get() && go->activeInHierarchy(); }
    bool Played(SfxKind kind) const { return std::count(sounds.begin(), sounds.end(), static_cast<int>(kind)) > 0; }
    int CountPlayed(SfxKind kind) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), static_cast<int>(kind))); }
    static PlayerFleet::InfoPtr Stored(std::int64_t uid) { return PlayerFleet::Instance().GetInfoOrNull(uid); }
    static std::string StatusText(int status) {
        return Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(status));
    }
    Norvik::DialogConfirm* ShownConfirm() {
        auto* dialog = Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>();
        if (!dialog || !Pump([&] { return dialog->IsShow(); })) return nullptr;
        World().Step(2);
        return dialog;
    }

    std::vector<int> sounds;
};

} // namespace fleettest
