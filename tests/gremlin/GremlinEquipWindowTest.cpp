// The gremlin equip window as the hero design panel's gremlin slots open it, in the hero scene over the
// stand-in server. The sample world's battle gremlins are 7001 (species 22, on hero 9002), 7004 (23, free)
// and the egg 7007; its support gremlins 7002 (on hero 9004, not listed here), 7003 (on 9005), 7005 and 7006.
#include "hero/HeroSceneFixture.h"

#include "gremlin/GremlinEquipWindow.h"

#include "hero/HeroDesignWindow.h"
#include "hero/HeroGremlinOne.h"

#include "core/HelperNumber.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinInfoDto.h"
#include "player/PlayerGremlinUtil.h"

#include <gtest/gtest.h>

namespace herotest {
namespace {

using Norvik::Gremlin::GremlinEquipOne;
using Norvik::Gremlin::GremlinEquipWindow;
using Norvik::Hero::HeroDesignWindow;
using Norvik::Player::PlayerGremlin;

class GremlinEquipWindowTest : public HeroSceneTest {
protected:
    std::string Heroes() const override {
        return R"({"hero": [
  {"uid": 9002, "img_idx": 1031, "status": "N", "assign_id": 0, "level": 12, "job": 101, "effect": 7, "effect_val": 2, "grade": 3,
   "attack": 60, "defence": 45, "govern": 20, "leadership": 260, "locked_sell": 0},
  {"uid": 9003, "img_idx": 1041, "status": "N", "assign_id": 0, "level": 3, "job": 105, "effect": 2, "effect_val": 3, "grade": 1,
   "attack": 18, "defence": 12, "govern": 8, "leadership": 90, "locked_sell": 0},
  {"uid": 9005, "img_idx": 1061, "status": "N", "assign_id": 0, "level": 20, "job": 105, "effect": 5, "effect_val": 4, "grade": 5,
   "attack": 125, "defence": 240, "govern": 310, "leadership": 1200, "locked_sell": 0}]})";
    }

    HeroDesignWindow* Design() { return dynamic_cast<HeroDesignWindow*>(Manage().GetDesign()); }
    GremlinEquipWindow* Equip() { return Design() ? dynamic_cast<GremlinEquipWindow*>(Design()->GetGremlinEquip()) : nullptr; }

    // The hero's row, then the design panel's battle or support slot, until the equip window shows.
    GremlinEquipWindow* OpenSlot(std::int64_t heroUid, bool battle) {
        if (!Manage().IsShow()) {
            EXPECT_TRUE(TapRow(heroUid));
        } else {
            PlayerSelect::Instance().Hero.SetValueAndForceNotify(Norvik::Player::PlayerHero::Instance().GetInfoOrNull(heroUid));
        }
        EXPECT_TRUE(PumpSettled());
        EXPECT_EQ(SelectedUid(), heroUid);
        auto* slot = battle ? Design()->GetBattleOne() : Design()->GetSupportOne();
        EXPECT_TRUE(slot && Press(slot->Button()));
        Pump([&] { return Equip() && Equip()->IsShow(); });
        PumpFor(0.6);
        return Equip() && Equip()->IsShow() ? Equip() : nullptr;
    }

    // The listed cells' gremlins in order; "*" marks the selected one, "!" the equipped notice.
    std::string Cells() {
        std::string out;
        for (auto* one : Equip()->GetOneArray(false)) {
            out += (out.empty() ? "" : " ") + std::to_string(one->GetId());
            if (one->GetView()->m_selectedImage->activeSelf()) out += "*";
            if (one->IsNotice()) out += "!";
        }
        return out;
    }
    GremlinEquipOne* Cell(std::int64_t uid) {
        for (auto* one : Equip()->GetOneArray(false))
            if (one->GetId() == uid) return one;
        return nullptr;
    }
    // Which of Deploy, Switch and Unequip show: "D", "S", "U" or "-".
    std::string Buttons() {
        auto& view = *Equip()->GetView();
        std::string out;
        if (view.m_btnDeployOne->IsVisible()) out += "D";
        if (view.m_btnSwitchOne->IsVisible()) out += "S";
        if (view.m_btnUnEquipOne->IsVisible()) out += "U";
        return out.empty() ? "-" : out;
    }
    // A panel as "title | type | level | option rows shown".
    static std::string PanelText(const Norvik::Gremlin::GremlinEquipWindowView::Panel& panel) {
        std::string out = panel.titleLabel->text() + " | " + panel.typeLabel->text() + " | " + panel.levelLabel->text() + " |";
        for (const auto& option : panel.selectOptionArray)
            if (option.root->activeSelf() && Shown(panel.selectOptionsRoot.Get())) out += " " + option.title->text() + "=" + option.desc->text();
        return out;
    }
    static std::string Expected(std::int64_t uid) {
        auto gremlin = PlayerGremlin::Instance().GetInfoOrNull(uid);
        const Norvik::Player::PlayerGremlinInfoDto dto(gremlin);
        return dto.GetName() + " | " + Term(gremlin->type == 2 ? "gremlin_type_battle" : "gremlin_type_support") + " | " +
               Norvik::HelperNumber::ToLevel(gremlin->level) + " |";
    }
    static std::int64_t AssignOf(std::int64_t gremlinUid) {
        auto gremlin = PlayerGremlin::Instance().GetInfoOrNull(gremlinUid);
        return gremlin ? gremlin->assign_id : -1;
    }
    static int ImageOf(std::int64_t gremlinUid) {
        return Norvik::Player::PlayerGremlinUtil::GetImageId(PlayerGremlin::Instance().GetInfoOrNull(gremlinUid).get());
    }
    bool WaitClosed() {
        const bool closed = Pump([&] { return Equip() && !Equip()->IsShow() && Settled(); });
        PumpFor(0.6);
        return closed;
    }
    static std::string StatusText(int status) {
        return Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(status));
    }
};

