#pragma once
// The gremlin and pendant calls: incubation and hatching, release for items, equipping on heroes, the
// slot purchase, merging and discarding part items, and putting pendants on and off. None hands its
// screen an extra result; the screens read the stores. Each object lives until its callbacks have run.
#include "network/HttpAction.h"
#include "player/PlayerGremlinInfo.h"

#include <cstdint>
#include <string_view>

namespace Norvik::Network {

class HttpAction_Gremlin_MakeStart : public HttpAction {
public:
    HttpAction_Gremlin_MakeStart(engine::Ref<engine::Behaviour> owner, std::int64_t eggId, std::int64_t tonicId, std::int64_t tubeId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Gremlin_Make_Start; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    std::int64_t m_itemIds[3];
};

// Hatching after the timer (born type 101) or at once for diamonds (102).
class HttpAction_Gremlin_MakeEnd : public HttpAction {
public:
    HttpAction_Gremlin_MakeEnd(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Gremlin_Make_End; }

protected:
    HttpAction_Gremlin_MakeEnd(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId, std::int32_t bornType);
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    std::int64_t m_gremlinId;
};

class HttpAction_Gremlin_MakeQuick : public HttpAction_Gremlin_MakeEnd {
public:
    HttpAction_Gremlin_MakeQuick(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Gremlin_Make_Quick; }
};

class HttpAction_Tutorial_Gremlin_MakeEnd : public HttpAction_Gremlin_MakeQuick {
public:
    HttpAction_Tutorial_Gremlin_MakeEnd(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Tutorial_Gremlin_Make_End; }
};

// Never shown by the maker screen; kept for the protocol.
class HttpAction_Gremlin_MakeCancel : public HttpAction {
public:
    HttpAction_Gremlin_MakeCancel(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Gremlin_Make_Cancel; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    std::int64_t m_gremlinId;
};

class HttpAction_Gremlin_Release : public HttpAction {
public:
    HttpAction_Gremlin_Release(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Gremlin_Release; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    std::int64_t m_gremlinId;
};

// A hero wears at most one gremlin of each type.
class HttpAction_Gremlin_AssignToHero : public HttpAction {
public:
    HttpAction_Gremlin_AssignToHero(engine::Ref<engine::Behaviour> owner, std::int64_t heroId, std::int64_t gremlinId,
                                    Player::GremlinTypeKind gremlinType);
    HttpRequestKind Kind() const override { return HttpRequestKind::Gremlin_AssignTo_Hero; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    std::int64_t m_heroId;
    std::int64_t m_gremlinId;
    Player::GremlinTypeKind m_gremlinType;
};

class HttpAction_Gremlin_ReleaseFromHero : public HttpAction {
public:
    HttpAction_Gremlin_ReleaseFromHero(engine::Ref<engine::Behaviour> owner, std::int64_t heroId, std::int64_t gremlinId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Gremlin_ReleaseFrom_Hero; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    std::int64_t m_heroId;
    std::int64_t m_gremlinId;
};

NORVIK_HTTP_ACTION(HttpAction_Gremlin_IncreaseLimit, HttpAction, Gremlin_LimitExtend)

// How far a part item is merged: once, or as far as the held items go.
enum class GremlinMergeKind : int { Once = 121, All = 250 };

class HttpAction_Gremlin_MergeItem : public HttpAction {
public:
    HttpAction_Gremlin_MergeItem(engine::Ref<engine::Behaviour> owner, std::int64_t itemId, GremlinMergeKind changeType);
    HttpRequestKind Kind() const override { return HttpRequestKind::Gremlin_MergeItem; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// The item's record stays with a count of 0.
class HttpAction_Gremlin_DumpItem : public HttpAction {
public:
    HttpAction_Gremlin_DumpItem(engine::Ref<engine::Behaviour> owner, std::int64_t itemId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Gremlin_Dumpitem; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    std::int64_t m_itemId;
};

class HttpAction_Pendant_AssignToGremlin : public HttpAction {
public:
    HttpAction_Pendant_AssignToGremlin(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId, std::int64_t pendantId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Pendant_AssignTo_Gremlin; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    std::int64_t m_gremlinId;
    std::int64_t m_pendantId;
};

class HttpAction_Pendant_ReleaseFromGremlin : public HttpAction {
public:
    HttpAction_Pendant_ReleaseFromGremlin(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Pendant_ReleaseFrom_Gremlin; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    std::int64_t m_gremlinId;
};

// Declared for the protocol; no screen sends them.
NORVIK_HTTP_ACTION(HttpAction_Gremlin_InfoList, HttpAction, Gremlin_List)
NORVIK_HTTP_ACTION(HttpAction_Pendant_InfoList, HttpAction, Pendant_List)

class HttpAction_Pendant_Detail : public HttpAction {
public:
    HttpAction_Pendant_Detail(engine::Ref<engine::Behaviour> owner, std::int64_t pendantId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Pendant_Detail; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Pendant_Destory : public HttpAction {
public:
    HttpAction_Pendant_Destory(engine::Ref<engine::Behaviour> owner, std::int64_t pendantId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Pendant_Destroy; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    std::int64_t m_pendantId;
};

} // namespace Norvik::Network
