/*
 * Turns a mail's message into display text. Describe cuts the message at the separators, looks the
 * first piece up as a term and formats the rest into it once HighestPlaceholder shows that the
 * arguments suffice. When no usable text comes out, the title stands in.
 */
#include "mail/MailMessage.h"

#include "core/TermLookup.h"

#include "engine/text/Format.h"
#include "engine/ui/RichText.h"

#include <vector>

namespace Norvik::Mail {

int MailMessage::HighestPlaceholder(std::string_view format) {
    int highest = -1;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '{') continue;
        // A doubled brace is a literal one, so both characters are passed over and no index is
        // read.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            ++i;
            continue;
        }
        int index = 0;
        size_t j = i + 1;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9' && index < 1000) index = index * 10 + (format[j++] - '0');
        if (j > i + 1 && j < format.size() && (format[j] == '}' || format[j] == ':' || format[j] == ',')) highest = std::max(highest, index);
    }
    return highest;
}

std::string MailMessage::Describe(std::string_view message, std::string_view title) {
    // "key::a::b" gives three pieces; an empty message still gives one empty piece, so front() is
    // valid.
    std::vector<std::string> pieces;
    for (size_t from = 0;;) {
        const size_t at = message.find(kSeparator, from);
        pieces.emplace_back(message.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + kSeparator.size();
    }
    const std::string term = TermLookup::GetValue(pieces.front());
    std::string text;
    if (pieces.size() == 1) {
        text = term;
    } else {
        std::vector<std::string> inert;
        for (size_t i = 1; i < pieces.size(); ++i) inert.push_back(engine::ui::EscapeRichText(pieces[i]));
        // Indexes start at 0: "{2}" needs three arguments, so with two, 2 < 2 fails and the text
        // stays empty.
        if (HighestPlaceholder(term) < static_cast<int>(inert.size())) {
            std::vector<engine::text::FormatArg> args(inert.begin(), inert.end());
            text = engine::text::FormatArgs(term, args);
        }
    }
    if (text.empty() || text == "unknown") return engine::ui::EscapeRichText(title);
    return text;
}

} // namespace Norvik::Mail
