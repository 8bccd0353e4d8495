#pragma once
// A headless world ready to boot: fresh preference stores and data folder in a temporary folder, a copy
// of the sample content pack whose catalogue also lists remote files (served by whatever server the test
// runs), recording platform services, and the start, login, lobby and persistent "Game" scenes registered.
#include "core/GameScene.h"
#include "core/SceneLoader.h"
#include "core/SingletonRegistry.h"
#include "data/TextTables.h"
#include "network/HttpGet.h"
#include "network/HttpServerInfo.h"
#include "start/LoginScene.h"
#include "start/PlayScenes.h"
#include "start/StartScene.h"
#include "tutorial/DialogTalk.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "engine/crypto/Crypto.h"
#include "engine/fs/Files.h"
#include "engine/fs/Paths.h"
#include "engine/json/Json.h"
#include "engine/net/HttpService.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingServices.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "support/SourceTree.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace boottest {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct RemoteFile {
    std::string file;      // name under the served folder and in the catalogue
    std::string label;     // asset label
    std::string body;
    std::string sha256;    // empty: the body's own
};

class BootTest : public ::testing::Test {
protected:
    void SetUp() override {
        Norvik::SingletonRegistry::ResetAllForTests();
        m_world = std::make_unique<engine::testing::TestWorld>();
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("norvik_boot_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_dir / "data");
        fs::create_directories(m_dir / "served");
        engine::fs::SetDataFolder(m_dir / "data");
        Norvik::Network::HttpServerInfo::SetDownloadFolder(m_dir / "data");
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(m_dir / "prefs.sqlite"));
        engine::ProtectedPrefs::InstallDefault(std::make_unique<engine::ProtectedPrefs>(m_dir));
        permissions = std::make_shared<engine::platform::RecordingPermissions>();
        analytics = std::make_shared<engine::platform::RecordingAnalytics>();
        urls = std::make_shared<engine::platform::RecordingUrlOpener>();
        engine::platform::Platform::SetPermissions(permissions);
        engine::platform::Platform::SetAnalytics(analytics);
        engine::platform::Platform::SetUrls(urls);
        Norvik::StartScene::s_storeAddress.clear();
        Norvik::StartScene::s_answerDialogs = false;
        Norvik::StartScene::Register();
        Norvik::Start::LoginScene::s_autoPlay = false;
        Norvik::Start::LoginScene::Register();
        Norvik::RegisterPlayScenes();
        Norvik::RegisterGameScene();
    }

