#pragma once
// The calls of the social features: the friend lists, player search, friend requests and their answers,
// hearts (which earn friend points), the block list, another empire's profile and the ranking. Every
// friend and block call names the other player by user name; none marks the main lists dirty.
#include "network/HttpAction.h"

#include <cstdint>
#include <string>

namespace Norvik::Network {

// The friend points a heart call earned, on `HttpResponse.extra` when the reply carries the empire.
struct HttpActionFriendHeartExtra {
    int count = 0;
};

// Own, received, sent and recommended friends, each list emptied and refilled from the reply.
NORVIK_HTTP_ACTION(HttpAction_Friend_InfoList, HttpAction, Friend_List)

// The sent requests alone, asked for after an invitation.
NORVIK_HTTP_ACTION(HttpAction_Friend_RequestList, HttpAction, Friend_List)

// `findType` 1 from the chat's user search, 2 from the friend-add window.
NORVIK_HTTP_ACTION_WITH(HttpAction_Friend_Search, HttpAction, Friend_Search, (const std::string& userName, int findType))

NORVIK_HTTP_ACTION_WITH(HttpAction_Friend_Invite, HttpAction, Friend_Request, (const std::string& userName))

NORVIK_HTTP_ACTION_WITH(HttpAction_Friend_Accept, HttpAction, Friend_Accept, (const std::string& userName))

NORVIK_HTTP_ACTION_WITH(HttpAction_Friend_Reject, HttpAction, Friend_Reject, (const std::string& userName))

NORVIK_HTTP_ACTION_WITH(HttpAction_Friend_Delete, HttpAction, Friend_Delete, (const std::string& userName))

// Looks a user up by id; nothing sends it.
NORVIK_HTTP_ACTION_WITH(HttpAction_Friend_Info, HttpAction, Friend_Info, (std::int64_t friendId))

// Shared apply step of the three heart calls.
class HttpAction_Friend_HeartBase : public HttpAction {
protected:
    using HttpAction::HttpAction;
    // `userName` selects the reply record used; empty takes every record. `receive` copies
    // `receive_heart` instead of `send_heart`.
    void ApplyHearts(const std::string& userName, bool receive);
};

NORVIK_HTTP_ACTION_EXTRA(HttpAction_Friend_SendHeart, HttpAction_Friend_HeartBase, Friend_SendHeart, HttpActionFriendHeartExtra,
                         (const std::string& userName), std::string m_userName;)

class HttpAction_Friend_SendHeartAll : public HttpAction_Friend_HeartBase {
public:
    using Extra = HttpActionFriendHeartExtra;
    explicit HttpAction_Friend_SendHeartAll(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::Friend_SendHeartAll; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

NORVIK_HTTP_ACTION_EXTRA(HttpAction_Friend_ReceiveHeart, HttpAction_Friend_HeartBase, Friend_ReceiveHeart, HttpActionFriendHeartExtra,
                         (const std::string& userName), std::string m_userName;)

// The block list, appended to (never emptied first).
NORVIK_HTTP_ACTION(HttpAction_Friend_BanList, HttpAction, Friend_BanList)

NORVIK_HTTP_ACTION_WITH(HttpAction_Friend_BanAdd, HttpAction, Friend_BanAdd, (const std::string& userName))

// Unblocks the call's own name, whatever the reply holds.
NORVIK_HTTP_ACTION_WITH(HttpAction_Friend_BanRemove, HttpAction, Friend_BanRemove, (const std::string& userName), std::string m_userName;)

NORVIK_HTTP_ACTION_WITH(HttpAction_Empire_Profile, HttpAction, Empire_Profile, (const std::string& userName))

NORVIK_HTTP_ACTION_WITH(HttpAction_Empire_RankByCount, HttpAction, Empire_RankByCount, (int count))

// One page of the ranking; nothing sends it. Page 1 starts the ranking afresh.
NORVIK_HTTP_ACTION_WITH(HttpAction_Empire_RankByPage, HttpAction, Empire_RankByPage, (int page), int m_page = 0;)

} // namespace Norvik::Network
