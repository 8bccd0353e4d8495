#pragma once
// A headless client beside the in-process stand-in server, with the sample content pack, that starts a
// developer test scene the way `norvik --dev-scene NAME` does: through the boot scene, which loads the
// tables first.
#include "support/StandinWorld.h"

#include "devtools/DevScenes.h"
#include "devtools/DevSettings.h"
#include "player/PlayerSetting.h"

#include "engine/core/Log.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

#include <string>

namespace devtest {

class DevScenesTest : public boottest::StandinWorldTest {
protected:
    void SetUp() override {
        StandinWorldTest::SetUp();
        Norvik::InHosue::DevSettings::Reset();
        Norvik::InHosue::DevScenes::Register();
    }
    void TearDown() override {
        Norvik::InHosue::DevScenes::Unregister();
        Norvik::InHosue::DevSettings::Reset();
        Norvik::Player::PlayerSetting::IsTestMode = false;
        StandinWorldTest::TearDown();
    }

    // Starts the test scene and steps until its component `T` runs (a frame after it was made).
    template <class T>
    T* StartScene(const std::string& name) {
        EXPECT_TRUE(Norvik::InHosue::DevScenes::Start(World(), name));
        T* found = nullptr;
        Pump([&] { return (found = World().template FindObjectOfType<T>()) != nullptr; });
        World().Step(2);
        return found;
    }

    // The button of that object name in the test scene; fails the test when it is missing.
    engine::Button& ButtonNamed(const std::string& name) {
        auto* go = engine::testing::FindByName(World(), name);
        EXPECT_NE(go, nullptr) << name;
        auto* button = go ? go->GetComponentInChildren<engine::Button>(true) : nullptr;
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }
    void Tap(const std::string& name) { EXPECT_TRUE(engine::testing::Click(ButtonNamed(name))) << name; }

    engine::Dropdown& DropdownNamed(const std::string& name) {
        auto* go = engine::testing::FindByName(World(), name);
        EXPECT_NE(go, nullptr) << name;
        return *go->GetComponent<engine::Dropdown>();
    }

    // The text of the button's label.
    std::string LabelOf(const std::string& name) {
        auto* go = engine::testing::FindByName(World(), name);
        auto* text = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text() : std::string();
    }
};

} // namespace devtest
