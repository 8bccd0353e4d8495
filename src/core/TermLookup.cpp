/*
 * Keeps one look-up function for the whole process: `SetSource` replaces it, `GetValue` calls it,
 * and the singleton reset empties it, after which keys read as missing again.
 */
#include "core/TermLookup.h"

#include "core/SingletonRegistry.h"

namespace Norvik {

namespace {
TermLookup::Source& Current() {
    static TermLookup::Source source;
    static const bool registered = [] {
        SingletonRegistry::AddReset([] { source = nullptr; });
        return true;
    }();
    (void)registered;
    return source;
}
} // namespace

void TermLookup::SetSource(Source source) { Current() = std::move(source); }

std::string TermLookup::GetValue(std::string_view key) {
    const Source& source = Current();
    return source ? source(key) : std::string(kMissing);
}

} // namespace Norvik
