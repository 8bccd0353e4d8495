/*
 * Builds and drives a panel that draws one fleet record: a hull picture and six part slots.
 * Records arrive by hand-over or from the selection subscription, and both routes end in
 * TakeRecord, which checks for a sound, stores the record and redraws everything from it. A slot
 * tap goes the other way: it reads the current selection, gathers the parts on offer and opens an
 * equipment popup that is created on demand and then reused. The hull picture, the slots and the
 * popup are held through references that may be empty, so they are tested before use.
 */
#include "fleet/FleetDesignWindow.h"

#include "fleet/FleetEmpireSide.h"
#include "fleet/FleetInfoWindowWidgets.h"
#include "fleet/FleetOwnWindow.h"
#include "fleet/FleetPartEquipWindow.h"
#include "fleet/FleetPartRow.h"
#include "fleet/FleetSelectFollow.h"

#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/ResourceSingle.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleetPart.h"
#include "player/PlayerSelect.h"
#include "popups/SortPopup.h"
#include "ui/UIEquipSlot.h"
#include "ui/UIFader.h"
#include "ui/UISound.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using widgets::SetOptionalLabel;
using Player::PlayerSelect;

namespace {

const engine::Log s_log("fleet");

constexpr float kSlotSize = 96;


FleetDesignPart& BuildPart(engine::Scene& scene, engine::GameObject* parent, engine::Vector2 at, FleetPartKind kind, int deviceNumber) {
    auto& root = MakeRect(scene, "FleetDesignPart", parent, {at.x, at.y, kSlotSize, kSlotSize});
    root.AddComponent<engine::Image>().SetColor({0.12f, 0.16f, 0.24f, 1});
    auto& part = root.AddComponent<FleetDesignPart>();
    part.m_kind = kind;
    part.m_deviceNumber = deviceNumber;
    part.m_button = &root.AddComponent<engine::Button>();
    // What the slot shows lies on its equip-slot widget, which the equipment popup lifts while open.
    auto& slot = MakeRect(scene, "EquipSlot", &root, {0, 0, kSlotSize, kSlotSize});
    part.m_equipSlot = &slot.AddComponent<UIEquipSlot>();
    auto& view = root.AddComponent<FleetDesignPartView>();
    view.m_background = &MakeImage(scene, "Background", &slot, {0, 0, kSlotSize, kSlotSize});
    view.m_background->SetColor({0.18f, 0.24f, 0.36f, 1});
    view.m_icon = &MakeImage(scene, "Icon", &slot, {0, 6, 72, 72});
    view.m_gradeIcon = &MakeImage(scene, "Grade", &slot, {-30, 30, 32, 32});
    auto& add = MakeImage(scene, "Add", &slot, {0, 14, 40, 40});
    add.SetColor({0.6f, 0.8f, 1, 1});
    view.m_add = &add.gameObject();
    // Part and view refer to the same add marker: the part switches it on and off, while the
    // labels and pictures are reached through the view.
    part.m_add = view.m_add;
    auto& level = MakeLabel(scene, "Level", &slot, {0, -34, kSlotSize, 26});
    level.SetFontSize(22);
    level.SetColor(engine::Color::White());
    view.m_levelLabel = &level;
    // An empty slot's name is its button's caption: in the middle, at the caption size, two lines at most.
    auto& title = MakeLabel(scene, "Title", &slot, {0, 0, kSlotSize - 4, kSlotSize - 4});
    title.SetFontSize(26);
    title.SetAlignment(engine::TextAnchorKind::MiddleCenter);
    title.SetColor(engine::Color::White());
    view.m_title = &title;
    part.m_view = &view;
    // Added after the part because its Awake looks for a FleetDesignPart on the same object.
    root.AddComponent<FleetDesignPartEffect>();
    return part;
}

} // namespace

// ---- Slot ----

std::string FleetDesignPart::EmptyCaption(FleetPartKind kind, int deviceNumber) {
    switch (kind) {
    case FleetPartKind::Weapon: return Term("slot_ship_weapon");
    case FleetPartKind::Engine: return Term("slot_ship_engine");
    case FleetPartKind::Armor: return Term("slot_ship_armor");
    case FleetPartKind::Device: return Term(engine::text::Format("slot_ship_device_{0}", deviceNumber));
    default: return {};
    }
}

