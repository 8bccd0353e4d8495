#pragma once
// The JSON reader and writer that the player-state stores keep: records map from reply JSON by their
// field names (missing and null members keep defaults) and write back without null members.
#include "engine/json/JsonMapping.h"

#include <string>
#include <string_view>

namespace Norvik {

class JsonSerializer {
public:
    engine::json::WriteOptions writeOptions{.skipNulls = true};
    engine::json::MapOptions mapOptions{};

    template <class T> engine::json::MapResult Populate(const engine::json::Value& jv, T& out) const {
        return engine::json::MapTo(jv, out, mapOptions);
    }
    template <class T> engine::json::MapResult PopulateText(std::string_view text, T& out) const {
        return engine::json::MapText(text, out, mapOptions);
    }
    template <class T> engine::json::Value ToJson(const T& v) const { return engine::json::ToJson(v, writeOptions); }
    template <class T> std::string Serialize(const T& v) const { return engine::json::ToJsonText(v, writeOptions); }
};

} // namespace Norvik