    void TearDown() override {
        m_world.reset();
        Norvik::SingletonRegistry::ResetAllForTests();
        engine::platform::Platform::Reset();
        engine::Prefs::InstallDefault(nullptr);
        engine::ProtectedPrefs::InstallDefault(nullptr);
        Norvik::Network::HttpServerInfo::SetDownloadFolder({});
        engine::fs::SetDataFolder({});
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // Copies the sample pack's tables, start-up texts, atlases, skeletons, worded pictures and sounds, and writes a
    // catalogue that adds `remote`.
    void MakePack(const std::vector<RemoteFile>& remote, const std::string& contentBaseUrl) {
        const fs::path source = ::testsupport::SourceDir() / "content";
        const fs::path pack = m_dir / "pack";
        fs::create_directories(pack);
        fs::copy(source / "Table", pack / "Table", fs::copy_options::recursive);
        fs::copy(source / "Resources", pack / "Resources", fs::copy_options::recursive);
        for (const char* folder : {"atlas", "single", "spine", "localization", "data", "sound"})
            if (fs::exists(source / folder)) fs::copy(source / folder, pack / folder, fs::copy_options::recursive);
        auto catalog = engine::json::Parse(*engine::fs::ReadAll(source / "catalog.json"));
        auto& assets = catalog->as_object()["assets"].as_array();
        for (const auto& r : remote) {
            engine::fs::WriteAll(m_dir / "served" / r.file, r.body);
            const auto* data = reinterpret_cast<const std::uint8_t*>(r.body.data());
            const std::string sha = r.sha256.empty() ? engine::crypto::Sha256Hex(engine::crypto::ByteView(data, r.body.size())) : r.sha256;
            assets.push_back(boost::json::object{{"address", "remote/" + r.file}, {"file", r.file}, {"kind", "text"},
                                                 {"labels", boost::json::array{boost::json::value(r.label)}}, {"remote", true},
                                                 {"size", static_cast<int64_t>(r.body.size())}, {"sha256", sha}});
        }
        engine::fs::WriteAll(pack / "catalog.json", engine::json::Serialize(*catalog));
        ASSERT_TRUE(engine::AssetSystem::Get().Configure({pack, m_dir / "cache", contentBaseUrl, 10s}));
    }

    void Boot() { World().Scenes().LoadScene("Start"); }

    // Frames of 1/60 s until `pred` holds or `realTimeout` passes; replies come in between frames.
    bool Pump(const std::function<bool()>& pred, std::chrono::milliseconds realTimeout = 20s) {
        const auto end = std::chrono::steady_clock::now() + realTimeout;
        while (std::chrono::steady_clock::now() < end) {
            if (pred()) return true;
            World().Step();
            // With `waitForReplies` a frame lets a reply that is on its way arrive before the game clock
            // moves on, so request time-outs on the manual clock only fire for a server that is gone.
            const bool waiting = waitForReplies && engine::net::Http().ActiveCount() > 0;
            engine::net::Http().Wait(waiting ? 20ms : 0ms);
        }
        return pred();
    }

    // Every server call the game made has completed, its callbacks run: none waits in the request queue
    // (which completes one call per frame) or is on its way.
    static bool CallsAnswered() {
        auto* queue = Norvik::Network::HttpGet::Instance();
        return (!queue || queue->Count() == 0) && engine::net::Http().ActiveCount() == 0;
    }

    // Taps a showing story talk on once its line is complete, as a reader does.
    void ReadTalkLine() {
        for (auto* talk : World().FindObjectsOfType<Norvik::DialogTalk>())
            if (talk->IsShow() && talk->IsCompletedMessage() && talk->m_btnDone && talk->m_btnDone->interactable() &&
                talk->m_btnDone->gameObject().activeInHierarchy())
                engine::testing::Tap(World(), talk->m_btnDone->gameObject());
    }

    bool LoginActive() { return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Login); }
    bool Quit() { return World().IsQuitRequested(); }

    // The start scene's dialog while it is shown, or null.
    Norvik::DialogSimple* ShownDialog() {
        auto* dialog = World().FindObjectOfType<Norvik::DialogSimple>();
        return dialog && dialog->gameObject().activeInHierarchy() ? dialog : nullptr;
    }
    bool WaitForDialog() {
        return Pump([&] { return ShownDialog() != nullptr || LoginActive() || Quit(); }) && ShownDialog() != nullptr;
    }

    // Every regular file under `folder` (empty when it does not exist).
    static std::vector<fs::path> FilesUnder(const fs::path& folder) {
        std::vector<fs::path> out;
        std::error_code ec;
        if (!fs::exists(folder, ec)) return out;
        for (auto& entry : fs::recursive_directory_iterator(folder, ec))
            if (entry.is_regular_file()) out.push_back(entry.path());
        return out;
    }

    static std::string Basic(std::string_view key) { return Norvik::InfoBasicTable::GetValue(key); }

    bool waitForReplies = false;
    fs::path m_dir;
    engine::testing::TestWorld& World() { return *m_world; }
    std::unique_ptr<engine::testing::TestWorld> m_world;
    std::shared_ptr<engine::platform::RecordingPermissions> permissions;
    std::shared_ptr<engine::platform::RecordingAnalytics> analytics;
    std::shared_ptr<engine::platform::RecordingUrlOpener> urls;
};

} // namespace boottest
