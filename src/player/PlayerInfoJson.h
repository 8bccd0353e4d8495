#pragma once
// Turning reply members into store records: each record maps by its field names (missing and null
// members keep the defaults, unknown ones are ignored); a member of the wrong kind keeps its default and
// is logged with its path, so one odd field never loses the record.
#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Norvik::Player {

// A new record from an object member; null when `jv` is no object.
template <class T>
std::shared_ptr<T> MakeInfoFromJson(const engine::json::Value& jv, std::string_view what) {
    if (!jv.is_object()) return nullptr;
    auto info = std::make_shared<T>();
    auto result = engine::json::MapTo(jv, *info);
    if (!result) engine::Log("player").Warn("{}: {}", what, result.Summary());
    return info;
}

// The records of an array member in reply order; elements that are no object are skipped, a value that is
// no array gives none.
template <class T>
std::vector<std::shared_ptr<T>> MakeInfoListFromJson(const engine::json::Value& jv, std::string_view what) {
    std::vector<std::shared_ptr<T>> infos;
    const auto* array = jv.if_array();
    if (!array) return infos;
    infos.reserve(array->size());
    for (const auto& element : *array) {
        if (auto info = MakeInfoFromJson<T>(element, what)) infos.push_back(std::move(info));
    }
    return infos;
}

} // namespace Norvik::Player
