#pragma once
// Reads one store record from a reply member the way every store does: missing and null members keep the
// record's defaults, unknown members are ignored, and a member of the wrong kind keeps its default and is
// logged under the store's name. A member that is no object gives no record.
#include "core/JsonSerializer.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Norvik::Player {

namespace recorddetail {
const engine::Log& Log();
}

template <class Info>
std::shared_ptr<Info> MapRecord(const JsonSerializer& json, const engine::json::Value& jv, std::string_view what) {
    if (!jv.is_object()) {
        recorddetail::Log().Warn("{} record is not an object", what);
        return nullptr;
    }
    auto info = std::make_shared<Info>();
    auto result = json.Populate(jv, *info);
    if (!result) recorddetail::Log().Warn("{} record: {}", what, result.Summary());
    return info;
}

// Every object of a reply list, mapped as `MapRecord`; entries that are no object are skipped (logged).
template <class Info>
std::vector<std::shared_ptr<Info>> MapRecordList(const JsonSerializer& json, const engine::json::Value& jv, std::string_view what) {
    std::vector<std::shared_ptr<Info>> infos;
    const auto* arr = jv.if_array();
    if (!arr) {
        if (!jv.is_null()) recorddetail::Log().Warn("{} list is not an array", what);
        return infos;
    }
    for (const auto& e : *arr) {
        if (auto info = MapRecord<Info>(json, e, what)) infos.push_back(std::move(info));
    }
    return infos;
}

} // namespace Norvik::Player
