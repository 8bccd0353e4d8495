/*
 * Builds the collection card and draws an entry on it. Build lays out the parts and hands the view
 * and the grey material to the component; after that SetInfo stores a record and UpdateInfo draws
 * it, again and again as the cell is reused. Whether the hero is unlocked decides both the
 * portrait's look and whether the card can be pressed. A press clears the new-arrival badge and
 * passes the card to the collection window.
 */
#include "hero/HeroCollectionOne.h"

#include "hero/HeroCollectionWindow.h"
#include "hero/HeroSceneWidgets.h"
#include "hero/HeroViewPart.h"

#include "core/HelperColor.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerHeroInfoDto.h"
#include "ui/RecycleVerticalLayoutGroup.h"

#include "engine/core/Scene.h"
#include "ui/LabelPlate.h"

namespace Norvik::Hero {

using namespace widgets;
using Popups::widgets::MakeLabel;

namespace {

// Taken from the window's cell size, so that the card and the grid's cells cannot drift apart.
constexpr float kWidth = HeroCollectionWindow::kCellWidth;
constexpr float kHeight = HeroCollectionWindow::kCellHeight;

} // namespace

engine::GameObject& HeroCollectionOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeCellRoot(scene, "HeroCollectionOne", parent, {kWidth, kHeight});
    auto& view = go.AddComponent<HeroCollectionOneView>();
    view.m_background = &go.AddComponent<engine::Image>();
    view.m_background->SetColor({0.12f, 0.16f, 0.24f, 1});
    view.m_button = &go.AddComponent<engine::Button>();
    view.m_coverGradient = &MakeImage(scene, "CoverGradient", &go, {0, 0, kWidth - 8, kHeight - 8});
    view.m_coverCircular = &MakeImage(scene, "CoverCircular", &go, {0, 30, 180, 180});
    view.m_heroIcon = &MakeImage(scene, "HeroIcon", &go, {0, 30, 170, 170});
    view.m_coverSlot = &MakeImage(scene, "CoverSlot", &go, {0, -70, kWidth - 8, 8});
    view.m_gradeSlot = &MakeImage(scene, "GradeSlot", &go, {0, 118, 150, 24});
    view.m_heroGrade = &MakeImage(scene, "HeroGrade", &go, {-80, 100, 40, 40});
    view.m_heroLevel = &MakeLabel(scene, "HeroLevel", &go, {60, 100, 100, 30});
    view.m_heroLevel->gameObject().SetActive(false);
    // The name and the job stand on the grade's colour, which fills the card; they read on a dark plate.
    MakeImage(scene, "NamePlate", &go, {0, -111, kWidth - 12, 70}).SetColor(kLabelPlate);
    // The plate is made before both labels so that it lies beneath them. Centred at -111 and 70
    // high, it spans -146 to -76, which covers the name (-112 to -78) and the job (-143 to -113);
    // moving a label means checking these spans.
    view.m_heroName = &MakeLabel(scene, "HeroName", &go, {0, -95, kWidth - 20, 34});
    view.m_heroName->SetColor(HelperColor::Text_Basic());
    view.m_heroJob = &MakeLabel(scene, "HeroJob", &go, {0, -128, kWidth - 20, 30});
    view.m_heroJob->SetColor(HelperColor::Text_Basic());
    auto& fresh = MakeImage(scene, "New", &go, {95, 120, 32, 32});
    SetSprite(&fresh, Common("icon_new"));
    view.m_new = &fresh.gameObject();
    go.AddComponent<RecycleCell>();
    auto& one = go.AddComponent<HeroCollectionOne>();
    one.m_view = &view;
    // Made once for the card and kept, since UpdateInfo puts it on and takes it off as the cell is
    // rebound.
    one.m_grayScale = std::make_shared<engine::Material>(engine::Material{"GrayScale"});
    return go;
}

void HeroCollectionOne::Start() {
    OnPress(ViewPart(m_view, &HeroCollectionOneView::m_button), *this, &HeroCollectionOne::OnClick_Hero);
}

void HeroCollectionOne::SetInfo(InfoPtr info) {
    BaseOneInfo::SetInfo(std::move(info));
    // Draws from m_info because `info` was moved from on the line above.
    UpdateInfo(m_info);
}

// A null record returns early and leaves the last drawing in place. Otherwise both outcomes of
// each choice are written out, because a recycled card still carries the look of its previous
// hero.
void HeroCollectionOne::UpdateInfo(const InfoPtr& record) {
    auto* view = m_view.Get();
    if (!view || !record) return;
    const Player::PlayerHeroCollectionInfoDto dto(record);
    SetText(view->m_heroName.Get(), dto.GetHeroName());
    SetText(view->m_heroJob.Get(), dto.GetJobName());
    SetSprite(view->m_heroIcon.Get(), dto.GetHeroSprite(), true);
    SetSprite(view->m_heroGrade.Get(), dto.GetGradeSprite(), true);
    const int grade = dto.GetGrade();
    // Grade 5 gets the first ornament and grade 4 the second; any other grade passes no sprite, so
    // an ornament from an earlier entry is not kept.
    const char* ornament = grade == 5 ? "grade_deco_01" : grade == 4 ? "grade_deco_02" : nullptr;
    SetSprite(view->m_gradeSlot.Get(), ornament ? Common(ornament) : std::nullopt, true);
    // The colour lookup is asked for the grade plus one: grade 4 looks up 5. The ornament choice
    // above uses the grade unshifted.
    const engine::Color cover = HelperColor::Make(HelperColor::GetGradeStr(grade + 1), 1.0f);
    for (auto* image : {view->m_coverGradient.Get(), view->m_coverCircular.Get(), view->m_coverSlot.Get()})
        if (image) image->SetColor(cover);
    SetActive(view->m_new.Get(), dto.IsNewArrival());

    const bool unlocked = dto.GetUnlocked();
    if (auto* portrait = view->m_heroIcon.Get()) {
        // The black tint is what flattens a locked portrait to a silhouette; unlocking needs both
        // the white tint and the null material, which stands for the default one.
        portrait->SetColor(unlocked ? engine::Color::White() : engine::Color{0, 0, 0, 1});
        portrait->SetMaterial(unlocked ? nullptr : m_grayScale);
    }
    // A silhouette shows no grade and takes no touch.
    if (auto* badge = view->m_heroGrade.Get(); badge && !unlocked) badge->SetEnabled(false);
    // A locked card cannot be pressed, so OnClick_Hero is reached by touch only for unlocked
    // heroes.
    if (auto* button = view->m_button.Get()) button->SetInteractable(unlocked);
}

void HeroCollectionOne::OnClick_Hero() {
    auto* view = m_view.Get();
    // The alert store is told only while the badge is showing, so later presses on the same entry
    // skip it. The badge is hidden directly here, without a redraw of the card.
    if (auto* badge = view ? view->m_new.Get() : nullptr; badge && badge->activeSelf()) {
        if (m_info) Player::PlayerAlertHeroCollection::Instance().SetOff(m_info->id);
        badge->SetActive(false);
    }
    // Runs for every press, badge or not; without a window nothing opens.
    if (auto* window = m_window.Get()) window->SetSelectedOne(this);
}

} // namespace Norvik::Hero
