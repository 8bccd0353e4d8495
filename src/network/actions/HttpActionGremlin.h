#pragma once
// The gremlin and pendant calls: incubation and hatching, release for items, equipping on heroes, the
// slot purchase, merging and discarding part items, and putting pendants on and off. None hands its
// screen an extra result; the screens read the stores. Each object lives until its callbacks have run.
#include "network/HttpAction.h"
#include "player/PlayerGremlinInfo.h"

#include <cstdint>
#include <string_view>

namespace Norvik::Network {

NORVIK_HTTP_ACTION_WITH(HttpAction_Gremlin_MakeStart, HttpAction, Gremlin_Make_Start,
                        (std::int64_t eggId, std::int64_t tonicId, std::int64_t tubeId), std::int64_t m_itemIds[3];)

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

NORVIK_HTTP_ACTION_FORM(HttpAction_Gremlin_MakeQuick, HttpAction_Gremlin_MakeEnd, Gremlin_Make_Quick, (std::int64_t gremlinId))

NORVIK_HTTP_ACTION_FORM(HttpAction_Tutorial_Gremlin_MakeEnd, HttpAction_Gremlin_MakeQuick, Tutorial_Gremlin_Make_End,
                        (std::int64_t gremlinId))

// Never shown by the maker screen; kept for the protocol.
NORVIK_HTTP_ACTION_WITH(HttpAction_Gremlin_MakeCancel, HttpAction, Gremlin_Make_Cancel, (std::int64_t gremlinId), std::int64_t m_gremlinId;)

NORVIK_HTTP_ACTION_WITH(HttpAction_Gremlin_Release, HttpAction, Gremlin_Release, (std::int64_t gremlinId), std::int64_t m_gremlinId;)

// A hero wears at most one gremlin of each type.
NORVIK_HTTP_ACTION_WITH(HttpAction_Gremlin_AssignToHero, HttpAction, Gremlin_AssignTo_Hero,
                        (std::int64_t heroId, std::int64_t gremlinId, Player::GremlinTypeKind gremlinType),
                        std::int64_t m_heroId; std::int64_t m_gremlinId; Player::GremlinTypeKind m_gremlinType;)

NORVIK_HTTP_ACTION_WITH(HttpAction_Gremlin_ReleaseFromHero, HttpAction, Gremlin_ReleaseFrom_Hero,
                        (std::int64_t heroId, std::int64_t gremlinId), std::int64_t m_heroId; std::int64_t m_gremlinId;)

NORVIK_HTTP_ACTION(HttpAction_Gremlin_IncreaseLimit, HttpAction, Gremlin_LimitExtend)

// How far a part item is merged: once, or as far as the held items go.
enum class GremlinMergeKind : int { Once = 121, All = 250 };

NORVIK_HTTP_ACTION_WITH(HttpAction_Gremlin_MergeItem, HttpAction, Gremlin_MergeItem, (std::int64_t itemId, GremlinMergeKind changeType))

// The item's record stays with a count of 0.
NORVIK_HTTP_ACTION_WITH(HttpAction_Gremlin_DumpItem, HttpAction, Gremlin_Dumpitem, (std::int64_t itemId), std::int64_t m_itemId;)

NORVIK_HTTP_ACTION_WITH(HttpAction_Pendant_AssignToGremlin, HttpAction, Pendant_AssignTo_Gremlin,
                        (std::int64_t gremlinId, std::int64_t pendantId), std::int64_t m_gremlinId; std::int64_t m_pendantId;)

NORVIK_HTTP_ACTION_WITH(HttpAction_Pendant_ReleaseFromGremlin, HttpAction, Pendant_ReleaseFrom_Gremlin, (std::int64_t gremlinId),
                        std::int64_t m_gremlinId;)

// Declared for the protocol; no screen sends them.
NORVIK_HTTP_ACTION(HttpAction_Gremlin_InfoList, HttpAction, Gremlin_List)
NORVIK_HTTP_ACTION(HttpAction_Pendant_InfoList, HttpAction, Pendant_List)

NORVIK_HTTP_ACTION_WITH(HttpAction_Pendant_Detail, HttpAction, Pendant_Detail, (std::int64_t pendantId))

NORVIK_HTTP_ACTION_WITH(HttpAction_Pendant_Destory, HttpAction, Pendant_Destroy, (std::int64_t pendantId), std::int64_t m_pendantId;)

} // namespace Norvik::Network
