/*
 * Serves mail, raid and item-use calls from a per-empire copy of the mailbox, loaded on first use
 * from the store or else from the samples. Answer turns refusals away and passes changes to Open,
 * Join or Use. Mailbox changes are made on a copy of the state, saved, and only then moved into
 * m_states, so a failed save leaves the mails in memory as they were. Rewards and used items
 * change inside callbacks given to StandinFleet's Apply. m_mutex guards m_states and is not
 * recursive, so Open, Join and Deliver lock it themselves and Answer holds it just for the list
 * calls.
 */
#include "StandinMail.h"

#include "engine/core/Log.h"

#include <boost/json.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

namespace json = boost::json;

namespace {

using Object = json::object;
constexpr const char* kDocumentName = "mail";
constexpr int kRewardDirect = 5001;

const engine::Log s_log("standin");

// Absent and unreadable numbers count as 0, so a stock entry without a count is refused in Use
// like an empty one.
int64_t IntOf(const Object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? engine::json::AsInt64(*v, false).value_or(0) : 0;
}

// Null when the samples or the named reply are no objects. ArrayOf passes that null on and Append
// ignores it, so lookups can be chained without checks.
const Object* SampleOf(const engine::json::Value& samples, std::string_view name) {
    const auto* all = samples.if_object();
    const auto* found = all ? all->if_contains(name) : nullptr;
    return found ? found->if_object() : nullptr;
}

const json::array* ArrayOf(const Object* o, std::string_view member) {
    const auto* v = o ? o->if_contains(member) : nullptr;
    return v ? v->if_array() : nullptr;
}

void Append(json::array& to, const json::array* from) {
    if (from)
        for (const auto& v : *from) to.push_back(v);
}

// The mail as the list shows it: without the sample's hand-out records.
json::value Listed(const json::value& gift) {
    // Works on a copy, since the kept mail still needs its hand_out when Open claims it.
    json::value out = gift;
    if (auto* o = out.if_object()) o->erase("hand_out");
    return out;
}

// The gift ids of "GiftIDList": a JSON array of numbers; none when it does not read.
std::optional<std::vector<int64_t>> IdList(const std::string* text) {
    if (!text) return std::nullopt;
    auto parsed = engine::json::Parse(*text);
    const auto* list = parsed ? parsed->if_array() : nullptr;
    if (!list) return std::nullopt;
    std::vector<int64_t> ids;
    for (const auto& v : *list) {
        const auto id = engine::json::AsInt64(v, false);
        // One entry that is no integer voids the whole list, so no claim is made for just the
        // readable part.
        if (!id) return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

std::optional<int64_t> Arg(const GraphQLMethod& method, std::string_view key) {
    const std::string* text = method.Find(key);
    return text ? engine::json::ParseInt64Text(*text) : std::nullopt;
}

} // namespace

// The caller must hold m_mutex. The reference stays good while other empires are added, because
// std::map does not move its nodes, but Forget ends it. A mailbox taken from the samples is held
// in memory only, until the first change saves it.
StandinMail::State& StandinMail::StateOf(int64_t empireIdx, const engine::json::Value& samples) {
    auto it = m_states.find(empireIdx);
    if (it != m_states.end()) return it->second;
    State state;
    bool read = false;
    if (auto text = m_store.EmpireDocument(empireIdx, kDocumentName)) {
        auto parsed = engine::json::Parse(*text);
        const auto* doc = parsed ? parsed->if_object() : nullptr;
        // An empty gifts array counts as read, so a mailbox whose mails were all claimed is not
        // filled from the samples again. A document without raids gives an empty raid list.
        if (const auto* gifts = ArrayOf(doc, "gifts")) {
            state.gifts = *gifts;
            if (const auto* raids = ArrayOf(doc, "raids")) state.raids = *raids;
            read = true;
        } else {
            s_log.Error("the mails kept for empire {} do not read; they start again from the sample world", empireIdx);
        }
    }
    if (!read) {
        Append(state.gifts, ArrayOf(SampleOf(samples, "GiftInfoList"), "gift"));
        Append(state.raids, ArrayOf(SampleOf(samples, "RaidInfoList"), "raid_join"));
    }
    return m_states.emplace(empireIdx, std::move(state)).first->second;
}

// The member names must match those StateOf reads: a document without "gifts" counts as unreadable
// there and the mailbox starts over.
bool StandinMail::Save(int64_t empireIdx, const State& state) {
    const Object doc{{"gifts", state.gifts}, {"raids", state.raids}};
    return m_store.SaveEmpireDocument(empireIdx, kDocumentName, engine::json::Serialize(doc)) == StoreResult::Saved;
}

engine::json::Value StandinMail::Open(const StandinEmpire& empire, const engine::json::Value& samples, const std::vector<int64_t>& ids,
                                      int& status, bool& storeFailed) {
    std::lock_guard lock(m_mutex);
    State& state = StateOf(empire.idx, samples);
    // Mails are taken out of this copy, so each early return below leaves the mailbox untouched
    // and a list is claimed whole or not at all.
    State next = state;
    json::array items, resources, heroes, gremlins;
    for (const int64_t id : ids) {
        // Mails leave the copy as they are found, so an id listed twice is refused: for [3, 3] the
        // second search finds nothing and the whole claim ends with kNoMail.
        auto at = std::find_if(next.gifts.begin(), next.gifts.end(), [&](const json::value& g) {
            return g.is_object() && IntOf(g.as_object(), "uid") == id;
        });
        if (at == next.gifts.end()) {
            status = kNoMail;
            return nullptr;
        }
        // This refers into the array, so the rewards must be copied out before the erase.
        const Object& gift = at->as_object();
        const auto* rewards = gift.if_contains("reward_list");
        Append(items, ArrayOf(rewards ? rewards->if_object() : nullptr, "item"));
        Append(resources, ArrayOf(rewards ? rewards->if_object() : nullptr, "resource"));
        const auto* handOut = gift.if_contains("hand_out");
        Append(heroes, ArrayOf(handOut ? handOut->if_object() : nullptr, "hero"));
        Append(gremlins, ArrayOf(handOut ? handOut->if_object() : nullptr, "gremlin"));
        next.gifts.erase(at);
    }
    // The items, resources, heroes and gremlins and the mailbox without the mails are written together.
    StandinStore::CallWrites writes(m_store);
    Object empireAfter;
    // Takes the status of the credit, so that it does not reach the caller's `status`.
    int credited = 100;
    m_fleet.Apply(
        empire.idx, samples,
        [&](StandinFleet::State& fleet, int&) -> json::value {
            for (const auto& item : items)
                if (item.is_object()) CreditItem(fleet, IntOf(item.as_object(), "item_id"), IntOf(item.as_object(), "item_cnt"));
            CreditResources(fleet, &resources);
            // Read after the credits, so the reply carries the new totals and not the gains.
            for (const char* key : {"gold", "mineral", "credit"}) empireAfter[key] = fleet.empire[key];
            for (const auto& hero : heroes)
                if (hero.is_object()) fleet.heroes.push_back(hero.as_object());
            for (const auto& gremlin : gremlins)
                if (gremlin.is_object()) fleet.gremlins.push_back(gremlin.as_object());
            return nullptr;
        },
        credited, storeFailed);
    if (storeFailed) return nullptr;
    // Commit comes last, once the fleet's and the mailbox's changes have both been handed over.
    // `state` still holds the mails at this point, so only the fleet has to be reset.
    if (!Save(empire.idx, next) || writes.Commit() != StoreResult::Saved) {
        // The empire state took the rewards before the write failed: it is read again from the store.
        m_fleet.Forget(empire.idx);
        storeFailed = true;
        return nullptr;
    }
    state = std::move(next);
    // The empire's resources after the claim, which the client writes into its record.
    return Object{{"reward", Object{{"status", kRewardDirect}, {"reward_list", Object{{"item", items}, {"resource", resources}}}}},
                  {"empire", std::move(empireAfter)},
                  {"hero", heroes},
                  {"gremlin", gremlins}};
}

engine::json::Value StandinMail::Join(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                      int& status, bool& storeFailed) {
    const auto raidId = Arg(method, "RaidUID");
    const auto giftId = Arg(method, "GiftID");
    std::lock_guard lock(m_mutex);
    State& state = StateOf(empire.idx, samples);
    State next = state;
    // The invitation is used up whether or not its raid can still be joined.
    const auto before = next.gifts.size();
    next.gifts.erase(std::remove_if(next.gifts.begin(), next.gifts.end(),
                                    [&](const json::value& g) { return g.is_object() && giftId && IntOf(g.as_object(), "uid") == *giftId; }),
                     next.gifts.end());
    // Points into `samples`, not into `next`, so it stays valid after `next` is moved away below.
    const json::object* raid = nullptr;
    if (const auto* open = ArrayOf(SampleOf(samples, "Raid_Join"), "raids"); open && raidId)
        for (const auto& r : *open)
            if (r.is_object() && IntOf(r.as_object(), "raid_id") == *raidId) raid = &r.as_object();
    // An equal size means that no mail had this id or that GiftID was missing. This is checked
    // before the raid, so without an invitation even an open raid is refused.
    if (before == next.gifts.size()) {
        status = kNoMail;
        return nullptr;
    }
    if (raid) next.raids.push_back(*raid);
    if (!Save(empire.idx, next)) {
        storeFailed = true;
        return nullptr;
    }
    state = std::move(next);
    // The refusal comes after the save: when mail 4 invites to a raid that the samples lack, mail
    // 4 is gone and the answer is kRaidOver.
    if (!raid) {
        status = kRaidOver;
        return nullptr;
    }
    return Object{{"raid_join", *raid}};
}

// Does not touch the mailbox and so takes no m_mutex. The stock is checked and changed within one
// Apply callback.
engine::json::Value StandinMail::Use(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                     int& status, bool& storeFailed) {
    const auto itemId = Arg(method, "ItemID").value_or(0);
    const auto count = Arg(method, "ItemCnt").value_or(0);
    const Object* sample = SampleOf(samples, "Inventory_UseItem");
    // Stands for an item without a sample reward: it is used up and gives nothing.
    json::value reward = Object{{"resource", json::array{}}, {"item", json::array{}}};
    if (const auto* byItem = sample ? sample->if_contains("rewards") : nullptr; byItem && byItem->is_object())
        if (const auto* own = byItem->as_object().if_contains(std::to_string(itemId))) reward = *own;
    return m_fleet.Apply(
        empire.idx, samples,
        [&](StandinFleet::State& state, int& result) -> json::value {
            auto at = std::find_if(state.items.begin(), state.items.end(), [&](const Object& o) { return IntOf(o, "item_id") == itemId; });
            // A missing ItemCnt arrives as 0 and is refused here too. With 5 held, using 2 leaves
            // 3 and using 6 is refused.
            if (at == state.items.end() || count <= 0 || IntOf(*at, "item_cnt") < count) {
                result = kNoItem;
                return nullptr;
            }
            // The entry stays in the stock with count 0 when the last one is used, and the reply
            // names that 0.
            const int64_t left = IntOf(*at, "item_cnt") - count;
            (*at)["item_cnt"] = left;
            json::array counts{Object{{"item_id", itemId}, {"item_cnt", left}}};
            // Resources the use gives go to the empire; items join the stock and the reply names their new
            // counts too.
            CreditResources(state, reward.is_object() ? ArrayOf(&reward.as_object(), "resource") : nullptr);
            const auto* gained = reward.is_object() ? ArrayOf(&reward.as_object(), "item") : nullptr;
            for (const auto& item : gained ? *gained : json::array{}) {
                if (!item.is_object()) continue;
                const int64_t id = IntOf(item.as_object(), "item_id");
                CreditItem(state, id, IntOf(item.as_object(), "item_cnt"));
                // The count is read back after the credit: 1 held and 4 gained are reported as 5.
                // When an item gives more of itself, `counts` names it twice and the later entry
                // is the current one.
                for (const auto& held : state.items)
                    if (IntOf(held, "item_id") == id) counts.push_back(Object{{"item_id", id}, {"item_cnt", IntOf(held, "item_cnt")}});
            }
            return Object{{"item", std::move(counts)},
                          {"reward_list", reward},
                          {"empire", Object{{"gold", state.empire["gold"]}, {"mineral", state.empire["mineral"]}, {"credit", state.empire["credit"]}}}};
        },
        status, storeFailed);
}

bool StandinMail::Deliver(int64_t empireIdx, const engine::json::Value& samples, Object gift) {
    std::lock_guard lock(m_mutex);
    State& state = StateOf(empireIdx, samples);
    State next = state;
    // One above the highest id held, or 1 in an empty mailbox: ids 3 and 7 give 8, and the gap is
    // not filled. A uid already in `gift` is overwritten.
    int64_t uid = 1;
    for (const auto& held : next.gifts)
        if (held.is_object()) uid = std::max(uid, IntOf(held.as_object(), "uid") + 1);
    gift["uid"] = uid;
    gift["c_date"] = NowText();
    next.gifts.push_back(std::move(gift));
    if (!Save(empireIdx, next)) return false;
    state = std::move(next);
    return true;
}

std::optional<engine::json::Value> StandinMail::Answer(const StandinEmpire& empire, const engine::json::Value& samples,
                                                       const GraphQLMethod& method, int& status, bool& storeFailed) {
    const std::string& name = method.name;
    if (name != "GiftInfoList" && name != "Gift_Open" && name != "Gift_OpenList" && name != "Raid_Join" && name != "RaidInfoList" &&
        name != "Inventory_UseItem")
        return std::nullopt;
    // Comes before the branches that change anything, so a sample set to refuse leaves mails and
    // stock as they are.
    if (const auto refusal = SampleRefusal(samples, name, false)) {
        status = *refusal;
        return json::value(nullptr);
    }
    if (name == "GiftInfoList" || name == "RaidInfoList") {
        std::lock_guard lock(m_mutex);
        const State& state = StateOf(empire.idx, samples);
        if (name == "RaidInfoList") return Object{{"raid_join", state.raids}};
        json::array gifts;
        for (const auto& gift : state.gifts) gifts.push_back(Listed(gift));
        return Object{{"gift", std::move(gifts)}};
    }
    if (name == "Gift_Open") {
        const auto id = Arg(method, "GiftID");
        if (!id) {
            status = kNoMail;
            return json::value(nullptr);
        }
        return Open(empire, samples, {*id}, status, storeFailed);
    }
    if (name == "Gift_OpenList") {
        const auto ids = IdList(method.Find("GiftIDList"));
        // An empty list has to be refused here, because Open would answer it with an empty reward.
        if (!ids || ids->empty()) {
            status = kNoMail;
            return json::value(nullptr);
        }
        return Open(empire, samples, *ids, status, storeFailed);
    }
    if (name == "Raid_Join") return Join(empire, samples, method, status, storeFailed);
    // Just Inventory_UseItem is left here, given the name check at the top; a name added there
    // needs its own branch before this line.
    return Use(empire, samples, method, status, storeFailed);
}

// No saved change is lost, since changes enter m_states after their save; the next call loads the
// mailbox again.
void StandinMail::Forget(int64_t empireIdx) {
    std::lock_guard lock(m_mutex);
    m_states.erase(empireIdx);
}

} // namespace standin
