/*
 * Answers the one call named by `kMethod`. The offer the call names is looked up in the sample
 * reply, and `Buy` takes its price from the fleet state and either credits the reward there or
 * hands back a mail. `Answer` runs `Buy` inside `StandinFleet::Apply`, then delivers the mail,
 * then commits both writes as one. If the delivery or the commit fails, both the fleet and the
 * mailbox are told to forget the empire, so neither goes on answering from a purchase that was not
 * saved.
 */
#include "StandinMedal.h"

#include <boost/json.hpp>

#include <algorithm>
#include <string>
#include <string_view>

namespace standin {

namespace json = boost::json;

namespace {

constexpr const char* kMethod = "BuyShopItemByMedal";
constexpr int kSuccess = 100;
constexpr int kRewardDirect = 5001;
constexpr int kRewardByMail = 5002;
// The mailbox's type of a mail the game's staff sends.
constexpr int kMailFromStaff = 201;
constexpr int kRewardRefused = 5003;

// A missing member and one that does not read as an integer both give 0.
int64_t IntOf(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? engine::json::AsInt64(*v, false).value_or(0) : 0;
}

// Null when the member is missing or no array. The pointer leads into `o`, so it holds only while
// `o` is unchanged.
const json::array* ArrayOf(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? v->if_array() : nullptr;
}

// Adds the reward's item counts to the inventory; answers the changed records.
json::array AddItems(StandinFleet::State& state, const json::array* items) {
    json::array changed;
    // A null list counts as an empty one, so an offer without items answers an empty array.
    for (const auto& entry : items ? *items : json::array{}) {
        const auto* item = entry.if_object();
        if (!item) continue;
        const int64_t id = IntOf(*item, "item_id");
        // The answered "item_cnt" is what `CreditItem` returns, not the count the offer grants.
        changed.push_back(json::object{{"item_id", id}, {"item_cnt", CreditItem(state, id, IntOf(*item, "item_cnt"))}});
    }
    return changed;
}

// Gives each rewarded hero the next free uid and puts it on the roster; answers the new records.
json::array AddHeroes(StandinFleet::State& state, const json::array* heroes) {
    json::array added;
    if (!heroes) return added;
    int64_t uid = state.nextUid;
    // The stored counter alone is not enough, as the roster may already hold higher uids. With
    // nextUid 5 and roster uids 3 and 9, two new heroes get 10 and 11, and nextUid becomes 12.
    for (const auto& hero : state.heroes) uid = std::max(uid, IntOf(hero, "uid") + 1);
    for (const auto& entry : *heroes) {
        const auto* sample = entry.if_object();
        if (!sample) continue;
        json::object hero = *sample;
        hero["uid"] = uid++;
        hero["status"] = "N";
        hero["assign_id"] = 0;
        // The roster takes a copy first; the move into `added` below empties `hero`.
        state.heroes.push_back(hero);
        added.push_back(std::move(hero));
    }
    state.nextUid = uid;
    return added;
}

// The offer's reward as a mail: what the offer grants, under the exchange's own title.
json::object RewardMail(const json::object& granted) {
    json::object rewards;
    // Only lists the offer really has are put in the mail; an absent one is left out rather than
    // sent empty.
    for (const char* key : {"item", "resource", "hero", "gremlin"})
        if (const auto* list = ArrayOf(granted, key)) rewards[key] = *list;
    return json::object{{"s_empire_id", 0},           {"r_empire_id", 0}, {"cont_type", kMailFromStaff}, {"status", "N"},
                        {"sender_name", ""},          {"title", "Medal exchange"}, {"message", "title_medal_exchange"},
                        {"reward_list", std::move(rewards)}};
}

// `mail` is set to the reward's mail when the reward goes by mail.
json::value Buy(StandinFleet::State& state, const json::object& sample, const GraphQLMethod& method, int& status,
                std::optional<json::object>& mail) {
    const std::string* offerText = method.Find("eExcahangeType");
    const auto* offers = sample.if_contains("offers");
    const auto* offer = offerText && offers && offers->is_object() ? offers->as_object().if_contains(*offerText) : nullptr;
    // Both refusals in this function return before the state is touched, and `status` is written
    // only for them; a purchase leaves it as it came.
    if (!offer || !offer->is_object()) {
        status = StandinMedal::kWrongOffer;
        return nullptr;
    }
    const json::object& granted = offer->as_object();
    // Presence is tested first because `IntOf` would turn a missing status into 0, which matches
    // none of the reward kinds.
    const int64_t rewardStatus = granted.contains("status") ? IntOf(granted, "status") : kRewardDirect;
    const int64_t price = IntOf(sample, "price");
    const int64_t medal = IntOf(state.empire, "medal");
    // An exact balance is enough: 30 medals at a price of 30 pass and leave 0. The check also
    // applies to an offer whose reward is refused.
    if (medal < price) {
        status = StandinMedal::kNotEnough;
        return nullptr;
    }
    json::object reward{{"status", rewardStatus}};
    json::object reply;
    // Must run before the reply's "empire" is built, which reads the balance back: 50 medals less
    // a price of 30 answer 20.
    if (rewardStatus != kRewardRefused) state.empire["medal"] = medal - price;
    // Nothing is credited here for a mailed reward, and the reply then carries only its status.
    if (rewardStatus == kRewardByMail) mail = RewardMail(granted);
    if (rewardStatus == kRewardDirect) {
        reply["item"] = AddItems(state, ArrayOf(granted, "item"));
        reply["hero"] = AddHeroes(state, ArrayOf(granted, "hero"));
        CreditResources(state, ArrayOf(granted, "resource"));
        json::object list;
        // Heroes are missing from this list because the reply's "hero" carries them with their new
        // uids.
        for (const char* key : {"item", "resource", "gremlin"})
            list[key] = ArrayOf(granted, key) ? *ArrayOf(granted, key) : json::array();
        reward["reward_list"] = std::move(list);
    }
    reply["empire"] = json::object{{"medal", IntOf(state.empire, "medal")}, {"credit", IntOf(state.empire, "credit")}};
    reply["reward"] = std::move(reward);
    return reply;
}

} // namespace

std::optional<engine::json::Value> StandinMedal::Answer(const StandinEmpire& empire, const engine::json::Value& samples,
                                                        const GraphQLMethod& method, int& status, bool& storeFailed) {
    if (method.name != kMethod) return std::nullopt;
    if (const auto refusal = SampleRefusal(samples, kMethod, true)) {
        status = *refusal;
        return json::value(nullptr);
    }
    // `at` and `as_object` throw on a missing or wrongly typed sample, so this line has to stay
    // behind the refusal check.
    const json::object& sample = samples.as_object().at(kMethod).as_object();
    std::optional<json::object> mail;
    // The medals paid and the reward's mail are written together: a mailbox that cannot be saved keeps the
    // medals too.
    StandinStore::CallWrites writes(m_store);
    auto answer = m_fleet.Apply(
        empire.idx, samples, [&](StandinFleet::State& state, int& result) { return Buy(state, sample, method, result, mail); }, status,
        storeFailed);
    if (storeFailed || status != kSuccess) return answer;
    // The mail has to be delivered before the commit to be part of it; a failed delivery skips the
    // commit altogether.
    if ((mail && !m_mail.Deliver(empire.idx, samples, std::move(*mail))) || writes.Commit() != StoreResult::Saved) {
        m_fleet.Forget(empire.idx);
        m_mail.Forget(empire.idx);
        storeFailed = true;
        return json::value(nullptr);
    }
    return answer;
}

} // namespace standin
