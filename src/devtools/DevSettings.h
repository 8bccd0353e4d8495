#pragma once
// Settings of the developer test scenes: the pass phrases of the cipher round trips and the GraphQL
// probe's address. The client sets them from its command line before a test scene loads.
#include <string>

namespace Norvik::InHosue {

struct DevSettings {
    // The 8-character phrase of the text round trip and the 13-character one of the record round trip.
    static constexpr const char* kDefaultTextPhrase = "devphr01";
    static constexpr const char* kDefaultChatPhrase = "devchatphrase";
    // The stand-in server's GraphQL address.
    static constexpr const char* kDefaultProbeAddress = "http://127.0.0.1:20000/graphql";

    static inline std::string s_textPhrase = kDefaultTextPhrase;
    static inline std::string s_chatPhrase = kDefaultChatPhrase;
    static inline std::string s_probeAddress = kDefaultProbeAddress;

    static void Reset() {
        s_textPhrase = kDefaultTextPhrase;
        s_chatPhrase = kDefaultChatPhrase;
        s_probeAddress = kDefaultProbeAddress;
    }
};

} // namespace Norvik::InHosue
