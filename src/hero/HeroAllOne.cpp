/*
 * Builds and updates one reusable row of the hero list, which shows either a hero or a recruit
 * picture. SetInfo binds a record, switches between the two looks and fills in the texts, pictures
 * and badges. In dismissal mode, a global flag in PlayerSelect, the same row works as a checkbox:
 * a press marks the record, redraws the overlay and updates the window's dismissal list together.
 * Outside that mode a press clears the new badge and selects the row in the window, while lock
 * presses are passed on to the window.
 */
#include "hero/HeroAllOne.h"

#include "hero/HeroAllWindow.h"
#include "hero/HeroPostIcon.h"
#include "hero/HeroSceneWidgets.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHeroCalculatorUtil.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerSelect.h"
#include "ui/RecycleVerticalLayoutGroup.h"

#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/RichText.h"
#include "ui/LabelPlate.h"

namespace Norvik::Hero {

using namespace widgets;
using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;
using Popups::widgets::TextRole;

namespace {

constexpr float kWidth = HeroAllWindow::kCellWidth;
constexpr float kHeight = HeroAllWindow::kCellHeight;
// The portrait column's middle, and the left edge of the column of texts beside it.
constexpr float kPortraitX = -kWidth / 2 + 95;
// The text column begins 190 from the row's left edge and ends 70 from its right edge, so its
// width is kWidth - 260. The lock button is 56 wide and centred 35 from the right edge, reaching
// 63 inwards, which leaves a gap of 7.
constexpr float kTextLeft = kPortraitX + 95;
// The widest text of that column, short of the lock button in the upper right corner.
constexpr float kTextWidth = kWidth / 2 - 70 - kTextLeft;
// The lock button's background while unlocked, and the dimming of a hero that cannot be dismissed.
constexpr float kUnlockedBgAlpha = 120.0f / 255.0f;
constexpr float kUndismissibleAlpha = 0.8f;

// Only the alpha changes; the image keeps the colour it has.
void SetAlpha(engine::Image* image, float alpha) {
    if (image) image->SetColor(HelperColor::ToAlpha(image->color(), alpha));
}

// Only the yes or no answer matters here; the list of worn gremlins is required by the call and
// thrown away.
bool HasGremlin(std::int64_t heroUid) {
    std::vector<Player::PlayerGremlin::InfoPtr> worn;
    return Player::PlayerGremlin::Instance().FindInfoByHeroId(heroUid, worn);
}


// Returns the value label, not the box, so that Build can store it in the view and UpdateInfo can
// write the number. The x given is the middle of a box 170 wide.
engine::Text& Stat(engine::Scene& scene, const char* name, const char* icon, engine::GameObject* parent, float x, float y) {
    auto& root = MakeRect(scene, name, parent, {x, y, 170, 32});
    SetSprite(&MakeImage(scene, "Icon", &root, {-68, 0, 28, 28}), Common(icon));
    auto& label = MakeLabel(scene, "Value", &root, {18, 0, 130, 32});
    label.SetColor(HelperColor::Text_Basic());
    return label;
}

} // namespace

// Row and view are two components on the same object. The normal and the empty look are sibling
// roots of full size, and UpdateStatus shows one of them at a time; the dismissal overlay is a
// third sibling, so it can lie over either.
engine::GameObject& HeroAllOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeCellRoot(scene, "HeroAllOne", parent, {kWidth, kHeight});
    auto& view = go.AddComponent<HeroAllOneView>();
    auto& one = go.AddComponent<HeroAllOne>();
    view.m_background = &go.AddComponent<engine::Image>();
    view.m_background->SetColor({0.12f, 0.16f, 0.24f, 1});
    one.m_button = &go.AddComponent<engine::Button>();

