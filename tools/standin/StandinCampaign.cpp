/*
 * Answers the campaign, bounty and raid calls from one JSON document per empire, and moves the
 * bounty on once its battle has been answered. A call copies the cached state, changes the copy,
 * saves it and then puts it back in `m_states`, so a refusal or a failed save leaves the old state
 * standing. Diamonds are not part of this document: paid calls take them through `m_fleet`, which
 * keeps and saves them itself. `m_mutex` is held across that step, so code run inside a fleet
 * change must not call back into this class.
 */
#include "StandinCampaign.h"

#include "engine/core/Log.h"

#include <boost/json.hpp>

#include <algorithm>
#include <string>
#include <string_view>

namespace standin {

namespace json = boost::json;

namespace {

const engine::Log s_log("standin");
constexpr int kSuccess = 100;
// The name this state is kept under in the store, beside the "fleets" document. Under a changed
// name the kept documents would not be found and empires would start from the seed.
constexpr const char* kDocumentName = "war_modes";
// The last step that is fought: going on from it ends the run as won, and winning it offers no
// further pendant.
constexpr int kStepMax = 10;

using Object = json::object;

// A missing member and one that does not read as an integer both give 0, so 0 also stands for
// "none" in counts and pendant ids.
int64_t IntOf(const Object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? engine::json::AsInt64(*v, false).value_or(0) : 0;
}

std::string StrOf(const Object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

std::optional<int64_t> Arg(const GraphQLMethod& method, std::string_view key) {
    const std::string* text = method.Find(key);
    return text ? engine::json::ParseInt64Text(*text) : std::nullopt;
}

const Object* SeedOf(const engine::json::Value& samples) {
    const auto* root = samples.if_object();
    const auto* seed = root ? root->if_contains("WarModesSeed") : nullptr;
    return seed ? seed->if_object() : nullptr;
}

// The pendant offered at step `step`: ids 9001 on, grade 1 up to the fifth step and 2 after, the four
// main kinds in turn.
Object PendantOfStep(int64_t step) {
    // Step 6 gives uid 9006, grade 2, main type 3 (6 % 4 + 1) and main value 60. The uid carries
    // the step, so the state keeps just the id and the record is built again from it.
    return Object{{"uid", 9000 + step}, {"grade", step <= 5 ? 1 : 2}, {"level", 1},        {"status", "N"}, {"assign_id", 0},
                  {"main_type", step % 4 + 1}, {"main_value", step * 10}, {"option_type", 11}, {"option_value", step}};
}

Object Seed(const engine::json::Value& samples) {
    Object state{{"round_id", 101},
                 {"bounty", Object{{"uid", 1}, {"status", "U"}, {"degree", 0}, {"pendant_id1", 0}, {"pendant_id2", 0}, {"target_id1", 8001},
                                   {"target_id2", 8001}, {"target_id3", 8001}, {"free_count", 2}}},
                 {"raids", json::array{}},
                 {"raid_history", json::array{}}};
    // The sample's members replace the built-in ones whole, without merging: a sample "bounty"
    // that has no `free_count` leaves no free starts, although the built-in one has 2.
    if (const auto* seed = SeedOf(samples))
        for (const auto& [key, value] : *seed) state[key] = value;
    return state;
}

Object& Bounty(Object& state) {
    auto& v = state["bounty"];
    // A missing member is added as null by the lookup above and becomes an empty object here. The
    // returned reference holds until a member is added to `state`, because a growing object may
    // move its members.
    if (!v.is_object()) v = Object{};
    return v.as_object();
}

json::array PendantsOf(const Object& bounty) {
    json::array out;
    for (const char* key : {"pendant_id1", "pendant_id2"}) {
        const int64_t uid = IntOf(bounty, key);
        // An id of 0 is an empty slot. Otherwise the step is read back from the id: 9003 gives
        // step 3.
        if (uid > 9000) out.push_back(PendantOfStep(uid - 9000));
    }
    return out;
}

json::array& Raids(Object& state) {
    auto& v = state["raids"];
    if (!v.is_array()) v = json::array{};
    return v.as_array();
}

} // namespace

StandinCampaign::Object& StandinCampaign::StateOf(int64_t empireIdx, const engine::json::Value& samples) {
    // The caller holds `m_mutex`. The reference returned points into the map and ends when the
    // empire is forgotten.
    auto it = m_states.find(empireIdx);
    if (it != m_states.end()) return it->second;
    Object state = Seed(samples);
    if (const auto text = m_store.EmpireDocument(empireIdx, kDocumentName)) {
        auto parsed = engine::json::Parse(*text);
        // A readable document replaces the seed whole; members it lacks are not filled in from the
        // sample.
        if (parsed && parsed->is_object()) state = parsed->as_object();
        else s_log.Error("the war-mode state of empire {} does not read; it starts again from the sample world", empireIdx);
    }
    // A seed is cached but not saved: the store gets the document with the first call that changes
    // something.
    return m_states.emplace(empireIdx, std::move(state)).first->second;
}

bool StandinCampaign::Save(int64_t empireIdx, const Object& state) {
    return m_store.SaveEmpireDocument(empireIdx, kDocumentName, json::serialize(state)) == StoreResult::Saved;
}

std::optional<int64_t> StandinCampaign::SpendCredit(const StandinEmpire& empire, const engine::json::Value& samples, int64_t price, int& status,
                                                    bool& storeFailed) {
    bool spentFailed = false;
    // A failed save leaves this at success, so the price counts as paid only when `spentFailed` is
    // false too. The caller then sees no value, `status` at 100 and `storeFailed` set.
    int spent = kSuccess;
    const auto left = m_fleet.Apply(
        empire.idx, samples,
        [price](StandinFleet::State& fleetState, int& st) -> engine::json::Value {
            const int64_t have = IntOf(fleetState.empire, "credit");
            // Having exactly the price is enough: 10 diamonds pay a price of 10 and leave 0.
            if (have < price) {
                st = kNotEnough;
                return nullptr;
            }
            fleetState.empire["credit"] = have - price;
            st = kSuccess;
            return have - price;
        },
        spent, spentFailed);
    if (spentFailed) storeFailed = true;
    if (spent != kSuccess || spentFailed) {
        status = spent;
        return std::nullopt;
    }
    return engine::json::AsInt64(left, false).value_or(0);
}

std::optional<engine::json::Value> StandinCampaign::Answer(const StandinEmpire& empire, const engine::json::Value& samples,
                                                           const GraphQLMethod& method, int& status, bool& storeFailed) {
    static constexpr std::string_view kMethods[] = {"CampaignInfo", "BountyInfo",   "Bounty_Start",     "Bounty_Next",        "Bounty_End",
                                                    "Bounty_RefreshNPC", "RaidInfoList", "Raid_Giveup", "Raid_Request", "Raid_BattleHistory",
                                                    "Campaign_MoreGainRewardItem"};
    const std::string& name = method.name;
    // The list also guards the last `else` below, which takes whatever no branch names as a raid
    // call. A new name here needs a branch of its own.
    if (std::find(std::begin(kMethods), std::end(kMethods), name) == std::end(kMethods)) return std::nullopt;
    // With `false`, a call that has no sample goes on to the state. A sample naming a status other
    // than 100 refuses the call here, before any diamonds are spent.
    if (const auto refusal = SampleRefusal(samples, name, false)) {
        status = *refusal;
        return json::value(nullptr);
    }
    std::lock_guard lock(m_mutex);
    // This is a copy, so the early returns below drop their changes simply by leaving.
    Object working = StateOf(empire.idx, samples);
    status = kSuccess;
    json::value answer;
    bool changed = true;
    auto& bounty = Bounty(working);

    if (name == "CampaignInfo") {
        changed = false;
        answer = Object{{"round_id", IntOf(working, "round_id")}};
    } else if (name == "BountyInfo") {
        changed = false;
        answer = Object{{"bounty", bounty}, {"pendant", PendantsOf(bounty)}};
    } else if (name == "Bounty_Start") {
        // A run in 'P', 'W' or 'L' cannot be started over; `Bounty_End` has to bring it back to
        // 'U' first.
        if (StrOf(bounty, "status") != "U") {
            status = kNoBounty;
            return json::value(nullptr);
        }
        const int64_t free = IntOf(bounty, "free_count");
        // Stays empty on a free start, which is how the answer below knows whether to name the
        // diamonds left.
        std::optional<int64_t> creditLeft;
        if (free > 0) {
            // From the built-in seed the count goes 2, 1, 0, and the third start costs 20
            // diamonds.
            bounty["free_count"] = free - 1;
        } else {
            // The diamonds live with the empire's other resources.
            bool spentFailed = false;
            int spent = kSuccess;
            m_fleet.Apply(
                empire.idx, samples,
                [&creditLeft](StandinFleet::State& fleetState, int& st) -> engine::json::Value {
                    const int64_t credit = IntOf(fleetState.empire, "credit");
                    if (credit < kBountyDiamondPrice) {
                        st = kNotEnough;
                        return nullptr;
                    }
                    fleetState.empire["credit"] = credit - kBountyDiamondPrice;
                    creditLeft = credit - kBountyDiamondPrice;
                    st = kSuccess;
                    return nullptr;
                },
                spent, spentFailed);
            if (spentFailed) storeFailed = true;
            if (spent != kSuccess || spentFailed) {
                status = spent;
                return json::value(nullptr);
            }
        }
        bounty["status"] = "P";
        bounty["degree"] = 1;
        bounty["pendant_id1"] = 0;
        // The second slot holds the pendant on offer and the first the one already won, so a new
        // run has an empty first slot.
        bounty["pendant_id2"] = 9001;
        answer = Object{{"bounty", bounty}};
        // A paid start answers the diamonds left, as the empire's other paying calls do.
        if (creditLeft) answer.as_object()["empire"] = Object{{"credit", *creditLeft}};
    } else if (name == "Bounty_Next") {
        const int64_t degree = IntOf(bounty, "degree") + 1;
        bounty["degree"] = degree;
        // From degree 9 the next is 10, still to be fought; from 10 it is 11, past `kStepMax`, and
        // the run stands as won.
        bounty["status"] = degree > kStepMax ? "W" : "P";
        answer = Object{{"bounty", bounty}};
    } else if (name == "Bounty_End") {
        Object reply;
        const std::string state = StrOf(bounty, "status");
        // The reward must be chosen before the reset below clears the status and ids. A lost run
        // gives the item even if an earlier step's pendant is held; any other run gives that
        // pendant, or nothing when the slot is empty.
        if (state == "L") reply["reward_item"] = Object{{"item_id", 101}, {"item_cnt", 1}};
        else if (IntOf(bounty, "pendant_id1") > 9000) reply["reward_pendant"] = PendantOfStep(IntOf(bounty, "pendant_id1") - 9000);
        bounty["status"] = "U";
        bounty["degree"] = 0;
        bounty["pendant_id1"] = 0;
        bounty["pendant_id2"] = 0;
        reply["bounty"] = bounty;
        answer = std::move(reply);
    } else if (name == "Bounty_RefreshNPC") {
        const auto credit = SpendCredit(empire, samples, kRefreshDiamondPrice, status, storeFailed);
        if (!credit) return json::value(nullptr);
        // The three targets turn one place, so a refresh is visible.
        const int64_t t1 = IntOf(bounty, "target_id1");
        // Targets 8001, 8002, 8003 become 8002, 8003, 8001; the first is held in `t1` because this
        // line overwrites it.
        bounty["target_id1"] = IntOf(bounty, "target_id2");
        bounty["target_id2"] = IntOf(bounty, "target_id3");
        bounty["target_id3"] = t1;
        answer = Object{{"bounty", bounty}, {"empire", Object{{"credit", *credit}}}};
    } else if (name == "Campaign_MoreGainRewardItem") {
        // Another draw of two item cards for diamonds; the first is the one gained.
        changed = false;
        // The diamonds are saved with the fleets' document inside this call, so the campaign
        // document has nothing to save.
        const auto credit = SpendCredit(empire, samples, kMoreRewardDiamondPrice, status, storeFailed);
        if (!credit) return json::value(nullptr);
        answer = Object{{"empire", Object{{"uid", empire.idx}, {"credit", *credit}}},
                        {"reward_item", json::array{Object{{"item_id", 1031}, {"item_cnt", 1}, {"gain", true}},
                                                    Object{{"item_id", 1131}, {"item_cnt", 2}, {"gain", false}}}}};
    } else if (name == "RaidInfoList") {
        changed = false;
        answer = Object{{"raid_join", Raids(working)}};
    } else if (name == "Raid_BattleHistory") {
        changed = false;
        answer = Object{{"raid_history", working["raid_history"]}};
    } else {
        // Giving up a raid and asking for help share this lookup; a missing or unreadable
        // `RaidUID` is looked up as 0.
        const int64_t uid = Arg(method, "RaidUID").value_or(0);
        auto& raids = Raids(working);
        auto raid = std::find_if(raids.begin(), raids.end(), [&](const json::value& r) { return r.is_object() && IntOf(r.as_object(), "uid") == uid; });
        if (raid == raids.end()) {
            status = kNoRaid;
            return json::value(nullptr);
        }
        if (name == "Raid_Giveup") {
            raids.erase(raid);
            answer = Object{};
        } else {
            // `r` refers into `working`, so the two edits are saved with it.
            auto& r = raid->as_object();
            r["request"] = false;
            r["request_time"] = 0;
            answer = Object{{"raid_join", json::array{r}}};
        }
    }
    if (changed) {
        if (!Save(empire.idx, working)) {
            storeFailed = true;
            return json::value(nullptr);
        }
    }
    m_states[empire.idx] = std::move(working);
    return answer;
}

void StandinCampaign::AfterBattle(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                  const engine::json::Value& payload, bool& storeFailed) {
    if (method.name != "Bounty_BattleNPC") return;
    const auto* reply = payload.if_object();
    const auto* result = reply ? reply->if_contains("result") : nullptr;
    // A record without a readable `result` counts as lost, since `win` has to be above 0.
    const bool win = result && result->is_object() && IntOf(result->as_object(), "win") > 0;
    std::lock_guard lock(m_mutex);
    Object working = StateOf(empire.idx, samples);
    auto& bounty = Bounty(working);
    // Only a step being fought takes a result, so a second battle record for the same step changes
    // nothing.
    if (StrOf(bounty, "status") != "P") return;
    bounty["status"] = win ? "W" : "L";
    // A won step keeps the pendant it offered and offers the next step's.
    if (win) {
        const int64_t degree = IntOf(bounty, "degree");
        bounty["pendant_id1"] = IntOf(bounty, "pendant_id2");
        // Winning step 1 moves 9001 to the first slot and offers 9002; winning step 10 offers
        // none.
        bounty["pendant_id2"] = degree < kStepMax ? 9000 + degree + 1 : 0;
    }
    if (!Save(empire.idx, working)) {
        storeFailed = true;
        return;
    }
    m_states[empire.idx] = std::move(working);
}

void StandinCampaign::Forget(int64_t empireIdx) {
    std::lock_guard lock(m_mutex);
    // Changes enter the cache after they are saved, so dropping the entry loses none of them.
    m_states.erase(empireIdx);
}

} // namespace standin
