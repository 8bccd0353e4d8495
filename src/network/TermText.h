#pragma once
// Texts by key for the server connection: the localised term table (status messages) and the built-in
// start-up texts (the queue's captions and its network-error message). By default they read the text
// tables (`InfoTermTable` through `TermLookup`, and `InfoBasicTable`), so a missing key reads "unknown";
// tools and tests may install their own look-ups.
#include <functional>
#include <string>
#include <string_view>

namespace Norvik::Network {

class TermText {
public:
    using Resolver = std::function<std::string(std::string_view key)>;

    // Replaces the term table look-up (`InfoTermTable.GetValue`); null restores the default.
    static void SetTermResolver(Resolver resolver);
    // Replaces the start-up text look-up (`InfoBasicTable.GetValue`); null restores the default.
    static void SetBasicResolver(Resolver resolver);

    static std::string Term(std::string_view key);
    static std::string Basic(std::string_view key);
};

} // namespace Norvik::Network
