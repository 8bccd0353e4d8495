#include "network/actions/HttpActionMultiQuery.h"

#include "network/NetworkLog.h"
#include "player/PlayerSelect.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Norvik::Network {

const std::array<HttpAction_MultiQuery_Base::ApplierRow, 19>& HttpAction_MultiQuery_Base::ApplierTable() {
    static const std::array<ApplierRow, 19> table = {{
        {"EmpireInfo", "Response_Empire_Info", &HttpAction_MultiQuery_Base::Response_Empire_Info},
        {"HeroInfoList", "Response_Hero_InfoList", &HttpAction_MultiQuery_Base::Response_Hero_InfoList},
        {"IslandInfoList", "Response_Island_InfoList", &HttpAction_MultiQuery_Base::Response_Island_InfoList},
        {"FleetInfoList", "Response_Fleet_InfoList", &HttpAction_MultiQuery_Base::Response_Fleet_InfoList},
        {"ResearchInfoAllList", "Response_Reinforce_InfoList", &HttpAction_MultiQuery_Base::Response_Reinforce_InfoList},
        {"TechnologyInfoAllList", "Response_Technology_InfoList", &HttpAction_MultiQuery_Base::Response_Technology_InfoList},
        {"InventoryItemList", "Response_Inventory_ItemList", &HttpAction_MultiQuery_Base::Response_Inventory_ItemList},
        {"GremlinInfoList", "Response_Gremlin_InfoList", &HttpAction_MultiQuery_Base::Response_Gremlin_InfoList},
        {"PendantInfoList", "Response_Pendant_InfoList", &HttpAction_MultiQuery_Base::Response_Pendant_InfoList},
        {"CollectionInfo", "Response_Collection_InfoList", &HttpAction_MultiQuery_Base::Response_Collection_InfoList},
        {"PresetInfoList", "Response_Preset_InfoList", &HttpAction_MultiQuery_Base::Response_Preset_InfoList},
        {"TitleInfoList", "Response_Title_InfoList", &HttpAction_MultiQuery_Base::Response_Title_InfoList},
        {"GiftInfoList", "Response_GiftBox_InfoList", &HttpAction_MultiQuery_Base::Response_GiftBox_InfoList},
        {"MissionDailyInfoList", "Response_MissionDaily_InfoList", &HttpAction_MultiQuery_Base::Response_MissionDaily_InfoList},
        {"MissionWeeklyInfoList", "Response_MissionWeekly_InfoList", &HttpAction_MultiQuery_Base::Response_MissionWeekly_InfoList},
        {"MissionInfoList", "Response_MissionMain_InfoList", &HttpAction_MultiQuery_Base::Response_MissionMain_InfoList},
        {"MissionCommanderInfoList", "Response_MissionCommander_InfoList", &HttpAction_MultiQuery_Base::Response_MissionCommander_InfoList},
        {"RaidInfoList", "Response_WarRaid_InfoList", &HttpAction_MultiQuery_Base::Response_WarRaid_InfoList},
        {"TutorialList", "Response_Tutorial_List", &HttpAction_MultiQuery_Base::Response_Tutorial_List},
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

    // One list that fails to apply leaves the others to go on; the call then reports the failure, since
    // the stores are not the reply's whole state.
    int failed = 0;
    for (const ApplierRow& row : ApplierTable()) {
        if (std::find(m_methods.begin(), m_methods.end(), row.method) == m_methods.end()) continue;
        try {
            (this->*row.applier)(GetDataOrNullFromMultiQuery(*reply, row.method));
        } catch (const std::exception& e) {
            ++failed;
            Log().Error("{}: {} failed: {}", row.method, row.applierName, e.what());
        } catch (...) {
            ++failed;
            Log().Error("{}: {} failed", row.method, row.applierName);
        }
    }
    if (failed > 0) throw std::runtime_error(fmt::format("{} of the lists failed to apply", failed));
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
