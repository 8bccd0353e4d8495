#pragma once
// Makes store records from reply members with a store's JSON reader: missing and null keys keep the
// record's defaults, unknown keys are ignored, and a mistyped key keeps its default and is logged while
// the rest of the record still maps.
#include "core/JsonSerializer.h"

#include "engine/json/Json.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Norvik::Player {

namespace recorddetail {
void LogNotObject(std::string_view what);
void LogMapErrors(std::string_view what, const engine::json::MapResult& result);
} // namespace recorddetail

// Null when `jv` is no object.
template <class Info>
std::shared_ptr<Info> MakeRecord(const JsonSerializer& json, const engine::json::Value& jv, std::string_view what) {
    if (!jv.is_object()) {
        recorddetail::LogNotObject(what);
        return nullptr;
    }
    auto info = std::make_shared<Info>();
    auto result = json.Populate(jv, *info);
    if (!result) recorddetail::LogMapErrors(what, result);
    return info;
}

// One record per object element of an array, in order; other elements are skipped (logged). Empty when
// `jv` is no array.
template <class Info>
std::vector<std::shared_ptr<Info>> MakeRecordList(const JsonSerializer& json, const engine::json::Value& jv,
                                                  std::string_view what) {
    std::vector<std::shared_ptr<Info>> infos;
    const auto* arr = jv.if_array();
    if (!arr) {
        if (!jv.is_null()) recorddetail::LogNotObject(what);
        return infos;
    }
    infos.reserve(arr->size());
    for (const auto& element : *arr) {
        if (auto info = MakeRecord<Info>(json, element, what)) infos.push_back(std::move(info));
    }
    return infos;
}

} // namespace Norvik::Player
