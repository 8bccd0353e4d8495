#pragma once
// The two calls that advance science: the reinforcement upgrade that puts action points into a chain and
// the research that completes one technology node, with the two list calls whose replies correct the
// locally built stores (the state multi-query asks for the same lists).
#include "network/HttpAction.h"

#include <cstdint>

namespace Norvik::Network {

inline constexpr std::int64_t TUTORIAL_ID_Science_Reinforce_Upgrade = 1101;
inline constexpr std::int64_t TUTORIAL_ID_Science_Technology_Upgrade = 1021;

// Puts `ap` action points into reinforcement `researchNum`. Its `Extra` carries the empire level held
// before the reply, for the level-up panel.
class HttpAction_Science_Reinforce_Upgrade : public HttpAction {
public:
    struct Extra {
        int level = 0;
    };
    HttpAction_Science_Reinforce_Upgrade(engine::Ref<engine::Behaviour> owner, int researchNum, int ap);
    HttpRequestKind Kind() const override { return HttpRequestKind::Science_Reinforce_Upgrade_ByNum; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    int m_reinforceId = 0;
};

// Researches technology node `techId`.
NORVIK_HTTP_ACTION_WITH(HttpAction_Science_Technology_Upgrade, HttpAction, Science_Technology_Upgrade, (int techId), int m_techId = 0;)

NORVIK_HTTP_ACTION(HttpAction_Science_Reinforce_List, HttpAction, Science_Reinforce_List)
NORVIK_HTTP_ACTION(HttpAction_Science_Technology_List, HttpAction, Science_Technology_List)

} // namespace Norvik::Network
