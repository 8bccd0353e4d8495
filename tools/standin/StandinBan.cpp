/*
 * Answers block-list calls by turning away foreign methods first, then holding one mutex from the
 * list lookup until the reply has its own copy. Even a refused name leaves the empire's list
 * seeded, since the lookup comes before the argument check.
 */
#include "StandinBan.h"

#include <boost/json.hpp>

#include <algorithm>
#include <string>

namespace standin {

namespace json = boost::json;

namespace {

constexpr int kNoName = 121;

// A malformed entry yields an empty name, which matches no request because Answer refuses empty
// names before searching.
std::string NameOf(const json::value& entry) {
    const auto* o = entry.if_object();
    const auto* name = o ? o->if_contains("name") : nullptr;
    return name && name->is_string() ? std::string(name->as_string()) : std::string();
}

} // namespace

// The caller must hold m_mutex while using the returned reference. A missing or misshapen sample
// is stored as an empty list, so samples are consulted once per empire.
json::array& StandinBan::ListOf(int64_t empireIdx, const engine::json::Value& samples) {
    auto it = m_lists.find(empireIdx);
    if (it != m_lists.end()) return it->second;
    json::array list;
    if (const auto* all = samples.if_object())
        if (const auto* sample = all->if_contains("BanList"); sample && sample->is_object())
            if (const auto* ban = sample->as_object().if_contains("ban"); ban && ban->is_array()) list = ban->as_array();
    return m_lists.emplace(empireIdx, std::move(list)).first->second;
}

std::optional<engine::json::Value> StandinBan::Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                                      int& status) {
    if (method.name != "BanList" && method.name != "Ban_Registration" && method.name != "Ban_Unregistration") return std::nullopt;
    std::lock_guard lock(m_mutex);
    json::array& list = ListOf(empire.idx, samples);
    if (method.name == "BanList") return json::value(json::object{{"ban", list}});
    const std::string* name = method.Find("BName");
    if (!name || name->empty() || *name == empire.name) {
        status = kNoName;
        return json::value(nullptr);
    }
    auto at = std::find_if(list.begin(), list.end(), [&](const json::value& e) { return NameOf(e) == *name; });
    if (method.name == "Ban_Registration") {
        // Blocking "A" twice keeps one entry, and both calls return the whole list.
        if (at == list.end()) list.push_back(json::object{{"name", *name}, {"hero_img_id", 0}});
        return json::value(json::object{{"ban", list}});
    }
    // Unblocking an unlisted name changes nothing and gets the same empty object.
    if (at != list.end()) list.erase(at);
    return json::value(json::object{});
}

} // namespace standin
