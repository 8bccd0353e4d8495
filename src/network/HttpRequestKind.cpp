#include "network/HttpRequestKind.h"

#include <array>
#include <string>

namespace Norvik {

namespace {
constexpr std::array<std::string_view, HttpRequestKindUtil::kLast + 1> kNames = {
#define NORVIK_KIND_NAME(name, value) #name,
    NORVIK_HTTP_REQUEST_KINDS(NORVIK_KIND_NAME)
#undef NORVIK_KIND_NAME
};
} // namespace

std::string_view HttpRequestKindUtil::ToString(HttpRequestKind kind) {
    const int n = static_cast<int>(kind);
    if (n >= kFirst && n <= kLast) return kNames[static_cast<size_t>(n)];
    // Values outside the list are rare (a corrupt kind); keep one text per thread so the view stays valid.
    thread_local std::string text;
    text = std::to_string(n);
    return text;
}

} // namespace Norvik
