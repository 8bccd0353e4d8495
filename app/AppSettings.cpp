#include "AppSettings.h"

#include <CLI/CLI.hpp>

namespace app {

bool ParseSettings(int argc, char** argv, AppSettings& out, std::string& error, int& exitCode) {
    CLI::App cli{"norvik: client of an online strategy game"};
    cli.set_config("--config", "", "settings file (key = value lines)");
    cli.add_option("--data", out.dataFolder, "persistent data folder");
    cli.add_option("--content", out.contentFolder, "content pack folder");
    cli.add_option("--language", out.language, "language of texts and tables (ko, en)")->check(CLI::IsMember({"ko", "en"}));
    cli.add_option("--server-host", out.serverInfoHost, "server-information host");
    cli.add_option("--server-port", out.serverInfoPort, "server-information port")->check(CLI::Range(1, 65535));
    cli.add_option("--server-scheme", out.serverInfoScheme, "server-information scheme (http, https)")
        ->check(CLI::IsMember({"http", "https"}));
    cli.add_option("--game-scheme", out.gameScheme, "login and game server scheme (http, https)")->check(CLI::IsMember({"http", "https"}));
    cli.add_option("--chat-scheme", out.chatScheme, "chat server scheme (ws, wss)")->check(CLI::IsMember({"ws", "wss"}));
    cli.add_option("--ca-file", out.caFile, "certificate bundle trusted for https and wss (default: the system's)")
        ->check(CLI::ExistingFile);
    cli.add_option("--content-url", out.contentUrl, "address remote content files are fetched from");
    cli.add_option("--store-url", out.storeUrl, "store page of the version check");
    cli.add_flag("--yes", out.answerDialogs, "answer the start-up dialogs with OK or Yes (runs without a player)");
    bool windowed = false;
    cli.add_flag("--windowed", windowed, "open a window (needs the window front end)");
    cli.add_option("--fps", out.frameRate, "frames per second")->check(CLI::Range(1.0, 1000.0));
    long frames = 0;
    double seconds = 0;
    auto* framesOpt = cli.add_option("--frames", frames, "stop after this many frames")->check(CLI::PositiveNumber);
    auto* secondsOpt = cli.add_option("--seconds", seconds, "stop after this many seconds")->check(CLI::PositiveNumber);
    cli.add_option("--log-level", out.logLevel, "trace, debug, info, warn, error or off");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = cli.exit(e);
        error = e.what();
        return false;
    }
    out.headless = !windowed;
    if (*framesOpt) out.stopAfterFrames = frames;
    if (*secondsOpt) out.stopAfterSeconds = seconds;
    return true;
}

} // namespace app
