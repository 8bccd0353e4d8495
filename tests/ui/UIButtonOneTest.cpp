/*
 * Checks how a button's kind and state determine its label, colours and visibility. Make builds a
 * button with its parts and stores pointers to them in the fixture, where the tests read the
 * results. The kind picks a term that is written to the label on each enable, and the interactable
 * state drives label colour, background material and the engine button together.
 */
#include "ui/UIButtonOne.h"

#include "core/HelperColor.h"
#include "core/TermLookup.h"

#include "WidgetFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

using namespace Norvik;

namespace {

struct UIButtonOneTest : widgettest::WidgetFixture {
    engine::Image* background = nullptr;
    engine::Text* label = nullptr;
    engine::Button* button = nullptr;

    UIButtonOneTest() {
        // Wraps the key instead of translating it, so an expected label shows exactly which term
        // was looked up. It has to be installed before a button is made, because the label is
        // filled in as the component is added.
        TermLookup::SetSource([](std::string_view key) { return "T(" + std::string(key) + ")"; });
    }
    // The fixture's pointers refer to the button made last, so a test finishes with one button
    // before it makes the next.
    UIButtonOne& Make(UIButtonOne::Kind kind, std::shared_ptr<const engine::Material> grey) {
        auto& root = Panel("button");
        background = &root.AddComponent<engine::Image>();
        button = &root.AddComponent<engine::Button>();
        auto& labelObject = Panel("label", {}, {}, &root);
        label = &labelObject.AddComponent<engine::Text>();
        // Set before UIButtonOne is added: kinds with a term overwrite this text at once, and
        // Custom keeps it.
        label->SetText("set by screen");
        return root.AddComponent<UIButtonOne>(kind, UIButtonOne::Parts{&root, nullptr, background, label, button, grey});
    }
};

} // namespace

TEST_F(UIButtonOneTest, LabelFollowsTheKindWheneverEnabled) {
    struct Case { UIButtonOne::Kind kind; const char* label; };
    const Case cases[] = {
        {UIButtonOne::Kind::Ok, "T(button_confirm)"},        {UIButtonOne::Kind::Yes, "T(button_confirm)"},
        {UIButtonOne::Kind::No, "T(button_cancel)"},         {UIButtonOne::Kind::Oepn, "T(button_item_use)"},
        {UIButtonOne::Kind::Reinforce, "T(button_reinforce)"}, {UIButtonOne::Kind::Custom, "set by screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto& b = Make(c.kind, nullptr);
        EXPECT_EQ(label->text(), c.label);
        // Overwrites the label, then switches the object off and on. Kinds with a term get their
        // text back, while Custom keeps "changed", so a screen can set its own label for good.
        label->SetText("changed");
        b.gameObject().SetActive(false);
        b.gameObject().SetActive(true);
        EXPECT_EQ(label->text(), c.kind == UIButtonOne::Kind::Custom ? "changed" : c.label);
        engine::DestroyImmediate(&b.gameObject());
    }
}

TEST_F(UIButtonOneTest, InteractableStateSetsLabelColourGreyAndButton) {
    auto grey = std::make_shared<engine::Material>(engine::Material{"grey"});
    // The label colour follows the interactable state alone. The grey material goes on the
    // background when the button is off and a material was supplied; without one, the label and
    // the engine button still change.
    struct Case { const char* name; bool withGrey; bool interactable; const char* labelColor; bool greyed; };
    const Case cases[] = {
        {"off with grey", true, false, "#AEAEAE", true},
        {"on with grey", true, true, "#313131", false},
        {"off without grey", false, false, "#AEAEAE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& b = Make(UIButtonOne::Kind::Ok, c.withGrey ? grey : nullptr);
        b.SetInteractableButton(c.interactable);
        const engine::Color expected = HelperColor::Make(c.labelColor, 1.0f);
        EXPECT_FLOAT_EQ(label->color().r, expected.r);
        EXPECT_FLOAT_EQ(label->color().g, expected.g);
        EXPECT_FLOAT_EQ(label->color().a, 1.0f);
        EXPECT_EQ(background->material() != nullptr, c.greyed);
        EXPECT_EQ(button->interactable(), c.interactable);
        engine::DestroyImmediate(&b.gameObject());
    }
}

TEST_F(UIButtonOneTest, VisibilityAndBackgroundObject) {
    auto& b = Make(UIButtonOne::Kind::Close, nullptr);
    EXPECT_TRUE(b.IsVisible());
    b.SetIsVisible(false);
    EXPECT_FALSE(b.IsVisible());
    EXPECT_EQ(&b.Background(), &background->gameObject());

    // Built without parts. Background falls back to the component's own object, and IsVisible
    // reports false even though the panel is active, because there is no root to ask.
    auto& bare = Panel("bare").AddComponent<UIButtonOne>();
    EXPECT_EQ(&bare.Background(), &bare.gameObject());
    EXPECT_FALSE(bare.IsVisible());
    bare.SetLabel("no label");  // nothing to set, nothing breaks
}
