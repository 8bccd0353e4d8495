// norvik-standin: a stand-in game server for trying the client on one machine. It answers the server
// information, the login calls, the GraphQL endpoint (from the sample player state in the world folder),
// the terms and content files, and relays the chat of signed-in empires. Listens on 127.0.0.1 unless told otherwise.
#include "StandinServer.h"

#include "engine/core/Log.h"
#include "engine/fs/Paths.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <thread>

namespace {
// Of this type because a signal handler may portably write it; `volatile` makes the wait loop in
// `main` read it afresh each time.
volatile std::sig_atomic_t g_stop = 0;
// Only sets the flag. Logging or stopping the server takes locks and memory, which is not allowed
// inside a signal handler, so `main` does that work after its loop.
void OnSignal(int) { g_stop = 1; }
} // namespace

// The defaults come first, the command line overwrites them, and the server is built only from the
// finished configuration. Options that need converting go through local variables and are copied
// after parsing; the others are bound to `config` directly.
int main(int argc, char** argv) {
    standin::StandinConfig config;
    config.worldFolder = standin::SampleWorldFolder();
    config.dataFolder = engine::fs::DefaultDataFolder().parent_path() / "norvik-standin";
    std::string host = config.host;
    // Wider than the configured port, so the range check sees the number as typed. 70000 is
    // refused instead of wrapping to 4464 in 16 bits.
    int port = config.port;
    // `world` starts with its default and can be copied back unconditionally. `data` starts empty,
    // which later means that the default folder stays.
    std::string world = config.worldFolder.string(), data, content, logLevel = "info";
    CLI::App cli{"norvik-standin: a stand-in game server for the norvik client"};
    cli.add_option("--host", host, "address to listen on (default 127.0.0.1)");
    cli.add_option("--port", port, "port of every service (default 20000)")->check(CLI::Range(0, 65535));
    cli.add_option("--world", world, "folder of info.json, player.json and terms/");
    cli.add_option("--data", data, "folder where accounts and empires are kept");
    cli.add_option("--content", content, "content pack served under /content/");
    cli.add_option("--sns-token-field", config.snsTokenField, "form field of the provider's credential on social logins");
    cli.add_option("--log-level", logLevel, "trace, debug, info, warn, error or off");
    cli.add_flag("--new-tutorials", config.newTutorials, "new empires start every tutorial (the client plays the welcome and the first tutorial)");
    bool fastPasswords = false;
    cli.add_flag("--fast-password-hash", fastPasswords, "hash passwords at the lowest cost (tests only; not safe for real passwords)");
    cli.add_option("--max-connections", config.maxConnections, "open connections at most; more wait (default 2048)")->check(CLI::PositiveNumber);
    // The configuration counts in milliseconds and the option in seconds, so the default is
    // divided here and converted back after parsing.
    int64_t idleSeconds = config.idleTimeout.count() / 1000;
    cli.add_option("--idle-timeout", idleSeconds, "seconds an HTTP connection may stay silent (default 30)")->check(CLI::Range(1, 86400));
    int64_t headerSeconds = config.headerTimeout.count() / 1000;
    cli.add_option("--header-timeout", headerSeconds, "seconds a new connection has for its request headers (default 5)")->check(CLI::Range(1, 3600));
    cli.add_option("--password-workers", config.passwordWorkers, "threads that hash passwords (default 4)")->check(CLI::Range(1, 64));
    cli.add_option("--max-chat-sessions", config.maxChatSessions, "open chat sockets at most (default 256)");
    cli.add_option("--chat-send-limit", config.chatSendLimit, "bytes waiting for one chat client before it is closed (default 1048576)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--chat-message-limit", config.chatMessageLimit, "largest chat message in bytes (default 65536)")->check(CLI::PositiveNumber);
    cli.add_option("--request-log-limit", config.requestLogLimit, "request lines kept in memory (default 10000)");
    // Returns from `main` on a bad option and also after `--help`, so neither gets as far as
    // opening the store or a port.
    CLI11_PARSE(cli, argc, argv);

    engine::LogLevel level{};
    // An unknown level name is not an error: the logger just keeps the level it had.
    if (engine::Log::ParseLevel(logLevel, level)) engine::Log::SetLevel(level);
    engine::Log log("standin");
    config.host = host;
    // The range check on `--port` has already kept the value within 0 to 65535, so the cast loses
    // nothing.
    config.port = static_cast<uint16_t>(port);
    config.worldFolder = world;
    if (!data.empty()) config.dataFolder = data;
    config.contentFolder = content;
    config.idleTimeout = std::chrono::seconds(idleSeconds);
    config.headerTimeout = std::chrono::seconds(headerSeconds);
    if (fastPasswords) config.passwordCost = standin::StandinPasswordCost::Minimum();
    // The host is compared as text and not resolved. Listening goes ahead either way; this only
    // warns.
    if (host != "127.0.0.1" && host != "::1" && host != "localhost")
        log.Warn("listening on {}: other machines can reach this stand-in server, which has no real security", host);

    // Installed before the server is built, so a signal during start-up is remembered and the loop
    // below ends at once, still passing through `Stop`.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // A file-size limit fails the write (and the call that made it) instead of ending the server.
    std::signal(SIGXFSZ, SIG_IGN);
    standin::StandinServer server(config);
    // Checked before the port, so if both fail the store's error is the one reported. Either
    // failure ends the program with exit code 1.
    if (!server.Service().Store().IsOpen()) {
        log.Error("cannot open the account store {}", server.Service().Store().FilePath().string());
        return 1;
    }
    if (!server.IsListening()) {
        log.Error("cannot listen on {}:{}: {}", host, port, server.Error());
        return 1;
    }
    // Logs the server's own port, not the requested one: with `--port 0` the system picks a free
    // port, and this line tells which.
    log.Info("listening on http://{}:{} (world {}, data {})", host, server.Port(), config.worldFolder.string(),
             config.dataFolder.string());
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Reached at most about 100 ms after the signal, the length of one sleep in the loop.
    server.Stop();
    log.Info("stopped");
    return 0;
}