void FleetDesignPart::Show() {
    auto& t = transform();
    // An earlier tween still running on this transform would compete with the new one for the
    // scale, so it is killed before the restart from zero.
    engine::KillTweensOf(&t);
    t.SetLocalScale({0, 0, 0});
    engine::DOScale(t, 1.0f, m_showDuration).SetEase(engine::Ease::OutElastic);
}

void FleetDesignPart::Close() {
    // The kill has to come first: a pop-in still under way would otherwise scale the slot up again
    // after it was set to zero.
    engine::KillTweensOf(&transform());
    transform().SetLocalScale({0, 0, 0});
}

// Leaves the button alone; Redraw decides whether an empty slot can be tapped.
void FleetDesignPart::Clear() {
    auto* view = m_view.Get();
    if (!view) return;
    widgets::SetActive(m_add, true);
    SetOptionalLabel(view->m_title, EmptyCaption(m_kind, m_deviceNumber));
    SetOptionalLabel(view->m_levelLabel, {});
    widgets::SetSprite(view->m_icon.Get(), std::nullopt);
    widgets::SetSprite(view->m_gradeIcon.Get(), std::nullopt);
}

void FleetDesignPart::SetData(std::int64_t partId, std::pair<int, int> gradeLevel) {
    auto* view = m_view.Get();
    if (!view) return;
    const auto [grade, level] = gradeLevel;
    const int id = static_cast<int>(partId);
    // The add marker depends on the id alone, the caption on whether a row exists for it. Id 0
    // turns the marker on, while a positive id without a row shows the caption but no marker.
    widgets::SetActive(m_add, partId <= 0);
    SetOptionalLabel(view->m_title, FleetPartRow::Find(m_kind, id) ? std::string() : EmptyCaption(m_kind, m_deviceNumber));
    // Level 0 or below gives an empty label.
    SetOptionalLabel(view->m_levelLabel, level > 0 ? HelperNumber::ToLevel(level) : std::string());
    const auto [resId, imageId, shownGrade] = Player::PlayerFleetPartUtil::GetResIds(id, grade);
    (void)resId;
    auto* atlas = ResourceAtlas::Instance();
    // Both pictures need the atlas as well as a usable number; if either is lacking, nullopt is
    // passed so that the slot doesn't keep the previous part's sprite.
    widgets::SetSprite(view->m_icon.Get(), imageId != 0 && atlas ? atlas->GetTechEquipment(imageId) : std::nullopt);
    widgets::SetSprite(view->m_gradeIcon.Get(), shownGrade > 0 && atlas ? atlas->GetFleetPartGrade(shownGrade) : std::nullopt);
}

void FleetDesignPartEffect::Awake() {
    // A part assigned beforehand is kept; the lookup only fills an empty reference.
    if (!m_part.Get()) m_part = GetComponent<FleetDesignPart>();
}

void FleetDesignWindowView::OnDisable() {
    // Nothing here loads the picture again on enable; that takes another DrawHull with a positive
    // image id.
    if (auto* single = m_resFleetSingle.Get()) single->ReleaseAsset();
}

// ---- Window ----

engine::GameObject& FleetDesignWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Over the upper middle of the manage view, between the fleet area and the owned-fleet list.
    auto& root = MakeRect(scene, "FleetDesignWindow", parent, {170, 200, 560, 420});
    root.AddComponent<engine::Image>().SetColor({0.03f, 0.05f, 0.1f, 0.5f});
    root.AddComponent<UIFader>();
    auto& view = root.AddComponent<FleetDesignWindowView>();
    auto& window = root.AddComponent<FleetDesignWindow>();
    window.m_view = &view;
    window.SetUseBackButtonStack(false);

    // The hull on the left; its root moves and scales by hull within this area.
    auto& area = MakeRect(scene, "HullArea", &root, {-130, 0, 300, 300});
    // The offset 0, 38 equals the fallback in PlacementOf, so a hull without a special placement
    // lies where it was built.
    auto& hull = MakeRect(scene, "FleetSingleRoot", &area, {0, 38, 280, 160});
    view.m_fleetSinlgeRoot = hull.rectTransform();
    auto& hullImage = hull.AddComponent<engine::Image>();
    hullImage.SetRaycastTarget(false);
    hullImage.SetEnabled(false);
    view.m_resFleetSingle = &hull.AddComponent<ResourceSingleImage>();
    view.m_resFleetSingle->SetTarget(&hullImage);

    // Two columns of slots on the right: weapon, armor, engine beside the three devices.
    window.m_partWeapon = &BuildPart(scene, &root, {110, 110}, FleetPartKind::Weapon, 0);
    window.m_partArmor = &BuildPart(scene, &root, {110, 0}, FleetPartKind::Armor, 0);
    window.m_partEngine = &BuildPart(scene, &root, {110, -110}, FleetPartKind::Engine, 0);
    window.m_partDevice1 = &BuildPart(scene, &root, {220, 110}, FleetPartKind::Device, 1);
    window.m_partDevice2 = &BuildPart(scene, &root, {220, 0}, FleetPartKind::Device, 2);
    window.m_partDevice3 = &BuildPart(scene, &root, {220, -110}, FleetPartKind::Device, 3);
    return root;
}

