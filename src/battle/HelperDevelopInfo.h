#pragma once
// Reads the opening battle's asset (a battle reply in a GraphQL envelope: `data.Tutorial_Prologue.data`)
// into the battle record. The asset has no battle type, result or rewards, so it has a reader of its own
// rather than the battle calls' `ApplyBattleReply`. Static; used by the battle scene when the login
// scene opened it for the opening battle.
#include <string>
#include <string_view>

namespace Norvik {

class HelperDevelopInfo {
public:
    // Fills `PlayerWarBattle` from the asset's text; false (logged) when the text is no JSON, the envelope
    // has no innermost `data` object, or a member is missing or does not read. The record is changed only
    // when everything read.
    static bool Load_TutorialPrologue_FromJson(std::string_view scenario);
};

} // namespace Norvik
