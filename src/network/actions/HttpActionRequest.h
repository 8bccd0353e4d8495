#pragma once
// The request of a call that sends one method, filled in one step by the call's constructor: the method
// type ("query" or "mutation"), the method's name and its arguments as key, value pairs in the order the
// server reads them.
#include "network/HttpAction.h"
#include "network/HttpRequestDataParams.h"

#include <string>
#include <string_view>
#include <utility>

namespace Norvik::Network {

inline void AddParams(HttpRequestDataParams&) {}

template <class Value, class... Rest>
void AddParams(HttpRequestDataParams& params, std::string_view key, const Value& value, const Rest&... rest) {
    params.AddParam(key, value);
    AddParams(params, rest...);
}

template <class... KeyValues>
HttpRequestDataParams& SetRequest(HttpRequestDataParams& params, const char* methodType, std::string method,
                                  const KeyValues&... keyValues) {
    static_assert(sizeof...(KeyValues) % 2 == 0, "the arguments come as key, value pairs");
    params.SetMethodType(methodType).SetMethod(std::move(method));
    AddParams(params, keyValues...);
    return params;
}

// The request of a call that changes the player's main lists: a "mutation", after which the next scene
// change asks the multi-query again.
template <class... KeyValues>
HttpRequestDataParams& SetListMutation(HttpRequestDataParams& params, std::string method, const KeyValues&... keyValues) {
    HttpAction::s_IsDirtyMultiQuery = true;
    return SetRequest(params, "mutation", std::move(method), keyValues...);
}

} // namespace Norvik::Network
