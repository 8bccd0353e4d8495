#pragma once
// The event calls: the running events, the two attendance calendars and the two contract calendars,
// one by one or four in one query, and the lobby's entry call. Each reply replaces its calendar store
// wholesale; the lobby's reply is ignored.
#include "network/HttpAction.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Norvik::Network {

// Holds the five appliers. Each takes a method's "data" object or null; a member that is missing or does
// not read is handled as each applier says, and none of them throws.
class HttpAction_Event_Base : public HttpAction {
public:
    using HttpAction::HttpAction;

    static void ApplyEventList(const engine::json::Value* payload);
    // Empties the monthly calendar and resets both today records before reading.
    static void ApplyMonthlyAttendance(const engine::json::Value* payload);
    // Only the parts the reply carries are replaced.
    static void ApplyWeeklyAttendance(const engine::json::Value* payload);
    // Reads "sub_normal" and "sub_adv"; without its member a calendar ends empty with both today records
    // reset, its flags and day unchanged.
    static void ApplyNormalSubscribe(const engine::json::Value* payload);
    static void ApplyAdvancedSubscribe(const engine::json::Value* payload);

protected:
    using Applier = void (*)(const engine::json::Value* payload);
    // A call of the query `method` alone.
    HttpAction_Event_Base(engine::Ref<engine::Behaviour> owner, const char* method);
    // Hands the reply's payload, or null without one, to each of `appliers` in turn.
    void ApplyPayload(std::initializer_list<Applier> appliers);
};

// Four event lists in one query; each part is applied whether or not another part is missing.
class HttpAction_Event_MultiQuery : public HttpAction_Event_Base {
public:
    explicit HttpAction_Event_MultiQuery(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::Event_Multi_Query; }
    const std::vector<std::string>& Methods() const { return m_methods; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::vector<std::string> m_methods;
};

NORVIK_HTTP_ACTION(HttpAction_Event_List, HttpAction_Event_Base, Event_List)
NORVIK_HTTP_ACTION(HttpAction_Event_MonthlyAttendanceList, HttpAction_Event_Base, Event_MonthlyAttendanceList)
NORVIK_HTTP_ACTION(HttpAction_Event_SubscriptionInfoList, HttpAction_Event_Base, Event_SubscriptionInfoLIst)
NORVIK_HTTP_ACTION(HttpAction_Event_WeeklyAttendanceList, HttpAction_Event_Base, Event_WeeklyAttendanceList)

// Tells the server the lobby was entered; what it records there is the server's business.
NORVIK_HTTP_ACTION(HttpAction_Event_MainCall, HttpAction, Event_MainCall)

} // namespace Norvik::Network
