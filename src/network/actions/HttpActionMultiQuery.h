#pragma once
// Multi-queries: one GraphQL "query" holding several player lists by name, without arguments. The reply
// hands each list's "data" to its shared applier, always in one fixed order whatever the request's order.
// `HttpAction_MultiQuery_Custom` takes its list from the caller; `HttpAction_MultiQuery_Full` asks for
// the whole player state.
#include "network/HttpAction.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Norvik::Network {

class HttpAction_MultiQuery_Base : public HttpAction {
public:
    // One row of the fixed apply order: the method name and its applier.
    struct ApplierRow {
        std::string_view method;
        std::string_view applierName;
        void (HttpAction::*applier)(const engine::json::Value* data);
    };
    static const std::array<ApplierRow, 19>& ApplierTable();

    explicit HttpAction_MultiQuery_Base(engine::Ref<engine::Behaviour> owner) : HttpAction(std::move(owner)) {}

    const std::vector<std::string>& Methods() const { return m_methods; }

    // The member "data" of the reply's member `methodName`; null when either is absent.
    static const engine::json::Value* GetDataOrNullFromMultiQuery(const engine::json::Value& reply, std::string_view methodName);

protected:
    // Keeps `methods` and makes them the request's methods, in order, without arguments.
    void MakeDataParamsFrom(std::vector<std::string> methods);
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::vector<std::string> m_methods;
};

NORVIK_HTTP_ACTION_FORM(HttpAction_MultiQuery_Custom, HttpAction_MultiQuery_Base, Multi_Query_Custom, (std::vector<std::string> methods))

class HttpAction_MultiQuery_Full : public HttpAction_MultiQuery_Base {
public:
    // The eighteen lists of the whole player state, in request order.
    static const std::vector<std::string>& FullMethods();

    explicit HttpAction_MultiQuery_Full(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::Multi_Query_Full; }
};

} // namespace Norvik::Network
