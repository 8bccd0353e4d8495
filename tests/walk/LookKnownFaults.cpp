// Look findings the walk knows and lets pass until they are mended: each entry names the screen (a prefix
// of the stop's name; empty where the object shows on stops of several screens), the object's path and
// the start of the problem, with why it stays. Every other finding fails the walk. The list only shrinks:
// a mended screen takes its entries out. `NORVIK_LOOK_STRICT=1` reports the listed ones too.
#include "walk/LookAudit.h"

namespace walk {

namespace {

constexpr KnownLookFault kKnown[] = {
    {"", "Canvas/FleetManageWindow/StatusText", "text #", "the game colours the make mode's captions #FFC682 on its #BC0707 frames (4.2:1)"},
    {"", "Canvas/FleetManageWindow/WeaponEvaText", "text #", "the game colours the make mode's captions #FFC682 on its #BC0707 frames (4.2:1)"},
    {"", "Canvas/FleetManageWindow/WeaponResText", "text #", "the game colours the make mode's captions #FFC682 on its #BC0707 frames (4.2:1)"},
    {"", "WarBattleScene/Canvas/HudRoot/WarBattleHUD/WarBattleInfo/TurnCount", "text set at", "the game writes the turn maximum at <size=20>, under the current turn at <size=35>"},
    {"hero assignment for an island, another hero chosen", "Canvas/PopupRoot/HeroEquipWindow/Panel/NextRoot/Stat/Value", "text #", "the game writes a gain in <color=green> and a loss in <color=red>: no one ground gives both 4.5:1"},
    {"missions commander", "Canvas/PopupRoot/MissionWindow/Panel/MissionCommanderWindow/Scroll/Content/MissionOne", "image without a picture", "the cell's title background is coloured #F8F8F8 at alpha 0.64 by the game's design, with no picture"},
    {"missions daily", "Canvas/PopupRoot/MissionWindow/Panel/MissionDayWindow/Scroll/Content/MissionOne", "image without a picture", "the cell's title background is coloured #F8F8F8 at alpha 0.64 by the game's design, with no picture"},
    {"missions main", "Canvas/PopupRoot/MissionWindow/Panel/MissionMainWindow/Scroll/Content/MissionOne", "image without a picture", "the cell's title background is coloured #F8F8F8 at alpha 0.64 by the game's design, with no picture"},
    {"missions weekly", "Canvas/PopupRoot/MissionWindow/Panel/MissionWeeklyWindow/Scroll/Content/MissionOne", "image without a picture", "the cell's title background is coloured #F8F8F8 at alpha 0.64 by the game's design, with no picture"},
    {"preset edit", "Canvas/Frames/FormationText", "text #", "the game colours the edit mode's label frames #BC0707 and their texts #FFC682 (4.3:1)"},
    {"preset edit", "Canvas/Frames/FleetSizeText", "text #", "the game colours the edit mode's label frames #BC0707 and their texts #FFC682 (4.3:1)"},
};

} // namespace

const char* KnownLookFaultReason(const std::string& screen, const LookFinding& finding) {
    for (const auto& k : kKnown) {
        if (!*k.reason) continue;
        if (screen.rfind(k.screen, 0) != 0) continue;
        if (finding.path != k.path) continue;
        if (finding.problem.rfind(k.problem, 0) != 0) continue;
        return k.reason;
    }
    return nullptr;
}

} // namespace walk
