#include "AppFolders.h"
#include "AppSettings.h"

#include "chat/FileChatManager.h"
#include "core/GameScene.h"
#include "core/SceneKind.h"
#include "network/HttpRequest.h"
#include "network/HttpServerInfo.h"
#include "start/LoginScene.h"
#include "start/PlayScenes.h"
#include "start/StartScene.h"
#include "ui/UIEffects.h"
#ifdef NORVIK_DEVTOOLS
#include "devtools/DevScenes.h"
#include "devtools/DevSettings.h"
#endif

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fs/Paths.h"
#include "engine/net/TlsSettings.h"
#include "engine/platform/DesktopServices.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#ifdef NORVIK_WINDOW
#include "engine/window/WindowFrontEnd.h"
#endif

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

} // namespace

int main(int argc, char** argv) {
    app::AppSettings settings;
    std::string error;
    int exitCode = 0;
    if (!app::ParseSettings(argc, argv, settings, error, exitCode)) return exitCode;

    engine::LogLevel level{};
    if (engine::Log::ParseLevel(settings.logLevel, level)) engine::Log::SetLevel(level);
    engine::Log log("app");
#ifndef NORVIK_WINDOW
    if (!settings.headless) log.Warn("no window front end in this build; running headless");
#endif

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Device data: the persistent folder, the preference stores and the content pack. A client that
    // could save nothing stops here rather than play a session that is lost.
    const std::filesystem::path dataFolder =
        settings.dataFolder.empty() ? engine::fs::DefaultDataFolder() : std::filesystem::path(settings.dataFolder);
    if (auto problem = app::PrepareDataFolder(dataFolder)) {
        fmt::print(stderr, "norvik: the data folder {} (choose another with --data)\n", *problem);
        return 1;
    }
    engine::fs::SetDataFolder(dataFolder);
    if (!engine::Log::AddRotatingFile((dataFolder / "norvik.log").string(), 1024 * 1024, 3))
        log.Warn("cannot write the log file in {}", dataFolder.string());
    // Declared before the world, so it runs after the world has gone: the log's flusher thread ends last.
    struct LogShutdown {
        ~LogShutdown() { engine::Log::Shutdown(); }
    } logShutdown;
    engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(engine::Prefs::DefaultPath()));
    // Links (notices, support pages, user reports) open in the desktop's own programs.
    engine::platform::Platform::SetUrls(std::make_shared<engine::platform::SystemUrlOpener>());
    engine::ProtectedPrefs::InstallDefault(std::make_unique<engine::ProtectedPrefs>(dataFolder));
    Norvik::Network::HttpUrlInfo::SetHost(settings.serverInfoHost);
    Norvik::Network::HttpUrlInfo::SetPort(settings.serverInfoPort);
    Norvik::Network::HttpUrlInfo::SetScheme(settings.serverInfoScheme);
    Norvik::Network::HttpServerInfo::HttpScheme = settings.gameScheme;
    Norvik::Network::HttpServerInfo::WsScheme = settings.chatScheme;
    Norvik::Network::HttpRequestLogin::SnsTokenField = settings.snsTokenField;
    engine::net::SetDefaultCaFile(settings.caFile);
    Norvik::Chat::FileChatManager::SetKey(settings.chatFileKey);
    Norvik::Network::ReplyLimits::GameReplyBytes = settings.gameReplyLimit;
    Norvik::Network::ReplyLimits::LoginReplyBytes = settings.loginReplyLimit;
    Norvik::Network::ReplyLimits::ServerInfoBytes = settings.serverInfoLimit;
    Norvik::Network::ReplyLimits::TermsFileBytes = settings.termsFileLimit;

    engine::World world;
#ifdef NORVIK_WINDOW
    // The window is opened before any scene, so every label is measured with the fonts it is drawn with.
    std::unique_ptr<engine::window::WindowFrontEnd> window;
    if (!settings.headless) {
        std::string why;
        window = engine::window::WindowFrontEnd::Open(world, {}, why);
        if (!window) log.Warn("no window ({}); running headless", why);
    }
    // Screenshots are pictures of the window; a headless run has none to take.
    if (window) Norvik::SaveScreenshot::SetCapture(window->ScreenshotsInto(dataFolder));
#endif
    engine::AssetSettings assetSettings{settings.contentFolder, {}, settings.contentUrl, std::chrono::seconds(60)};
    assetSettings.maxFileBytes = settings.contentFileLimit;
    if (!engine::AssetSystem::Get().Configure(assetSettings)) {
        log.Error("the content pack in '{}' could not be read", settings.contentFolder);
        return 1;
    }
    // The persistent "Game" scene, which the boot loads by name once the tables are in.
    Norvik::RegisterGameScene();
    log.Info("running at {} frames per second (content '{}', language '{}')", settings.frameRate,
             settings.contentFolder, settings.language);
    // The client starts in the start scene, whose boot ends in the login scene.
    Norvik::StartScene::s_storeAddress = settings.storeUrl;
    Norvik::StartScene::s_answerDialogs = settings.answerDialogs;
    Norvik::StartScene::Register();
    // Without a player the login scene signs in as a guest and takes every choice itself.
    Norvik::Start::LoginScene::s_autoPlay = settings.answerDialogs;
    Norvik::Start::LoginScene::Register();
    Norvik::RegisterPlayScenes();
#ifdef NORVIK_DEVTOOLS
    if (!settings.devScene.empty()) {
        using Norvik::InHosue::DevSettings;
        if (!settings.devProbeUrl.empty()) DevSettings::s_probeAddress = settings.devProbeUrl;
        if (!settings.devTextPhrase.empty()) DevSettings::s_textPhrase = settings.devTextPhrase;
        if (!settings.devChatPhrase.empty()) DevSettings::s_chatPhrase = settings.devChatPhrase;
        Norvik::InHosue::DevScenes::Register();
        Norvik::InHosue::DevScenes::Start(world, settings.devScene);
    } else {
        world.Scenes().LoadScene("Start");
    }
#else
    world.Scenes().LoadScene("Start");
#endif

    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / settings.frameRate));
    const auto started = clock::now();
    auto last = started;
    auto next = started + frame;
    long frames = 0;
    while (!g_stop && !world.IsQuitRequested()) {
        std::this_thread::sleep_until(next);
        auto now = clock::now();
#ifdef NORVIK_WINDOW
        if (window && !window->PumpEvents()) break;
#endif
        world.Tick(std::chrono::duration<float>(now - last).count());
#ifdef NORVIK_WINDOW
        if (window) window->Present();
#endif
        last = now;
        next += frame;
        if (next < now) next = now + frame;  // fell behind: do not try to catch up in a burst
        ++frames;
        if (settings.stopAfterFrames && frames >= *settings.stopAfterFrames) break;
        if (settings.stopAfterSeconds && std::chrono::duration<double>(now - started).count() >= *settings.stopAfterSeconds) break;
    }
    world.SendApplicationQuit();
    engine::Prefs::Default().Save();
    engine::ProtectedPrefs::Default().Save();
    log.Info("stopped after {} frames", frames);
    // A run that stopped on a failure (a boot step, an error dialog, a refused address) says why last.
    if (const auto& failure = world.Failure()) {
        log.Error("stopped on a failure: {}", *failure);
        return 1;
    }
    return 0;
}
