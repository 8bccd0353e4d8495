#pragma once
// Texts by key for the server connection: the localised term table (status messages) and the built-in
// start-up texts (the queue's captions and its network-error message). The data tables install their
// look-ups at start-up; until then, and in tests that install nothing, a key reads as itself.
#include <functional>
#include <string>
#include <string_view>

namespace Norvik::Network {

class TermText {
public:
    using Resolver = std::function<std::string(std::string_view key)>;

    // The downloaded term table (`InfoTermTable.GetValue`); null restores the default.
    static void SetTermResolver(Resolver resolver);
    // The built-in start-up texts (`InfoBasicTable.GetValue`); null restores the default.
    static void SetBasicResolver(Resolver resolver);

    static std::string Term(std::string_view key);
    static std::string Basic(std::string_view key);
};

} // namespace Norvik::Network
