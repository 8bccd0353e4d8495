// Look findings the walk knows and lets pass until they are mended. Each entry names where it is and why
// it stays; the list only shrinks: a mended screen takes its entries out.
#include "walk/LookAudit.h"

#include <iterator>

namespace walk {

namespace {

constexpr KnownLookFault kKnown[] = {
    {"", "", "", ""},
};

} // namespace

const char* KnownLookFaultReason(const std::string& screen, const LookFinding& finding) {
    for (const auto& k : kKnown) {
        if (!*k.reason) continue;
        if (screen.rfind(k.screen, 0) != 0) continue;
        if (finding.path.find(k.path) == std::string::npos) continue;
        if (finding.problem.rfind(k.problem, 0) != 0) continue;
        return k.reason;
    }
    return nullptr;
}

} // namespace walk
