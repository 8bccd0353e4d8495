/*
 * Pins down two separate parts of WarBattleProcess: the static rule that decides whether a fleet
 * moves in a turn, and the walk over turns and their actions. The rule is a pure function of the
 * previous distance, the turn and an optional action, so a table drives it. The walk needs Init
 * first; after that, each pointer a getter returns is the key for the next call, and null marks
 * the end.
 */
#include "battle/WarBattleProcess.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using Norvik::War::WarBattleProcess;
using Turn = WarBattleProcess::Turn;
using Action = WarBattleProcess::Action;

Action WithSubActions(int count) {
    Action a;
    a.sub_actions.resize(count);
    return a;
}

// A fleet moves up to turn 20 if the distance differs from the previous one or is still 1200,
// unless the action has sub-actions. At turn 4, 1175 to 1150 moves with none and stays with one.
TEST(WarBattleProcess, MovingRule) {
    struct Case {
        const char* name;
        float previous;
        int turnCur;
        int distance;
        bool hasAction;
        int subActions;
        bool moves;
    };
    const Case cases[] = {
        {"the starting distance moves although it did not change", 1200, 1, 1200, false, 0, true},
        {"a changed distance moves", 1200, 2, 1175, false, 0, true},
        {"an unchanged distance below the start stays", 1175, 3, 1175, false, 0, false},
        {"an action without sub-actions still moves", 1175, 4, 1150, true, 0, true},
        {"a first action with sub-actions stays", 1175, 4, 1150, true, 1, false},
        {"turn 20 is the last that moves", 1000, 20, 975, false, 0, true},
        {"after turn 20 a changed distance stays", 1000, 21, 975, false, 0, false},
        {"after turn 20 the starting distance stays", 1200, 21, 1200, false, 0, false},
        {"the distance compares as a float", 1175.5f, 5, 1175, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Turn turn;
        turn.turnCur = c.turnCur;
        turn.distance = c.distance;
        const Action action = WithSubActions(c.subActions);
        // Without hasAction the rule gets null, so subActions then has no effect. The 1175.5 case
        // would come out as unchanged if the previous distance were cut to an int.
        EXPECT_EQ(WarBattleProcess::CanFleetMoving(c.previous, &turn, c.hasAction ? &action : nullptr), c.moves);
    }
    EXPECT_FALSE(WarBattleProcess::CanFleetMoving(1200, nullptr, nullptr));
}

TEST(WarBattleProcess, WalksTurnsAndActionsByIdentity) {
    WarBattleProcess process;
    EXPECT_EQ(process.GetTurnFirst(), nullptr);
    EXPECT_EQ(process.GetTurnLast(), nullptr);
    EXPECT_EQ(process.GetActionFirst(nullptr), nullptr);

    std::vector<Turn> turns(3);
    for (int i = 0; i < 3; ++i) turns[i].turnCur = i + 1;
    // Only the middle turn gets actions, so the first turn shows that an empty action list gives
    // null.
    turns[1].actions.resize(2);
    turns[1].actions[0].fleetId = 7;
    turns[1].actions[1].fleetId = 8;
    process.Init(turns);
    const Turn* first = process.GetTurnFirst();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->turnCur, 1);
    EXPECT_EQ(process.GetActionFirst(first), nullptr);
    const Turn* second = process.GetTurnNext(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->turnCur, 2);
    const Action* a = process.GetActionFirst(second);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->fleetId, 7);
    ASSERT_NE(process.GetActionNext(second, a), nullptr);
    EXPECT_EQ(process.GetActionNext(second, a)->fleetId, 8);
    EXPECT_EQ(process.GetActionNext(second, process.GetActionNext(second, a)), nullptr);
    EXPECT_EQ(process.GetTurnNext(process.GetTurnLast()), nullptr);
    EXPECT_EQ(process.GetTurnLast()->turnCur, 3);
    // A turn of another list is not one of ours.
    EXPECT_EQ(process.GetTurnNext(&turns[0]), nullptr);
}

} // namespace
} // namespace battletest
