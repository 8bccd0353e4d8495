/*
 * Builds and fills the window for researching an alien technology. `Build` creates the widgets,
 * stores them in the view and attaches a hidden compare window; the two `Start` methods then set
 * the button captions and connect the taps. `SetInfo` writes one technology's texts and costs next
 * to what the empire owns. The tapped cell is shared through `PlayerSelect`: comparing reads it
 * and closing clears it.
 */
#include "science/TechnologyAlienUpgradeWindow.h"

#include "science/TechnologyCompare.h"
#include "science/TechnologyOne.h"
#include "science/TechnologyUpgradeWindow.h"
#include "science/TechnologyWidgets.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "data/ScienceTables.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Norvik::Science {

using namespace widgets;

namespace {

// The own amount in `current`, red while it is below the requirement in `need`.
void SetElement(const TechnologyAlienUpgradeWindowView::Element& element, std::int64_t own, std::int64_t need) {
    // The colour depends on both amounts but is applied to the owned one; the requirement stays
    // white.
    SetAmount(element.current, own, std::get<0>(HelperColor::MakeCost2(own, need)));
    SetAmount(element.need, need, engine::Color::White());
}

// Unlike an element, a cost has a single label: it shows the price, and the owned amount affects
// nothing but its colour.
void SetCost(const engine::Ref<engine::Text>& label, std::int64_t own, std::int64_t cost) {
    SetAmount(label, cost, HelperColor::MakeCost1(own, cost).first);
}

// Returns the button and hands its label out through `title`, because the view keeps both: the
// button for the taps and the label for the caption set in `Start`.
engine::Button& ButtonWithTitle(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, engine::Ref<engine::Text>& title) {
    auto& button = MakeButton(scene, name, parent, r);
    title = button.Label();
    return *button.Button();
}

} // namespace

void TechnologyAlienUpgradeWindowView::Start() {
    SetText(m_cancelTitle.Get(), Term("button_cancel"));
    SetText(m_compareTitle.Get(), Term("popup_compare_research"));
    SetText(m_okTitle.Get(), Term("button_tech_research"));
}

// Creates the whole window under `parent` and returns its root. The texts made here stay without
// technology data until `SetInfo` is called.
engine::GameObject& TechnologyAlienUpgradeWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeWindowRoot(scene, "TechnologyAlienUpgradeWindow", parent);
    auto& view = root.AddComponent<TechnologyAlienUpgradeWindowView>();
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 1200, 880});
    view.m_frame = &panel.AddComponent<engine::Image>();
    // Dark enough that an amount in the short-of-it red still reads on it (4.5:1).
    view.m_frame->SetColor({0.07f, 0.06f, 0.11f, 0.98f});
    view.m_title = &Caption(scene, "Title", &panel, {0, 390, 900, 56}, 32);
    view.m_researchIcon = &MakeImage(scene, "ResearchIcon", &panel, {-470, 230, 140, 140});
    view.m_mainAbilityNote = &Caption(scene, "MainAbility", &panel, {-110, 230, 480, 200});
    view.m_subAbilityNote = &Caption(scene, "SubAbility", &panel, {370, 230, 380, 200});
    view.m_blueprintIcon = &MakeImage(scene, "BlueprintIcon", &panel, {-470, 40, 110, 110});
    view.m_blueprintTitle = &Caption(scene, "BlueprintTitle", &panel, {-230, 40, 320, 56});

    // The pointer to member tells the shared row builder which field of this view's `Element`
    // takes the label named "Current". The four entries stand in the order in which `SetInfo`
    // fills them.
    MakeNeedRow(scene, &panel, {-420, -120, 260, 90}, 280, 64, "Current", &TechnologyAlienUpgradeWindowView::Element::current,
                {{"tech_essence", &view.m_essence}, {"skystone1", &view.m_elemnet_1}, {"skystone2", &view.m_elemnet_2}, {"skystone3", &view.m_elemnet_3}});
    MakeCostRow(scene, &panel, {-280, -240, 260, 44}, 280, view.m_costApNumber, view.m_costGoldNumber, view.m_costMineralNumber);
    view.m_cancelButton = &ButtonWithTitle(scene, "BtnCancel", &panel, {-330, -360, 280, 76}, view.m_cancelTitle);
    view.m_compareButton = &ButtonWithTitle(scene, "BtnCompare", &panel, {0, -360, 280, 76}, view.m_compareTitle);
    view.m_okButton = &ButtonWithTitle(scene, "BtnOk", &panel, {330, -360, 280, 76}, view.m_okTitle);

    // The window component gets the finished view, which its `Start` needs to connect the buttons.
    auto& window = root.AddComponent<TechnologyAlienUpgradeWindow>();
    window.m_view = &view;
    auto& compare = TechnologyCompareWindow::Build(scene, &root);
    // Hidden until `OnClick_Compare` fills and shows it. As a child of the root it belongs to this
    // window's object tree.
    compare.SetActive(false);
    window.m_compare = compare.GetComponent<TechnologyCompareWindow>();
    return root;
}

