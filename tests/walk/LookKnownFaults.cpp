// Look findings the walk knows and lets pass until they are mended: each entry names the screen (a prefix
// of the stop's name; empty where the object shows on stops of several screens), the object's path and
// the start of the problem, with why it stays. Every other finding fails the walk. The list only shrinks:
// a mended screen takes its entries out. `NORVIK_LOOK_STRICT=1` reports the listed ones too.
#include "walk/LookAudit.h"

namespace walk {

namespace {

constexpr KnownLookFault kKnown[] = {
    {"", "Canvas/Background", "image without a picture", "the game colours the ready room's background white and names no picture for it"},
    {"", "Canvas/Content/WarRaceInfoBoardSimple/BtnReport/Label", "text #", "the screen's own text colour stands on a placeholder picture or ground of a similar lightness"},
    {"", "Canvas/FleetManageWindow/StatusText", "text #", "the game colours the make mode's captions #FFC682 on its #BC0707 frames (4.2:1)"},
    {"", "Canvas/FleetManageWindow/WeaponEvaText", "text #", "the game colours the make mode's captions #FFC682 on its #BC0707 frames (4.2:1)"},
    {"", "Canvas/FleetManageWindow/WeaponResText", "text #", "the game colours the make mode's captions #FFC682 on its #BC0707 frames (4.2:1)"},
    {"", "Canvas/PopupRoot/WarTargetEnemyWindow/Panel", "image without a picture", "the game colours the target window's background white outside the raid and names no picture for it"},
    {"", "WarBattleScene/Canvas/HudRoot/WarBattleHUD/WarBattleInfo/TurnCount", "text set at", "the game sets the turn maximum at <size=20>"},
    {"hero assignment for an island, another hero chosen", "Canvas/PopupRoot/HeroEquipWindow/Panel/NextRoot/Stat/Value", "text #", "the game writes a gain in <color=green> and a loss in <color=red>: no one ground gives both 4.5:1"},
    {"missions commander", "Canvas/PopupRoot/MissionWindow/Panel/MissionCommanderWindow/Scroll/Content/MissionOne", "image without a picture", "the cell's title background is coloured #F8F8F8 at alpha 0.64 by the game's design, with no picture"},
    {"missions daily", "Canvas/PopupRoot/MissionWindow/Panel/MissionDayWindow/Scroll/Content/MissionOne", "image without a picture", "the cell's title background is coloured #F8F8F8 at alpha 0.64 by the game's design, with no picture"},
    {"missions main", "Canvas/PopupRoot/MissionWindow/Panel/MissionMainWindow/Scroll/Content/MissionOne", "image without a picture", "the cell's title background is coloured #F8F8F8 at alpha 0.64 by the game's design, with no picture"},
    {"missions weekly", "Canvas/PopupRoot/MissionWindow/Panel/MissionWeeklyWindow/Scroll/Content/MissionOne", "image without a picture", "the cell's title background is coloured #F8F8F8 at alpha 0.64 by the game's design, with no picture"},
    {"navigator, ", "Canvas/ScienceInfo/Navigator/TechnologyRoot/Items/ScienceTreeItem/PortraitTitle", "text (", "the navigator's expansion puts this column's centre left of the screen's edge: the leaf stands at half a node's width (420 plus its 40 px margin) and each column half the two widths to the left of the next"},
    {"navigator, ", "Canvas/ScienceInfo/Navigator/TechnologySubList/Items/ScienceTreeItem/PortraitTitle", "text (", "the navigator's expansion puts this column's centre left of the screen's edge: the leaf stands at half a node's width (420 plus its 40 px margin) and each column half the two widths to the left of the next"},
    {"navigator, building chains", "Canvas/ScienceInfo/Navigator/ReinforceList/Items/ScienceTreeItem/PortraitTitle", "text (", "the navigator's expansion puts this column's centre left of the screen's edge: the leaf stands at half a node's width (420 plus its 40 px margin) and each column half the two widths to the left of the next"},
    {"navigator, research window", "Canvas/ScienceInfo/PopupRoot/TechnologyUpgradeWindow/Panel/BtnResearch/Label", "text #", "the research window sets the button's words white on its #448DF2 ground when research is possible, both as given (3.3:1)"},
    {"preset balloon", "Canvas/WarBattleReadyWindow/EnemyFormation/Dots/SlotNum/Number", "text set at", "its size is set below the reference size by its screen"},
    {"preset balloon", "Canvas/WarBattleReadyWindow/MyFormation/Dots/SlotNum/Number", "text set at", "its size is set below the reference size by its screen"},
    {"preset balloon", "Canvas/WarBattleReadyWindow/PresetBaloon/List/PresetOne/Name", "caption stands", "the caption is laid out beside its button's middle (an offset kept from the screen's layout)"},
    {"preset edit", "Canvas/Frames/FormationText", "text #", "the game colours the edit mode's label frames #BC0707 and their texts #FFC682 (4.3:1)"},
    {"race ", "Canvas/PopupRoot/WarRaceRecordWindow/RankObject/Content/WarRaceRankRow/Nation", "text #", "the screen's own text colour stands on the row's ground of a similar lightness; which stops draw the ranking depends on its tween's timing"},
    {"race ", "Canvas/PopupRoot/WarRaceRecordWindow/RankObject/Content/WarRaceRankRow/Rank", "text #", "the screen's own text colour stands on the row's ground of a similar lightness; which stops draw the ranking depends on its tween's timing"},
    {"race ", "Canvas/PopupRoot/WarRaceRecordWindow/WarRaceOverallInfo/InWar/Tessal/Score", "text #", "the screen's own white score stands on the side's grey of the overall box (3.99:1)"},
    {"race ", "Canvas/WarRaceMapWindow", "image without a picture", "the screen sets this plain image white itself"},
    {"race battle records", "Canvas/PopupRoot/WarRaceBattleRecordWindow/AttackScroll/Content/WarRaceBattleRecordRow/WinLose", "text #", "the screen's own text colour stands on a placeholder picture or ground of a similar lightness"},
    {"race season result", "Canvas/PopupRoot/WarRaceResultWindow/Score/MyScore/Label", "text #", "the screen's own text colour stands on a placeholder picture or ground of a similar lightness"},
    {"race season result", "Canvas/PopupRoot/WarRaceResultWindow/Score/OtherScore/Label", "text #", "the screen's own text colour stands on a placeholder picture or ground of a similar lightness"},
    {"race season result", "Canvas/PopupRoot/WarRaceResultWindow/TitleMsg/Title", "text #", "the screen's own text colour stands on a placeholder picture or ground of a similar lightness"},
    {"ready room", "Canvas/WarBattleReadyWindow/EnemyFormation/Dots/SlotNum/Number", "text set at", "its size is set below the reference size by its screen"},
    {"ready room", "Canvas/WarBattleReadyWindow/MyFormation/Dots/SlotNum/Number", "text set at", "its size is set below the reference size by its screen"},
    {"research window", "Canvas/Panels/TechnologyPanelWindow/TechnologyUpgradeWindow/Panel/BtnResearch/Label", "text #", "the research window sets the button's words white on its #448DF2 ground when research is possible, both as given (3.3:1)"},
    {"target enemy window", "Canvas/WarSelectWindow/WarTargetEnemyWindow/Panel", "image without a picture", "the game colours the target window's background white outside the raid and names no picture for it"},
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
