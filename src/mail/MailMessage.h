#pragma once
// The body text of a mail: a term key, optionally followed by arguments each preceded by "::", with the
// term's text used as the format of the arguments. Server text never reaches a label as markup.
#include <string>
#include <string_view>

namespace Norvik::Mail {

class MailMessage {
public:
    static constexpr std::string_view kSeparator = "::";

    // The description of a mail. The arguments are made inert before they are placed; a key the term
    // table does not know ("unknown"), or a term asking for more arguments than the message carries, gives
    // the mail's title, made inert, instead.
    static std::string Describe(std::string_view message, std::string_view title);
    // The highest argument index a format names ("{2}" gives 2); -1 when it names none.
    static int HighestPlaceholder(std::string_view format);
};

} // namespace Norvik::Mail
