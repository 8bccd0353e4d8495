#pragma once
// The steps every table load shares: the clamped progress forwarder, the document load, finding
// document[root][list] and mapping its rows. A broken document never stops start-up: what cannot be read
// is logged and the table keeps what it had; a mistyped field keeps its default and is logged.
#include "data/ResourceText.h"

#include "engine/json/JsonMapping.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvik {

// For a fraction f: onPercent(percentMin + (percentMax - percentMin) * clamp(f, 0, 1)).
ProgressCallback MakeProgressForwarder(float percentMin, float percentMax, ProgressCallback onPercent);

// Loads "Table/<lang>/<name>.json" (or the "en" folder) into `out`.
engine::Routine DoLoadTableDocument(std::string name, float percentMin, float percentMax, ProgressCallback onPercent,
                                    std::shared_ptr<JsonDocumentResult> out, bool english = false);

// document[root][list], or null (logged) when the document, the root or the list member is missing.
const engine::json::Value* FindTableList(const JsonDocumentResult& doc, std::string_view label, std::string_view root,
                                         std::string_view list);

// Logs the fields of `label` that kept their defaults because the document gave a value of another kind.
void LogMapErrors(std::string_view label, const engine::json::MapResult& result);

// Empty (null) entries are expected in some documents; entries of another kind are logged as faults.
void LogDroppedEntries(std::string_view label, const engine::json::Array& list);

// Counts the entries of `list` that are not objects (null or of another kind); they hold no row.
std::size_t CountNonObjectEntries(const engine::json::Array& list);

// Maps the array `list` into `out` (replacing it): null and non-object entries are dropped, mistyped
// fields keep their defaults. False, with `out` untouched, when `list` is not an array.
template <class Row>
bool MapTableRows(const engine::json::Value& list, std::vector<Row>& out, std::string_view label, std::string_view listName) {
    const engine::json::Array* arr = list.if_array();
    if (!arr) {
        LogMapErrors(label, [&] {
            engine::json::MapResult r;
            r.Add({std::string(listName), "expected array"}, 1);
            return r;
        }());
        return false;
    }
    std::vector<Row> rows;
    engine::json::MapOptions options;
    options.rootPath = listName;
    engine::json::MapResult result = engine::json::MapTo(list, rows, options);
    if (std::size_t dropped = CountNonObjectEntries(*arr); dropped > 0) {
        LogDroppedEntries(label, *arr);
        std::size_t w = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!(*arr)[i].is_object()) continue;
            if (w != i) rows[w] = std::move(rows[i]);
            ++w;
        }
        rows.resize(w);
    }
    LogMapErrors(label, result);
    out = std::move(rows);
    return true;
}

// Maps one value of any mapped type; mistyped parts keep their defaults (logged).
template <class T>
bool MapTableValue(const engine::json::Value& value, T& out, std::string_view label, std::string_view path) {
    engine::json::MapOptions options;
    options.rootPath = path;
    T mapped{};
    engine::json::MapResult result = engine::json::MapTo(value, mapped, options);
    LogMapErrors(label, result);
    if (!result.Ok() && result.Errors().size() == 1 && result.Errors().front().path == path) return false;   // wrong kind at the root
    out = std::move(mapped);
    return true;
}

} // namespace Norvik