void TechnologyAlienUpgradeWindow::Start() {
    auto* view = m_view.Get();
    // Without a view no button is connected.
    if (!view) return;
    OnClick(view->m_okButton.Get(), *this, [this] { OnClick_Ok(); });
    OnClick(view->m_cancelButton.Get(), *this, [this] { OnClick_Cancel(); });
    OnClick(view->m_compareButton.Get(), *this, [this] { OnClick_Compare(); });
}

void TechnologyAlienUpgradeWindow::SetInfo(int techId) {
    auto* view = m_view.Get();
    const auto* row = TechResearchTable::Instance().GetInfoById(techId);
    // An unknown id returns before anything is written, so the window keeps showing the previous
    // technology.
    if (!view || !row) return;
    SetText(view->m_title.Get(), row->name);
    std::string main, sub;
    int n = 0;
    if (row->tagdatas) {
        for (const auto& tag : row->tagdatas->tagdata) {
            // The count is compared before it goes up, so exactly the first `kMainAbilityLines`
            // tags go to the main note and the rest to the side note. With a limit of 2, tags 0
            // and 1 are main and tag 2 starts the side text.
            std::string& text = n++ < kMainAbilityLines ? main : sub;
            // The line break goes in front of later lines, so neither note begins or ends with an
            // empty one.
            if (!text.empty()) text += "\n";
            text += engine::text::Format("{0} {1}", tag.t_name, TechnologyBaloonRow::NumberText(tag.t_num, false));
        }
    }
    SetOptionalLabel(view->m_mainAbilityNote, main);
    SetOptionalLabel(view->m_subAbilityNote, sub);
    // No blueprint picture is shown here: the sprite is cleared and its object hidden, while the
    // blueprint caption repeats the technology's name.
    SetSprite(view->m_blueprintIcon.Get(), std::nullopt);
    if (auto* icon = view->m_blueprintIcon.Get()) icon->gameObject().SetActive(false);
    SetText(view->m_blueprintTitle.Get(), row->name);

    auto* store = Player::PlayerEmpire::Instance();
    const auto empire = store ? store->GetInfo() : nullptr;
    // Stands in when there is no empire data, so the amounts below come from a default
    // `PlayerEmpireInfo`. `e` refers to either this or `empire`, and both have to live until the
    // last amount is written.
    const Player::PlayerEmpireInfo none;
    const auto& e = empire ? *empire : none;
    // The essence cell shows the empire's dark matter. The amounts are read once, so a later
    // change in the empire appears after the next `SetInfo`.
    SetElement(view->m_essence, e.dark_matter, row->dark);
    SetElement(view->m_elemnet_1, e.element1, row->element1);
    SetElement(view->m_elemnet_2, e.element2, row->element2);
    SetElement(view->m_elemnet_3, e.element3, row->element3);
    SetCost(view->m_costApNumber, e.a_point, row->ap);
    SetCost(view->m_costGoldNumber, e.gold, row->gold);
    SetCost(view->m_costMineralNumber, e.mineral, row->mineral);
}

void TechnologyAlienUpgradeWindow::OnClick_Cancel() { Close({}, true); }

void TechnologyAlienUpgradeWindow::OnClick_Compare() {
    auto* compare = m_compare.Get();
    // Compares the cell selected in `PlayerSelect`, not the id last given to `SetInfo`. With no
    // cell selected the tap does nothing.
    auto* tapped = Player::PlayerSelect::Instance().TechnologyOne.Value().Get();
    if (!compare || !tapped) return;
    compare->SetInfo(tapped->TechId);
    compare->Show({}, true);
}

void TechnologyAlienUpgradeWindow::Close(Action completed, bool ani) {
    // The tapped cell is forgotten, so tapping it again opens the window again.
    Player::PlayerSelect::Instance().TechnologyOne.SetValue({});
    // Runs after the selection is cleared, so during the closing animation a tap on compare finds
    // no cell and does nothing.
    BaseWindow::Close(std::move(completed), ani);
}

} // namespace Norvik::Science
