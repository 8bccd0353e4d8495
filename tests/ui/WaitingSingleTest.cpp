/*
 * Drives the spinner through Show and Hide on a stepped world and checks when the hide completions
 * run. The fixture's "move" animation lasts one second, so a hide asked for during a turn is
 * expected to take effect when that second is up. Completions append names to the fixture's log,
 * and owners are empty behaviours that matter only by being alive or destroyed.
 */
#include "ui/WaitingSingle.h"

#include "WidgetFixture.h"

#include "engine/anim/SkeletonAnimation.h"

using namespace Norvik;

namespace {

class Owner : public engine::Behaviour {};

struct WaitingSingleTest : widgettest::WidgetFixture {
    WaitingSingle* spinner = nullptr;
    engine::GameObject* panel = nullptr;
    engine::SkeletonGraphic* graphic = nullptr;

    WaitingSingleTest() {
        auto data = engine::SkeletonData::FromJson(R"({"name":"spinner","bones":[{"name":"root"}],
            "animations":{"move":{"duration":1}}})");
        panel = &Panel("waiting panel");
        auto& spinnerObject = Panel("spinner");
        graphic = &spinnerObject.AddComponent<engine::SkeletonGraphic>(data);
        spinner = &spinnerObject.AddComponent<WaitingSingle>(panel, graphic);
        // Both objects start inactive, so a test begins with the spinner hidden and can see Show
        // switch the panel on.
        spinnerObject.SetActive(false);
        panel->SetActive(false);
    }
    Owner& MakeOwner(const std::string& name) { return Panel(name).AddComponent<Owner>(); }
};

} // namespace

TEST_F(WaitingSingleTest, HideWaitsForTheCurrentTurnOfMove) {
    auto& owner = MakeOwner("screen");
    spinner->Show({100, 200, 0});
    EXPECT_TRUE(spinner->IsShown());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(spinner->transform().position().x, 100);
    world.Advance(0.3);
    spinner->Hide(&owner, Done("hidden"));
    // 0.3 s and 0.6 s leave the turn at 0.9 s, still unfinished; the next 0.2 s carries it to 1.1
    // s, past the end.
    world.Advance(0.6);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(spinner->IsShown());
    world.Advance(0.2);
    EXPECT_EQ(log, std::vector<std::string>{"hidden"});
    EXPECT_FALSE(spinner->IsShown());
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(WaitingSingleTest, OnlyOwnersStillAliveGetTheirCompletion) {
    auto& gone = MakeOwner("closed screen");
    auto& stays = MakeOwner("open screen");
    spinner->Show({});
    spinner->Hide(&gone, Done("gone"));
    spinner->Hide(&stays, Done("stays"));
    // The owner dies after its hide was queued but before the turn ends, so only the other
    // completion may run.
    engine::DestroyImmediate(&gone.gameObject());
    world.Advance(1.1);
    EXPECT_EQ(log, std::vector<std::string>{"stays"});
    EXPECT_FALSE(spinner->IsShown());
}

TEST_F(WaitingSingleTest, HidingAHiddenSpinnerCompletesAtOnceAndShowCancelsNothingPending) {
    auto& owner = MakeOwner("screen");
    spinner->Hide(&owner, Done("at once"));
    EXPECT_EQ(log, std::vector<std::string>{"at once"});

    spinner->Show({});
    spinner->Hide(&owner, Done("later"));
    spinner->Show({5, 5, 0});  // already up: the pending hide still closes it
    world.Advance(1.1);
    EXPECT_EQ(log, (std::vector<std::string>{"at once", "later"}));
    EXPECT_FALSE(spinner->IsShown());

    spinner->Show({});
    EXPECT_TRUE(spinner->IsShown());
    // 2.5 s spans two whole turns, so a spinner that closed at the end of a turn unasked would
    // fail here.
    world.Advance(2.5);
    EXPECT_TRUE(spinner->IsShown());  // looping until asked to hide
}