// Both ends of each range are included. For example, 1204 falls in the second range and gives
// position 12, 53 at scale 0.9, while 1109, 1301 and 0 match no range and get the centred fallback
// at full scale.
FleetDesignWindow::HullPlacement FleetDesignWindow::PlacementOf(int imageId) {
    if (imageId >= 1101 && imageId <= 1108) return {{-15, -25}, 0.8f};
    if (imageId >= 1201 && imageId <= 1208) return {{12, 53}, 0.9f};
    if (imageId >= 1401 && imageId <= 1408) return {{-19, 34}, 1.04f};
    return {{0, 38}, 1.0f};
}

SfxKind FleetDesignWindow::ShipSizeSound(const Player::PlayerFleetInfo* shown, const Player::PlayerFleetInfo* next) {
    // With no record shown yet, the first one to arrive is silent. The pointer comparison also
    // keeps a record silent when it is handed over again after being changed in place, since its
    // old class can no longer be told.
    if (!shown || !next || shown == next) return SfxKind::none;
    const int cls = Player::PlayerFleetInfo::ShipClassOf(next->body_type);
    if (cls == Player::PlayerFleetInfo::ShipClassOf(shown->body_type)) return SfxKind::none;
    switch (cls) {
    case 1: return SfxKind::result_ship_small;
    case 2: return SfxKind::result_ship_mid;
    case 3: return SfxKind::result_ship_large;
    case 4: return SfxKind::result_ship_xlarge;
    default: return SfxKind::none;
    }
}

// Walks pointers to the members, so no references are copied, and skips slots that aren't set. The
// template's body is in this source file, so it can be called only from here.
template <class F> void FleetDesignWindow::ForEachPart(F&& f) const {
    for (const auto* part : {&m_partWeapon, &m_partArmor, &m_partEngine, &m_partDevice1, &m_partDevice2, &m_partDevice3}) {
        if (auto* p = part->Get()) f(*p);
    }
}

FleetDesignPart* FleetDesignWindow::GetPartDevice(int number) const {
    switch (number) {
    case 1: return m_partDevice1.Get();
    case 2: return m_partDevice2.Get();
    case 3: return m_partDevice3.Get();
    default: return nullptr;
    }
}

void FleetDesignWindow::Awake() { Subscribe(); }

// Awake and Show both come here and pass the same m_fleetSubscribe holder.
void FleetDesignWindow::Subscribe() {
    // Every new value is taken; the value held when the panel starts is the manage window's to hand over.
    FollowSelectedFleet(m_fleetSubscribe, *this, &FleetDesignWindow::UpdateSelectFleet);
}

void FleetDesignWindow::Start() {
    ForEachPart([this](FleetDesignPart& part) {
        // Kind and number are copied into the click handler when it is wired, so changing them on
        // the part later would not change what a tap opens. Slots other than devices send -1, as
        // the weapon, armor and engine click methods do.
        const FleetPartKind kind = part.Kind();
        const int number = kind == FleetPartKind::Device ? part.DeviceNumber() : -1;
        OnClick(part.Button(), *this, [this, kind, number] { OnClick_FleetPartOwn(kind, number); });
    });
}

