/*
 * Builds one owned-hero cell and keeps its picture in step with a hero record. The three faces lie
 * on top of each other under one sliding root, and SetStateKind shows exactly one of them. Binding
 * an entry picks the face first; the base class then passes records to UpdateInfo, which fills the
 * normal face. Touches are handed with the cell itself to the window in m_window, which acts on
 * the cell's state, so without a window a touch selects, buys or locks nothing.
 */
#include "hero/HeroOwnOne.h"

#include "hero/HeroManageWidgets.h"
#include "hero/HeroOwnWindow.h"
#include "hero/HeroPostIcon.h"
#include "hero/HeroSlot.h"
#include "hero/HeroViewPart.h"

#include "fleet/FleetInfoWindowWidgets.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHeroInfoDto.h"
#include "ui/RecycleVerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/LabelPlate.h"

namespace Norvik::Hero {

using namespace manage;

engine::GameObject& HeroOwnOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = scene.CreateUIObject("HeroOwnOne", parent);
    auto* rt = go.rectTransform();
    // Anchor and pivot sit in the top left corner, so the cell's position is that of its corner
    // and not of its centre.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = {kCellWidth, kCellHeight};
    auto& view = go.AddComponent<HeroOwnOneView>();
    // The sliding part: selected at x 0, out to the right otherwise.
    auto& root = MakeRect(scene, "Root", &go, {BaseOwnOne::kUnselectedX, 0, kCellWidth, kCellHeight});
    // Anchored like the cell itself, so that x 0 puts the sliding part flush with the cell's left
    // edge.
    root.rectTransform()->anchorMin = root.rectTransform()->anchorMax = {0, 1};
    root.rectTransform()->pivot = {0, 1};
    view.m_root = root.rectTransform();
    // The whole cell takes the touch; the faces draw over a catcher of their own.
    root.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    // The button sits on the sliding part, so the touch area moves along with what the player
    // sees.
    view.m_button = &root.AddComponent<engine::Button>();
    // The faces lie over the sliding part (children are placed from their parent's centre).
    const engine::Rect face{0, 0, kCellWidth, kCellHeight};
    view.m_backgroundOther = &MakeImage(scene, "BackgroundOther", &root, face);
    auto& normal = MakeRect(scene, "StateNormal", &root, face);
    view.m_stateNormal = &normal;
    view.m_backgroundNormal = &MakeImage(scene, "Background", &normal, {0, 0, kCellWidth, kCellHeight});
    // The strip's centre is at -67 and half its height is 8, so its lower edge falls at -75, the
    // bottom of a cell 150 high.
    view.m_backgroundDeco = &MakeImage(scene, "Deco", &normal, {0, -67, kCellWidth, 16});
    view.m_portrait = &MakeImage(scene, "Portrait", &normal, {-95, 0, 120, 120});
    view.m_grade = &MakeImage(scene, "Grade", &normal, {-150, 50, 40, 40});
    // Light on a dark plate: the cell's ground takes the grade's colour.
    MakeImage(scene, "LevelPlate", &normal, {30, 35, 110, 40}).SetColor(kLabelPlate);
    view.m_level = &MakeLabel(scene, "Level", &normal, {30, 35, 110, 40});
    view.m_level->SetColor(engine::Color::White());
    auto& assign = MakeRect(scene, "AssignRoot", &normal, {10, -25, 48, 48});
    view.m_assignRoot = &assign;
    view.m_assignIcon = &MakeImage(scene, "AssignIcon", &assign, {0, 0, 48, 48});
    auto& gremlin = MakeImage(scene, "GremlinIcon", &normal, {70, -25, 48, 48});
    SetSprite(&gremlin, Common("icon_gremlin_equip"));
    view.m_gremlinIcon = &gremlin.gameObject();
    auto& badge = MakeImage(scene, "New", &normal, {-40, 50, 36, 36});
    SetSprite(&badge, Common("icon_new"));
    view.m_new = &badge.gameObject();
    // Reaches from x 98 to 162, inside the cell's right edge at 170.
    auto& lock = MakePlainButton(scene, "BtnLock", &normal, {130, 0, 64, 64});
    view.m_lockButton = &lock;
    view.m_lockBackground = lock.gameObject().GetComponent<engine::Image>();
    view.m_lockIcon = &MakeImage(scene, "LockIcon", &lock.gameObject(), {0, 0, 40, 40});
    auto& empty = MakeRect(scene, "StateEmpty", &root, face);
    view.m_stateEmpty = &empty;
    SetSprite(&MakeImage(scene, "AddHero", &empty, {0, 0, 80, 80}), Common("icon_hero_add"));
    auto& locked = MakeRect(scene, "StateLock", &root, face);
    view.m_stateLock = &locked;
    SetSprite(&MakeImage(scene, "LockIcon", &locked, {-60, 0, 60, 60}), Common("icon_slot_locked"));
    view.m_diamondNumber = &MakeLabel(scene, "DiamondNumber", &locked, {60, 0, 160, 50});
    // Only the normal face starts visible; the first binding or Locked call chooses the real one
    // through SetStateKind.
    for (auto* hidden : {&empty, &locked, view.m_new.Get(), view.m_gremlinIcon.Get(), &assign}) hidden->SetActive(false);
    go.AddComponent<RecycleCell>();
    auto& one = go.AddComponent<HeroOwnOne>();
    // Start reaches both buttons through the view, so the view must be linked before Start runs.
    one.m_view = &view;
    one.SetAniTargetWhenSelect(view.m_root.Get());
    return go;
}