    auto& normal = MakeRect(scene, "StatusNormal", &go, {0, 0, kWidth, kHeight});
    one.m_statusNormalRoot = &normal;
    view.m_coverDeco = &MakeImage(scene, "CoverDeco", &normal, {kPortraitX, 0, 170, 210});
    view.m_slotDeco = &MakeImage(scene, "SlotDeco", &normal, {0, -108, kWidth - 10, 8});
    view.m_heroIcon = &MakeImage(scene, "HeroIcon", &normal, {kPortraitX, 10, 150, 150});
    view.m_gradeSlot = &MakeImage(scene, "GradeSlot", &normal, {kPortraitX, 90, 120, 24});
    view.m_heroGrade = &MakeImage(scene, "HeroGrade", &normal, {kPortraitX - 60, 80, 40, 40});
    // The grade's colour fills the portrait column; the level reads on a dark plate over it.
    MakeImage(scene, "HeroLevelPlate", &normal, {kPortraitX, -80, 150, 34}).SetColor(kLabelPlate);
    view.m_heroLevel = &MakeLabel(scene, "HeroLevel", &normal, {kPortraitX, -80, 150, 34});
    view.m_heroLevel->SetColor(HelperColor::Text_Basic());
    view.m_assignIcon = &MakeImage(scene, "AssignIcon", &normal, {kPortraitX + 60, 80, 36, 36});
    view.m_gremlinIcon = &MakeImage(scene, "GremlinIcon", &normal, {kPortraitX + 60, 40, 36, 36});
    SetSprite(view.m_gremlinIcon.Get(), Common("icon_gremlin_equip"));
    // The name and the job read from the column's left edge on one line each, the longest job included.
    view.m_heroName = &MakeLabel(scene, "HeroName", &normal, {kTextLeft + kTextWidth / 2, 88, kTextWidth, 40}, TextRole::Cell);
    view.m_heroName->SetColor(HelperColor::Text_Basic());
    view.m_heroJob = &MakeLabel(scene, "HeroJob", &normal, {kTextLeft + kTextWidth / 2, 48, kTextWidth, 40}, TextRole::Cell);
    view.m_heroJob->SetColor(HelperColor::Text_Basic());
    // Half the stat box's width of 170 is added, so its left edge lands on kTextLeft, in line with
    // the name and the job. The four boxes then step down by 36.
    const float statX = kTextLeft + 85;
    view.m_statAttack = &Stat(scene, "StatAttack", "icon_hero_stat_attack", &normal, statX, 10);
    view.m_statDefense = &Stat(scene, "StatDefense", "icon_hero_stat_defense", &normal, statX, -26);
    view.m_statAdmin = &Stat(scene, "StatAdmin", "icon_hero_stat_admin", &normal, statX, -62);
    view.m_statLeadership = &Stat(scene, "StatLeadership", "icon_hero_stat_leadership", &normal, statX, -98);
    auto& fresh = MakeImage(scene, "New", &normal, {kPortraitX - 70, -80, 32, 32});
    SetSprite(&fresh, Common("icon_new"));
    view.m_new = &fresh.gameObject();
    // The lock button lies over the row's own button, so a press on it locks instead of opening the hero.
    auto& lock = MakeRect(scene, "LockRoot", &normal, {kWidth / 2 - 35, 85, 56, 56});
    view.m_lockRoot = &lock;
    view.m_lockedSellBg = &lock.AddComponent<engine::Image>();
    view.m_lockedSellBg->SetColor({0, 0, 0, 1});
    one.m_btnLockedSell = &lock.AddComponent<engine::Button>();
    view.m_lockedSellIcon = &MakeImage(scene, "LockIcon", &lock, {0, 0, 40, 40});

    auto& empty = MakeRect(scene, "StatusEmpty", &go, {0, 0, kWidth, kHeight});
    one.m_statusEmptyRoot = &empty;
    SetSprite(&MakeImage(scene, "Recruit", &empty, {0, 0, 120, 120}), Common("icon_hero_add"));
    empty.SetActive(false);

    // The dismissal overlay over the whole row; it takes no touches, so the row's button still does.
    auto& fire = MakeRect(scene, "FireRoot", &go, {0, 0, kWidth, kHeight});
    view.m_fireRoot = &fire;
    view.m_togglebackGround = &MakeImage(scene, "Background", &fire, {0, 0, kWidth, kHeight});
    view.m_togglebackGround->SetColor({0, 0, 0, 0});
    view.m_toggleCheckmark = &MakeImage(scene, "Checkmark", &fire, {kWidth / 2 - 55, -80, 64, 64});
    SetSprite(view.m_toggleCheckmark.Get(), Common("icon_check"));
    fire.SetActive(false);

    go.AddComponent<RecycleCell>();
    one.m_view = &view;
    return go;
}

// The materials are reset on the same two images that ClearDim resets later.
void HeroAllOneView::Start() {
    for (auto* image : {m_heroIcon.Get(), m_heroGrade.Get()})
        if (image) image->SetMaterial(nullptr);
}

void HeroAllOne::Start() {
    OnPress(m_button.Get(), *this, &HeroAllOne::OnClick_Selected);
    OnPress(m_btnLockedSell.Get(), *this, &HeroAllOne::OnClick_LockedSell);
}

