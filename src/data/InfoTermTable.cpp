/*
 * Keeps one process-wide map of terms and looks texts up in it, giving "unknown" for a missing
 * key.
 */
#include "data/InfoTermTable.h"

#include "core/SingletonRegistry.h"

namespace Norvik {

namespace {
std::map<std::string, std::string, std::less<>>& Terms() {
    static std::map<std::string, std::string, std::less<>> terms;
    // A static initializer runs once, so the reset that empties the map is registered on first use
    // and not again.
    static const bool registered = [] {
        SingletonRegistry::AddReset([] { terms.clear(); });
        return true;
    }();
    (void)registered;
    return terms;
}
} // namespace

std::string InfoTermTable::GetValue(std::string_view key) {
    auto& terms = Terms();
    auto it = terms.find(key);
    return it == terms.end() ? std::string("unknown") : it->second;
}

void InfoTermTable::SetTerms(std::map<std::string, std::string, std::less<>> terms) { Terms() = std::move(terms); }

} // namespace Norvik
