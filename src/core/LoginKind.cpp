/*
 * Expands the header's list into one case per entry, so a new entry there needs no edit here.
 */
#include "core/LoginKind.h"

namespace Norvik {

std::string LoginKindUtil::ToStr(LoginKind kind) {
    switch (kind) {
#define NORVIK_LOGIN_KIND_NAME(name, value) \
    case LoginKind::name: return #name;
        NORVIK_LOGIN_KINDS(NORVIK_LOGIN_KIND_NAME)
#undef NORVIK_LOGIN_KIND_NAME
    }
    return ToNum(kind);
}

} // namespace Norvik
