/*
 * Applies two tutorial replies in turn to an empty store and checks that new ids are added in
 * order of arrival while a known id takes the later status.
 */
#include "player/PlayerInfoJson.h"
#include "player/PlayerTutorial.h"

#include "core/SingletonRegistry.h"

#include <gtest/gtest.h>

using namespace Norvik;
using namespace Norvik::Player;

namespace {

TEST(PlayerTutorial, FullLoadAddsNewIdsAndOverwritesKnownOnes) {
    SingletonRegistry::ResetAllForTests();
    auto& store = PlayerTutorial::Instance();
    EXPECT_EQ(store.Count(), 0) << "never seeded locally";
    auto first = engine::json::Parse(R"([{"tutorial_id": 1000, "status": "S"}, {"tutorial_id": 1001, "status": null}])");
    auto second = engine::json::Parse(R"([{"tutorial_id": 1000, "status": "R"}, {"tutorial_id": 1031, "status": "C"}, {"status": "N"}])");
    ASSERT_TRUE(first && second);
    for (const auto* reply : {&*first, &*second}) {
        for (auto& info : MakeInfoListFromJson<PlayerTutorial::Info>(*reply, "tutorial")) store.UpdateInfoIfNotExitThenCreate(info, true);
    }
    // Tutorial 1000 moves from "S" to "R" in its old place, and 1001 stays although the second
    // reply omits it. The entry without an id is stored under 0.
    EXPECT_EQ(store.GetIds(), (std::vector<std::int64_t>{1000, 1001, 1031, 0}));
    EXPECT_EQ(store.GetInfoOrNullById(1000)->status, "R");
    EXPECT_EQ(store.GetInfoOrNullById(1001)->status, "");
    SingletonRegistry::ResetAllForTests();
}

} // namespace
