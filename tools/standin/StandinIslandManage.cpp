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

json::array& StandinIslandManage::ListOf(int64_t empireIdx, const json::value& listSample) {
    auto it = m_lists.find(empireIdx);
    if (it != m_lists.end()) return it->second;
    json::array list;
    if (const auto* object = listSample.if_object()) {
        if (const auto* islands = object->if_contains("island"); islands && islands->is_array()) list = islands->as_array();
    }
    return m_lists.emplace(empireIdx, std::move(list)).first->second;
}

std::optional<json::value> StandinIslandManage::Answer(const std::optional<StandinEmpire>& empire, const GraphQLMethod& method,
                                                       const json::value& listSample, const json::value& sample, int& status) {
    const std::string_view name = method.name;
    const bool removes = name == "Island_Sell" || name == "Island_GiveupDevelopment";
    if (name != "IslandInfoList" && !removes && !name.starts_with("IslandCost_") && name != "Island_TakeResourceAll") return std::nullopt;
    json::value answer = WithSampleStatus(sample, status);
    if (status != kSuccess || !empire) return answer;
    std::lock_guard lock(m_mutex);
    auto& list = ListOf(empire->idx, listSample);
    if (name == "IslandInfoList") return json::object{{"island", list}};
    if (removes) {
        const auto id = IslandIdOf(method);
        for (auto it = list.begin(); id && it != list.end(); ++it) {
            const auto* object = it->if_object();
            const auto* uid = object ? object->if_contains("uid") : nullptr;
            if (uid && uid->is_int64() && uid->as_int64() == *id) {
                list.erase(it);
                break;
            }
        }
    }
    return answer;
}

} // namespace standin
