#include "core/LoginKind.h"

namespace Norvik {

std::string LoginKindUtil::ToStr(LoginKind kind) {
    switch (kind) {
    case LoginKind::Google_Play: return "Google_Play";
    case LoginKind::Apple_GameCenter: return "Apple_GameCenter";
    case LoginKind::Google_Email: return "Google_Email";
    case LoginKind::Facebook: return "Facebook";
    case LoginKind::Twitter: return "Twitter";
    case LoginKind::EMail: return "EMail";
    case LoginKind::Guest: return "Guest";
    }
    return ToNum(kind);
}

} // namespace Norvik
