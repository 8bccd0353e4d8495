#include "network/TermText.h"

#include "core/SingletonRegistry.h"
#include "core/TermLookup.h"
#include "data/TextTables.h"

namespace Norvik::Network {

namespace {
struct Resolvers {
    TermText::Resolver term;
    TermText::Resolver basic;
};

// Installed look-ups end with the test that installed them.
Resolvers& Current() {
    static Resolvers resolvers;
    static const bool registered = [] {
        SingletonRegistry::AddReset([] { resolvers = Resolvers{}; });
        return true;
    }();
    (void)registered;
    return resolvers;
}
TermText::Resolver& TermResolver() { return Current().term; }
TermText::Resolver& BasicResolver() { return Current().basic; }
} // namespace

void TermText::SetTermResolver(Resolver resolver) { TermResolver() = std::move(resolver); }
void TermText::SetBasicResolver(Resolver resolver) { BasicResolver() = std::move(resolver); }

std::string TermText::Term(std::string_view key) {
    if (auto& r = TermResolver()) return r(key);
    // The term table sets this look-up once it has loaded.
    return TermLookup::GetValue(key);
}

std::string TermText::Basic(std::string_view key) {
    if (auto& r = BasicResolver()) return r(key);
    return InfoBasicTable::GetValue(key);
}

} // namespace Norvik::Network
