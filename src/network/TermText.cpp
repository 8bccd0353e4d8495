#include "network/TermText.h"

#include "core/TermLookup.h"
#include "data/TextTables.h"

namespace Norvik::Network {

// The term table sets this look-up once it has loaded.
std::string TermText::Term(std::string_view key) { return TermLookup::GetValue(key); }

std::string TermText::Basic(std::string_view key) { return InfoBasicTable::GetValue(key); }

} // namespace Norvik::Network
