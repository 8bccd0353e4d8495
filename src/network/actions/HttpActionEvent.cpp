/*
 * Turns the replies of the event, attendance and subscription queries into the contents of their
 * calendar stores. Each applier takes one method's payload or null and writes one singleton store.
 * A single call runs its appliers through `ApplyPayload`, while the multi-query picks each
 * method's data out of one reply and calls the same appliers directly. They differ in what a null
 * payload does: the event list and the weekly calendar stay as they are, the monthly and
 * subscription calendars end up empty.
 */
#include "network/actions/HttpActionEvent.h"

#include "network/ReplyJson.h"
#include "network/actions/HttpActionMultiQuery.h"
#include "player/PlayerEvent.h"
#include "player/PlayerInfoJson.h"
#include "player/PlayerMonthlyAttendance.h"
#include "player/PlayerSubscribe.h"

#include <string_view>
#include <utility>

namespace Norvik::Network {

namespace {

using engine::json::Value;
using ReplyJson::Member;

// Adds every record of the array member `key` to `store`, in reply order; false when it is no array.
template <class TStore>
bool AddListMember(TStore& store, const Value* payload, std::string_view key) {
    // The store is not cleared here, so a caller that wants to replace its content must do that
    // first or the new records join the old ones. An empty array adds nothing and still returns
    // true.
    const Value* member = Member(payload, key);
    if (!member || !member->is_array()) return false;
    using Info = typename TStore::InfoPtr::element_type;
    // The record type is taken from the store's own pointer type, which lets one template fill
    // every calendar.
    for (auto& info : Player::MakeInfoListFromJson<Info>(*member, key)) store.AddInfo(std::move(info));
    return true;
}

// `record` takes the object member `key` when it is there.
template <class T>
void ReadRecordMember(const Value* payload, std::string_view key, T& record) {
    // The whole record is replaced, not merged, so keys missing from the reply end at their
    // defaults. Without the member `record` is untouched, which is why callers clear it
    // beforehand.
    if (auto read = ReplyJson::Record<T>(Member(payload, key), key)) record = std::move(*read);
}

template <class TStore>
void ApplySubscribe(const Value* payload, std::string_view key) {
    auto& store = TStore::Instance();
    store.Clear();
    const Value* sub = Member(payload, key);
    if (sub && sub->is_object()) {
        // Only a JSON true counts: a missing flag, the number 1 or the text "true" all read as
        // false.
        const auto flag = [&](std::string_view name) {
            const Value* v = Member(sub, name);
            return v && v->is_bool() && v->get_bool();
        };
        store.IsFirst = flag("first");
        store.IsContinues = flag("continues");
        store.IsVisible = flag("visible");
        const Value* today = Member(sub, "today");
        const auto day = today ? engine::json::AsInt64(*today) : std::nullopt;
        // -1 stands for a day that is missing or unreadable; a "today" of 5 is stored as 5.
        store.Today = day ? static_cast<int>(*day) : -1;
        AddListMember(store, sub, "sub_monthly");
    }
    // This part runs even without the member: `sub` is then null, both reads find nothing and the
    // cleared records stay cleared.
    store.LatestDate.Clear();
    ReadRecordMember(sub, "subscription", store.LatestDate);
    store.TodayReward.Clear();
    ReadRecordMember(sub, "reward", store.TodayReward);
}

} // namespace

HttpAction_Event_Base::HttpAction_Event_Base(engine::Ref<engine::Behaviour> owner, const char* method)
    : HttpAction(std::move(owner), "query", method) {}

// The payload is read once and shared by all appliers. It lives only until this method returns, so
// an applier must not keep a pointer into it.
void HttpAction_Event_Base::ApplyPayload(std::initializer_list<Applier> appliers) {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    for (const Applier apply : appliers) apply(payload ? &*payload : nullptr);
}

void HttpAction_Event_Base::ApplyEventList(const Value* payload) {
    const Value* events = Member(payload, "event");
    // Checked before the store is cleared: a reply without the list keeps the old events, while an
    // empty array removes them.
    if (!events || !events->is_array()) return;
    auto& store = Player::PlayerEvent::Instance();
    store.Clear();
    AddListMember(store, payload, "event");
}

void HttpAction_Event_Base::ApplyMonthlyAttendance(const Value* payload) {
    auto& store = Player::PlayerMonthlyAttendance::Instance();
    store.Clear();
    AddListMember(store, payload, "event_monthly");
    store.LastAttendance.Clear();
    ReadRecordMember(payload, "monthly_attendance", store.LastAttendance);
    store.TodayReward.Clear();
    ReadRecordMember(payload, "reward", store.TodayReward);
}

void HttpAction_Event_Base::ApplyWeeklyAttendance(const Value* payload) {
    auto& store = Player::PlayerWeeklyAttendance::Instance();
    // Each part is replaced on its own, so a reply with only "reward" leaves the calendar and the
    // last attendance alone. A null member counts as not sent.
    if (Member(payload, "event_weekly")) {
        store.Clear();
        AddListMember(store, payload, "event_weekly");
    }
    if (Member(payload, "new_attendance")) {
        store.LastAttendance.Clear();
        ReadRecordMember(payload, "new_attendance", store.LastAttendance);
    }
    if (Member(payload, "reward")) {
        store.TodayReward.Clear();
        ReadRecordMember(payload, "reward", store.TodayReward);
    }
}

void HttpAction_Event_Base::ApplyNormalSubscribe(const Value* payload) { ApplySubscribe<Player::PlayerNormalSubscribe>(payload, "sub_normal"); }

void HttpAction_Event_Base::ApplyAdvancedSubscribe(const Value* payload) {
    ApplySubscribe<Player::PlayerAdvancedSubscribe>(payload, "sub_adv");
}

HttpAction_Event_MultiQuery::HttpAction_Event_MultiQuery(engine::Ref<engine::Behaviour> owner)
    : HttpAction_Event_Base(std::move(owner)),
      m_methods{"Event_List", "SubscriptionInfoList", "Event_MonthlyAttendanceList", "NewAttendance_InfoList"} {
    std::vector<HttpRequestMethodParams> list;
    // Each name becomes a method entry of its own within the single query.
    for (const auto& name : m_methods) list.emplace_back(name);
    DataParams.SetMethodType("query");
    DataParams.SetMethodParams(std::move(list));
}

void HttpAction_Event_MultiQuery::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    // Without a reply no applier runs, so every store keeps its content. A single call differs
    // here: `ApplyPayload` hands null on, which empties the monthly and subscription calendars.
    if (!reply) return;
    // The per-method statuses are not looked at: each part carries its own data or none.
    const auto data = [&](std::string_view name) { return HttpAction_MultiQuery_Base::GetDataOrNullFromMultiQuery(*reply, name); };
    // The names looked up here must match those in `m_methods`. "SubscriptionInfoList" is read
    // twice because its data carries both contract calendars, one member for each applier.
    ApplyEventList(data("Event_List"));
    ApplyAdvancedSubscribe(data("SubscriptionInfoList"));
    ApplyNormalSubscribe(data("SubscriptionInfoList"));
    ApplyMonthlyAttendance(data("Event_MonthlyAttendanceList"));
    ApplyWeeklyAttendance(data("NewAttendance_InfoList"));
}