// Returns the existing popup or makes one. It gives null if the prefab isn't registered, the
// instance can't be made or the component is missing; nothing is stored in those cases, so the
// next call tries again.
FleetPartEquipWindow* FleetDesignWindow::EnsureEquipPopUp() {
    if (auto* popup = m_fleetPartEquipPopUp.Get()) return popup;
    if (!engine::PrefabRegistry::Has(FleetPartEquipWindow::kPrefabAddress)) return nullptr;
    auto* go = engine::AssetSystem::Get().Instantiate(FleetPartEquipWindow::kPrefabAddress, m_popupRoot.Get() ? m_popupRoot.Get() : &gameObject());
    auto* popup = go ? go->GetComponent<FleetPartEquipWindow>() : nullptr;
    if (!popup) return nullptr;
    // These references are handed over only when the popup is created, so m_sortPopup, m_fleetOwn
    // and m_popupRoot have to be set before the first Show. Later changes to them don't reach an
    // existing popup.
    popup->m_sortPopup = m_sortPopup;
    popup->m_fleetOwnWindow = m_fleetOwn;
    m_fleetPartEquipPopUp = popup;
    return popup;
}

void FleetDesignWindow::Show(Action completed, bool ani) {
    (void)ani;
    Subscribe();
    if (auto* popup = EnsureEquipPopUp()) popup->Init();
    // The slots shrink to nothing before the window appears; otherwise they would be visible at
    // full size during its animation and then vanish to pop in.
    ForEachPart([](FleetDesignPart& part) { part.Close(); });
    engine::Ref<FleetDesignWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            // The pop-ins are only started here, so completed runs while they are still playing.
            // If the window is gone by now, the slots are skipped but completed still runs.
            if (auto* me = self.Get()) me->ForEachPart([](FleetDesignPart& part) { part.Show(); });
            if (completed) completed();
        },
        true);
}

void FleetDesignWindow::Close(Action completed, bool ani) {
    (void)ani;
    // Also stops pop-ins that are still running, so no slot grows back while the window closes.
    ForEachPart([](FleetDesignPart& part) { part.Close(); });
    BaseWindow::Close(std::move(completed), true);
}

void FleetDesignWindow::SetInfoCur(InfoPtr fleet) { TakeRecord(std::move(fleet)); }

// Target of the selection subscription. A null fleet is accepted and empties the panel.
void FleetDesignWindow::UpdateSelectFleet(InfoPtr fleet) { TakeRecord(std::move(fleet)); }

void FleetDesignWindow::SetInfoNext(InfoPtr fleet) {
    const SfxKind sound = ShipSizeSound(m_fleetInfoCur.get(), fleet.get());
    if (sound != SfxKind::none) UISound::PlaySfx(static_cast<int>(sound));
    m_fleetInfoNext = std::move(fleet);
    // Redraw reads m_fleetInfoCur, so this draws the shown record again, not the one just stored.
    Redraw();
}

void FleetDesignWindow::TakeRecord(InfoPtr fleet) {
    // Has to precede the assignment, because the sound depends on the difference between the old
    // record and the new one. Going from a class 1 ship to a class 3 ship plays result_ship_large;
    // another class 1 ship plays nothing.
    const SfxKind sound = ShipSizeSound(m_fleetInfoCur.get(), fleet.get());
    if (sound != SfxKind::none) UISound::PlaySfx(static_cast<int>(sound));
    m_fleetInfoCur = std::move(fleet);
    Redraw();
}

void FleetDesignWindow::DrawHull(int imageId) {
    auto* view = m_view.Get();
    if (!view) return;
    if (auto* single = view->m_resFleetSingle.Get()) {
        // A number of 0 or less means no hull. Redraw passes 0 when there is no record, which lets
        // the picture go.
        if (imageId <= 0) single->ReleaseAsset();
        else single->LoadAsync(SpriteCategory::Fleet, imageId, EmpireSide(), false);
    }
    if (auto* root = view->m_fleetSinlgeRoot.Get()) {
        // Set at once, without waiting for the asynchronous load. Image 1103, for example, moves
        // the root to -15, -25 and scales it to 0.8; image 0 puts it back to the fallback.
        const auto placement = PlacementOf(imageId);
        root->SetAnchoredPosition(placement.position);
        root->SetLocalScale({placement.scale, placement.scale, 1});
    }
}

