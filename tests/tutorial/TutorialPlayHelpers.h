#pragma once
// What the played tutorials share: the sample world copied into a test's folder with the test's own
// replies laid over it, so that a player can be given what one tutorial needs without changing the
// world other tests rely on, and the check that the arrow stands on the widget it should.
#include "player/PlayerTutorial.h"
#include "tutorial/TutorialButton.h"

#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/testing/UiTestHelpers.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

namespace tutorialtest {

// Copies `sample` to `to` and writes the members of `replies` last, so that they replace the sample's.
inline std::filesystem::path SeedWorld(const std::filesystem::path& sample, const std::filesystem::path& to, const boost::json::object& replies) {
    namespace fs = std::filesystem;
    fs::remove_all(to);
    fs::copy(sample, to, fs::copy_options::recursive);
    engine::fs::WriteAll(to / "replies" / "zz-tutorial-test.json", boost::json::serialize(replies));
    return to;
}

// The sample's member `name` (from player.json or a reply file), parsed; null when there is none.
inline boost::json::value SampleMember(const std::filesystem::path& world, const std::string& name) {
    namespace fs = std::filesystem;
    auto player = engine::json::Parse(engine::fs::ReadAll(world / "player.json").value_or("{}")).value();
    boost::json::value found = player.as_object().contains(name) ? player.as_object().at(name) : boost::json::value();
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(world / "replies"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto replies = engine::json::Parse(engine::fs::ReadAll(file).value_or("{}")).value();
        if (replies.is_object() && replies.as_object().contains(name)) found = replies.as_object().at(name);
    }
    return found;
}

// Leaves only the tutorials `open` to play ("N"); every other record of the signed-in player reads as
// rewarded, so the lobby offers nothing else.
inline void LeaveOnlyOpen(const std::vector<std::int64_t>& open) {
    auto& tutorials = Norvik::Player::PlayerTutorial::Instance();
    for (const auto& info : tutorials.GetInfoList()) {
        auto copy = std::make_shared<Norvik::Player::PlayerTutorial::Info>(*info);
        copy->status = std::find(open.begin(), open.end(), copy->tutorial_id) != open.end() ? "N" : "R";
        tutorials.UpdateInfo(copy, true);
    }
}

// Success when the arrow `arrow` stands on `target`: within its rectangle, or near its centre for a
// target without one (an arrow not marked centred points at a corner of its widget).
inline ::testing::AssertionResult ArrowOn(const engine::GameObject& arrow, const engine::GameObject* target) {
    if (!target) return ::testing::AssertionFailure() << "no target";
    const auto aim = engine::testing::ScreenCenterOf(*target);
    const auto at = engine::testing::ScreenCenterOf(arrow);
    float halfWidth = 0, halfHeight = 0;
    if (const auto* rect = target->rectTransform()) {
        const auto scale = target->transform().localScale();
        halfWidth = std::abs(rect->sizeDelta.x * scale.x) / 2;
        halfHeight = std::abs(rect->sizeDelta.y * scale.y) / 2;
    }
    constexpr float kSlack = 80.0f;
    if (std::abs(aim.x - at.x) <= halfWidth + kSlack && std::abs(aim.y - at.y) <= halfHeight + kSlack) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the arrow is at " << at.x << "," << at.y << ", the target at " << aim.x << "," << aim.y << " ("
                                         << 2 * halfWidth << " x " << 2 * halfHeight << ")";
}

// The screen point the arrow's graphic points at: a little past its tip, below it for an arrow pointing
// down and above it for one turned up. A player taps there, not wherever the tap area happens to be.
inline engine::Vector2 ArrowTip(const Norvik::TutorialButton& arrow) {
    const auto* graphic = arrow.m_arrowRectTrans.Get();
    if (!graphic) return {};
    const auto rect = graphic->WorldRect();
    const bool up = std::abs(std::fmod(std::abs(graphic->localEulerAngles().z), 360.0f) - 180.0f) < 1.0f;
    constexpr float kPast = 12.0f;
    return {rect.center().x, up ? rect.yMax() + kPast : rect.y - kPast};
}

// Taps where the arrow points. Success only when the tap reached the arrow's own tap area there, so an
// arrow drawn over one widget while its tap waits on another fails.
inline ::testing::AssertionResult TapWhereTheArrowPoints(engine::testing::TestWorld& world, const Norvik::TutorialButton& arrow) {
    const auto point = ArrowTip(arrow);
    const auto* area = arrow.m_button.Get();
    if (!area) return ::testing::AssertionFailure() << "the arrow has no tap area";
    engine::GameObject* top = world.Service<engine::EventSystem>().RaycastTop(point);
    bool reached = false;
    for (engine::GameObject* g = top; g; g = g->parent()) reached = reached || g == &area->gameObject();
    engine::testing::TapAt(world, point);
    if (reached) return ::testing::AssertionSuccess();
    const auto box = area->gameObject().rectTransform()->WorldRect();
    return ::testing::AssertionFailure() << "the arrow points at " << point.x << "," << point.y << " (" << (top ? top->GetName() : std::string("nothing"))
                                         << " there) but its tap area is " << box.x << "," << box.y << " " << box.width << " x " << box.height;
}

} // namespace tutorialtest