// The handlers belong to the cell and not to a record: a recycled cell keeps them, and they read
// the bound hero at the moment of the touch.
void HeroOwnOne::Start() {
    OnClick(BtnClick(), *this, [this] { OnClick_Selected(); });
    OnClick(BtnLock(), *this, [this] { OnClick_LockedSell(); });
}

engine::Button* HeroOwnOne::BtnClick() const { return ViewPart(m_view, &HeroOwnOneView::m_button); }

engine::Button* HeroOwnOne::BtnLock() const { return ViewPart(m_view, &HeroOwnOneView::m_lockButton); }

// A cell without a record counts as not locked.
bool HeroOwnOne::LockedSell() const {
    const auto info = Info();
    return info && info->locked_sell > 0;
}

// An entry that exists but holds no value also gives the empty face. The entry is tested before it
// is moved into the base call, and the face is chosen only here: a later redraw through UpdateInfo
// does not change it.
void HeroOwnOne::SetRxInfo(RxInfoPtr rxInfo) {
    SetStateKind(rxInfo && rxInfo->Value() ? StateKind::Normal : StateKind::Empty);
    // Read before the base call, because that call changes the binding.
    const bool wasBound = IsBound();
    BaseOwnOne::SetRxInfo(std::move(rxInfo));
    // Unbinding a cell that held nothing draws nothing in the base; the cleared face still has to show.
    if (!wasBound && !IsBound()) UpdateInfo(nullptr);
}

// Leaves the binding alone and works out the price once, from the empire record of this moment.
void HeroOwnOne::Locked() {
    SetStateKind(StateKind::Lock);
    auto* store = Player::PlayerEmpire::Instance();
    if (auto* view = m_view.Get())
        SetText(view->m_diamondNumber.Get(), HelperNumber::ToCurreny(HeroSlot::GetCostBySlotMax(store ? store->GetInfo().get() : nullptr), false));
}

