#include "network/TermText.h"

namespace Norvik::Network {

namespace {
TermText::Resolver& TermResolver() {
    static TermText::Resolver resolver;
    return resolver;
}
TermText::Resolver& BasicResolver() {
    static TermText::Resolver resolver;
    return resolver;
}
} // namespace

void TermText::SetTermResolver(Resolver resolver) { TermResolver() = std::move(resolver); }
void TermText::SetBasicResolver(Resolver resolver) { BasicResolver() = std::move(resolver); }

std::string TermText::Term(std::string_view key) {
    if (auto& r = TermResolver()) return r(key);
    return std::string(key);
}

std::string TermText::Basic(std::string_view key) {
    if (auto& r = BasicResolver()) return r(key);
    return std::string(key);
}

} // namespace Norvik::Network