// Defines a calendar call declared by `NORVIK_HTTP_ACTION`: it sends the query `Method` alone and hands
// its payload, or null without one, to each applier listed.
#define NORVIK_EVENT_QUERY_DEFINE(Name, Method, ...)                                                        \
    Name::Name(engine::Ref<engine::Behaviour> owner) : HttpAction_Event_Base(std::move(owner), Method) {}  \
    void Name::ApplyResponseToPlayerBeforeCallbackSuccessed() { ApplyPayload({__VA_ARGS__}); }

// The names after the method resolve to the static appliers inherited from the base class, so one
// added here needs the `Applier` signature.
NORVIK_EVENT_QUERY_DEFINE(HttpAction_Event_List, "Event_List", ApplyEventList)
NORVIK_EVENT_QUERY_DEFINE(HttpAction_Event_MonthlyAttendanceList, "Event_MonthlyAttendanceList", ApplyMonthlyAttendance)
NORVIK_EVENT_QUERY_DEFINE(HttpAction_Event_SubscriptionInfoList, "SubscriptionInfoList", ApplyNormalSubscribe, ApplyAdvancedSubscribe)
NORVIK_EVENT_QUERY_DEFINE(HttpAction_Event_WeeklyAttendanceList, "NewAttendance_InfoList", ApplyWeeklyAttendance)

#undef NORVIK_EVENT_QUERY_DEFINE

HttpAction_Event_MainCall::HttpAction_Event_MainCall(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "query", "Main_Call") {}

void HttpAction_Event_MainCall::ApplyResponseToPlayerBeforeCallbackSuccessed() {}

} // namespace Norvik::Network
