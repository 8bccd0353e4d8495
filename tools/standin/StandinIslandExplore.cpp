/*
 * Keeps each empire's islands and plays the island calls on them: exploring, choosing a find,
 * developing and upgrading buildings. `Answer` loads the empire's state through `StateOf`, lets
 * `Change` work on a copy, and puts the copy in place only after `Save` has stored it. `Remove`
 * follows the same path, while `Has` only reads. The public calls take `m_mutex`, and the private
 * helpers rely on it being held. Islands start from the sample world when no readable document is
 * kept.
 */
#include "StandinIslandExplore.h"

#include "engine/core/Log.h"

#include <boost/json.hpp>

#include <algorithm>

#include <string>
#include <vector>

namespace standin {

namespace json = boost::json;

namespace {

constexpr int kSuccess = 100;
constexpr int kUnknownMethod = 2500;
constexpr int kUnknownIsland = 2501;
constexpr const char* kDocument = "islands";
// Islands found on the stand-in are numbered from here on, clear of the sample world's.
constexpr int64_t kFirstUid = 900001;

const engine::Log s_log("standin");

// Null when the samples are no object, the name is missing or its entry is no object; `Change`
// turns that null into the unknown-method refusal.
const json::object* Sample(const engine::json::Value& samples, std::string_view name) {
    const auto* all = samples.if_object();
    const auto* sample = all ? all->if_contains(name) : nullptr;
    return sample ? sample->if_object() : nullptr;
}

// A missing argument and one that does not parse both give none, so each caller picks its own
// fallback with `value_or`.
std::optional<int64_t> Arg(const GraphQLMethod& method, std::string_view key) {
    const std::string* text = method.Find(key);
    return text ? engine::json::ParseInt64Text(*text) : std::nullopt;
}

// A missing or non-numeric member counts as 0 and a double loses its fraction (2.9 gives 2), so
// counters such as "finds" or "b_0" need no entry before their first use.
int64_t IntOf(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    if (!v) return 0;
    if (v->is_int64()) return v->as_int64();
    if (v->is_uint64()) return static_cast<int64_t>(v->as_uint64());
    if (v->is_double()) return static_cast<int64_t>(v->as_double());
    return 0;
}

// The letters set here are "E" while exploring, "F" once found, "O" under development and "N" when
// developed; "D" appears only in replies, for a dropped find. A missing status reads as empty and
// matches none of them.
std::string StatusOf(const json::object& o) {
    const auto* v = o.if_contains("status");
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// The sample's members other than the listed ones go with the reply (an "empire" part, a "next_cost").
void CopyExtras(const json::object* sample, json::object& out, std::initializer_list<std::string_view> skip) {
    if (!sample) return;
    // A copied member overwrites one of the same name in `out`, so callers must skip the members
    // they built from the state, or the sample's island would replace the real one in the reply.
    for (const auto& [key, value] : *sample) {
        bool skipped = false;
        for (auto s : skip) skipped = skipped || key == s;
        if (!skipped) out[key] = value;
    }
}

} // namespace

// Call with `m_mutex` held: the returned reference points into `m_states` and is used after the
// return. Loading writes nothing; a state taken from the sample world is first stored by a change
// that succeeds.
StandinIslandExplore::State& StandinIslandExplore::StateOf(int64_t empireIdx, const engine::json::Value& samples) {
    auto it = m_states.find(empireIdx);
    if (it != m_states.end()) return it->second;
    State state;
    auto listOf = [](const json::value* v, std::vector<Object>& out) {
        if (const auto* list = v ? v->if_array() : nullptr)
            for (const auto& entry : *list)
                if (entry.is_object()) out.push_back(entry.as_object());
    };
    bool read = false;
    if (const auto text = m_store.EmpireDocument(empireIdx, kDocument)) {
        auto parsed = engine::json::Parse(*text);
        // The presence of "islands" decides, not its length: an empire that gave up its last
        // island stays empty instead of getting the sample world back.
        if (const auto* doc = parsed ? parsed->if_object() : nullptr; doc && doc->contains("islands")) {
            listOf(doc->if_contains("islands"), state.islands);
            state.finds = IntOf(*doc, "finds");
            // A document without "next_uid" reads as 0 and is raised to 900001, which keeps new
            // uids out of the sample world's range.
            state.nextUid = std::max(kFirstUid, IntOf(*doc, "next_uid"));
            read = true;
        } else {
            s_log.Error("the islands kept for empire {} do not read; they start again from the sample world", empireIdx);
        }
    }
    if (!read) {
        const auto* list = Sample(samples, "IslandInfoList");
        listOf(list ? list->if_contains("island") : nullptr, state.islands);
    }
    return m_states.emplace(empireIdx, std::move(state)).first->second;
}

// The counters are stored with the islands so that uids are not handed out twice and the turn of
// the finds goes on after a reload.
bool StandinIslandExplore::Save(int64_t empireIdx, const State& state) {
    const json::object doc{{"islands", json::array(state.islands.begin(), state.islands.end())},
                           {"finds", state.finds},
                           {"next_uid", state.nextUid}};
    return m_store.SaveEmpireDocument(empireIdx, kDocument, json::serialize(doc)) == StoreResult::Saved;
}

// Drops only the copy in memory; the next call reads the store again. No saved change is lost,
// because a state is replaced only after its save.
void StandinIslandExplore::Forget(int64_t empireIdx) {
    std::lock_guard lock(m_mutex);
    m_states.erase(empireIdx);
}

// The pointer goes into the vector, so it holds only until islands are added or erased.
StandinIslandExplore::Object* StandinIslandExplore::Find(std::vector<Object>& islands, int64_t uid) {
    for (auto& island : islands)
        if (IntOf(island, "uid") == uid) return &island;
    return nullptr;
}

// The counter's uid replaces whatever uid the sample carries, so one template can serve many
// islands. A sample that is no object gives an island with only a uid.
StandinIslandExplore::Object StandinIslandExplore::NewIsland(State& state, const engine::json::Value& sample) {
    Object island = sample.is_object() ? sample.as_object() : Object{};
    island["uid"] = state.nextUid++;
    return island;
}

// False has two meanings: the empire has no such island, or, with `storeFailed` set, the save
// failed and the island is still there.
bool StandinIslandExplore::Remove(int64_t empireIdx, const engine::json::Value& samples, int64_t uid, bool& storeFailed) {
    std::lock_guard lock(m_mutex);
    State& state = StateOf(empireIdx, samples);
    State next = state;
    std::erase_if(next.islands, [uid](const Object& island) { return IntOf(island, "uid") == uid; });
    if (next.islands.size() == state.islands.size()) return false;
    if (!Save(empireIdx, next)) {
        storeFailed = true;
        return false;
    }
    state = std::move(next);
    return true;
}

bool StandinIslandExplore::Has(int64_t empireIdx, const engine::json::Value& samples, int64_t uid) {
    std::lock_guard lock(m_mutex);
    return Find(StateOf(empireIdx, samples).islands, uid) != nullptr;
}

std::optional<engine::json::Value> StandinIslandExplore::Answer(int64_t empireIdx, const engine::json::Value& samples,
                                                               const GraphQLMethod& method, int& status, bool& storeFailed) {
    std::lock_guard lock(m_mutex);
    State& kept = StateOf(empireIdx, samples);
    // A change works on a copy that replaces the kept islands once it is saved.
    State next = kept;
    auto answer = Change(next, samples, method, status);
    // `status` must come in as 100, since `Change` writes it only on a refusal. The list and
    // refusals return here without a save, and the copy is dropped.
    if (!answer || method.name == "IslandInfoList" || status != kSuccess) return answer;
    // On a failed save the uid and find counters stay back too, so a repeated call gets the same
    // uid and the same find.
    if (!Save(empireIdx, next)) {
        storeFailed = true;
        return json::value(nullptr);
    }
    kept = std::move(next);
    return answer;
}

std::optional<engine::json::Value> StandinIslandExplore::Change(State& state, const engine::json::Value& samples, const GraphQLMethod& method,
                                                               int& status) {
    // The tutorial's exploration explores as the ordinary call does; its development completes the
    // colonisation at once. Both answer with the ordinary call's sample.
    const bool tutorialDevelop = method.name == "Tutorial_IslandDevelopComplete";
    const std::string name = method.name == "Tutorial_Island_StartExploration" ? std::string("Island_StartExploration")
                             : tutorialDevelop                                 ? std::string("Island_ProgressDevelopment")
                                                                               : method.name;
    // No value tells the caller that the method belongs elsewhere; a refusal is a null value with
    // `status` set.
    if (name != "IslandInfoList" && name != "Island_StartExploration" && name != "Island_EndExploration" && name != "Island_ChoiceFind" &&
        name != "Island_StartDevelopment" && name != "Island_ProgressDevelopment" && name != "Island_UpgradeBuilding")
        return std::nullopt;
    auto& islands = state.islands;
    const json::object* sample = Sample(samples, name);

    // Answered ahead of the sample check, so the list works even without a sample reply of its
    // own.
    if (name == "IslandInfoList") {
        json::array list;
        for (const auto& island : islands) list.push_back(island);
        return json::value(json::object{{"island", std::move(list)}});
    }
    // Like any method, one without a sample reply is unknown to the stand-in.
    if (!sample) {
        status = kUnknownMethod;
        return json::value(nullptr);
    }
    if (name == "Island_StartExploration") {
        const int64_t kind = Arg(method, "eExploreType").value_or(1);
        Object island;
        if (kind == 1) {
            island = NewIsland(state, sample->contains("explore") ? sample->at("explore") : json::value());
            island["status"] = "E";
        } else {
            // Paid explorations find at once; the sample's finds are handed out in turn.
            const auto* finds = sample->if_contains("found");
            const auto* array = finds ? finds->if_array() : nullptr;
            const int64_t n = state.finds++;
            // The remainder wraps the turn: with 3 finds, a count of 4 picks index 1. An empty or
            // missing list still gives an island, with only its uid and the members set below.
            island = NewIsland(state, array && !array->empty() ? (*array)[static_cast<size_t>(n) % array->size()] : json::value());
            island["status"] = "F";
            island["remain_time"] = 0;
        }
        islands.push_back(island);
        json::object out{{"island", json::array{island}}};
        CopyExtras(sample, out, {"explore", "found"});
        return json::value(std::move(out));
    }
    if (name == "Island_EndExploration") {
        // Ends every running exploration at once, whatever the arguments say; with none running
        // the reply is an empty list and still a success.
        json::array changed;
        for (auto& island : islands) {
            if (StatusOf(island) != "E") continue;
            island["status"] = "F";
            island["remain_time"] = 0;
            changed.push_back(json::object{{"uid", island.at("uid")}, {"status", "F"}});
        }
        return json::value(json::object{{"island", std::move(changed)}});
    }
    const int64_t islandId = Arg(method, name == "Island_ChoiceFind" ? "ChoiceIslandID" : "IslandID").value_or(0);
    Object* island = Find(islands, islandId);
    if (!island) {
        status = kUnknownIsland;
        return json::value(nullptr);
    }
    if (name == "Island_ChoiceFind") {
        json::array changed;
        // Erasing shifts the later islands, so `island` may no longer point at the chosen one;
        // from here on only `islandId` is used.
        for (auto it = islands.begin(); it != islands.end();) {
            if (StatusOf(*it) == "F" && IntOf(*it, "uid") != islandId) {
                changed.push_back(json::object{{"uid", it->at("uid")}, {"status", "D"}});
                it = islands.erase(it);
            } else {
                ++it;
            }
        }
        changed.push_back(json::object{{"uid", islandId}, {"status", "F"}});
        return json::value(json::object{{"island", std::move(changed)}});
    }
    if (name == "Island_StartDevelopment") {
        (*island)["status"] = "O";
        (*island)["cur_size"] = 0;
        return json::value(json::object{{"island", json::array{json::object{{"uid", islandId}, {"status", "O"}}}}});
    }
    if (name == "Island_ProgressDevelopment") {
        // An ordinary call adds one step, so a development started at 0 is complete on the tenth
        // call. The tutorial jumps to "max_size" but at least 10 (a 7 becomes 10), so the test
        // below passes at once.
        const int64_t size = tutorialDevelop ? std::max<int64_t>(IntOf(*island, "max_size"), 10) : IntOf(*island, "cur_size") + 1;
        (*island)["cur_size"] = size;
        if (size >= 10) (*island)["status"] = "N";
        json::object out{{"island", json::array{*island}}};
        CopyExtras(sample, out, {"island"});
        return json::value(std::move(out));
    }
    // Island_UpgradeBuilding
    const int64_t kind = Arg(method, "eBuildingType").value_or(-1);
    // A missing building type becomes -1 and is refused here too; 0 to 5 map to the members "b_0"
    // to "b_5".
    if (kind < 0 || kind > 5) {
        status = kUnknownIsland;
        return json::value(nullptr);
    }
    const std::string level = "b_" + std::to_string(kind);
    (*island)[level] = IntOf(*island, level) + 1;
    // Only the raised level goes back, not the whole island: type 2 without a "b_2" yet answers
    // the uid and "b_2" as 1.
    json::object out{{"island", json::array{json::object{{"uid", islandId}, {level, island->at(level)}}}}};
    CopyExtras(sample, out, {"island"});
    return json::value(std::move(out));
}

} // namespace standin
