#include "devtools/HttpActionDev.h"

namespace Norvik::Network {

HttpAction_DevCall::HttpAction_DevCall(engine::Ref<engine::Behaviour> owner, HttpRequestKind kind, std::string method,
                                       const Arguments& arguments)
    : HttpAction(std::move(owner)), m_kind(kind) {
    DataParams.SetMethodType("mutation").SetMethod(std::move(method));
    for (const auto& [key, value] : arguments) DataParams.AddParam(key, value);
}

} // namespace Norvik::Network
