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
class HttpAction_Friend_Search : public HttpAction {
public:
    HttpAction_Friend_Search(engine::Ref<engine::Behaviour> owner, const std::string& userName, int findType);
    HttpRequestKind Kind() const override { return HttpRequestKind::Friend_Search; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Friend_Invite : public HttpAction {
public:
    HttpAction_Friend_Invite(engine::Ref<engine::Behaviour> owner, const std::string& userName);
    HttpRequestKind Kind() const override { return HttpRequestKind::Friend_Request; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Friend_Accept : public HttpAction {
public:
    HttpAction_Friend_Accept(engine::Ref<engine::Behaviour> owner, const std::string& userName);
    HttpRequestKind Kind() const override { return HttpRequestKind::Friend_Accept; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Friend_Reject : public HttpAction {
public:
    HttpAction_Friend_Reject(engine::Ref<engine::Behaviour> owner, const std::string& userName);
    HttpRequestKind Kind() const override { return HttpRequestKind::Friend_Reject; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Friend_Delete : public HttpAction {
public:
    HttpAction_Friend_Delete(engine::Ref<engine::Behaviour> owner, const std::string& userName);
    HttpRequestKind Kind() const override { return HttpRequestKind::Friend_Delete; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// Looks a user up by id; nothing sends it.
class HttpAction_Friend_Info : public HttpAction {
public:
    HttpAction_Friend_Info(engine::Ref<engine::Behaviour> owner, std::int64_t friendId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Friend_Info; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// Shared apply step of the three heart calls.
class HttpAction_Friend_HeartBase : public HttpAction {
protected:
    using HttpAction::HttpAction;
    // `userName` selects the reply record used; empty takes every record. `receive` copies
    // `receive_heart` instead of `send_heart`.
    void ApplyHearts(const std::string& userName, bool receive);
};

class HttpAction_Friend_SendHeart : public HttpAction_Friend_HeartBase {
public:
    using Extra = HttpActionFriendHeartExtra;
    HttpAction_Friend_SendHeart(engine::Ref<engine::Behaviour> owner, const std::string& userName);
    HttpRequestKind Kind() const override { return HttpRequestKind::Friend_SendHeart; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::string m_userName;
};

class HttpAction_Friend_SendHeartAll : public HttpAction_Friend_HeartBase {
public:
    using Extra = HttpActionFriendHeartExtra;
    explicit HttpAction_Friend_SendHeartAll(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::Friend_SendHeartAll; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Friend_ReceiveHeart : public HttpAction_Friend_HeartBase {
public:
    using Extra = HttpActionFriendHeartExtra;
    HttpAction_Friend_ReceiveHeart(engine::Ref<engine::Behaviour> owner, const std::string& userName);
    HttpRequestKind Kind() const override { return HttpRequestKind::Friend_ReceiveHeart; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::string m_userName;
};

// The block list, appended to (never emptied first).
NORVIK_HTTP_ACTION(HttpAction_Friend_BanList, HttpAction, Friend_BanList)

class HttpAction_Friend_BanAdd : public HttpAction {
public:
    HttpAction_Friend_BanAdd(engine::Ref<engine::Behaviour> owner, const std::string& userName);
    HttpRequestKind Kind() const override { return HttpRequestKind::Friend_BanAdd; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// Unblocks the call's own name, whatever the reply holds.
class HttpAction_Friend_BanRemove : public HttpAction {
public:
    HttpAction_Friend_BanRemove(engine::Ref<engine::Behaviour> owner, const std::string& userName);
    HttpRequestKind Kind() const override { return HttpRequestKind::Friend_BanRemove; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::string m_userName;
};

class HttpAction_Empire_Profile : public HttpAction {
public:
    HttpAction_Empire_Profile(engine::Ref<engine::Behaviour> owner, const std::string& userName);
    HttpRequestKind Kind() const override { return HttpRequestKind::Empire_Profile; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Empire_RankByCount : public HttpAction {
public:
    HttpAction_Empire_RankByCount(engine::Ref<engine::Behaviour> owner, int count);
    HttpRequestKind Kind() const override { return HttpRequestKind::Empire_RankByCount; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// One page of the ranking; nothing sends it. Page 1 starts the ranking afresh.
class HttpAction_Empire_RankByPage : public HttpAction {
public:
    HttpAction_Empire_RankByPage(engine::Ref<engine::Behaviour> owner, int page);
    HttpRequestKind Kind() const override { return HttpRequestKind::Empire_RankByPage; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    int m_page = 0;
};

} // namespace Norvik::Network