void HeroOwnOne::SetStateKind(StateKind kind) {
    // Stored even when there is no view, because the window decides by this value what a touch
    // does.
    m_stateKind = kind;
    auto* view = m_view.Get();
    if (!view) return;
    SetActive(view->m_stateEmpty, kind == StateKind::Empty);
    SetActive(view->m_stateNormal, kind == StateKind::Normal);
    SetActive(view->m_stateLock, kind == StateKind::Lock);
    // The normal face draws its own background; the others lie on the plain one.
    if (auto* other = view->m_backgroundOther.Get()) other->SetEnabled(kind != StateKind::Normal);
    // Empty and locked cells must take touches too: they lead to recruitment and to the slot
    // purchase.
    if (auto* button = view->m_button.Get()) button->SetInteractable(true);
}

void HeroOwnOne::DrawLock(bool locked) {
    auto* view = m_view.Get();
    // Only the alpha changes: full when locked, 120 of 255 (about 0.47) when not.
    if (auto* background = view->m_lockBackground.Get()) background->SetColor(HelperColor::ToAlpha(background->color(), locked ? 1.0f : 120 / 255.0f));
    if (auto* icon = view->m_lockIcon.Get()) {
        SetSprite(icon, Common(locked ? "icon_slot_locked" : "icon_slot_unlocked"));
        icon->SetColor(locked ? engine::Color{0, 0, 0, 1} : engine::Color::White());
    }
}

void HeroOwnOne::UpdateInfo(const InfoPtr& record) {
    auto* view = m_view.Get();
    if (!view) return;
    // Wipes what the last hero left on a recycled cell.
    if (!record) {
        SetSprite(view->m_portrait.Get(), std::nullopt);
        SetText(view->m_level.Get(), engine::text::Format("Lv {0}", 0));
        SetSprite(view->m_grade.Get(), std::nullopt);
        SetActive(view->m_assignRoot, false);
        SetActive(view->m_gremlinIcon, false);
        SetActive(view->m_new, false);
        return;
    }
    Player::PlayerHeroInfoDto dto(record);
    auto portrait = dto.GetSprite();
    SetSprite(view->m_portrait.Get(), portrait);
    // The sprite's own size replaces the 120 by 120 given at build, so this needs a sprite to
    // measure.
    if (portrait) view->m_portrait->SetNativeSize();
    SetText(view->m_level.Get(), engine::text::Format("Lv {0}", dto.GetLevel()));
    SetSprite(view->m_grade.Get(), dto.GetGradeSprite());
    const auto tint = HelperColor::GetHeroGrade(dto.GetGrade());
    for (auto* image : {view->m_backgroundNormal.Get(), view->m_backgroundDeco.Get()}) {
        if (image) image->SetColor(tint);
    }
    const auto mark = HeroPostIcon(*record);
    SetActive(view->m_assignRoot, mark.has_value());
    SetSprite(view->m_assignIcon.Get(), mark);
    // Filled by the call below but not read; only the yes or no answer counts here.
    std::vector<Player::PlayerGremlin::InfoPtr> worn;
    SetActive(view->m_gremlinIcon, Player::PlayerGremlin::Instance().FindInfoByHeroId(record->uid, worn));
    // The lock is drawn from the record and not by the touch handler, so its picture changes when
    // the record does.
    DrawLock(dto.GetLockedSell());
    SetActive(view->m_new, dto.IsAlertNewArraval());
}

void HeroOwnOne::OnClick_Selected() {
    auto* view = m_view.Get();
    // The visible badge is the test, so touching a hero without one does not save the alert store.
    if (auto* badge = view ? view->m_new.Get() : nullptr; badge && badge->activeSelf()) {
        if (const auto record = Info()) {
            auto& alerts = Player::PlayerAlertHeroOwn::Instance();
            alerts.SetOff(record->uid);
            alerts.Save();
        }
        badge->SetActive(false);
    }
    SfxManager::Play(SfxKind::ui_card);
    if (auto* window = m_window.Get()) window->SetSelectedOne(this);
}

void HeroOwnOne::OnClick_LockedSell() {
    SfxManager::Play(SfxKind::ui_checkbox);
    if (auto* window = m_window.Get()) window->FlipLockedSell(this);
}

} // namespace Norvik::Hero
