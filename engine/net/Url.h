#pragma once
// Small address helpers shared by the network and platform layers.
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

// The scheme in lower case ("https"), or empty when the text has none.
std::string UrlScheme(std::string_view url);
// Scheme, host and path without user info, query or fragment: the part of an address that may be logged.
std::string UrlForLog(std::string_view url);
// `text` with its %XX escapes undone; a '%' not followed by two hex digits stays as it is. With
// `plusIsSpace` (form queries) '+' reads as a space.
std::string PercentDecode(std::string_view text, bool plusIsSpace = false);

// `text` escaped as form data: its UTF-8 bytes other than letters, digits and "*-._" as %XX (upper-case
// hex), spaces as '+'.
std::string FormEscape(std::string_view text);

// A "mailto:" address taken apart: the recipients before '?', and the "subject" and "body" fields of
// its query, each decoded.
struct MailtoParts {
    std::string to;
    std::string subject;
    std::string body;
};
// None when `url` is no mailto address or names no recipient.
std::optional<MailtoParts> ParseMailto(std::string_view url);

} // namespace engine::net
