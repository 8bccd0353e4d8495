#pragma once
// Log wrappers of the game's own messages, with the colour marks the console shows.
#include <string_view>

namespace Norvik {

class HelperDebug {
public:
    // colorNum 1 green, 2 blue, 3 or more magenta; 0 or less plain.
    static void Log(std::string_view msg, int colorNum = 0);
    static void LogWarning(std::string_view msg);
    static void LogError(std::string_view msg);
};

} // namespace Norvik
