/*
 * Reads a reply's status text as a number and turns a status into the message shown to the player.
 * ToEnum and LoginToEnm both parse through ParseInt32 and differ in their fallback and in the
 * login offset. ToStr goes through MakeStr, which builds three messages itself and finds the rest
 * through TermKey in one sorted constant table.
 */
#include "network/HttpStatusCode.h"

#include "network/TermText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace Norvik::Network {

namespace {

// Status -> term key (empty: none of its own), sorted by status for a binary search.
constexpr std::pair<int32_t, std::string_view> kTermKeys[] = {
    {11, "toast_unkownerror"},
    {100, "toast_complete"},
#define NORVIK_HTTP_GAME_STATUS(value, key) {value, key},
    NORVIK_HTTP_GAME_STATUSES(NORVIK_HTTP_GAME_STATUS)
#undef NORVIK_HTTP_GAME_STATUS
    {10901, "toast_fail"},
    {10941, "toast_login_noinfo"},
    {10942, "toast_register_used"},
    {10943, "toast_usersns_already"},
    {10944, "toast_login_inputerror"},
    {10991, "toast_login_disconnectother"},
};

constexpr std::string_view kReconnect = "toast_please_reconnect";

constexpr bool IsSortedByStatus() {
    for (size_t i = 1; i < std::size(kTermKeys); ++i)
        if (kTermKeys[i - 1].first >= kTermKeys[i].first) return false;
    return true;
}
// The binary search in TermKey needs ascending statuses; a list entry added out of order, or
// twice, stops the build here.
static_assert(IsSortedByStatus(), "status table must be sorted and free of duplicates");

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A whole 32-bit decimal integer with an optional sign, surrounding blanks allowed.
bool ParseInt32(std::string_view text, int32_t& out) {
    text = Trim(text);
    // from_chars accepts a leading minus but no plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over after the digits fails the parse, and so does overflow: "12a" and
    // "2147483648" are both rejected, and out keeps its old value.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

} // namespace

HttpStatusCode HttpStatusUtil::ToEnum(std::string_view text) {
    int32_t value = 0;
    if (!ParseInt32(text, value)) return HttpStatusCode::FAILED_Unknown;
    return ToStatus(value);
}

HttpStatusCode HttpStatusUtil::LoginToEnm(std::string_view text) {
    int32_t value = 0;
    if (!ParseInt32(text, value)) return HttpStatusCode::LOGIN_FAILED;
    if (value == ToInt(HttpStatusCode::SUCCESS)) return HttpStatusCode::SUCCESS;
    // A number this large is no login result; saturating keeps the addition defined.
    if (value > std::numeric_limits<int32_t>::max() - 10000) return HttpStatusCode::LOGIN_FAILED;
    // For example "941" becomes 10941, LOGIN_USER_NOT_FIND_ERROR, clear of the game statuses.
    return ToStatus(value + 10000);
}

std::string_view HttpStatusUtil::TermKey(HttpStatusCode status) {
    const int32_t n = ToInt(status);
    // Tested before the lookup, since their empty keys would otherwise end in the reconnect key.
    if (n == 653 || n == 1109 || n == 1151) return {};
    auto it = std::lower_bound(std::begin(kTermKeys), std::end(kTermKeys), n,
                               [](const auto& entry, int32_t v) { return entry.first < v; });
    // lower_bound gives the first status not below n, so equality must be checked: 10902 lands on
    // 10941 and falls through to kReconnect, as does 103 with its empty key.
    if (it != std::end(kTermKeys) && it->first == n && !it->second.empty()) return it->second;
    return kReconnect;
}

std::string HttpStatusUtil::MakeStr(HttpStatusCode status) {
    switch (ToInt(status)) {
        case 653: return TermText::Term("toast_hero_in_fleet") + "\n" + TermText::Term("toast_hero_in_island");
        case 1109: return "Gremlin is already assigned";
        case 1151: return "항당할 수 없음";
        default: return TermText::Term(TermKey(status));
    }
}

std::string HttpStatusUtil::ToStr(HttpStatusCode status, bool includeAuth) {
    (void)includeAuth;
    return MakeStr(status);
}

} // namespace Norvik::Network
