#pragma once
// Reading the members of a reply object in the apply steps: a member that is missing or null reads as
// absent, and a record maps field by field (missing keys keep their defaults, a mistyped key keeps its
// default and is logged), so one odd member never stops the step.
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapping.h"

#include <optional>
#include <string_view>

namespace Norvik::Network::ReplyJson {

// The member `key` of the reply object; null when the reply is absent, no object, or the member is
// missing or null.
inline const engine::json::Value* Member(const engine::json::Value* reply, std::string_view key) {
    const auto* obj = reply ? reply->if_object() : nullptr;
    const auto* member = obj ? obj->if_contains(key) : nullptr;
    return member && !member->is_null() ? member : nullptr;
}
inline const engine::json::Value* Member(const std::optional<engine::json::Value>& reply, std::string_view key) {
    return Member(reply ? &*reply : nullptr, key);
}

// `jv` mapped onto a new record; none when it is absent or no object.
template <class T>
std::optional<T> Record(const engine::json::Value* jv, std::string_view what) {
    if (!jv || !jv->is_object()) return std::nullopt;
    T record{};
    auto result = engine::json::MapTo(*jv, record);
    if (!result) engine::Log("network").Warn("{}: {}", what, result.Summary());
    return record;
}

} // namespace Norvik::Network::ReplyJson