void FleetDesignWindow::Redraw() {
    const auto& fleet = m_fleetInfoCur;
    if (!fleet) {
        DrawHull(0);
        ForEachPart([](FleetDesignPart& part) {
            part.Clear();
            // Without a record a tap would have no slot contents to edit. The branch below enables
            // the buttons again as soon as a record arrives.
            if (auto* button = part.Button()) button->SetInteractable(false);
        });
        return;
    }
    DrawHull(fleet->body_type);
    Player::PlayerFleetInfoPartDto dto(fleet);
    ForEachPart([&dto](FleetDesignPart& part) {
        // Reading the record uses 0 for slots that aren't devices, unlike the -1 used by the click
        // path.
        const int number = part.Kind() == FleetPartKind::Device ? part.DeviceNumber() : 0;
        const auto [id, grade, level] = dto.GetData(part.Kind(), number);
        part.SetData(id, {grade, level});
        if (auto* button = part.Button()) button->SetInteractable(true);
    });
}

UIEquipSlot* FleetDesignWindow::GetEquippedSlot(FleetPartKind kind, int deviceNum) const {
    FleetDesignPart* part = nullptr;
    switch (kind) {
    case FleetPartKind::Weapon: part = m_partWeapon.Get(); break;
    case FleetPartKind::Engine: part = m_partEngine.Get(); break;
    case FleetPartKind::Armor: part = m_partArmor.Get(); break;
    // A number other than 2 or 3 ends at the first device, whereas GetPartDevice returns null for
    // it.
    case FleetPartKind::Device: part = deviceNum == 2 ? m_partDevice2.Get() : deviceNum == 3 ? m_partDevice3.Get() : m_partDevice1.Get(); break;
    default: break;
    }
    return part ? part->EquipSlot() : nullptr;
}

void FleetDesignWindow::OnClick_FleetPartOwn(FleetPartKind partKind, int devicePartSlotNumber) {
    UISound::PlaySfx(static_cast<int>(SfxKind::ui_slot_common));
    // The selection, not the shown record: in Make mode the equipment window writes into it.
    const auto fleet = PlayerSelect::Instance().Fleet.Value();
    if (!fleet) return;
    Player::PlayerFleetInfoPartDto dto(fleet);
    const int currentId = dto.GetId(partKind, devicePartSlotNumber);
    // The groups serve twice: they go into the list query here and later into the popup, so they
    // may be moved only in the SetData call, after the query.
    auto groups = dto.GetGroupsInOtherSlot(partKind, devicePartSlotNumber);
    auto& parts = Player::PlayerFleetPart::Instance();
    auto current = parts.GetInfoById(currentId);
    auto list = parts.GetUnlockedRxInfoListBy(partKind, groups);
    // Tested before the popup is created or the own-fleet window is told, so a tap with nothing to
    // offer leaves both untouched and only shows the toast.
    if (list.empty()) {
        ToastTerm("toast_no_parts", true);
        return;
    }
    auto* popup = EnsureEquipPopUp();
    if (!popup) {
        s_log.Warn("{} is not available; the slot opens nothing", FleetPartEquipWindow::kPrefabAddress);
        return;
    }
    if (auto* own = m_fleetOwn.Get()) own->EquipPopupOnOff(true);
    if (auto* slot = GetEquippedSlot(partKind, devicePartSlotNumber)) popup->SetEquippedSlot(*slot);
    popup->SetData(partKind, std::move(current), std::move(list), std::move(groups));
    popup->Show(m_viewMode, devicePartSlotNumber, m_viewMode);
    // The handlers below may run long after this method has returned, so they hold a reference and
    // do nothing if the slot widget is gone by then.
    engine::Ref<UIEquipSlot> slot(GetEquippedSlot(partKind, devicePartSlotNumber));
    auto play = [slot](bool deployed) {
        auto* s = slot.Get();
        if (!s) return;
        if (deployed) s->Deployed(0.1f);
        else s->Switched(0.1f);
        s->PlayFx(true, static_cast<int>(SfxKind::result_deploy_equip));
    };
    // The popup is reused between taps, so each tap replaces the handlers. Otherwise the effect
    // would play on the slot tapped before. The unequip handler is cleared for the same reason.
    popup->onDeployed = [play] { play(true); };
    popup->onSwitched = [play] { play(false); };
    popup->onUnequipped = nullptr;
}

} // namespace Norvik::Fleet
