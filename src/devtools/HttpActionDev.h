#pragma once
// The developer calls: grant diamonds, medals or an item, send a system gift and add a temporary gremlin
// on the game server. No game screen sends them; the probe scene's buttons do, in builds with the
// developer scenes only. Their replies change nothing on the client: the next state refresh shows it.
#include "network/HttpAction.h"

#include <cstdint>

namespace Norvik::Network {

class HttpAction_Dev_AddCash : public HttpAction {
public:
    HttpAction_Dev_AddCash(engine::Ref<engine::Behaviour> owner, int count);
    HttpRequestKind Kind() const override { return HttpRequestKind::Dev_Test_Add_Cash; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}
};

class HttpAction_Dev_Free_MedalAdd : public HttpAction {
public:
    HttpAction_Dev_Free_MedalAdd(engine::Ref<engine::Behaviour> owner, int count);
    HttpRequestKind Kind() const override { return HttpRequestKind::Dev_Test_Add_Cash; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}
};

class HttpAction_Dev_GiftSend : public HttpAction {
public:
    HttpAction_Dev_GiftSend(engine::Ref<engine::Behaviour> owner, int itemId, int itemCnt);
    HttpRequestKind Kind() const override { return HttpRequestKind::Dev_Test_GiftSend; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}
};

class HttpAction_Dev_Hamster : public HttpAction {
public:
    HttpAction_Dev_Hamster(engine::Ref<engine::Behaviour> owner, int gremlinId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Dev_Test_Hamster; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}
};

class HttpAction_Dev_Shop_FreeAdd : public HttpAction {
public:
    HttpAction_Dev_Shop_FreeAdd(engine::Ref<engine::Behaviour> owner, int itemId, int itemCnt);
    HttpRequestKind Kind() const override { return HttpRequestKind::Dev_Test_Free_Item; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}
};

} // namespace Norvik::Network
