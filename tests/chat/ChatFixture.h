/*
 * Gives each chat test a clean set of singletons, a small scene and a temporary folder, then takes
 * them down again. SetUp must clear the singletons before it fills in the folder, the terms and
 * the empire, because all of these live in shared state. The static helpers turn the chat stores
 * into plain strings, so a test can compare a whole list at once. Tests add their own players
 * through SetOwnName and Block, which write to the stores directly.
 */
#pragma once
// A headless world for the chat tests: fresh stores, a signed-in empire named "Asta", the chat terms,
// and a data folder of its own for the whisper history file.
#include "core/SingletonRegistry.h"
#include "data/TextTables.h"
#include "network/HttpServerInfo.h"
#include "player/PlayerChatChannel.h"
#include "player/PlayerChatRace.h"
#include "player/PlayerChatWhisper.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFriend.h"
#include "player/PlayerFriendBan.h"

#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace chattest {

namespace fs = std::filesystem;
using namespace Norvik;
using namespace Norvik::Player;

inline constexpr const char* kOwnName = "Asta";

class ChatTest : public ::testing::Test {
protected:
    // The reset comes first: anything set before it would be lost, and anything left by an earlier
    // test would leak in.
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        std::random_device rd;
        // Two random numbers in the name keep test processes that run side by side out of each
        // other's folder.
        m_dir = fs::temp_directory_path() / ("norvik_chat_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_dir);
        Network::HttpServerInfo::SetDownloadFolder(m_dir);
        InfoTermTable::SetTerms({{"toast_connect_global", "Connected to the race chat."}, {"toast_user_offline", "{0} is offline."}});
        // LoadScene finds a scene by its registered name, so the empty scene has to be registered
        // before the load.
        engine::SceneRegistry::Register("ChatTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("ChatTest");
        SetOwnName(kOwnName);
        world.Step();
    }
    // The singletons go before the folder they were given. The error code keeps a failed removal
    // from throwing, so leftover files don't fail a test.
    void TearDown() override {
        SingletonRegistry::ResetAllForTests();
        Network::HttpServerInfo::SetDownloadFolder({});
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // Replaces the whole record with a new one holding just the name, so other fields fall back to
    // their defaults.
    void SetOwnName(const std::string& name) {
        auto empire = std::make_shared<PlayerEmpire::Info>();
        empire->name = name;
        PlayerEmpire::Instance()->UpdateInfo(empire, true);
    }
    // Puts the name in the local block list without asking a server.
    static void Block(const std::string& name) {
        auto info = std::make_shared<PlayerFriendBanInfo>();
        info->name = name;
        PlayerFriendBan::Instance().AddInfo(info);
    }

    static std::vector<std::string> RaceTexts() {
        std::vector<std::string> out;
        for (const auto& info : PlayerChatRace::Instance().GetInfoList()) out.push_back(info->msg);
        return out;
    }
    // Each entry is "channel:text"; a whisper "hi" in the channel of "Bo" reads "Bo:hi".
    static std::vector<std::string> WhisperTexts() {
        std::vector<std::string> out;
        for (const auto& info : PlayerChatWhisper::Instance().GetInfoList()) out.push_back(info->channelName + ":" + info->msg);
        return out;
    }
    // "name=unread" of every channel, the race channel (empty name) first.
    static std::vector<std::string> Channels() {
        // With 0 unread race lines and 2 unread whispers from "Bo", the result is "=0", "Bo=2".
        std::vector<std::string> out;
        for (const auto& rx : PlayerChatChannel::Instance().GetRxInfoList(PlayerChatChannelKind::RACE))
            out.push_back("=" + std::to_string(rx->Value()->unreadCount));
        for (const auto& rx : PlayerChatChannel::Instance().GetRxInfoList(PlayerChatChannelKind::WHISPER))
            out.push_back(rx->Value()->channelName + "=" + std::to_string(rx->Value()->unreadCount));
        return out;
    }

    fs::path m_dir;
    engine::testing::TestWorld world;
    // Points at the scene that the world loaded; the fixture doesn't delete it.
    engine::Scene* scene = nullptr;
};

} // namespace chattest
