/*
 * Turns the command line and an optional settings file into an `AppSettings`. Most options are
 * bound straight to fields of `out`, so whatever the caller had there stays when an option is not
 * given. Validators check the raw text before the parser converts it. Values that need a second
 * step (window, frame and time limits, content folder) are settled only after the parse has
 * succeeded.
 */
#include "AppSettings.h"

#include "AppFolders.h"

#include "engine/core/Log.h"
#include "engine/fs/Paths.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace app {
namespace {

// Reads the entire text or nothing: "12" gives 12, while "12x", " 12" and an empty text give none.
// With `whole`, "1.5" and "1e3" fail too, since integer reading stops at the "." or the "e". The
// result serves range checks only; the option's own conversion starts again from the text.
std::optional<double> ReadNumber(std::string_view text, bool whole) {
    const char* end = text.data() + text.size();
    if (whole) {
        long long n = 0;
        auto [p, ec] = std::from_chars(text.data(), end, n);
        if (ec != std::errc() || p != end) return std::nullopt;
        return static_cast<double>(n);
    }
    double d = 0;
    auto [p, ec] = std::from_chars(text.data(), end, d);
    // `from_chars` also accepts "inf" and "nan". A NaN would slip through the range check, because
    // every comparison with it is false.
    if (ec != std::errc() || p != end || !std::isfinite(d)) return std::nullopt;
    return d;
}

// A number option's check, in words a person reads: "expected a number", "must be between 1 and 65535",
// "must be more than 0" (the stock checks print their limits with every digit of the largest double).
CLI::Validator NumberIn(double min, std::optional<double> max, bool whole, bool minIncluded = true) {
    const std::string lowest = minIncluded ? fmt::format("{} or more", min) : fmt::format("more than {}", min);
    std::string description = max ? fmt::format("{} to {}", min, *max) : lowest;
    // The validator is kept by the option and runs during the parse, after this function has
    // returned, so the lambda captures its limits by copy. An empty string returned means the
    // value is accepted; any other text is the error.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            auto n = ReadNumber(text, whole);
            if (!n) return "expected a number";
            // With the minimum excluded the limit itself fails: for --seconds, 0 is refused and
            // 0.5 passes. For --frames, where it is included, 1 passes.
            const bool low = minIncluded ? *n < min : *n <= min;
            // Tested before the lone minimum so that an option with two limits names both,
            // whichever side was crossed: port 0 and port 70000 get the same message.
            if (max && (low || *n > *max)) return fmt::format("must be between {} and {}", min, *max);
            if (low) return "must be " + lowest;
            return {};
        },
        description);
}

// A form field of its own on the social login calls: letters, digits, "_" and "-", none of the calls'
// other fields.
CLI::Validator FormFieldName() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
            // The empty test is needed, as `find_first_not_of` finds nothing wrong in an empty
            // text.
            const bool plain = !text.empty() && text.find_first_not_of(allowed) == std::string::npos;
            if (!plain) return "must be letters, digits, '_' or '-'";
            // The comparison is exact and case-sensitive, so "id" is refused but "ID" is not.
            for (const char* taken : {"type", "id", "access_token", "refresh_token"})
                if (text == taken) return fmt::format("'{}' is another field of the call", text);
            return {};
        },
        "FIELD");
}

CLI::Validator LogLevelName() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            engine::LogLevel level{};
            // Only the success of the parse counts here; the setting stays text. `main` reads it
            // again with the same `ParseLevel`, so a name accepted here is one it understands.
            return engine::Log::ParseLevel(text, level) ? std::string() : "must be one of trace, debug, info, warn, error, off";
        },
        "trace|debug|info|warn|error|off");
}

} // namespace

