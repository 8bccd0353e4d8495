/*
 * Loads the prologue document, joins its lines into one text and turns image id texts into ints.
 */
#include "data/WordsTables.h"

#include "data/TableLoad.h"
#include "data/TableText.h"
#include "data/TextTables.h"

#include <limits>

namespace Norvik {

std::optional<int> ParseImageIdText(std::string_view text) {
    auto v = engine::json::ParseInt64Text(text);
    // Parsed as 64 bits first, so 2147483648 is refused here instead of being cut to a negative
    // int.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*v);
}

engine::Routine PrologueTable::DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) {
    auto doc = std::make_shared<JsonDocumentResult>();
    engine::Routine load = DoLoadTableDocument(kLabel, percentMin, percentMax, std::move(onPercent), doc);
    // The result is shared with the load routine and read only after the wait.
    co_await std::move(load);
    m_jDoc = std::move(doc->value);
}

std::string PrologueTable::GetPrologue() const {
    // Without a document the answer is the word "null"; a document that lacks the array gives an
    // empty text instead.
    if (!m_jDoc) return "null";
    std::string out;
    const engine::json::Array* arr = engine::json::FindArray(*m_jDoc, "worldinfo.user_termdata");
    if (arr)
        for (const auto& e : *arr) {
            out += ElementText(e);
            out += '\n';
        }
    return TableText::RemoveQuotes(std::move(out));
}

} // namespace Norvik
