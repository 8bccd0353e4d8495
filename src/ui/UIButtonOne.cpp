/*
 * Turns a button's kind into label text and applies its look and pressable state to the parts
 * given. SetParts passes the root, icon and label to the base class and keeps the rest here.
 * OnEnable reads the kind, so a change through SetKind shows in the label at the next enable.
 */
#include "ui/UIButtonOne.h"

#include "core/HelperColor.h"
#include "core/TermLookup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik {

// Several kinds share a term: Ok, OkAll and Yes give the same one. The views point at string
// literals, so they stay valid. With no default case, a compiler can warn about a new kind that
// was not added here.
std::string_view UIButtonOne::LabelTermOf(Kind kind) {
    switch (kind) {
    case Kind::Ok:
    case Kind::OkAll:
    case Kind::Yes: return "button_confirm";
    case Kind::Cancel:
    case Kind::No: return "button_cancel";
    case Kind::Close: return "button_close";
    case Kind::Share: return "button_share";
    case Kind::Liberate: return "button_gremlin_free";
    case Kind::Change: return "button_switch";
    case Kind::Assign: return "button_equip";
    case Kind::hatchingStart: return "button_gremlin_hatch";
    case Kind::hatchingcancel: return "button_gremlin_hatch_stop";
    case Kind::hatchingQuick: return "button_gremlin_quick";
    case Kind::hatchingcheck: return "button_gremlin_hatch_check";
    case Kind::Compare: return "popup_compare_research";
    case Kind::Proceed: return "popup_title_research";
    case Kind::TotalWarStatus: return "button_totalwarstatus";
    case Kind::DefenseReport: return "button_defensereport";
    case Kind::BeginWar: return "button_battle_start";
    case Kind::SupplyShip: return "button_supplyship";
    case Kind::Openall: return "button_item_use_all";
    case Kind::Oepn: return "button_item_use";
    case Kind::Apply: return "button_nick_accept";
    case Kind::Reinforce: return "button_reinforce";
    case Kind::Custom: break;
    }
    return {};
}

void UIButtonOne::SetParts(const Parts& parts) {
    SetIconLabel(parts.root, parts.icon, parts.label);
    m_background = parts.background;
    m_button = parts.button;
    m_grayScale = parts.grayScale;
}

void UIButtonOne::OnEnable() {
    // Each enable replaces text set by hand, unless the kind has no term.
    const std::string_view term = LabelTermOf(m_kind);
    if (!term.empty()) SetLabel(TermLookup::GetValue(term));
}

void UIButtonOne::Show() { gameObject().SetActive(true); }

void UIButtonOne::Close() { gameObject().SetActive(false); }

engine::GameObject& UIButtonOne::Background() const {
    if (auto* bg = m_background.Get()) return bg->gameObject();
    return gameObject();
}

void UIButtonOne::SetLabelColor(engine::Color color) {
    if (auto* label = m_label.Get()) label->SetColor(color);
}

void UIButtonOne::SetBackgroundColor(engine::Color color) {
    if (auto* bg = m_background.Get()) bg->SetColor(color);
}

void UIButtonOne::SetInteractableButton(bool value) {
    // This overwrites a colour set earlier through SetLabelColor, in both states.
    SetLabelColor(HelperColor::Make(value ? "#313131" : "#AEAEAE", 1.0f));
    SetGrayScale(!value);
    if (auto* button = m_button.Get()) button->SetInteractable(value);
}

void UIButtonOne::SetGrayScale(bool value) {
    // Null removes the grey material. Without a grey material, true passes null just as false
    // does, so only the label colour and the button's state mark it as disabled.
    if (auto* bg = m_background.Get()) bg->SetMaterial(value && m_grayScale ? m_grayScale : nullptr);
}

} // namespace Norvik
