#pragma once
// Texts by key for the server connection: the localised term table (status messages) and the built-in
// start-up texts (the queue's captions and its network-error message). They read the text tables
// (`InfoTermTable` through `TermLookup`, and `InfoBasicTable`), so a missing key reads "unknown"; tools and
// tests bring their own texts through those tables.
#include <string>
#include <string_view>

namespace Norvik::Network {

class TermText {
public:
    static std::string Term(std::string_view key);
    static std::string Basic(std::string_view key);
};

} // namespace Norvik::Network
