/*
 * Provides the pieces a table load is put together from. DoLoadTableDocument fills a shared result
 * while progress is scaled into the table's slice, FindTableList then walks down to the row list,
 * and the log helpers report what the mapping left out. A missing part ends as a null pointer, so
 * the caller decides what to keep.
 */
#include "data/TableLoad.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Norvik {

namespace {
const engine::Log kLog("table");
}

ProgressCallback MakeProgressForwarder(float percentMin, float percentMax, ProgressCallback onPercent) {
    return [percentMin, percentMax, onPercent = std::move(onPercent)](float f) {
        if (!onPercent) return;
        const float clamped = std::clamp(f, 0.0f, 1.0f);
        // For a slice of 20..40, f = 0.25 gives 25, while f = 1.7 is clamped to 1 and gives 40, so
        // a loader cannot push the bar out of its slice.
        onPercent(percentMin + (percentMax - percentMin) * clamped);
    };
}

// An ordinary function, not a coroutine: it hands back the loader's routine for the caller to
// await. `out` is shared so that the result outlives the routine and can be read after the await.
engine::Routine DoLoadTableDocument(std::string name, float percentMin, float percentMax, ProgressCallback onPercent,
                                    std::shared_ptr<JsonDocumentResult> out, bool english) {
    auto& loader = ResourceText::Instance();
    auto forwarder = MakeProgressForwarder(percentMin, percentMax, std::move(onPercent));
    if (english) return loader.DoLoadEnglishJsonFromAddressables(std::move(name), "Table", false, std::move(forwarder), std::move(out));
    return loader.DoLoadJsonFromAddressables(std::move(name), "Table", false, std::move(forwarder), std::move(out));
}

// The returned pointer leads into `doc`, so it is valid only while `doc` keeps its value. A result
// without a value gives null with no message from here. A list of the wrong kind is still
// returned; MapTableRows rejects it.
const engine::json::Value* FindTableList(const JsonDocumentResult& doc, std::string_view label, std::string_view root,
                                         std::string_view list) {
    if (!doc.value) return nullptr;
    const engine::json::Object* top = doc.value->if_object();
    const engine::json::Value* rootValue = top ? top->if_contains(root) : nullptr;
    const engine::json::Object* rootObject = rootValue ? rootValue->if_object() : nullptr;
    if (!rootObject) {
        kLog.Warn("{}: the document has no object \"{}\"; the table keeps its rows", label, root);
        return nullptr;
    }
    const engine::json::Value* listValue = rootObject->if_contains(list);
    if (!listValue || listValue->is_null()) {
        kLog.Warn("{}: the document has no \"{}.{}\"; the table keeps its rows", label, root, list);
        return nullptr;
    }
    return listValue;
}

void LogMapErrors(std::string_view label, const engine::json::MapResult& result) {
    if (result.Ok()) return;
    kLog.Warn("{}: {} field(s) kept their defaults: {}", label, result.ErrorCount(), result.Summary());
}

void LogDroppedEntries(std::string_view label, const engine::json::Array& list) {
    const auto nulls = static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const engine::json::Value& v) { return v.is_null(); }));
    // CountNonObjectEntries counts nulls as well, so they are subtracted: with two nulls and one
    // number among the rows it gives 3, which leaves 1 entry for the warning.
    const std::size_t others = CountNonObjectEntries(list) - nulls;
    if (nulls) kLog.Debug("{}: {} empty entr(ies) of the row array skipped", label, nulls);
    if (others) kLog.Warn("{}: {} entr(ies) of the row array were not rows and were skipped", label, others);
}

std::size_t CountNonObjectEntries(const engine::json::Array& list) {
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const engine::json::Value& v) { return !v.is_object(); }));
}

} // namespace Norvik
