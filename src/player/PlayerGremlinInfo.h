#pragma once
// One gremlin of the empire as the server sends it, incubating ones included.
#include "player/BaseInfo.h"

#include "engine/json/Json.h"

#include <boost/describe/class.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Norvik::Player {

// The `status` letters of a gremlin.
struct PlayerGremlinStatus {
    static constexpr std::string_view Normal = "N";
    static constexpr std::string_view Hero = "H";
    static constexpr std::string_view Destory = "D";
    static constexpr std::string_view Incubation = "I";   // being incubated
};

enum class GremlinTypeKind : int { Support = 1, Battle = 2 };

// The part item ids of an incubation (egg, tonic, tube). Always three: a reply with fewer is padded with
// 0 and one with more is cut, so code reading the three parts never runs past the end.
struct GremlinUsedItems {
    static constexpr std::size_t kCount = 3;
    std::array<std::int64_t, kCount> ids{};

    std::int64_t& operator[](std::size_t i) { return ids[i]; }
    std::int64_t operator[](std::size_t i) const { return ids[i]; }
    static constexpr std::size_t size() { return kCount; }
    bool operator==(const GremlinUsedItems&) const = default;

    // Not an array: false and nothing changes. An element that is no number reads as 0.
    friend bool JsonRead(const engine::json::Value& jv, GremlinUsedItems& out);
    friend engine::json::Value JsonWrite(const GremlinUsedItems& items);
};

struct PlayerGremlinInfo : Model::BaseInfo {
    std::int64_t uid = 0;
    std::string status;              // a `PlayerGremlinStatus` letter
    std::int64_t assign_id = 0;      // the hero wearing it, 0 when none
    int species_id = 0;
    int type = 0;                    // a `GremlinTypeKind`
    int grade = 0;
    int level = 0;
    int skill = 0;
    int option_type1 = 0;            // main option: a gremlin-data id
    int option_val1 = 0;
    int option_type2 = 0;            // sub-options: option-table ids, 0 or below = empty
    int option_val2 = 0;
    int option_type3 = 0;
    int option_val3 = 0;
    int option_type4 = 0;
    int option_val4 = 0;
    GremlinUsedItems used_item;
    std::int64_t remain_time = 0;    // incubation milliseconds left

    std::int64_t GetId() const override { return uid; }

    std::int64_t LocalHatchEggId() const { return used_item[0]; }
    void SetLocalHatchEggId(std::int64_t id) { used_item[0] = id; }
    std::int64_t LocalHatchTonicId() const { return used_item[1]; }
    void SetLocalHatchTonicId(std::int64_t id) { used_item[1] = id; }
    std::int64_t LocalHatchTubeId() const { return used_item[2]; }
    void SetLocalHatchTubeId(std::int64_t id) { used_item[2] = id; }
    void HatchClear() { used_item = {}; }
};
BOOST_DESCRIBE_STRUCT(PlayerGremlinInfo, (),
                      (uid, status, assign_id, species_id, type, grade, level, skill, option_type1, option_val1, option_type2,
                       option_val2, option_type3, option_val3, option_type4, option_val4, used_item, remain_time))

} // namespace Norvik::Player
