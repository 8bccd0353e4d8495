#include "hero/HeroDesignWindow.h"

#include "HeroDesignFixture.h"

#include "hero/HeroDesignAllWindow.h"
#include "hero/HeroDesignPrefabs.h"
#include "hero/HeroGremlinOne.h"
#include "hero/HeroProfileWindow.h"

#include "core/SfxKind.h"
#include "ui/UIButtonOne.h"
#include "ui/UIEquipSlot.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace herodesigntest {
namespace {

using Norvik::Player::GremlinTypeKind;
using Norvik::Hero::HeroDesignAllWindow;
using Norvik::Hero::HeroDesignWindow;
using Norvik::Hero::HeroGremlinOne;
using Norvik::Hero::HeroProfileWindow;
using Norvik::Hero::IGremlinEquipPopup;

// The gremlin equip window as the gremlin screens will build it, recording what the design window asks.
class RecordingGremlinEquip : public Norvik::BaseWindow, public IGremlinEquipPopup {
public:
    // Has the shape of a prefab builder, so it can be registered under the window's address and
    // run when the panel instantiates that address. The child it creates is the place where the
    // panel is expected to hang the lifted slot.
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent) {
        auto& root = scene.CreateUIObject(IGremlinEquipPopup::kAddress, parent);
        root.rectTransform()->sizeDelta = {800, 600};
        auto& window = root.AddComponent<RecordingGremlinEquip>();
        window.m_slotPosition = scene.CreateUIObject("EquipSlotPosition", &root).rectTransform();
        return root;
    }
    engine::RectTransform* GetEquipSlotPostion() override { return m_slotPosition.Get(); }
    void SetBattleGremlin() override { calls.push_back("battle sort"); }
    void SetSupportGremlin() override { calls.push_back("support sort"); }
    // Writes the arguments into the same list as the sort calls, so one comparison checks both
    // values and order. A null gremlin is written as 0: hero 9002 with an empty support slot gives
    // "info 9002 type 1 current 0".
    void SetInfo(std::int64_t heroId, GremlinTypeKind type, Norvik::Player::PlayerGremlin::InfoPtr current) override {
        calls.push_back("info " + std::to_string(heroId) + " type " + std::to_string(static_cast<int>(type)) + " current " +
                        std::to_string(current ? current->uid : 0));
    }
    // The callbacks are just kept. A test runs them itself, playing the part of an equip window
    // that has finished a deploy or a switch.
    void SetOnDeployed(std::function<void()> fn) override { onDeployed = std::move(fn); }
    void SetOnSwitched(std::function<void()> fn) override { onSwitched = std::move(fn); }

    engine::Ref<engine::RectTransform> m_slotPosition;
    std::vector<std::string> calls;
    std::function<void()> onDeployed, onSwitched;
};

// Adds the panel with its wiring, and a record of when the owned-hero list was told to pause
// (true) and to resume (false).
class HeroDesignWindowTest : public HeroDesignTest {
protected:
    // The prefab registry is static and would carry the recording window into the next test, where
    // one case needs the address to be empty. This also runs after tests that registered nothing.
    void TearDown() override {
        engine::PrefabRegistry::Unregister(IGremlinEquipPopup::kAddress);
        HeroDesignTest::TearDown();
    }

    // The panel as the manage view shows it: built, wired to a recorded owned-hero list, initialised, shown.
    // The hero is selected first, as the roster does before the manage view opens.
    HeroDesignWindow& ShowDesign(std::int64_t heroUid) {
        // The panel is given no hero directly. It picks up the one in PlayerSelect, so the
        // selection has to be published before the panel is initialised and shown.
        PlayerSelect::Instance().Hero.SetValue(Hero(heroUid));
        auto& design = Build<HeroDesignWindow>(HeroDesignWindow::kPrefabAddress);
        Norvik::Hero::WireHeroDesignPanel(&design, [this](bool on) { listPaused.push_back(on); });
        design.Init();
        world.Step();
        bool shown = false;
        // Returns once the show callback has run, which does not mean the figure has loaded. Tests
        // that need the figure call Settle next; the loading test relies on getting control back
        // before that.
        design.Show([&] { shown = true; }, true);
        // The hero is drawn once the panel has faded in.
        EXPECT_TRUE(world.RunUntil([&] { return shown; }, 60));
        EXPECT_EQ(design.GetHeroInfo(), Hero(heroUid));
        return design;
    }
    static Norvik::Hero::HeroSingleHolder& Holder(HeroDesignWindow& design) { return *design.GetView()->m_heroSingle.Get(); }
    // Gives 0 when no figure stands, so a test can compare ids without a null check.
    static int FigureId(HeroDesignWindow& design) {
        auto* figure = design.GetView()->GetHeroSingle();
        return figure ? figure->GetId() : 0;
    }

