/*
 * Answers the mission lists, their claims, the drop events and the reward calendars from one JSON
 * document per empire, held in `m_states` and saved in the store. `Answer` takes the lock and
 * picks the handler by method name; `StateOf` gives the document from memory, the store or the
 * sample replies, in that order. A change is made on a copy, saved, and only then put into
 * `m_states`, so a failed save leaves the held document as it was. Claims and the monthly calendar
 * also credit the fleet state, and there both writes are committed together.
 */
#include "StandinMission.h"

#include <boost/json.hpp>

#include <iterator>
#include <string>
#include <string_view>

namespace standin {

namespace json = boost::json;

namespace {

// This one document holds the four mission lists, "event_drop", "calendar_granted" and
// "attendance", so saving any of them rewrites them all.
constexpr const char* kDocument = "missions";

// Ties a list query, its claim and its place in the document together. `member` is at once the key
// in the sample reply, in the saved document and in the answer, so renaming it would lose sight of
// lists already saved.
struct ListOf {
    const char* method;   // the list query
    const char* claim;    // its reward claim
    const char* member;   // the member both answer and the state keeps
};
// `Seed` and `Answer` both walk this table. A document saved before a row was added lacks that
// row's member, since only an empty document is seeded; its list is then answered empty.
constexpr ListOf kLists[] = {
    {"MissionDailyInfoList", "Mission_GetDailyReward", "daily"},
    {"MissionWeeklyInfoList", "Mission_GetWeeklyReward", "weekly"},
    {"MissionInfoList", "Mission_GetReward", "mission"},
    {"MissionCommanderInfoList", "Mission_GetCommanderReward", "commander"},
};

int64_t IntOf(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? engine::json::AsInt64(*v, false).value_or(0) : 0;
}

// Null when the samples hold no object of that name; otherwise a pointer into `samples`.
const json::object* Sample(const engine::json::Value& samples, std::string_view name) {
    const auto* v = samples.is_object() ? samples.as_object().if_contains(name) : nullptr;
    return v ? v->if_object() : nullptr;
}

// Gives a copy, and an empty array for a null object, a missing member or one that is no array, so
// callers can loop over it without a check.
json::array ArrayOf(const json::object* o, std::string_view key) {
    const auto* v = o ? o->if_contains(key) : nullptr;
    return v && v->is_array() ? v->as_array() : json::array();
}

// The calendars of the daily rewards hub besides the monthly one, with where each answer keeps today's
// record (an `outer` member holds it for each contract).
struct Calendar {
    const char* method;
    struct Today {
        // When this text is empty, `TodayRecord` looks for the record at the top of the answer. A
        // null `record` marks a slot the calendar does not use.
        const char* outer;
        const char* record;
    } today[2];
};
constexpr Calendar kCalendars[] = {
    {"NewAttendance_InfoList", {{"", "new_attendance"}, {nullptr, nullptr}}},
    {"SubscriptionInfoList", {{"sub_normal", "subscription"}, {"sub_adv", "subscription"}}},
};
// Divides the server's clock into day numbers: 172,799,999 ms is still day 1, and 172,800,000 ms
// starts day 2.
constexpr int64_t kDayMs = 24 * 60 * 60 * 1000;

json::object* TodayRecord(json::object& answer, const Calendar::Today& today) {
    json::object* holder = &answer;
    if (*today.outer) {
        auto* outer = answer.if_contains(today.outer);
        holder = outer ? outer->if_object() : nullptr;
    }
    auto* record = holder ? holder->if_contains(today.record) : nullptr;
    return record ? record->if_object() : nullptr;
}

// The first state of an empire that has no usable document. It is not saved here; it reaches the
// store with the first change.
json::object Seed(const engine::json::Value& samples) {
    json::object state;
    for (const auto& list : kLists) state[list.member] = ArrayOf(Sample(samples, list.method), list.member);
    state["event_drop"] = ArrayOf(Sample(samples, "Event_Drop_Switchboard"), "event_drop");
    return state;
}

// The product of `buyType` among the events; null when none sells it.
json::object* FindProduct(json::object& state, int64_t buyType, json::object*& event) {
    // Indexing adds a null member when there is none, which then reads as no array; callers pass
    // their working copy, so the held document is not touched.
    auto* events = state["event_drop"].if_array();
    if (!events) return nullptr;
    for (auto& e : *events) {
        auto* products = e.is_object() ? e.as_object()["product_list"].if_array() : nullptr;
        if (!products) continue;
        for (auto& p : *products)
            if (p.is_object() && IntOf(p.as_object(), "buy_type") == buyType) {
                // `event` is set only along with a found product, and the first match wins. Both
                // pointers lead into `state` and must not outlive it.
                event = &e.as_object();
                return &p.as_object();
            }
    }
    return nullptr;
}

}   // namespace

// The caller must hold `m_mutex`. The reference leads into `m_states` and stays good until the
// empire's entry is erased.
json::object& StandinMission::StateOf(int64_t empireIdx, const engine::json::Value& samples) {
    auto it = m_states.find(empireIdx);
    if (it != m_states.end()) return it->second;
    json::object state;
    if (const auto text = m_store.EmpireDocument(empireIdx, kDocument)) {
        // Text that does not parse to an object leaves `state` empty, so it is seeded just like a
        // missing document.
        if (auto parsed = engine::json::Parse(*text); parsed && parsed->is_object()) state = parsed->as_object();
    }
    if (state.empty()) state = Seed(samples);
    return m_states.emplace(empireIdx, std::move(state)).first->second;
}

std::optional<engine::json::Value> StandinMission::Answer(const StandinEmpire& empire, const engine::json::Value& samples,
                                                          const GraphQLMethod& method, int& status, bool& storeFailed) {
    const std::string& name = method.name;
    // Held for the whole call, store writes included, so no other call can change the document
    // between the copy and its return to `m_states`. The private methods rely on it and must
    // neither lock again nor call `Forget`, as the mutex is not recursive.
    std::lock_guard lock(m_mutex);
    if (name == "Event_MonthlyAttendanceList") return MonthlyAttendance(empire, samples, storeFailed);
    for (std::size_t i = 0; i < std::size(kCalendars); ++i)
        if (name == kCalendars[i].method) return AnswerCalendar(empire, samples, i, status, storeFailed);
    for (const auto& list : kLists) {
        if (name == list.method) {
            const json::object& state = StateOf(empire.idx, samples);
            return json::object{{list.member, state.contains(list.member) ? state.at(list.member) : json::array()}};
        }
        if (name != list.claim) continue;
        if (const auto refusal = SampleRefusal(samples, name, true)) {
            status = *refusal;
            return json::value(nullptr);
        }
        const std::string* text = method.Find("MissionID");
        const auto id = text ? engine::json::ParseInt64Text(*text) : std::nullopt;
        // The claim is marked on a copy, which replaces the held document only after the commit.
        json::object copy = StateOf(empire.idx, samples);
        auto* missions = copy[list.member].if_array();
        // Stays null when the id is missing, is not a number or is not listed; all of these are
        // refused as not complete. The loop does not stop at a match, so the last of several equal
        // ids counts.
        json::object* mission = nullptr;
        if (missions)
            for (auto& m : *missions)
                if (m.is_object() && id && IntOf(m.as_object(), "mission_id") == *id) mission = &m.as_object();
        // Only "C" can be claimed. The claim turns it to "R", so a second claim answers
        // `kAlreadyRewarded` and the reward is credited once.
        if (!mission || (*mission)["status"] != "C") {
            status = mission && (*mission)["status"] == "R" ? kAlreadyRewarded : kNotComplete;
            return json::value(nullptr);
        }
        (*mission)["status"] = "R";
        // The reward the reply names is the empire's: its items and resources are credited with the claim.
        const json::object& reward = *Sample(samples, name);
        // Opened before the fleet changes, so that its write and the mission document's are
        // committed as one: neither a reward without its mark nor a mark without its reward is
        // kept.
        StandinStore::CallWrites writes(m_store);
        // A status for `Apply` alone; the lambda never sets it, and the caller's `status` stays as
        // it came.
        int credited = 100;
        m_fleet.Apply(
            empire.idx, samples,
            [&](StandinFleet::State& state, int&) -> json::value {
                for (const auto& item : ArrayOf(&reward, "item"))
                    if (const auto* o = item.if_object()) CreditItem(state, IntOf(*o, "item_id"), IntOf(*o, "item_cnt"));
                // Here "resources" is an object of amounts, while the monthly calendar has a
                // "resource" array. Amounts are added, so 500 gold and a reward of 200 make 700,
                // and a missing one adds 0.
                if (const auto* resources = reward.if_contains("resources"); resources && resources->is_object())
                    for (const char* key : {"gold", "mineral", "credit"})
                        state.empire[key] = IntOf(state.empire, key) + IntOf(resources->as_object(), key);
                return nullptr;
            },
            credited, storeFailed);
        if (storeFailed) return json::value(nullptr);
        if (m_store.SaveEmpireDocument(empire.idx, kDocument, json::serialize(copy)) != StoreResult::Saved ||
            writes.Commit() != StoreResult::Saved) {
            // The fleet may hold the credited reward already, so it is dropped there; `m_states`
            // needs no undoing, as only `copy` was changed.
            m_fleet.Forget(empire.idx);
            storeFailed = true;
            return json::value(nullptr);
        }
        m_states[empire.idx] = std::move(copy);
        return reward;
    }
    if (name == "Event_Drop_Switchboard") {
        const json::object& state = StateOf(empire.idx, samples);
        return json::object{{"event_drop", state.contains("event_drop") ? state.at("event_drop") : json::array()}};
    }
    if (name != "Event_Drop_ExchangeProduct") return std::nullopt;
    if (const auto refusal = SampleRefusal(samples, name, false)) {
        status = *refusal;
        return json::value(nullptr);
    }
    const std::string* text = method.Find("BuyType");
    const auto buyType = text ? engine::json::ParseInt64Text(*text) : std::nullopt;
    json::object copy = StateOf(empire.idx, samples);
    json::object* event = nullptr;
    json::object* product = buyType ? FindProduct(copy, *buyType, event) : nullptr;
    // An unknown product and an unreadable "BuyType" are refused the same way as an empty stock. A
    // stock of 1 sells once, is saved as 0, and the next exchange ends here.
    if (!product || IntOf(*product, "number") <= 0) {
        status = kSoldOut;
        return json::value(nullptr);
    }
    (*product)["number"] = IntOf(*product, "number") - 1;
    // The document is the only thing an exchange changes, so one save is enough and no joint
    // commit is opened.
    if (m_store.SaveEmpireDocument(empire.idx, kDocument, json::serialize(copy)) != StoreResult::Saved) {
        storeFailed = true;
        return json::value(nullptr);
    }
    // Has to be built before `copy` is moved away below, since `event` and `product` point into
    // it.
    json::object reply = {
        {"event_drop", json::array{json::object{{"category", IntOf(*event, "category")}, {"product_list", json::array{*product}}}}}};
    // The sample is optional here and only adds its other members; its "event_drop" is skipped, or
    // it would overwrite the stock just counted down.
    if (const auto* sample = Sample(samples, name))
        for (const auto& [key, value] : *sample)
            if (key != "event_drop") reply[key] = value;
    m_states[empire.idx] = std::move(copy);
    return json::value(std::move(reply));
}

// The game server grants today's reward of a calendar when it answers the calendar: the first answer of a
// server day carries the sample's "not taken yet", and the day is kept as granted, so that every later
// answer that day says taken (the lobby opens the hub on entry only while a reward is still to be taken).
std::optional<engine::json::Value> StandinMission::AnswerCalendar(const StandinEmpire& empire, const engine::json::Value& samples,
                                                                  std::size_t calendar, int& status, bool& storeFailed) {
    // The method name is also the key under "calendar_granted", so each calendar keeps its own
    // day.
    const char* name = kCalendars[calendar].method;
    if (const auto refusal = SampleRefusal(samples, name, true)) {
        status = *refusal;
        return json::value(nullptr);
    }
    json::object answer = *Sample(samples, name);
    const int64_t day = ServerNowMs() / kDayMs;
    json::object copy = StateOf(empire.idx, samples);
    json::value& grants = copy["calendar_granted"];
    if (!grants.is_object()) grants = json::object();
    // The calendar's last granted day is compared with today's, so a mark from any other day no
    // longer counts.
    const bool grantedToday = IntOf(grants.as_object(), name) == day;
    bool grantsNow = false;
    for (const auto& today : kCalendars[calendar].today) {
        // The null test must come first: `TodayRecord` reads through `outer`, which is null in an
        // unused slot.
        json::object* record = today.record ? TodayRecord(answer, today) : nullptr;
        if (!record) continue;
        const auto* already = record->if_contains("already");
        if (grantedToday)
            (*record)["already"] = true;
        else if (!already || !already->is_bool() || !already->as_bool())
            grantsNow = true;
    }
    // Reached when the day was marked before, or when the sample itself shows nothing left to
    // take; neither needs a save.
    if (!grantsNow) return json::value(std::move(answer));
    // One mark covers the whole calendar: if either subscription record was still open, both are
    // answered as taken for the rest of the day.
    grants.as_object()[name] = day;
    if (m_store.SaveEmpireDocument(empire.idx, kDocument, json::serialize(copy)) != StoreResult::Saved) {
        storeFailed = true;
        return json::value(nullptr);
    }
    m_states[empire.idx] = std::move(copy);
    return json::value(std::move(answer));
}

std::optional<engine::json::Value> StandinMission::MonthlyAttendance(const StandinEmpire& empire, const engine::json::Value& samples,
                                                                    bool& storeFailed) {
    const json::object* sample = Sample(samples, "Event_MonthlyAttendanceList");
    const auto* today = sample ? sample->if_contains("monthly_attendance") : nullptr;
    // Without this record there is no day to go by, and the call is answered as one this class
    // does not know.
    if (!today || !today->is_object()) return std::nullopt;
    // The day comes from the sample, not from the clock, so the reward is given again only once
    // the sample's month or day differs from the saved pair.
    const json::object day{{"month", IntOf(today->as_object(), "month")}, {"day", IntOf(today->as_object(), "count_day")}};
    json::object reply = *sample;
    json::object copy = StateOf(empire.idx, samples);
    if (const auto* given = copy.if_contains("attendance"); given && *given == day) {
        // Today's reward was given already: the calendar says so and gives nothing more.
        reply["monthly_attendance"].as_object()["already"] = true;
        reply["reward"] = json::object{{"status", 0}, {"reward_list", json::object{}}};
        return json::value(std::move(reply));
    }
    // The first list of the day gives today's reward: its resources and items are the empire's in the
    // same write that marks the day given.
    copy["attendance"] = day;
    const auto* reward = sample->if_contains("reward");
    const auto* list = reward && reward->is_object() ? reward->as_object().if_contains("reward_list") : nullptr;
    const json::object* rewards = list ? list->if_object() : nullptr;
    StandinStore::CallWrites writes(m_store);
    int credited = 100;
    m_fleet.Apply(
        empire.idx, samples,
        [&](StandinFleet::State& state, int&) -> json::value {
            // `CreditResources` takes a pointer, so the list needs a named variable. A sample
            // without rewards gives empty lists here, and the day is still marked as given.
            const json::array resources = ArrayOf(rewards, "resource");
            CreditResources(state, &resources);
            for (const auto& item : ArrayOf(rewards, "item"))
                if (const auto* o = item.if_object()) CreditItem(state, IntOf(*o, "item_id"), IntOf(*o, "item_cnt"));
            return json::object{};
        },
        credited, storeFailed);
    if (storeFailed) return json::value(nullptr);
    // The document is saved inside the open group and the commit comes last; if either fails, the
    // day stays unmarked and the fleet is told to drop the credit.
    if (m_store.SaveEmpireDocument(empire.idx, kDocument, json::serialize(copy)) != StoreResult::Saved || writes.Commit() != StoreResult::Saved) {
        m_fleet.Forget(empire.idx);
        storeFailed = true;
        return json::value(nullptr);
    }
    m_states[empire.idx] = std::move(copy);
    return json::value(std::move(reply));
}

// The next call rebuilds the entry through `StateOf`. It takes the lock itself, so it must not be
// called from within `Answer`.
void StandinMission::Forget(int64_t empireIdx) {
    std::lock_guard lock(m_mutex);
    m_states.erase(empireIdx);
}

}   // namespace standin
