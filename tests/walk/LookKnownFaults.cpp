// Look findings the walk knows and lets pass until they are mended: each entry names the screen (a prefix
// of the stop's name; empty where the object shows on stops of several screens), the object's path and
// the start of the problem, with why it stays. Every other finding fails the walk. The list only shrinks:
// a mended screen takes its entries out. `NORVIK_LOOK_STRICT=1` reports the listed ones too.
#include "walk/LookAudit.h"

namespace walk {

namespace {

constexpr KnownLookFault kKnown[] = {
    {"", "Canvas/Content/MainMenuMainOwn/Gremlin", "image without a picture", "the screen sets this plain image white itself"},
    {"", "Canvas/FleetManageWindow/StatusText", "text #", "the game colours the make mode's captions #FFC682 on its #BC0707 frames (4.2:1)"},
    {"", "Canvas/FleetManageWindow/WeaponEvaText", "text #", "the game colours the make mode's captions #FFC682 on its #BC0707 frames (4.2:1)"},
    {"", "Canvas/FleetManageWindow/WeaponResText", "text #", "the game colours the make mode's captions #FFC682 on its #BC0707 frames (4.2:1)"},
    {"", "WarBattleScene/Canvas/HudRoot/WarBattleHUD/WarBattleInfo/TurnCount", "text set at", "the game writes the turn maximum at <size=20>, under the current turn at <size=35>"},
    {"HeroGremlinOwn", "Canvas/Content/MainMenuSubOwn/Option/Title", "text #", "the walk builds the hero windows over the lobby, whose option button shows between the list's cells"},
    {"campaign ", "Canvas/RoundWindow/Contents/RoundOne0/Label", "caption stands", "the caption is laid out beside its button's middle (an offset kept from the screen's layout)"},
    {"fleet commander change confirmation", "Canvas/PopupRoot/FleetHeroConfirmWindow/Panel/Compare/LeadershipNumber", "text #", "the screen's own text colour stands on a placeholder picture or ground of a similar lightness"},
    {"fleet roster", "Canvas/FleetDashBoardWindow/TabAll/Label", "caption stands", "the caption is laid out beside its button's middle (an offset kept from the screen's layout)"},
    {"gremlin equip switch", "HeroCanvas/GremlinEquipWindow/Panel/NextRoot/Options/Option/Desc", "overlaps the label", "labels laid out for 14 px meet once set at the readable size"},
    {"gremlin option detail", "Canvas/GremlinManagePanels/GremlinInfoWindow/GremlinInfoStatus/Desc/BtnClose/Label", "caption stands", "the caption is laid out beside its button's middle (an offset kept from the screen's layout)"},
    {"gremlin option detail", "Canvas/GremlinManagePanels/GremlinInfoWindow/GremlinInfoStatus/Desc/BtnClose/Label", "overlaps the label", "labels laid out for 14 px meet once set at the readable size"},
    {"gremlin option detail", "Canvas/GremlinManagePanels/GremlinInfoWindow/GremlinInfoStatus/Desc/BtnClose/Label", "text (", "laid out for the old 14 px text: the label's rectangle is too small for the readable size"},
    {"gremlin parts tab", "Canvas/GremlinDashBoardWindow/PartsAllWindow/Scroll/Content/PartsAllOne/Contents/Title", "text (", "laid out for the old 14 px text: the label's rectangle is too small for the readable size"},
    {"gremlin pendant popup", "Canvas/PopupRoot/PendantEquipWindow/Panel/NextRoot/Main/Desc", "text #", "the screen's own text colour stands on a placeholder picture or ground of a similar lightness"},
    {"gremlin pendant popup", "Canvas/PopupRoot/PendantEquipWindow/Panel/NextRoot/Sub/Desc", "text #", "the screen's own text colour stands on a placeholder picture or ground of a similar lightness"},
    {"gremlin pendant tab", "Canvas/GremlinDashBoardWindow/PendantAllWindow/Scroll/Content/PendantAllOne/Contents/Sub/Num", "overlaps the label", "labels laid out for 14 px meet once set at the readable size"},
    {"gremlin pendant tab", "Canvas/GremlinDashBoardWindow/PendantAllWindow/Scroll/Content/PendantAllOne/Contents/Title", "text #", "the screen's own text colour stands on a placeholder picture or ground of a similar lightness"},
    {"gremlin pendant tab", "Canvas/GremlinDashBoardWindow/PendantAllWindow/Scroll/Content/PendantAllOne/Contents/Title", "text (", "laid out for the old 14 px text: the label's rectangle is too small for the readable size"},
    {"hero ", "Canvas/Content/MainMenuSubOwn/Option/Title", "text #", "the walk builds the hero windows over the lobby, whose option button shows between the list's cells"},
    {"hero assignment for an island, another hero chosen", "Canvas/PopupRoot/HeroEquipWindow/Panel/NextRoot/Stat/Value", "text #", "the game writes a gain in <color=green> and a loss in <color=red>: no one ground gives both 4.5:1"},
    {"hero design", "HeroCanvas/HeroDesignWindow/BattleGremlin/Title", "caption stands", "the caption is laid out beside its button's middle (an offset kept from the screen's layout)"},
    {"hero dismiss mode", "Canvas/HeroDashBoardWindow/HeroAllWindow/Scroll/Content/HeroAllOne/StatusNormal/HeroJob", "overlaps the label", "labels laid out for 14 px meet once set at the readable size"},
    {"hero dismiss mode", "Canvas/HeroDashBoardWindow/HeroAllWindow/Scroll/Content/HeroAllOne/StatusNormal/HeroJob", "text (", "laid out for the old 14 px text: the label's rectangle is too small for the readable size"},
    {"hero roster", "Canvas/HeroDashBoardWindow/HeroAllWindow/Scroll/Content/HeroAllOne/StatusNormal/HeroJob", "overlaps the label", "labels laid out for 14 px meet once set at the readable size"},
    {"hero roster", "Canvas/HeroDashBoardWindow/HeroAllWindow/Scroll/Content/HeroAllOne/StatusNormal/HeroJob", "text (", "laid out for the old 14 px text: the label's rectangle is too small for the readable size"},
    {"missions commander", "Canvas/PopupRoot/MissionWindow/Panel/MissionCommanderWindow/Scroll/Content/MissionOne", "image without a picture", "the cell's title background is coloured #F8F8F8 at alpha 0.64 by the game's design, with no picture"},
    {"missions daily", "Canvas/PopupRoot/MissionWindow/Panel/MissionDayWindow/Scroll/Content/MissionOne", "image without a picture", "the cell's title background is coloured #F8F8F8 at alpha 0.64 by the game's design, with no picture"},
    {"missions main", "Canvas/PopupRoot/MissionWindow/Panel/MissionMainWindow/Scroll/Content/MissionOne", "image without a picture", "the cell's title background is coloured #F8F8F8 at alpha 0.64 by the game's design, with no picture"},
    {"missions weekly", "Canvas/PopupRoot/MissionWindow/Panel/MissionWeeklyWindow/Scroll/Content/MissionOne", "image without a picture", "the cell's title background is coloured #F8F8F8 at alpha 0.64 by the game's design, with no picture"},
    {"preset edit", "Canvas/Frames/FormationText", "text #", "the screen's own text colour stands on a placeholder picture or ground of a similar lightness"},
    {"preset production from the scene", "Canvas/PopupRoot/ProduceAllWindow/Panel/Ones/ProduceOne2/Background/FleetAdd", "caption stands", "an empty position's card is a button that shows only its change count, low on the card where the filled cards show it; the count is no caption"},
    {"preset production from the scene", "Canvas/PopupRoot/ProduceAllWindow/Panel/Ones/ProduceOne3/Background/FleetAdd", "caption stands", "an empty position's card is a button that shows only its change count, low on the card where the filled cards show it; the count is no caption"},
    {"preset production from the scene", "Canvas/PopupRoot/ProduceAllWindow/Panel/Ones/ProduceOne4/Background/FleetAdd", "caption stands", "an empty position's card is a button that shows only its change count, low on the card where the filled cards show it; the count is no caption"},
    {"preset production from the scene", "Canvas/PopupRoot/ProduceAllWindow/Panel/Ones/ProduceOne5/Background/FleetAdd", "caption stands", "an empty position's card is a button that shows only its change count, low on the card where the filled cards show it; the count is no caption"},
    {"preset production", "ProduceCanvas/ProduceAllWindow/Panel/Ones/ProduceOne2/Background/FleetAdd", "caption stands", "an empty position's card is a button that shows only its change count, low on the card where the filled cards show it; the count is no caption"},
    {"preset production", "ProduceCanvas/ProduceAllWindow/Panel/Ones/ProduceOne3/Background/FleetAdd", "caption stands", "an empty position's card is a button that shows only its change count, low on the card where the filled cards show it; the count is no caption"},
    {"preset production", "ProduceCanvas/ProduceAllWindow/Panel/Ones/ProduceOne4/Background/FleetAdd", "caption stands", "an empty position's card is a button that shows only its change count, low on the card where the filled cards show it; the count is no caption"},
    {"preset production", "ProduceCanvas/ProduceAllWindow/Panel/Ones/ProduceOne5/Background/FleetAdd", "caption stands", "an empty position's card is a button that shows only its change count, low on the card where the filled cards show it; the count is no caption"},
    {"recruit ", "Canvas/HeroRecruitTicketWindow/NormalPanel/TicketOne/Free/Label", "text (", "laid out for the old 14 px text: the label's rectangle is too small for the readable size"},
    {"recruit ", "Canvas/HeroRecruitTicketWindow/Tabs/TabAdvance/Desc", "text (", "laid out for the old 14 px text: the label's rectangle is too small for the readable size"},
    {"recruit advanced tab", "Canvas/HeroRecruitTicketWindow/AdvancePanel/TicketOne/Free/Label", "text (", "laid out for the old 14 px text: the label's rectangle is too small for the readable size"},
    {"side introduction", "Canvas/RaceOwnPanel/Root/RaceOwn/RaceIntroduce/Root/Board/BtnDone/Label", "caption stands", "the whole message board is the button (a tap anywhere completes the message); its caption stands in the board's corner"},
    {"tap to start", "Canvas/TapToStart/Label", "caption stands", "the whole screen is the button (a tap anywhere starts); its prompt stands low on the screen, where the login screen places it"},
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