    std::vector<bool> listPaused;
};

// One number decides four parts of the slot: the icon, the plus sign, the frame and the caption.
// Zero and below mean empty; any other id means worn, even when no picture exists for it.
TEST_F(HeroDesignWindowTest, AGremlinSlotDrawsItsStateFromOneImageId) {
    struct Case {
        const char* name;
        int imageId;
        bool icon, add, frame, caption;
        const char* sprite;
    };
    auto& slot = HeroGremlinOne::Create(*scene, canvas, "Slot", {0, 0, 170, 170});
    // The same slot goes through the cases in order. The unknown id follows directly on 224, so
    // the last case also shows that the previous picture is dropped and not left under the frame.
    const Case cases[] = {{"empty", 0, false, true, false, true, ""},
                          {"below zero", -4, false, true, false, true, ""},
                          {"a gremlin with a picture", 224, true, false, true, false, kBattleGremlinSprite},
                          {"a gremlin the atlas lacks", 999, false, false, true, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        slot.UpdateView(c.imageId);
        EXPECT_EQ(Shown(slot.m_icon.Get()), c.icon);
        EXPECT_EQ(Shown(slot.m_addIcon.Get()), c.add);
        EXPECT_EQ(Shown(slot.m_equipFrame.Get()), c.frame);
        EXPECT_EQ(Shown(slot.m_title.Get()), c.caption);
        const auto* sprite = slot.m_icon->sprite();
        EXPECT_EQ(sprite ? sprite->name : std::string(), c.sprite);
        if (sprite) {
            // The slot is 170 wide and the sprite 64, so this fails if the icon is stretched to
            // the slot.
            EXPECT_EQ(slot.m_icon->gameObject().rectTransform()->sizeDelta.x, 64) << "native size";
        }
    }

    // The slot is made tappable and filled first, so that Clear has something to undo.
    slot.SetInteractable(true);
    slot.UpdateView(224);
    slot.Clear();
    EXPECT_FALSE(slot.Button()->interactable());
    EXPECT_TRUE(Shown(slot.m_addIcon.Get()));
    EXPECT_FALSE(Shown(slot.m_equipFrame.Get()));

    // The scale is 0 right after Show and is on its way at 0.1 s. The two advances add up to 0.55
    // s, just past the half second, where it must be exactly 1. Close sets it to 0 with no frame
    // in between.
    slot.Show();
    EXPECT_EQ(slot.transform().localScale().x, 0) << "pops in from nothing";
    world.Advance(0.1);
    EXPECT_NE(slot.transform().localScale().x, 1);
    world.Advance(0.45);
    EXPECT_FLOAT_EQ(slot.transform().localScale().x, 1) << "after its half second";
    slot.Close();
    EXPECT_EQ(slot.transform().localScale().x, 0);
}

// Hero 9002 wears 7001 and no support gremlin, so a filled and an empty slot stand side by side.
// Both stay tappable, since an empty slot is how a first gremlin is chosen.
TEST_F(HeroDesignWindowTest, DrawsTheBattleGremlinBesideAnEmptySupportSlotAndClearsWithoutAHero) {
    auto& design = ShowDesign(9002);
    ASSERT_TRUE(Settle(Holder(design)));
    auto& battle = *design.GetBattleOne();
    auto& support = *design.GetSupportOne();
    EXPECT_EQ(battle.m_icon->sprite()->name, kBattleGremlinSprite);
    EXPECT_TRUE(Shown(battle.m_equipFrame.Get()));
    EXPECT_FALSE(Shown(battle.m_addIcon.Get()));
    EXPECT_FALSE(Shown(battle.m_title.Get()));
    EXPECT_FALSE(Shown(support.m_icon.Get()));
    EXPECT_FALSE(Shown(support.m_equipFrame.Get()));
    EXPECT_TRUE(Shown(support.m_addIcon.Get()));
    EXPECT_EQ(support.m_title->text(), "Support gremlin");
    EXPECT_EQ(battle.m_title->text(), "Combat gremlin");
    EXPECT_TRUE(battle.Button()->interactable());
    EXPECT_TRUE(support.Button()->interactable());
    // Brann comes from the HeroNameTable row for image 1021. The size tag stays in the text even
    // with nothing inside it.
    EXPECT_EQ(design.GetView()->m_heroName->text(), "Brann <size=24></size>");
    EXPECT_EQ(FigureId(design), 1021);
    world.Advance(0.6);
    EXPECT_FLOAT_EQ(battle.transform().localScale().x, 1) << "the slots popped in once the panel showed";

    // Publishing null empties the panel at once: no frame runs between this line and the checks
    // below. The figure must be handed back to the pool and not just hidden.
    PlayerSelect::Instance().Hero.SetValueAndForceNotify(nullptr);
    EXPECT_EQ(design.GetView()->m_heroName->text(), " <size=24></size>");
    EXPECT_FALSE(Shown(design.GetView()->m_heroGrade.Get()));
    EXPECT_FALSE(battle.Button()->interactable());
    EXPECT_TRUE(Shown(battle.m_addIcon.Get()));
    EXPECT_EQ(design.GetView()->GetHeroSingle(), nullptr);
    EXPECT_TRUE(pool->ExitsId(1021)) << "the figure went back to the pool";
}

TEST_F(HeroDesignWindowTest, OnlyAGradeFiveHeroHasTheRotateButton) {
    struct Case {
        std::int64_t uid;
        bool rotate;
    };
    auto& design = ShowDesign(9002);
    // Going back to 9002 at the end shows that the button is hidden again after a grade 5 hero,
    // and not merely absent at the start. The label is set whether or not the button is visible.
    for (const Case& c : {Case{9002, false}, Case{9005, true}, Case{9002, false}}) {
        SCOPED_TRACE(c.uid);
        PlayerSelect::Instance().Hero.SetValue(Hero(c.uid));
        EXPECT_EQ(design.GetView()->m_rotateButton->IsVisible(), c.rotate);
        EXPECT_EQ(design.GetView()->m_rotateButton->Label()->text(), "Full view");
    }
}

// A figure can arrive after its hero is no longer selected. The panel must then put it in the pool
// and show the figure of the latest selection, with a single figure under the root.
TEST_F(HeroDesignWindowTest, SelectingAnotherHeroWhileAFigureLoadsEndsWithTheHeroSelectedLast) {
    auto& design = ShowDesign(9005);
    EXPECT_TRUE(Holder(design).IsLoading());
    EXPECT_TRUE(waiting->IsShown()) << "the spinner shows while the figure loads";
    // Another hero while Rowan's figure is on its way, then the first one while Brann's is.
    PlayerSelect::Instance().Hero.SetValue(Hero(9002));
    ASSERT_TRUE(Settle(Holder(design)));
    EXPECT_EQ(FigureId(design), 1021);
    EXPECT_TRUE(pool->ExitsId(1011)) << "the figure that came late waits in the pool";
    // No frame runs between this selection and the next check, so the figure has to come from the
    // pool directly. It is there because the late load before it was kept.
    PlayerSelect::Instance().Hero.SetValue(Hero(9005));
    EXPECT_EQ(FigureId(design), 1011) << "an idle figure from the pool stands at once";
    // Two selections in a row without a frame between them. The first must leave nothing behind,
    // which the child count below confirms.
    PlayerSelect::Instance().Hero.SetValue(Hero(9002));
    PlayerSelect::Instance().Hero.SetValue(Hero(9005));
    ASSERT_TRUE(Settle(Holder(design)));
    EXPECT_EQ(FigureId(design), 1011);
    EXPECT_TRUE(pool->ExitsId(1021));
    EXPECT_EQ(design.GetView()->m_heroSingleRoot->transform().childCount(), 1u);
    EXPECT_EQ(design.GetView()->m_heroName->text(), "Rowan <size=24></size>");

    // A forced re-publication of the same hero keeps its figure.
    auto* figure = design.GetView()->GetHeroSingle();
    // A forced notification reaches the panel although the hero is the same. Comparing the
    // pointers shows that the figure was neither released nor fetched again.
    PlayerSelect::Instance().Hero.SetValueAndForceNotify(Hero(9005));
    EXPECT_EQ(design.GetView()->GetHeroSingle(), figure);
    EXPECT_TRUE(figure->Interactable());

    design.Close({}, true);
    world.Step();
    EXPECT_EQ(design.GetView()->GetHeroSingle(), nullptr);
    EXPECT_TRUE(pool->ExitsId(1011)) << "closing releases the figure";
}

TEST_F(HeroDesignWindowTest, ASlotWithoutAHeroOrWithoutOwnedGremlinsOfItsKindOnlyToasts) {
    // Without an equip window at its address the slot logs and opens nothing.
    engine::PrefabRegistry::Unregister(IGremlinEquipPopup::kAddress);
    // The capture is created before the panel so that it covers the slot tap later in the test.
    engine::LogCapture log;
    auto& design = ShowDesign(9002);
    PlayerSelect::Instance().Hero.SetValueAndForceNotify(nullptr);
    // Without a hero the buttons are off; the handler itself still answers.
    design.OnClick_BattleGremlin();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Choose a hero first."});

    // Only battle gremlins owned: the support slot of a hero says there is none.
    Norvik::Player::PlayerGremlin::Instance().RemoveInfoById(7003);
    PlayerSelect::Instance().Hero.SetValue(Hero(9002));
    world.Advance(0.6);  // the slots have popped in
    ASSERT_TRUE(Tap(design.GetSupportOne()->Button()));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Choose a hero first.", "No gremlin of this kind."}));

    // Battle gremlins are owned, but no gremlin equip window is registered: nothing opens.
    ASSERT_TRUE(Tap(design.GetBattleOne()->Button()));
    // Still two toasts: the missing window is reported in the log and not to the player. The list
    // must not be paused either, since no window would close later to resume it.
    EXPECT_EQ(Toasts().size(), 2u);
    EXPECT_EQ(design.GetGremlinEquip(), nullptr);
    EXPECT_TRUE(listPaused.empty());
    EXPECT_TRUE(log.Contains("GremlinEquipWindow"));
}

// Follows the slot widget on a round trip: the panel moves it into the equip window, the window
// gives it back, and the panel lets it pulse after a deploy.
TEST_F(HeroDesignWindowTest, AGremlinSlotOpensTheGremlinEquipWindowWithTheSlotLiftedIntoIt) {
    // The address must be filled before the slot is tapped, because the tap is what builds the
    // window.
    engine::PrefabRegistry::Register(IGremlinEquipPopup::kAddress, &RecordingGremlinEquip::Build);
    auto& design = ShowDesign(9002);
    ASSERT_TRUE(Settle(Holder(design)));
    world.Advance(0.6);
    ASSERT_TRUE(Tap(design.GetBattleOne()->Button()));
    auto* equip = dynamic_cast<RecordingGremlinEquip*>(design.GetGremlinEquip());
    ASSERT_NE(equip, nullptr);
    // The sort is chosen before the hero and gremlin are passed. Type 2 is the battle kind and
    // 7001 is what hero 9002 wears.
    EXPECT_EQ(equip->calls, (std::vector<std::string>{"battle sort", "info 9002 type 2 current 7001"}));
    EXPECT_TRUE(equip->IsShow());
    EXPECT_EQ(listPaused, std::vector<bool>{true}) << "the owned-hero list stops following its sort popup";
    auto* slot = design.GetBattleOne()->EquipSlot();
    EXPECT_EQ(slot->transform().parent(), equip->m_slotPosition.Get());

    // A deploy: the gremlin window returns the widget and runs the callback after it has closed.
    world.Advance(0.4);  // the lift into the window has settled
    // Drops the sounds made so far, the tap included, so that the deploy sound is the one entry
    // left to compare.
    sounds.clear();
    // The slot is returned before the window closes, so by the time the callback runs it is back
    // under its own parent and pulses there.
    equip->RestoreEquippedSlot();
    equip->Close({}, false);
    EXPECT_EQ(listPaused, (std::vector<bool>{true, false})) << "and follows it again once the window closed";
    EXPECT_EQ(slot->transform().parent(), &design.GetBattleOne()->transform());
    equip->onDeployed();
    // The pulse jumps to 1.2 at once and has settled back to 1 within 0.2 s.
    EXPECT_FLOAT_EQ(slot->transform().localScale().x, 1.2f);
    world.Advance(0.2);
    EXPECT_FLOAT_EQ(slot->transform().localScale().x, 1);
    EXPECT_EQ(sounds, std::vector<int>{static_cast<int>(Norvik::SfxKind::result_deploy_common)});

    // The support slot of a hero without one: the window opens for an empty slot, and the next show of
    // the panel hides it again.
    ASSERT_TRUE(Tap(design.GetSupportOne()->Button()));
    EXPECT_EQ(equip->calls.back(), "info 9002 type 1 current 0");
    // The same window object serves both openings, so its list still holds the battle calls.
    // Counting from the end picks out the two calls of this opening: sort first, then info.
    EXPECT_EQ(equip->calls[equip->calls.size() - 2], "support sort");
    equip->onSwitched();
    EXPECT_FLOAT_EQ(design.GetSupportOne()->EquipSlot()->transform().localScale().x, 1.2f);
    design.Show({}, true);
    EXPECT_FALSE(equip->gameObject().activeSelf());
}

// Uses hero 9005 because a grade 4 hero has no rotate button to tap.
TEST_F(HeroDesignWindowTest, TheFullViewTurnsTheFigureAndBringsTheTopBarBackUnlessTheProfileIsOpen) {
    auto& design = ShowDesign(9005);
    ASSERT_TRUE(Settle(Holder(design)));
    world.Advance(0.6);
    ASSERT_TRUE(Tap(design.GetView()->m_rotateButton->Button()));
    EXPECT_FALSE(bar->IsShow()) << "the top bar hides for the full view";
    auto* full = design.GetDesignAll();
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->IsShow());
    auto& root = full->GetView()->m_heroSingleRoot->transform();
    EXPECT_EQ(root.localPosition().x, -440);
    EXPECT_FLOAT_EQ(root.localScale().x, 0.9f);
    ASSERT_TRUE(Settle(*full->GetView()->m_heroSingle.Get()));
    ASSERT_NE(full->GetView()->GetHeroSingle(), nullptr);
    EXPECT_EQ(full->GetView()->GetHeroSingle()->GetId(), 1011) << "the hero's image id";
    // The root is turned only after the figure has been placed, so the angle is read after Settle.
    // On closing it must be back at 0, or the next figure would be placed into a turned root.
    EXPECT_EQ(root.localEulerAngles().z, 90) << "turned once placed";

    ASSERT_TRUE(Tap(full->GetView()->m_rotateButton->Button()));
    EXPECT_FALSE(full->IsShow());
    EXPECT_TRUE(bar->IsShow());
    EXPECT_EQ(root.localEulerAngles().z, 0);
    EXPECT_EQ(full->GetView()->GetHeroSingle(), nullptr);
    EXPECT_EQ(root.childCount(), 0u) << "the figure went back to the pool";

    // From the profile window the bar stays hidden until the profile itself closes.
    auto& profile = Build<HeroProfileWindow>(HeroProfileWindow::kPrefabAddress);
    // The profile takes a collection entry and not an owned hero, so one is filled in by hand with
    // the image and job numbers of Rowan.
    auto entry = std::make_shared<Norvik::Player::PlayerHeroCollection::Info>();
    entry->id = 1011;
    entry->jobId = 101;
    profile.SetProfile(entry);
    profile.Show({}, true);
    EXPECT_FALSE(bar->IsShow());
    ASSERT_TRUE(Tap(profile.GetView()->RotateButton()->Button()));
    auto* profileFull = profile.GetDesignAll();
    ASSERT_NE(profileFull, nullptr);
    EXPECT_NE(profileFull, full) << "each opener holds its own full view";
    ASSERT_TRUE(Settle(*profileFull->GetView()->m_heroSingle.Get()));
    ASSERT_TRUE(Tap(profileFull->GetView()->m_rotateButton->Button()));
    EXPECT_FALSE(profileFull->IsShow());
    // Closing a full view brings the bar back just when no profile is open beneath it. Here the
    // bar waits for the profile's own close.
    EXPECT_FALSE(bar->IsShow()) << "the profile window is still open";
    profile.Close({}, true);
    EXPECT_TRUE(bar->IsShow());
}

// With no target window the tap is still accepted; the panel writes a log line and carries on.
TEST_F(HeroDesignWindowTest, ShareIsSkippedWhileNoShareTargetWindowExists) {
    engine::LogCapture log;
    auto& design = ShowDesign(9002);
    ASSERT_TRUE(Tap(design.GetView()->m_shareButton->Button()));
    EXPECT_EQ(design.GetView()->m_shareButton->Label()->text(), "Share");
    EXPECT_TRUE(log.Contains("no share target window"));
}

} // namespace
} // namespace herodesigntest
