/*
 * Passes the game's messages to one shared log at information, warning or error level.
 */
#include "core/HelperDebug.h"

#include "engine/core/Log.h"

namespace Norvik {

namespace {
const engine::Log s_log("game");
}

void HelperDebug::Log(std::string_view msg, int colorNum) {
    if (colorNum <= 0) {
        // The message is an argument, not the format, so braces in it are printed as they stand.
        s_log.Info("{}", msg);
        return;
    }
    const char* color = colorNum == 1 ? "green" : (colorNum == 2 ? "blue" : "magenta");
    s_log.Info("<color={}>{}</color>", color, msg);
}

void HelperDebug::LogWarning(std::string_view msg) { s_log.Warn("{}", msg); }
void HelperDebug::LogError(std::string_view msg) { s_log.Error("{}", msg); }

} // namespace Norvik
