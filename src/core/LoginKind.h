#pragma once
// The ways a player signs in, and their texts for the server.
#include <string>

namespace Norvik {

enum class LoginKind : int {
    Google_Play = 0,
    Apple_GameCenter = 1,
    Google_Email = 2,
    Facebook = 3,
    Twitter = 4,
    EMail = 5,
    Guest = 99,
};

class LoginKindUtil {
public:
    // The member's name ("Guest"); the number for an undefined value.
    static std::string ToStr(LoginKind kind);
    // The number as decimal text ("99"), as the social log-in calls send it.
    static std::string ToNum(LoginKind kind) { return std::to_string(static_cast<int>(kind)); }
};

} // namespace Norvik