TEST_F(GremlinEquipWindowTest, BattleSlotComparesSwitchesWithOneRequestThenUnequips) {
    EnterHeroScene();
    auto* equip = OpenSlot(9002, true);
    ASSERT_NE(equip, nullptr);
    // The worn gremlin first, marked and noticed; the egg is not listed; only unequip offers itself.
    EXPECT_EQ(Cells(), "7001*! 7004");
    EXPECT_EQ(Buttons(), "U");
    EXPECT_TRUE(Shown(equip->GetView()->m_curRoot.Get()));
    EXPECT_EQ(PanelText(equip->GetView()->m_cur).substr(0, Expected(7001).size()), Expected(7001));
    // Its main option 5 plus the 3 of the pendant it wears.
    EXPECT_EQ(equip->GetView()->m_cur.selectOptionArray[0].desc->text(), "8");
    EXPECT_EQ(equip->GetView()->m_btnUnEquipOne->Label()->text(), Term("button_unequip"));

    // Picking the free gremlin: the next panel shows it, the mark moves, switch replaces unequip.
    ASSERT_TRUE(Press(Cell(7004)->GetView()->m_button.Get()));
    World().Step(2);
    EXPECT_EQ(Cells(), "7001! 7004*");
    EXPECT_EQ(Buttons(), "S");
    EXPECT_EQ(PanelText(equip->GetView()->m_next).substr(0, Expected(7004).size()), Expected(7004));
    EXPECT_EQ(equip->GetView()->m_next.selectOptionArray[0].desc->text(), "2");
    EXPECT_EQ(equip->GetView()->m_btnSwitchOne->Label()->text(), Term("button_switch"));

    // A double tap sends one request; the reply moves the slot to 7004 and frees 7001.
    ASSERT_TRUE(Press(equip->GetView()->m_btnSwitchOne.Get()));
    Press(equip->GetView()->m_btnSwitchOne.Get());
    ASSERT_TRUE(WaitClosed());
    EXPECT_EQ(CountMethod("mutation Gremlin_AssignToHero 100"), 1);
    EXPECT_EQ(AssignOf(7004), 9002);
    EXPECT_EQ(AssignOf(7001), 0);
    EXPECT_EQ(Design()->GetBattleOne()->ImageId(), ImageOf(7004));
    EXPECT_EQ(SelectedUid(), 9002);

    // Reopened, 7004 is the current one; unequip empties the slot.
    equip = OpenSlot(9002, true);
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(Cells(), "7004*! 7001");
    EXPECT_EQ(Buttons(), "U");
    ASSERT_TRUE(Press(equip->GetView()->m_btnUnEquipOne.Get()));
    ASSERT_TRUE(WaitClosed());
    EXPECT_EQ(CountMethod("mutation Gremlin_ReleaseAssignedFromHero 100"), 1);
    EXPECT_EQ(AssignOf(7004), 0);
    EXPECT_EQ(Design()->GetBattleOne()->ImageId(), 0);
}

