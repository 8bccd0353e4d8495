#include "network/actions/HttpActionMultiQuery.h"

#include "player/PlayerSelect.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace Norvik::Network {

namespace {
const engine::Log& Log() {
    static const engine::Log log("network");
    return log;
}
} // namespace

const std::array<HttpAction_MultiQuery_Base::ApplierRow, 19>& HttpAction_MultiQuery_Base::ApplierTable() {
    // Rows without an applier wait for their store: the reply's list is not applied until it exists.
    static const std::array<ApplierRow, 19> table = {{
        {"EmpireInfo", "Response_Empire_Info", &HttpAction_MultiQuery_Base::Response_Empire_Info},
        {"HeroInfoList", "Response_Hero_InfoList", nullptr},
        {"IslandInfoList", "Response_Island_InfoList", nullptr},
        {"FleetInfoList", "Response_Fleet_InfoList", nullptr},
        {"ResearchInfoAllList", "Response_Reinforce_InfoList", nullptr},
        {"TechnologyInfoAllList", "Response_Technology_InfoList", nullptr},
        {"InventoryItemList", "Response_Inventory_ItemList", nullptr},
        {"GremlinInfoList", "Response_Gremlin_InfoList", nullptr},
        {"PendantInfoList", "Response_Pendant_InfoList", nullptr},
        {"CollectionInfo", "Response_Collection_InfoList", nullptr},
        {"PresetInfoList", "Response_Preset_InfoList", nullptr},
        {"TitleInfoList", "Response_Title_InfoList", nullptr},
        {"GiftInfoList", "Response_GiftBox_InfoList", nullptr},
        {"MissionDailyInfoList", "Response_MissionDaily_InfoList", nullptr},
        {"MissionWeeklyInfoList", "Response_MissionWeekly_InfoList", nullptr},
        {"MissionInfoList", "Response_MissionMain_InfoList", nullptr},
        {"MissionCommanderInfoList", "Response_MissionCommander_InfoList", nullptr},
        {"RaidInfoList", "Response_WarRaid_InfoList", nullptr},
        {"TutorialList", "Response_Tutorial_List", nullptr},
    }};
    return table;
}

const engine::json::Value* HttpAction_MultiQuery_Base::GetDataOrNullFromMultiQuery(const engine::json::Value& reply,
                                                                                   std::string_view methodName) {
    const auto* obj = reply.if_object();
    const auto* method = obj ? obj->if_contains(methodName) : nullptr;
    const auto* methodObj = method ? method->if_object() : nullptr;
    return methodObj ? methodObj->if_contains("data") : nullptr;
}

void HttpAction_MultiQuery_Base::MakeDataParamsFrom(std::vector<std::string> methods) {
    m_methods = std::move(methods);
    std::vector<HttpRequestMethodParams> list;
    list.reserve(m_methods.size());
    for (const auto& name : m_methods) list.emplace_back(name);
    DataParams.SetMethodType("query");
    DataParams.SetMethodParams(std::move(list));
}

void HttpAction_MultiQuery_Base::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!Response() || Response()->statusCode != HttpStatusCode::SUCCESS) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    if (!reply) return;

    // The selection's level comes first, so the empire's observers already see the new level. A reply
    // without it still applies every list.
    if (const auto* empire = GetDataOrNullFromMultiQuery(*reply, "EmpireInfo")) {
        const auto* empireObj = empire->if_object();
        const auto* record = empireObj ? empireObj->if_contains("empire") : nullptr;
        int32_t level = 0;
        if (record && TryValueInt(*record, "level", level)) Player::PlayerSelect::Instance().EmpireLevel = level;
        else Log().Warn("EmpireInfo: the reply has no empire level; the selection keeps its level");
    }

    for (const ApplierRow& row : ApplierTable()) {
        if (std::find(m_methods.begin(), m_methods.end(), row.method) == m_methods.end()) continue;
        if (!row.applier) {
            Log().Debug("{}: no {} yet, the list is not applied", row.method, row.applierName);
            continue;
        }
        // One list that fails to apply leaves the others to go on.
        try {
            (this->*row.applier)(GetDataOrNullFromMultiQuery(*reply, row.method));
        } catch (const std::exception& e) {
            Log().Error("{}: {} failed: {}", row.method, row.applierName, e.what());
        } catch (...) {
            Log().Error("{}: {} failed", row.method, row.applierName);
        }
    }
}

HttpAction_MultiQuery_Custom::HttpAction_MultiQuery_Custom(engine::Ref<engine::Behaviour> owner, std::vector<std::string> methods)
    : HttpAction_MultiQuery_Base(std::move(owner)) {
    MakeDataParamsFrom(std::move(methods));
}

const std::vector<std::string>& HttpAction_MultiQuery_Full::FullMethods() {
    static const std::vector<std::string> methods = {
        "EmpireInfo",      "HeroInfoList",         "IslandInfoList",        "FleetInfoList",     "ResearchInfoAllList",
        "TechnologyInfoAllList", "InventoryItemList", "GremlinInfoList",    "PendantInfoList",   "CollectionInfo",
        "PresetInfoList",  "TitleInfoList",        "GiftInfoList",          "MissionDailyInfoList", "MissionWeeklyInfoList",
        "MissionInfoList", "MissionCommanderInfoList", "TutorialList",
    };
    return methods;
}

HttpAction_MultiQuery_Full::HttpAction_MultiQuery_Full(engine::Ref<engine::Behaviour> owner)
    : HttpAction_MultiQuery_Base(std::move(owner)) {
    MakeDataParamsFrom(FullMethods());
}

} // namespace Norvik::Network
