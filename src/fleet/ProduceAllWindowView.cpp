/*
 * Writes the production window's texts: fixed captions once in Start, then the cost totals, the
 * power line and the selected fleet's count whenever a caller passes new figures. It keeps no plan
 * of its own, so the labels show whatever was passed last and a changed plan has to be passed in
 * again.
 */
#include "fleet/ProduceAllWindowView.h"

#include "fleet/ProduceWidgets.h"

#include "core/HelperNumber.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerEmpire.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using namespace produce;

void ProduceAllWindowView::Start() {
    SetText(m_title.Get(), Term("popup_title_fleet_production"));
    SetText(m_powerUsageLabel.Get(), Term("info_usingpower"));
    SetText(m_costApLabel.Get(), Term("ap"));
    SetText(m_costGoldLabel.Get(), Term("gold"));
    SetText(m_costMineralLabel.Get(), Term("mineral"));
    SetText(m_btnProduceAllLabel.Get(), Term("button_fleet_allmax"));
    SetText(m_btnProduceLabel.Get(), Term("button_ship_production"));
}

void ProduceAllWindowView::Cost(const ReserveCost& cost, const Player::PlayerEmpireInfo* empire) {
    // A null empire counts as holding 0 of everything.
    const struct {
        engine::Text* label;
        int total;
        int held;
    } rows[] = {{m_costAp.Get(), cost.ap, empire ? empire->a_point : 0},
                {m_costGold.Get(), cost.gold, empire ? empire->gold : 0},
                {m_costMineral.Get(), cost.mineral, empire ? empire->mineral : 0}};
    for (const auto& row : rows) {
        if (!row.label) continue;
        // The tutorial reads these back as numbers: nothing but the grouped digits.
        row.label->SetText(HelperNumber::ToCurreny(row.total, false));
        // Each row is judged alone: a total of 300 with 300 held is white, 301 is grey. Without an
        // empire even a total of 0 is grey.
        row.label->SetColor(empire && row.total <= row.held ? engine::Color::White() : Hex(kUnaffordable));
    }
}

std::string ProduceAllWindowView::PowerUsageText(int planned, int maximum, int change) {
    const std::string p = HelperNumber::ToCurreny(planned, false);
    const std::string m = HelperNumber::ToCurreny(maximum, false);
    const std::string d = HelperNumber::ToCurreny(change, true);
    // Exactly at the maximum is not red. For 120 planned, 100 maximum and a change of 20, the red
    // covers both the 120 and its bracketed change, while "/100" keeps the label's own colour.
    if (planned > maximum) {
        if (change != 0) return "<color=red>" + p + "(" + d + ")</color>/" + m;
        return "<color=red>" + p + "</color>/" + m;
    }
    if (change != 0) return p + "(<color=#FFD482>" + d + "</color>)/" + m;
    return p + "/" + m;
}

void ProduceAllWindowView::PowerUsageCount(int planned, int maximum, int change) {
    SetText(m_powerUsageCount.Get(), PowerUsageText(planned, maximum, change));
}

void ProduceAllWindowView::ReserveCount(int planned, int maximum) {
    auto* label = m_reserveCount.Get();
    if (!label) return;
    label->SetText(engine::text::Format("{0}/{1}", planned, maximum));
    label->gameObject().SetActive(maximum > 0);
}

} // namespace Norvik::Fleet