TEST_F(GremlinEquipWindowTest, AnEmptySupportSlotPreselectsTheFirstAndDeploysAGremlinAnotherHeroHeld) {
    EnterHeroScene();
    auto* equip = OpenSlot(9003, true);
    ASSERT_NE(equip, nullptr);
    ASSERT_TRUE(Press(equip->GetView()->m_closeButton.Get()));
    ASSERT_TRUE(WaitClosed());

    equip = OpenSlot(9003, false);
    ASSERT_NE(equip, nullptr);
    ASSERT_FALSE(equip->GetInfoList().empty());
    const std::int64_t first = equip->GetInfoList().front()->uid;
    // Nothing worn: the current panel is empty, the first listed gremlin is picked, only deploy shows.
    EXPECT_FALSE(Shown(equip->GetView()->m_curRoot.Get()));
    EXPECT_EQ(equip->GetView()->m_cur.titleLabel->text(), "");
    EXPECT_EQ(Buttons(), "D");
    EXPECT_TRUE(Cell(first)->GetView()->m_selectedImage->activeSelf());
    EXPECT_FALSE(Cell(first)->IsNotice());
    EXPECT_EQ(equip->GetView()->m_next.titleLabel->text(), Norvik::Player::PlayerGremlinInfoDto(equip->GetInfoList().front()).GetName());

    // 7003 is hero 9005's; the call moves it to 9003.
    ASSERT_NE(Cell(7003), nullptr);
    ASSERT_TRUE(Press(Cell(7003)->GetView()->m_button.Get()));
    World().Step(2);
    EXPECT_EQ(Buttons(), "D");
    ASSERT_TRUE(Press(equip->GetView()->m_btnDeployOne.Get()));
    Press(equip->GetView()->m_btnDeployOne.Get());
    ASSERT_TRUE(WaitClosed());
    EXPECT_EQ(CountMethod("mutation Gremlin_AssignToHero 100"), 1);
    EXPECT_EQ(AssignOf(7003), 9003);
    EXPECT_FALSE(PlayerGremlin::Instance().GetInfoByHeroId(9005, Norvik::Player::GremlinTypeKind::Support));
    EXPECT_EQ(Design()->GetSupportOne()->ImageId(), ImageOf(7003));
}

class GremlinEquipRefusedTest : public GremlinEquipWindowTest {
protected:
    std::string ExtraReplies() const override {
        return R"({"Gremlin_AssignToHero": {"status": 641}, "Gremlin_ReleaseAssignedFromHero": {"status": 654}})";
    }
};

TEST_F(GremlinEquipRefusedTest, RefusalsToastTheirStatusCloseAndChangeNothing) {
    EnterHeroScene();
    auto* equip = OpenSlot(9002, true);
    ASSERT_NE(equip, nullptr);
    ASSERT_TRUE(Press(Cell(7004)->GetView()->m_button.Get()));
    World().Step(2);
    ASSERT_TRUE(Press(equip->GetView()->m_btnSwitchOne.Get()));
    ASSERT_TRUE(WaitClosed());
    EXPECT_TRUE(Toasted(StatusText(641)));
    EXPECT_EQ(AssignOf(7001), 9002);
    EXPECT_EQ(AssignOf(7004), 0);
    EXPECT_EQ(Design()->GetBattleOne()->ImageId(), ImageOf(7001));

    equip = OpenSlot(9002, true);
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(Cells(), "7001*! 7004");
    ASSERT_TRUE(Press(equip->GetView()->m_btnUnEquipOne.Get()));
    ASSERT_TRUE(WaitClosed());
    EXPECT_TRUE(Toasted(StatusText(654)));
    EXPECT_EQ(AssignOf(7001), 9002);
    EXPECT_EQ(Design()->GetBattleOne()->ImageId(), ImageOf(7001));
}

} // namespace
} // namespace herotest
