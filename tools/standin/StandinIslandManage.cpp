#include "StandinIslandManage.h"

#include <string_view>

namespace standin {

namespace json = boost::json;

namespace {

constexpr int kSuccess = 100;

std::optional<int64_t> IslandIdOf(const GraphQLMethod& method) {
    const std::string* text = method.Find("IslandID");
    if (!text) return std::nullopt;
    return engine::json::ParseInt64Text(*text);
}

// A sample that names a status answers with it; a refusal carries no data.
json::value WithSampleStatus(const json::value& sample, int& status) {
    const auto* object = sample.if_object();
    const auto* named = object ? object->if_contains("status") : nullptr;
    if (!named || !named->is_int64()) return sample;
    status = static_cast<int>(named->as_int64());
    if (status != kSuccess) return nullptr;
    json::object data = *object;
    data.erase("status");
    return data;
}

} // namespace

std::optional<json::value> StandinIslandManage::Answer(const std::optional<StandinEmpire>& empire, const GraphQLMethod& method,
                                                       const json::value& samples, const json::value& sample, int& status,
                                                       bool& storeFailed) {
    const std::string_view name = method.name;
    const bool removes = name == "Island_Sell" || name == "Island_GiveupDevelopment";
    if (!removes && !name.starts_with("IslandCost_") && name != "Island_TakeResourceAll") return std::nullopt;
    json::value answer = WithSampleStatus(sample, status);
    if (status != kSuccess || !empire || !removes) return answer;
    if (const auto id = IslandIdOf(method)) m_islands.Remove(empire->idx, samples, *id, storeFailed);
    return answer;
}

} // namespace standin
