#pragma once
// Settings of the developer test scenes: the pass phrases of the cipher round trips and the GraphQL
// probe's address. The client sets them from its command line before a test scene loads.
#include <string>

namespace Norvik::InHosue {

struct DevSettings {
    // The 8-character phrase of the text round trip and the 13-character one of the record round trip.
    static inline std::string s_textPhrase = "devphr01";
    static inline std::string s_chatPhrase = "devchatphrase";
    // Where the probe posts its query: the stand-in server's GraphQL address by default.
    static inline std::string s_probeAddress = "http://127.0.0.1:20000/graphql";

    static void Reset() {
        s_textPhrase = "devphr01";
        s_chatPhrase = "devchatphrase";
        s_probeAddress = "http://127.0.0.1:20000/graphql";
    }
};

} // namespace Norvik::InHosue