// A missing empty root counts as not empty.
bool HeroAllOne::IsStatusEmptyActive() const {
    auto* empty = m_statusEmptyRoot.Get();
    return empty && empty->activeSelf();
}

// The base class stores the record first, since UpdateStatus and UpdateInfo read it. The dismissal
// mark is then taken afresh from the window's list, so a row that is reused while scrolling agrees
// with that list; without a window the mark is false. The check mark itself is not redrawn here
// but by SetCheckedFire.
void HeroAllOne::SetInfo(InfoPtr info) {
    BaseOneInfo::SetInfo(std::move(info));
    UpdateStatus();
    UpdateInfo(m_info);
    if (m_info) {
        auto* window = m_window.Get();
        m_info->isFired = window && window->IsInFireList(m_info->uid);
    }
}

void HeroAllOne::UpdateStatus() {
    // A record with uid 0 counts as empty just like a null one, so a list can use either for its
    // recruit row.
    const bool filled = m_info && m_info->uid > 0;
    SetActive(m_statusNormalRoot.Get(), filled);
    SetActive(m_statusEmptyRoot.Get(), !filled);
}

void HeroAllOne::UpdateInfo(const InfoPtr& record) {
    auto* view = m_view.Get();
    // For an empty record the old texts and pictures stay in place, which does not show because
    // UpdateStatus has hidden their root.
    if (!view || !record || record->uid <= 0) return;
    const Player::PlayerHeroInfoDto dto(record);
    SetSprite(view->m_heroIcon.Get(), dto.GetSprite(), true);

    // Colours are looked up one step above the record's grade, so grade 4 asks for the colour
    // string of 5. The grade picture below uses the grade unchanged.
    const engine::Color gradeColor = HelperColor::Make(HelperColor::GetGradeStr(record->grade + 1), 1.0f);
    for (auto* frame : {view->m_coverDeco.Get(), view->m_slotDeco.Get()})
        if (frame) frame->SetColor(gradeColor);
    SetSprite(view->m_heroGrade.Get(), Player::PlayerHeroImageUtil::GetGradeSprite(record->grade), true);
    // Only grades 5 and 4 have an ornament. The others pass an empty sprite instead of skipping
    // the call, so that a reused row does not keep the ornament of its previous hero.
    const char* ornament = record->grade == 5 ? "grade_deco_01" : record->grade == 4 ? "grade_deco_02" : nullptr;
    SetSprite(view->m_gradeSlot.Get(), ornament ? Common(ornament) : std::nullopt);

    SetText(view->m_heroLevel.Get(), engine::text::Format("Lv.{0}", record->level));
    // A name the table lacks is the server's, shown as it stands.
    SetText(view->m_heroName.Get(), engine::ui::EscapeRichText(dto.GetName()));
    SetText(view->m_heroJob.Get(), dto.GetJobName());
    // The order of the four totals is fixed by the calculator: attack, defence, administration,
    // leadership.
    const auto [attack, defence, govern, leadership] = Player::PlayerHeroCalculatorUtil::GetTotal(*record);
    SetText(view->m_statAttack.Get(), HelperNumber::ToCurreny(attack.total, false));
    SetText(view->m_statDefense.Get(), HelperNumber::ToCurreny(defence.total, false));
    SetText(view->m_statAdmin.Get(), HelperNumber::ToCurreny(govern.total, false));
    SetText(view->m_statLeadership.Get(), HelperNumber::ToCurreny(leadership.total, false));

    SetSprite(view->m_assignIcon.Get(), HeroPostIcon(*record));
    if (auto* gremlin = view->m_gremlinIcon.Get()) gremlin->gameObject().SetActive(HasGremlin(record->uid));
    SetActive(view->m_new.Get(), Player::PlayerAlertHeroOwn::Instance().IsOn(record->uid));
    SetLockedSell(record->locked_sell > 0);
}

// Changes only the look of the button, not the record. Locked gives an opaque background with a
// black icon; unlocked gives an alpha of 120 / 255, about 0.47, with a nearly opaque white icon.
void HeroAllOne::SetLockedSell(bool value) {
    auto* view = m_view.Get();
    if (!view) return;
    SetAlpha(view->m_lockedSellBg.Get(), value ? 1.0f : kUnlockedBgAlpha);
    if (auto* icon = view->m_lockedSellIcon.Get()) {
        SetSprite(icon, Common(value ? "icon_slot_locked" : "icon_slot_unlocked"));
        icon->SetColor(value ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 0.8f});
    }
}

