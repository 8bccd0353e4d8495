#pragma once
// The localised term texts by key. Holds only the terms it was given; reading the downloaded term
// document belongs to the table loader. A missing key reads as "unknown".
#include <map>
#include <string>
#include <string_view>

namespace Norvik {

class InfoTermTable {
public:
    static std::string GetValue(std::string_view key);
    static void SetTerms(std::map<std::string, std::string, std::less<>> terms);
};

} // namespace Norvik
