/*
 * Shows how one fleet stat is made up, as a header and up to six lines in a balloon placed at a
 * given point. Show stores the fleet, and Make then asks the factory for the calculator of the
 * requested stat and hands its rows to SetView. The first row fills the header and the rest fill
 * the options. Only after the content and position are settled does the balloon become active.
 */
#include "fleet/FleetInfoStatBaloon.h"

#include <algorithm>

#include "fleet/FleetCalculatorStatFactory.h"
#include "fleet/FleetInfoWindowWidgets.h"

#include "core/HelperNumber.h"
#include "island/IslandPanelWidgets.h"
#include "popups/PopupWidgets.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Fleet {

using namespace Popups::widgets;
using Island::widgets::AddHiddenWindow;
using Island::widgets::BindClick;
using widgets::SetLabel;

// ---- Stat widget ----

FleetInfoStatOne& FleetInfoStatOne::Create(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect) {
    auto& root = MakeRect(scene, "FleetInfoStatOne", parent, rect);
    auto& one = root.AddComponent<FleetInfoStatOne>();
    // Child offsets are fractions of the width, measured from the centre. At width 400 the title
    // spans -180 to 20, the number 28 to 148, and the square button is centred at 172.
    const float w = rect.width;
    one.m_title = &MakeLabel(scene, "Title", &root, {-w * 0.2f, 0, w * 0.5f, rect.height});
    one.m_number = &MakeLabel(scene, "Number", &root, {w * 0.22f, 0, w * 0.3f, rect.height});
    auto& more = MakeButton(scene, "BtnMore", &root, {w * 0.43f, 0, rect.height, rect.height});
    more.SetLabel("?");
    one.m_moreButton = more.Button();
    return one;
}

void FleetInfoStatOne::Title(const std::string& value) { SetLabel(m_title, value); }

void FleetInfoStatOne::Number(float value) { SetLabel(m_number, HelperNumber::ToCurrenyShort(value, 2)); }

// ---- Balloon view ----

void FleetInfoStatBaloonView::Header(const std::string& title, const std::string& desc, const std::optional<engine::Sprite>& icon) {
    SetLabel(m_headerTitle, title);
    SetLabel(m_HeaderSubTitle, title);
    SetLabel(m_headerDesc, desc);
    // An empty icon clears the image, so the symbol of an earlier breakdown does not remain under
    // a new header.
    if (auto* image = m_headerIcon.Get()) image->SetSprite(icon ? &*icon : nullptr);
}

FleetInfoStatBaloonOne* FleetInfoStatBaloonView::Option(int index) const {
    // The options are separate fields, so a table of their addresses makes them reachable by
    // index. Its order must match the field numbering: index 0 is m_option1 and index 5 is
    // m_option6.
    const engine::Ref<FleetInfoStatBaloonOne>* options[kOptionCount] = {&m_option1, &m_option2, &m_option3,
                                                                      &m_option4, &m_option5, &m_option6};
    // Checked before the table is read; SetOption treats the null result as nothing to do.
    if (index < 0 || index >= kOptionCount) return nullptr;
    return options[index]->Get();
}

void FleetInfoStatBaloonView::SetOption(int index, bool visible, const std::string& title, const std::string& desc) {
    auto* option = Option(index);
    if (!option) return;
    // The texts are written even for a hidden row, so an empty string replaces what the previous
    // breakdown left there.
    if (auto* root = option->root.Get()) root->SetActive(visible);
    SetLabel(option->title, title);
    SetLabel(option->desc, desc);
}

// ---- Balloon ----

FleetInfoStatBaloon& FleetInfoStatBaloon::Create(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "FleetInfoStatBaloon", parent, {0, 0, 620, 560});
    root.AddComponent<engine::Image>().SetColor({0.12f, 0.14f, 0.18f, 0.95f});
    auto& view = root.AddComponent<FleetInfoStatBaloonView>();
    view.m_closeButton = MakeButton(scene, "BtnClose", &root, {250, 230, 90, 70}, UIButtonOne::Kind::Close).Button();
    view.m_headerIcon = &MakeRect(scene, "HeaderIcon", &root, {-250, 220, 80, 80}).AddComponent<engine::Image>();
    view.m_headerTitle = &MakeLabel(scene, "HeaderTitle", &root, {-40, 240, 320, 50});
    view.m_HeaderSubTitle = &MakeLabel(scene, "HeaderSubTitle", &root, {-40, 195, 320, 40});
    view.m_headerDesc = &MakeLabel(scene, "HeaderDesc", &root, {150, 195, 200, 40});
    // Holds addresses of the view's fields, so that the loop below can store each new row in its
    // field.
    engine::Ref<FleetInfoStatBaloonOne>* options[FleetInfoStatBaloonView::kOptionCount] = {&view.m_option1, &view.m_option2, &view.m_option3,
                                                                &view.m_option4, &view.m_option5, &view.m_option6};
    for (int i = 0; i < FleetInfoStatBaloonView::kOptionCount; ++i) {
        // Rows are 56 high and step down by 62, which leaves 6 between them. The centres run from
        // 120 for the first to 120 - 310 = -190 for the last, inside the panel's lower edge at
        // -280.
        const float y = 120.0f - 62.0f * static_cast<float>(i);
        auto& row = MakeRect(scene, "Option", &root, {0, y, 580, 56});
        auto& one = row.AddComponent<FleetInfoStatBaloonOne>();
        one.root = &row;
        one.title = &MakeLabel(scene, "Title", &row, {-110, 0, 340, 56});
        one.desc = &MakeLabel(scene, "Desc", &row, {180, 0, 200, 56});
        for (auto* label : {one.title.Get(), one.desc.Get()}) label->SetColor({1, 1, 1, 1});
        // Rows stay hidden until SetView finds data for them.
        row.SetActive(false);
        *options[i] = &one;
    }
    for (auto* label : {view.m_headerTitle.Get(), view.m_HeaderSubTitle.Get(), view.m_headerDesc.Get()}) label->SetColor({1, 1, 1, 1});
    return AddHiddenWindow<FleetInfoStatBaloon>(root, view);
}

