#pragma once
// The ways a player signs in, and their texts for the server.
#include <string>

// Name and number of every way, in order.
#define NORVIK_LOGIN_KINDS(X) \
    X(Google_Play, 0) \
    X(Apple_GameCenter, 1) \
    X(Google_Email, 2) \
    X(Facebook, 3) \
    X(Twitter, 4) \
    X(EMail, 5) \
    X(Guest, 99)

namespace Norvik {

enum class LoginKind : int {
#define NORVIK_LOGIN_KIND_MEMBER(name, value) name = value,
    NORVIK_LOGIN_KINDS(NORVIK_LOGIN_KIND_MEMBER)
#undef NORVIK_LOGIN_KIND_MEMBER
};

class LoginKindUtil {
public:
    // The member's name ("Guest"); the number for an undefined value.
    static std::string ToStr(LoginKind kind);
    // The number as decimal text ("99"), as the social log-in calls send it.
    static std::string ToNum(LoginKind kind) { return std::to_string(static_cast<int>(kind)); }
};

} // namespace Norvik
