#pragma once
// How the player signs in; the login forms send it as its decimal number.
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
    static std::string ToNum(LoginKind kind) { return std::to_string(static_cast<int>(kind)); }
};

} // namespace Norvik
