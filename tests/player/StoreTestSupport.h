#pragma once
// Small helpers the store tests share beside the table fixture: the ids of a record list and a fixture
// that starts and ends every test with fresh singletons.
#include "core/SingletonRegistry.h"
#include "TableFixture.h"

#include "player/PlayerEmpire.h"

#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace storetest {

using Norvik::Testing::TableDoc;
inline engine::json::Value Json(std::string_view text) { return Norvik::Testing::ParseJson(text); }

template <class T>
std::vector<std::int64_t> Ids(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::int64_t> out;
    for (const auto& info : list) out.push_back(info->GetId());
    return out;
}

// A preference store in its own temporary folder while it lives, so what a test saves never reaches the
// user's data folder.
struct TempPrefs {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("norvik-prefs-" + std::to_string(std::random_device{}()));
    TempPrefs() { Open(); }
    ~TempPrefs() {
        engine::Prefs::InstallDefault(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    TempPrefs(const TempPrefs&) = delete;
    TempPrefs& operator=(const TempPrefs&) = delete;
    // Closes and reopens the database, as a restart would.
    void Restart() {
        engine::Prefs::InstallDefault(nullptr);
        Open();
    }

private:
    void Open() { engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(folder / "prefs.sqlite")); }
};

struct FreshStores : ::testing::Test {
    void SetUp() override { Norvik::SingletonRegistry::ResetAllForTests(); }
    void TearDown() override { Norvik::SingletonRegistry::ResetAllForTests(); }
};

// Loads an empty scene in `world` for the scene-held empire store and signs in an empire record named
// "Nordholm", with whatever else `fill` sets.
inline void SignInEmpire(engine::testing::TestWorld& world, const std::function<void(Norvik::Player::PlayerEmpire::Info&)>& fill = {}) {
    engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
    world.Scenes().LoadScene("Empty");
    auto info = std::make_shared<Norvik::Player::PlayerEmpire::Info>();
    info->name = "Nordholm";
    if (fill) fill(*info);
    Norvik::Player::PlayerEmpire::Instance()->UpdateInfo(info, true);
}

} // namespace storetest