// A hero can be dismissed only if it has a valid uid, holds no post, wears no gremlin and is not
// locked. The null test must stay first, as the other terms read the record.
bool HeroAllOne::CanFireMode() const {
    return m_info && m_info->uid > 0 && m_info->assign_id <= 0 && !HasGremlin(m_info->uid) && m_info->locked_sell <= 0;
}

// Puts the portrait and the grade picture back to plain white with no special material.
void HeroAllOne::ClearDim() {
    auto* view = m_view.Get();
    if (!view) return;
    for (auto* image : {view->m_heroIcon.Get(), view->m_heroGrade.Get()}) {
        if (!image) continue;
        image->SetColor(engine::Color::White());
        image->SetMaterial(nullptr);
    }
}

// Draws one of three states, and each sets the overlay and the button's interactability, so
// nothing is left over from the row's previous state. A dismissible hero shows the overlay only
// while marked, an undismissible one is dimmed and cannot be pressed, and outside the mode the
// overlay is off. The record's isFired is not touched; callers set it themselves.
void HeroAllOne::SetCheckedFire(bool checkedFire) {
    auto* view = m_view.Get();
    if (!view) return;
    const bool mode = Player::PlayerSelect::Instance().HERO_FIRE_MODE;
    auto* button = m_button.Get();
    if (mode && CanFireMode()) {
        if (auto* mark = view->m_toggleCheckmark.Get()) mark->gameObject().SetActive(checkedFire);
        SetActive(view->m_fireRoot.Get(), checkedFire);
        // The same background dims undismissible rows at 0.8, so it has to be cleared here in case
        // this row was one of them before.
        if (checkedFire) SetAlpha(view->m_togglebackGround.Get(), 0);
        if (button) button->SetInteractable(true);
        return;
    }
    if (mode) {
        SetActive(view->m_fireRoot.Get(), true);
        if (auto* mark = view->m_toggleCheckmark.Get()) mark->gameObject().SetActive(false);
        SetAlpha(view->m_togglebackGround.Get(), kUndismissibleAlpha);
        ClearDim();
        if (button) button->SetInteractable(false);
        return;
    }
    SetActive(view->m_fireRoot.Get(), false);
    ClearDim();
    if (button) button->SetInteractable(true);
}

// The global mode flag must already be on when this is called, because SetCheckedFire reads it to
// choose the state. The lock button is hidden so that a press there reaches the row.
void HeroAllOne::SetFireMode() {
    if (auto* view = m_view.Get()) SetActive(view->m_lockRoot.Get(), false);
    RefreshView();
    SetCheckedFire(false);
}

// The reverse of SetFireMode, to be called after the global flag is off; with the flag still on,
// SetCheckedFire would draw the row as in dismissal mode. The mark is dropped from the record
// only, not from the window's list.
void HeroAllOne::ClearFireMode() {
    if (m_info) m_info->isFired = false;
    if (auto* view = m_view.Get()) SetActive(view->m_lockRoot.Get(), true);
    RefreshView();
    SetSelected(false);
    SetCheckedFire(false);
}

void HeroAllOne::OnClick_Selected() {
    auto* window = m_window.Get();
    if (Player::PlayerSelect::Instance().HERO_FIRE_MODE) {
        // Only a dismissible hero is ever marked, so the list never holds one the server must refuse.
        if (!m_info || !CanFireMode()) return;
        // The record's flag, the row's look and the window's list have to change together, since
        // SetInfo later restores the flag from that list.
        if (m_info->isFired) {
            m_info->isFired = false;
            SetSelected(false);
            SetCheckedFire(false);
            if (window) window->RemoveFireList(m_info->uid);
        } else {
            m_info->isFired = true;
            SetSelected(true);
            SetCheckedFire(true);
            if (window) window->AddFireList(m_info->uid);
            SfxManager::Play(SfxKind::ui_checkbox);
        }
        return;
    }
    auto* view = m_view.Get();
    // The alert is switched off in the store as well as on screen; otherwise the next UpdateInfo
    // would show the badge again.
    if (auto* badge = view ? view->m_new.Get() : nullptr; badge && badge->activeSelf()) {
        if (m_info) Player::PlayerAlertHeroOwn::Instance().SetOff(m_info->uid);
        badge->SetActive(false);
    }
    SfxManager::Play(SfxKind::ui_card);
    if (window) window->SetSelectedOne(this);
}

// The row does not change its own lock state; the window is given the row and handles the switch.
void HeroAllOne::OnClick_LockedSell() {
    SfxManager::Play(SfxKind::ui_checkbox);
    if (auto* window = m_window.Get()) window->FlipLockedSell(this);
}

} // namespace Norvik::Hero
