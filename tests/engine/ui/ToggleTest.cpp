/*
 * Drives toggles through simulated taps and direct setters, checking both their state and the
 * order of their change events. Each toggle's handler writes to the fixture's recorder, so the log
 * shows which member of a group changed first. The grouped tests rely on MakeGroup leaving one
 * toggle on and the log empty.
 */
#include "UiFixture.h"

#include "engine/ui/Toggle.h"

using namespace engine;
using engine::testing::Tap;
using Strings = std::vector<std::string>;

namespace {

struct ToggleTest : uitest::UiFixture {
    ToggleGroup* group = nullptr;
    Toggle* a = nullptr;
    Toggle* b = nullptr;
    Toggle* c = nullptr;

    Toggle& MakeToggle(const std::string& name, float x) {
        auto& go = ImageBox(name, nullptr, {x, 100, 100, 100});
        auto& t = go.AddComponent<Toggle>();
        // The handler copies the name because it runs long after this call has returned.
        t.onValueChanged.Subscribe([this, name](bool on) { rec.Add(name + (on ? " on" : " off")); }).AddTo(t);
        return t;
    }
    void MakeGroup() {
        group = &canvasObject->AddComponent<ToggleGroup>();
        a = &MakeToggle("a", 0);
        b = &MakeToggle("b", 200);
        c = &MakeToggle("c", 400);
        for (auto* t : {a, b, c}) t->SetGroup(group);
        // Turned on silently: a notifying call would leave "a on" in the log and break the exact
        // event lists compared later.
        a->SetIsOnWithoutNotify(true);
        world.Step();
    }
};

TEST_F(ToggleTest, SwitchingOneOnSwitchesTheOtherOffFirst) {
    MakeGroup();
    Tap(world, b->gameObject());
    EXPECT_EQ(rec.events, (Strings{"a off", "b on"}));
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());

    // The recorder accumulates, so without this the next comparison would also see the two events
    // of the tap.
    rec.Clear();
    c->SetIsOn(true);
    EXPECT_EQ(rec.events, (Strings{"b off", "c on"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{c});
}

TEST_F(ToggleTest, LastToggleOnStaysOnUnlessSwitchOffIsAllowed) {
    MakeGroup();
    Tap(world, a->gameObject());
    // A tap and a setter call are both refused, and neither leaves even a passing off/on pair in
    // the log.
    a->SetIsOn(false);
    EXPECT_TRUE(a->isOn());
    EXPECT_TRUE(rec.events.empty());

    group->allowSwitchOff = true;
    Tap(world, a->gameObject());
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(rec.events, Strings{"a off"});
}

TEST_F(ToggleTest, WithoutNotifyChangesStateSilentlyAlsoForTheOthers) {
    MakeGroup();
    b->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(rec.events.empty());
}

TEST_F(ToggleTest, LooseToggleFlipsOnTapAndShowsItsCheckMark) {
    auto& t = MakeToggle("t", 0);
    auto& check = ImageBox("check", &t.gameObject(), {0, 0, 50, 50});
    // Handing over the graphic applies the current off state at once, before any tap or step.
    t.SetGraphic(check.GetComponent<Image>());
    EXPECT_FALSE(check.GetComponent<Image>()->enabled());
    Tap(world, t.gameObject());
    Tap(world, t.gameObject());
    EXPECT_EQ(rec.events, (Strings{"t on", "t off"}));
    // The count stays at the two events already logged, so the third tap changed nothing.
    t.SetInteractable(false);
    Tap(world, t.gameObject());
    EXPECT_EQ(rec.events.size(), 2u);
}

} // namespace
