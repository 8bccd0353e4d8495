#pragma once
// The term table as the core helpers reach it. The table sets its look-up when it has loaded; until then
// every key reads as a missing term ("unknown").
#include <functional>
#include <string>
#include <string_view>

namespace Norvik {

class TermLookup {
public:
    using Source = std::function<std::string(std::string_view key)>;
    static constexpr std::string_view kMissing = "unknown";

    static void SetSource(Source source);
    static std::string GetValue(std::string_view key);
};

} // namespace Norvik
