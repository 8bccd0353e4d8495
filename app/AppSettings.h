#pragma once
// Settings of one run of the client: read from an optional settings file, then from the command line.
#include "network/ReplyLimits.h"

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppSettings {
    std::string dataFolder;      // persistent data folder; empty: the user's XDG data folder
    std::string contentFolder;   // empty until parsed: then the one given, or `DefaultContentFolder()`
    std::string language = "en";
    std::string serverInfoHost = "127.0.0.1";
    int serverInfoPort = 20000;
    std::string serverInfoScheme = "http"; // http or https
    std::string gameScheme = "http";       // login and game servers (and content): http or https
    std::string chatScheme = "ws";         // chat server: ws or wss
    std::string snsTokenField = "sns_token"; // form field of the sign-in provider's credential
    std::string chatFileKey;               // pass phrase of the whisper history file; empty: the built-in one
    std::string caFile;                    // certificate bundle for https and wss; empty: the system's
    std::string contentUrl;      // where remote content files are fetched from; empty: none
    std::string storeUrl;        // the store page of the version check; empty: no check
    bool headless = true;
    bool answerDialogs = false;  // answer the start-up dialogs with OK or Yes (runs without a player)
    double frameRate = 60.0;
    std::optional<long> stopAfterFrames;
    std::optional<double> stopAfterSeconds;
    std::string logLevel = "info";
    // Largest reply of each kind, in bytes (see `Norvik::Network::ReplyLimits`).
    int64_t gameReplyLimit = Norvik::Network::ReplyLimits::GameReplyBytes;
    int64_t loginReplyLimit = Norvik::Network::ReplyLimits::LoginReplyBytes;
    int64_t serverInfoLimit = Norvik::Network::ReplyLimits::ServerInfoBytes;
    int64_t termsFileLimit = Norvik::Network::ReplyLimits::TermsFileBytes;
    int64_t contentFileLimit = Norvik::Network::ReplyLimits::ContentFileBytes;
    // Builds with the developer test scenes only: the scene to start instead of the game, and the
    // scenes' settings (empty: their defaults).
    std::string devScene;
    std::string devProbeUrl;
    std::string devTextPhrase;
    std::string devChatPhrase;
};

// Parses argv (and the file named by --config, whose lines are "key = value" of the same names).
// Returns false with `error` set when the arguments are wrong; `exitCode` is set for --help.
bool ParseSettings(int argc, char** argv, AppSettings& out, std::string& error, int& exitCode);

} // namespace app