// When this returns false, `out` may already hold some of the new values, so the caller should not
// go on with it.
bool ParseSettings(int argc, char** argv, AppSettings& out, std::string& error, int& exitCode) {
    CLI::App cli{"norvik: client of an online strategy game"};
    // The empty default name means no settings file is read unless --config names one. An option
    // given on the command line wins over the same key in the file.
    cli.set_config("--config", "", "settings file (key = value lines)");
    // The default appears only in the help text. The field stays empty when the option is missing,
    // and `main` then picks the folder.
    cli.add_option("--data", out.dataFolder,
                   fmt::format("persistent data folder (default: {})", engine::fs::DefaultDataFolder().string()));
    const std::string defaultContent = DefaultContentFolder().string();
    cli.add_option("--content", out.contentFolder, fmt::format("content pack folder (default: {})", defaultContent));
    cli.add_option("--language", out.language, "language of texts and tables (ko, en)")->check(CLI::IsMember({"ko", "en"}));
    cli.add_option("--server-host", out.serverInfoHost, "server-information host");
    cli.add_option("--server-port", out.serverInfoPort, "server-information port")->check(NumberIn(1, 65535, true));
    cli.add_option("--server-scheme", out.serverInfoScheme, "server-information scheme (http, https)")
        ->check(CLI::IsMember({"http", "https"}));
    cli.add_option("--game-scheme", out.gameScheme, "login and game server scheme (http, https)")->check(CLI::IsMember({"http", "https"}));
    cli.add_option("--chat-scheme", out.chatScheme, "chat server scheme (ws, wss)")->check(CLI::IsMember({"ws", "wss"}));
    cli.add_option("--chat-file-key", out.chatFileKey, "pass phrase of the whisper history file's cipher (default: the built-in one)");
    cli.add_option("--ca-file", out.caFile, "certificate bundle trusted for https and wss (default: the system's)")
        ->check(CLI::ExistingFile);
    cli.add_option("--sns-token-field", out.snsTokenField, "form field of the sign-in provider's credential on social logins")
        ->check(FormFieldName());
    cli.add_option("--content-url", out.contentUrl, "address remote content files are fetched from");
    cli.add_option("--store-url", out.storeUrl, "store page of the version check");
    cli.add_flag("--yes", out.answerDialogs, "answer the start-up dialogs with OK or Yes (runs without a player)");
    // Kept in a local because the setting is stored the other way round, as `headless`.
    bool windowed = false;
    cli.add_flag("--windowed", windowed, "open a window (needs the window front end)");
    cli.add_option("--fps", out.frameRate, "frames per second")->check(NumberIn(1, 1000, false));
    // The targets in `out` are optionals that must stay empty when no limit is given, so the
    // numbers land in locals first. They must live until the parse is over, as the options refer
    // to them.
    long frames = 0;
    double seconds = 0;
    auto* framesOpt = cli.add_option("--frames", frames, "stop after this many frames")->check(NumberIn(1, std::nullopt, true));
    auto* secondsOpt = cli.add_option("--seconds", seconds, "stop after this many seconds")->check(NumberIn(0, std::nullopt, false, false));
    cli.add_option("--log-level", out.logLevel, "trace, debug, info, warn, error or off")->check(LogLevelName());
    // Each row points at a field of `out`, so the options made from it stay valid after the loop;
    // the table itself is not needed by then.
    const struct {
        const char* name;
        int64_t* value;
        const char* what;
    } limits[] = {
        {"--game-reply-limit", &out.gameReplyLimit, "largest game-server reply"},
        {"--login-reply-limit", &out.loginReplyLimit, "largest login-server reply"},
        {"--server-info-limit", &out.serverInfoLimit, "largest server-information reply"},
        {"--terms-file-limit", &out.termsFileLimit, "largest terms file or notice picture"},
        {"--content-file-limit", &out.contentFileLimit, "largest content file"},
    };
    // The default shown in the help is the field's value at this moment, so the options have to be
    // added before the parse overwrites it.
    for (const auto& limit : limits)
        cli.add_option(limit.name, *limit.value, fmt::format("{}, in bytes (default: {})", limit.what, *limit.value))
            ->check(NumberIn(1, std::nullopt, true));
#ifdef NORVIK_DEVTOOLS
    // These options exist only in developer builds; elsewhere the command line refuses them as
    // unknown arguments.
    cli.add_option("--dev-scene", out.devScene, "start a developer test scene instead of the game (fleet, cutin, hero, island, chat, probe)")
        ->check(CLI::IsMember({"fleet", "cutin", "hero", "island", "chat", "probe"}));
    cli.add_option("--dev-probe-url", out.devProbeUrl, "GraphQL address of the developer probe scene");
    cli.add_option("--dev-text-phrase", out.devTextPhrase, "pass phrase of the whisper test's text round trip");
    cli.add_option("--dev-chat-phrase", out.devChatPhrase, "pass phrase of the whisper test's record round trip");
#endif
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help arrives here as an exception too. `exit` prints the help or the error message
        // itself and returns the process code, 0 for help and non-zero for an error, which is why
        // `main` returns at once without printing `error`.
        exitCode = cli.exit(e);
        error = e.what();
        return false;
    }
    out.headless = !windowed;
    // Filled in only now, so an empty field after the parse means that no folder was given. `main`
    // needs a real path here for the asset system.
    if (out.contentFolder.empty()) out.contentFolder = defaultContent;
    // An option tests true when it was given, so "not given" is told apart from the zero the local
    // starts with.
    if (*framesOpt) out.stopAfterFrames = frames;
    if (*secondsOpt) out.stopAfterSeconds = seconds;
    return true;
}

} // namespace app
