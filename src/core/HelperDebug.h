#pragma once
// Log wrappers of the game's own messages, with the colour marks the console shows.
#include "engine/text/Format.h"

#include <string_view>

namespace Norvik {

class HelperDebug {
public:
    // colorNum 1 green, 2 blue, 3 or more magenta; 0 or less plain.
    static void Log(std::string_view msg, int colorNum = 0);
    static void LogWarning(std::string_view msg);
    static void LogError(std::string_view msg);
    // Information level, after "{0}" formatting; a bad format is logged as it stands.
    template <class... A> static void LogFormat(std::string_view format, const A&... args) {
        Log(engine::text::Format(format, args...));
    }
};

} // namespace Norvik
