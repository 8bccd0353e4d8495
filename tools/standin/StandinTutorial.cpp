/*
 * Answers the four tutorial calls and marks a tutorial complete as a side effect of other calls,
 * working on a map of statuses per empire. StateOf fills that map from the store on first use, and
 * later calls read it from memory. Each change is made on a copy, written through Save and moved
 * into the map only when Save reports it saved. The public instance methods take m_mutex, which
 * the private helpers rely on, because m_states is shared between calls.
 */
#include "StandinTutorial.h"

#include "engine/core/Log.h"

#include <boost/json/serialize.hpp>

#include <algorithm>

namespace standin {

namespace json = boost::json;

namespace {

constexpr const char* kDocument = "tutorial";
const engine::Log s_log("standin");

// A missing argument, unreadable text, zero and a negative number all give none, so callers handle
// every unusable id in one way.
std::optional<int64_t> IdArgument(const GraphQLMethod& method, std::string_view key) {
    const std::string* text = method.Find(key);
    if (!text) return std::nullopt;
    const auto id = engine::json::ParseInt64Text(*text);
    if (!id || *id <= 0) return std::nullopt;
    return id;
}

}   // namespace

// The order here is not numeric (1121 stands before 1042). Statuses is a std::map, so stored
// documents and list replies run by ascending id instead.
const std::vector<int64_t>& StandinTutorial::TutorialIds() {
    static const std::vector<int64_t> ids = {1000, 1001, 1002, 1011, 1021, 1031, 1121, 1042, 1051, 1041,
                                             1061, 1101, 1111, 1131, 1132, 1133, 1211, 1212, 1221, 1311};
    return ids;
}

// Call it with m_mutex held. The returned reference stays valid while other empires are added,
// since std::map does not move its nodes, but not once Forget erases this empire.
StandinTutorial::Statuses& StandinTutorial::StateOf(int64_t empireIdx) {
    auto it = m_states.find(empireIdx);
    if (it != m_states.end()) return it->second;
    Statuses state;
    bool stored = false;
    if (const auto text = m_store.EmpireDocument(empireIdx, kDocument)) {
        if (auto parsed = engine::json::Parse(*text); parsed && parsed->is_object()) {
            // Set for an empty object too, so an empire whose saved document is {} is not seeded
            // again. Text that does not parse to an object counts as nothing stored.
            stored = true;
            for (const auto& [key, value] : parsed->as_object()) {
                const auto id = engine::json::ParseInt64Text(std::string(key));
                if (id && value.is_string()) state[*id] = std::string(value.as_string());
            }
        }
    }
    // The seed lives only in memory until the first change, when Save writes the whole map with
    // it.
    if (!stored && m_seedNewEmpires)
        for (const auto id : TutorialIds()) state[id] = "N";
    return m_states.emplace(empireIdx, std::move(state)).first->second;
}

// Writes every status, not just the changed one, because the store replaces the earlier text. Ids
// become text keys, as in {"1000":"C"}, which StateOf parses back into numbers.
bool StandinTutorial::Save(int64_t empireIdx, const Statuses& statuses) {
    json::object doc;
    for (const auto& [id, status] : statuses) doc[std::to_string(id)] = status;
    return m_store.SaveEmpireDocument(empireIdx, kDocument, json::serialize(doc)) == StoreResult::Saved;
}

json::object StandinTutorial::Record(int64_t empireIdx, int64_t id, const std::string& status) {
    return json::object{{"empire_id", empireIdx}, {"tutorial_id", id}, {"status", status}};
}

std::string StandinTutorial::StatusOf(int64_t empireIdx, int64_t id) {
    std::lock_guard lock(m_mutex);
    const auto& state = StateOf(empireIdx);
    const auto it = state.find(id);
    return it == state.end() ? std::string() : it->second;
}

std::optional<engine::json::Value> StandinTutorial::Answer(const StandinEmpire& empire, const engine::json::Value& samples,
                                                           const GraphQLMethod& method, int& status, bool& storeFailed) {
    const std::string& name = method.name;
    if (name != "TutorialList" && name != "Tutorial_Start" && name != "Tutorial_End" && name != "Tutorial_GetReward") return std::nullopt;
    // A sample that is only a status other than success refuses the call with it (tests script refusals so).
    if (const auto* sample = samples.is_object() ? samples.as_object().if_contains(name) : nullptr)
        if (const auto* o = sample->if_object(); o && o->size() == 1 && o->contains("status") && o->at("status").is_int64() &&
                                                  o->at("status").as_int64() != 100) {
            status = static_cast<int>(o->at("status").as_int64());
            return json::value(nullptr);
        }
    std::lock_guard lock(m_mutex);
    Statuses& state = StateOf(empire.idx);
    if (name == "TutorialList") {
        // An empire without records answers the sample list as it stands.
        if (state.empty())
            if (const auto* sample = samples.is_object() ? samples.as_object().if_contains(name) : nullptr) return *sample;
        json::array list;
        for (const auto& [id, value] : state) list.push_back(Record(empire.idx, id, value));
        return json::value(json::object{{"tutorial", std::move(list)}});
    }
    const auto id = IdArgument(method, "TutorialID");
    // No usable id and an id without a record both end up as end(), so the checks below need to
    // test only the iterator.
    auto it = id ? state.find(*id) : state.end();
    if (name == "Tutorial_GetReward") {
        // Only "C" can be claimed. A claim moves the status to "R", so a repeated claim is refused
        // here and the reward is not credited twice.
        if (it == state.end() || it->second != "C") {
            status = kNotComplete;
            return json::value(nullptr);
        }
    }
    const char* next = name == "Tutorial_Start" ? "S" : name == "Tutorial_End" ? "C" : "R";
    json::object out;
    // A start or end of an id without a record changes nothing; an end never takes a claimed reward back.
    if (it != state.end() && !(it->second == "R" && next != std::string("R"))) {
        Statuses changed = state;
        changed[*id] = next;
        if (!Save(empire.idx, changed)) {
            storeFailed = true;
            return json::value(nullptr);
        }
        state = std::move(changed);
        out["tutorial"] = Record(empire.idx, *id, next);
    }
    if (name == "Tutorial_GetReward") {
        const auto* sample = samples.is_object() ? samples.as_object().if_contains("Tutorial_GetReward") : nullptr;
        const auto* o = sample ? sample->if_object() : nullptr;
        const auto* reward = o ? o->if_contains("reward") : nullptr;
        // Without a reward object in the sample, the claim still moves to "R" and the reply
        // carries only the tutorial record.
        if (reward && reward->is_object()) {
            const auto& r = reward->as_object();
            // m_mutex is still held while Apply runs and it is not recursive, so nothing reached
            // from here may call this object's locking methods.
            m_fleet.Apply(
                empire.idx, samples,
                [&r](StandinFleet::State& kept, int&) -> json::value {
                    auto amount = [](const json::object& from, std::string_view key) {
                        const auto* v = from.if_contains(key);
                        return v ? engine::json::AsInt64(*v, false).value_or(0) : 0;
                    };
                    // Adds to what is held: 500 gold with a reward of 100 becomes 600. A resource
                    // the reward leaves out adds 0.
                    if (const auto* res = r.if_contains("resources"); res && res->is_object())
                        for (const char* key : {"gold", "mineral", "credit"})
                            kept.empire[key] = amount(kept.empire, key) + amount(res->as_object(), key);
                    if (const auto* items = r.if_contains("item_list"); items && items->is_array())
                        for (const auto& item : items->as_array())
                            if (item.is_object()) CreditItem(kept, amount(item.as_object(), "item_id"), amount(item.as_object(), "item_cnt"));
                    return json::object{};
                },
                status, storeFailed);
            if (storeFailed) return json::value(nullptr);
            out["reward"] = *reward;
        }
    }
    return json::value(std::move(out));
}

void StandinTutorial::AfterCall(const StandinEmpire& empire, const GraphQLMethod& method, engine::json::Value& payload, bool& storeFailed) {
    // These calls set their own status. Without this return, a start carrying "TutorialID" would
    // be completed at once.
    if (method.name == "Tutorial_Start" || method.name == "Tutorial_End" || method.name == "Tutorial_GetReward") return;
    auto id = IdArgument(method, "Tutorial");
    // "Tutorial" wins when it is usable. With Tutorial=0 and TutorialID=1011, the first is
    // rejected and 1011 is completed.
    if (!id) id = IdArgument(method, "TutorialID");
    if (!id) return;
    std::lock_guard lock(m_mutex);
    Statuses& state = StateOf(empire.idx);
    const auto it = state.find(*id);
    // Repeated calls with the same id stop here, without another save and with the payload
    // unchanged.
    if (it == state.end() || it->second == "C" || it->second == "R") return;
    Statuses changed = state;
    changed[*id] = "C";
    if (!Save(empire.idx, changed)) {
        storeFailed = true;
        return;
    }
    state = std::move(changed);
    // A null payload becomes an object so that the record has a place. A payload of another kind,
    // such as an array, stays as it is, although the completion is saved.
    if (payload.is_null()) payload = json::object();
    if (auto* o = payload.if_object()) (*o)["tutorial"] = Record(empire.idx, *id, "C");
    s_log.Info("  tutorial {} completed by {}", *id, method.name);
}

// The map takes a change as soon as Save succeeds, which inside an open CallWrites is before the
// commit. Erasing the entry makes the next StateOf read the store again.
void StandinTutorial::Forget(int64_t empireIdx) {
    std::lock_guard lock(m_mutex);
    m_states.erase(empireIdx);
}

}   // namespace standin