void FleetInfoStatBaloon::Start() {
    if (auto* view = m_view.Get()) BindClick(*this, view->m_closeButton.Get(), &FleetInfoStatBaloon::Close);
}

void FleetInfoStatBaloon::Show(FleetInfoStatKind kind, engine::Vector3 worldPosition, const Player::PlayerFleetInfo& fleet) {
    // Has to precede the switch, because Make reads the stored fleet and returns early without
    // one.
    m_fleetInfo = fleet;
    switch (kind) {
    case FleetInfoStatKind::Attack: MakeAttack(); break;
    case FleetInfoStatKind::Accuracy: MakeAccuracy(); break;
    case FleetInfoStatKind::Reload: MakeReload(); break;
    case FleetInfoStatKind::Range: MakeRange(); break;
    case FleetInfoStatKind::Durability: MakeDurability(); break;
    case FleetInfoStatKind::Evasion: MakeEvade(); break;
    // The per-weapon kinds have no breakdown here; the balloon keeps what it showed.
    case FleetInfoStatKind::WeaponResist:
    case FleetInfoStatKind::WeaponEvasion: break;
    }
    // The order matters: KeepOnScreen corrects the position set here, and activation comes last so
    // that the balloon does not appear at the uncorrected place.
    gameObject().transform().SetPosition(worldPosition);
    KeepOnScreen();
    gameObject().SetActive(true);
}

// Opened at a stat in the window's left column, the balloon would hang half over the screen's edge: it is
// moved in until the whole of it lies on its canvas.
void FleetInfoStatBaloon::KeepOnScreen() {
    // The topmost ancestor's rectangle serves as the screen area, however deep the balloon is
    // nested.
    const engine::Transform* top = &transform();
    while (top->parent()) top = top->parent();
    const auto* own = gameObject().rectTransform();
    const auto* screen = top->gameObject().rectTransform();
    // If the balloon is itself the topmost object there is nothing to fit it into, so it stays
    // where it was put.
    if (!own || !screen || screen == own) return;
    const engine::Rect r = own->WorldRect();
    const engine::Rect s = screen->WorldRect();
    // The first term pushes right by the overhang on the left, the second pulls left by the
    // overhang on the right. On a screen from 0 to 1000, a balloon from -310 to 310 moves by 310,
    // and one from 700 to 1320 moves by -320. One that fits gets 0. The next line does the same
    // for height.
    const float dx = std::max(0.0f, s.x - r.x) - std::max(0.0f, r.xMax() - s.xMax());
    const float dy = std::max(0.0f, s.y - r.y) - std::max(0.0f, r.yMax() - s.yMax());
    if (dx == 0 && dy == 0) return;
    const engine::Vector3 at = transform().position();
    transform().SetPosition({at.x + dx, at.y + dy, at.z});
}

void FleetInfoStatBaloon::Close() { gameObject().SetActive(false); }

void FleetInfoStatBaloon::MakeAttack() { Make(FleetInfoStatKind::Attack); }
void FleetInfoStatBaloon::MakeAccuracy() { Make(FleetInfoStatKind::Accuracy); }
void FleetInfoStatBaloon::MakeReload() { Make(FleetInfoStatKind::Reload); }
void FleetInfoStatBaloon::MakeRange() { Make(FleetInfoStatKind::Range); }
void FleetInfoStatBaloon::MakeDurability() { Make(FleetInfoStatKind::Durability); }
void FleetInfoStatBaloon::MakeEvade() { Make(FleetInfoStatKind::Evasion); }

// Does nothing without a stored fleet or when the factory returns no calculator; the earlier
// content then stays.
void FleetInfoStatBaloon::Make(FleetInfoStatKind kind) {
    if (!m_fleetInfo) return;
    if (auto calculator = FleetCalculatorStatFactory::Create(kind, *m_fleetInfo)) SetView(calculator->Run());
}

void FleetInfoStatBaloon::SetView(const std::vector<FleetCalculatorStatData>& rows) {
    auto* view = m_view.Get();
    // Every headline breakdown starts with its header; a list without one has nothing to show.
    if (!view || rows.empty()) return;
    view->Header(rows[0].title, rows[0].number, rows[0].symbol);
    // One row is the header, so n - 1 remain for the options. With 4 rows, rows 1 to 3 fill
    // options 0 to 2 and options 3 to 5 are hidden. Rows beyond the seventh are not shown.
    const int n = static_cast<int>(rows.size());
    for (int i = 0; i < FleetInfoStatBaloonView::kOptionCount; ++i) {
        if (i < n - 1) {
            view->SetOption(i, true, rows[static_cast<std::size_t>(i + 1)].title, rows[static_cast<std::size_t>(i + 1)].number);
        } else {
            // Walking all the slots, not just the filled ones, is what removes lines left by a
            // longer breakdown shown before.
            view->SetOption(i, false, std::string(), std::string());
        }
    }
}

} // namespace Norvik::Fleet
