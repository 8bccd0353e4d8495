/*
 * Drives an input field as a user would: taps and typed text go in through the test world, and the
 * results are read from the field, its label, its placeholder and a log of events. The fixture
 * builds a new field for each test and writes its change and end events to the shared log in the
 * order they fire. Typed text reaches the field during a world step, so a test queues input first,
 * steps, and only then looks.
 */
#include "UiFixture.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::testing::Tap;
using Strings = std::vector<std::string>;

namespace {

struct InputFieldTest : uitest::UiFixture {
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;

    InputFieldTest() {
        auto& go = ImageBox("field", nullptr, {100, 100, 400, 80});
        field = &go.AddComponent<InputField>();
        label = &Box("text", &go, {0, 0, 400, 80}).AddComponent<Text>();
        // The label's box is as large as the field, so it is kept out of raycasts and cannot take
        // the tap meant for the field.
        label->SetRaycastTarget(false);
        placeholder = &Box("placeholder", &go, {0, 0, 400, 80}).AddComponent<Text>();
        placeholder->SetText("Enter a name");
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->onValueChanged.Subscribe([this](const std::string& s) { rec.Add("changed " + s); }).AddTo(*field);
        field->onEndEdit.Subscribe([this](const std::string& s) { rec.Add("end " + s); }).AddTo(*field);
        world.Step();
    }
    void TypeAndStep(const std::string& s) {
        input().TypeText(s);
        world.Step();
    }
};

TEST_F(InputFieldTest, TapFocusesTypingEditsAndReturnEnds) {
    TypeAndStep("ignored");
    EXPECT_EQ(field->text(), "") << "not focused yet";
    Tap(world, field->gameObject());
    EXPECT_TRUE(field->isFocused());
    TypeAndStep("Ab");
    // The letter and the backspace arrive in one frame and cancel out, so the text stays "Ab" and
    // no second change is logged.
    TypeAndStep("c\b");
    EXPECT_EQ(field->text(), "Ab");
    EXPECT_EQ(label->text(), "Ab");
    EXPECT_FALSE(placeholder->enabled());
    input().TapKey(KeyCode::Return);
    world.Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(rec.events, (Strings{"changed Ab", "end Ab"})) << "one change per frame of typing";
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEdit) {
    auto& other = MakeButton("other", nullptr, {600, 600, 100, 100});
    Tap(world, field->gameObject());
    TypeAndStep("x");
    Tap(world, other.gameObject());
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(rec.events, (Strings{"changed x", "end x", "click other"}));
}

TEST_F(InputFieldTest, LimitMaskAndSilentSet) {
    field->SetCharacterLimit(4);
    field->SetText("héllo wörld");
    EXPECT_EQ(field->text(), "héll") << "cut at four characters, not bytes";
    field->SetContentType(ContentTypeKind::Password);
    EXPECT_EQ(label->text(), "****");
    // Drops whatever the calls above logged, so that an empty log speaks for the silent set alone.
    rec.Clear();
    field->SetTextWithoutNotify("ab");
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(label->text(), "**");
    EXPECT_FALSE(label->supportRichText()) << "typed markup is not applied";
    field->SetTextWithoutNotify("");
    EXPECT_TRUE(placeholder->enabled());
}

TEST_F(InputFieldTest, ContentTypeFiltersTypedCharacters) {
    struct Case {
        ContentTypeKind kind;
        const char* typed;
        const char* expected;
    };
    // A minus survives only at the start, and a dot or @ only the first time: "-12-3.4x" loses its
    // second minus, the dot and the x, which leaves "-1234".
    const Case cases[] = {
        {ContentTypeKind::Standard, "a b!<>", "a b!<>"},
        {ContentTypeKind::IntegerNumber, "-12-3.4x", "-1234"},
        {ContentTypeKind::DecimalNumber, "1.2.3", "1.23"},
        {ContentTypeKind::Alphanumeric, "ab_1 c", "ab1c"},
        {ContentTypeKind::Pin, "12ab34", "1234"},
        {ContentTypeKind::EmailAddress, "a@b@c.d e", "a@bc.de"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied first, because leftover text would change what the next characters may be, such
        // as a leading minus.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.kind);
        field->ActivateInputField();
        TypeAndStep(c.typed);
        EXPECT_EQ(field->text(), c.expected);
        field->DeactivateInputField();
    }
}

TEST_F(InputFieldTest, ReadOnlyOrNotInteractableFieldDoesNotFocus) {
    field->SetReadOnly(true);
    Tap(world, field->gameObject());
    EXPECT_FALSE(field->isFocused());
    // Lifted again, so that only the interactable flag can explain the second refusal.
    field->SetReadOnly(false);
    field->SetInteractable(false);
    Tap(world, field->gameObject());
    EXPECT_FALSE(field->isFocused());
}

} // namespace
