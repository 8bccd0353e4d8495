/*
 * Draws the part slots of the incubator, plays its skeleton animations and lets the player choose
 * a part for a slot. A touch is cast into the scene, and the slot it hits opens the parts popup
 * with the inventory records of that slot's kind. Deploy, switch and unequip all end in
 * WriteRecipe, which puts an item id into the hatch record shared through PlayerSelect and
 * notifies its observers; the popup does not touch the slot itself. SetInfoAndList must come
 * before Show, which builds its cells from the stored list. The animation routines hold the
 * incubator by reference and stop quietly once it is gone.
 */
#include "gremlin/GremlinMakerIncubator.h"

#include "gremlin/GremlinItemWidgets.h"

#include "core/ResourceAtlas.h"
#include "core/ResourceSingle.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerInventoryInfoDto.h"
#include "player/PlayerInventoryUtil.h"
#include "player/PlayerSelect.h"
#include "popups/PopupWidgets.h"
#include "ui/ListCells.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

namespace Norvik::Gremlin {

using Player::PlayerInventory;
using Player::PlayerSelect;

namespace {

std::string ItemSpriteName(std::int64_t imageId) { return engine::text::Format("item/item_{0:D4}", imageId); }

} // namespace

// Gives the local position of a slot for the picture it shows, and for images 12xx and 13xx also a
// glow sprite and its position. The listed numbers end in 1, the form that
// GremlinPartsOneView::Draw also derives for its pictures. A new image needs a case here, or its
// slot stays where it was.
std::optional<GremlinSlotPlace> GremlinSlotPlaceOf(std::int64_t imageId) {
    switch (imageId) {
    case 1011: case 1021: case 1031: return GremlinSlotPlace{{0, -81}, {}, std::nullopt};
    case 1111: case 1411: case 1511: case 1611: case 1711: case 1811: return GremlinSlotPlace{{336, 31.5f}, {}, std::nullopt};
    case 1121: case 1421: case 1521: case 1621: case 1721: case 1821: return GremlinSlotPlace{{340, 32}, {}, std::nullopt};
    case 1131: case 1431: case 1531: case 1631: case 1731: case 1831: return GremlinSlotPlace{{365, 60.5f}, {}, std::nullopt};
    case 1211: case 1311: return GremlinSlotPlace{{-333, 24.2f}, "fx_tube_normal", engine::Vector2{-19.4f, 20.6f}};
    case 1221: case 1321: return GremlinSlotPlace{{-340, 29.6f}, "fx_tube_adv", engine::Vector2{-5.5f, 11.5f}};
    case 1231: case 1331: return GremlinSlotPlace{{-366, 53}, "fx_tube_rare", engine::Vector2{-2.7f, 7.2f}};
    default: return std::nullopt;
    }
}

// ---- slot ----

void GremlinMakerDesignOneView::SetItem(std::int64_t imageId, GremlinPartsKind kind) {
    if (!m_item) return;
    if (kind == GremlinPartsKind::Egg) {
        // Only numbers above 1000 are loaded as egg pictures. The 0 that an empty slot passes
        // falls to the other branch and hides the image.
        if (imageId > 1000) {
            // The sprite may arrive after the view was destroyed, so the callback holds a
            // reference and checks it.
            engine::Ref<GremlinMakerDesignOneView> self(this);
            ResourceSingle::Instance().LoadAsync(this, ItemSpriteName(imageId), [self](const engine::Sprite* sprite) {
                if (auto* view = self.Get()) view->ShowItem(sprite);
            });
        } else {
            ShowItem(nullptr);
        }
    } else {
        const auto sprite = Player::PlayerInventoryUtil::GetSprite(static_cast<int>(imageId));
        // The pointer refers to the local optional; ShowItem copies the name out of it and does
        // not keep it.
        ShowItem(sprite ? &*sprite : nullptr);
    }
    // The slot moves at once, without waiting for an egg picture that is still loading.
    Place(imageId);
}

void GremlinMakerDesignOneView::ShowItem(const engine::Sprite* sprite) {
    auto* item = m_item.Get();
    if (!item) return;
    item->sprite = sprite ? sprite->name : std::string();
    // A null sprite leaves an empty name, which turns the renderer off, so a slot without a
    // picture draws nothing.
    item->SetEnabled(!item->sprite.empty());
}

void GremlinMakerDesignOneView::Place(std::int64_t imageId) {
    const auto place = GremlinSlotPlaceOf(imageId);
    // An image without a place, such as the 0 of an empty slot, leaves both the slot and its glow
    // at their last position.
    if (!place) return;
    transform().SetLocalPosition({place->slot.x, place->slot.y, 0});
    auto* effect = m_effect.Get();
    if (!effect) return;
    if (!place->glow.empty()) {
        auto* atlas = ResourceAtlas::Instance();
        // When the atlas is not there or lacks the sprite, the glow keeps the one it had.
        if (auto sprite = atlas ? atlas->GetEffect(place->glow) : std::nullopt) effect->sprite = sprite->name;
    }
    if (place->glowAt) effect->transform().SetLocalPosition({place->glowAt->x, place->glowAt->y, 0});
}

void GremlinMakerDesignOneView::OnDestroy() {
    if (auto* item = m_item.Get()) item->sprite.clear();
}

void GremlinMakerDesignOne::SetItem(std::int64_t itemId, std::int64_t imageId) {
    m_itemId = itemId;
    // An empty slot (item 0) still has an image number by the parts' rule (1); it shows no picture.
    if (auto* view = m_view.Get()) view->SetItem(itemId > 0 ? imageId : 0, m_partKind);
}

// Turns on both the object and its renderer, because IsEffectOn asks for both. StopEffect turns
// off the renderer alone, so the object stays active between runs.
void GremlinMakerDesignOne::PlayEffect() {
    auto* view = m_view.Get();
    if (auto* effect = view ? view->m_effect.Get() : nullptr) {
        effect->gameObject().SetActive(true);
        effect->SetEnabled(true);
    }
}

void GremlinMakerDesignOne::StopEffect() {
    auto* view = m_view.Get();
    if (auto* effect = view ? view->m_effect.Get() : nullptr) effect->SetEnabled(false);
}

bool GremlinMakerDesignOne::IsEffectOn() const {
    auto* view = m_view.Get();
    auto* effect = view ? view->m_effect.Get() : nullptr;
    return effect && effect->enabled() && effect->gameObject().activeInHierarchy();
}

void GremlinMakerDesignOne::RefreshCanvas() {
    if (gameObject().activeInHierarchy()) StartRoutine(DoRefreshCanvas());
}

// Turns the slot's canvases off for one frame and then on again, inactive children included. Each
// canvas found ends up enabled, even one that was off before the call.
engine::Routine GremlinMakerDesignOne::DoRefreshCanvas() {
    std::vector<engine::Ref<engine::Canvas>> canvases;
    for (auto* canvas : gameObject().GetComponentsInChildren<engine::Canvas>(true)) {
        canvas->SetEnabled(false);
        // Kept as references because a canvas can be destroyed during the frame that is waited
        // for.
        canvases.emplace_back(canvas);
    }
    co_await engine::NextFrame();
    for (auto& canvas : canvases)
        if (auto* c = canvas.Get()) c->SetEnabled(true);
}

// ---- incubator ----

void GremlinIncubator::Awake() {
    if (auto* stage = m_gremlinStage.Get()) stage->SetActive(false);
}

void GremlinIncubator::Update() {
    if (!m_touchByRaycast) return;
    auto& input = engine::Input::Get();
    // True only in the frame of the press, so holding the button down does not reopen the popup.
    if (!input.GetMouseButtonDown(0)) return;
    // A touch on a window belongs to the window, not to the machine behind it.
    if (engine::EventSystem::current().IsPointerOverGameObject(pointerId)) return;
    auto* camera = m_camera.Get();
    if (!camera) return;
    const engine::Vector2 screen = input.mousePosition();
    mousePosition = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The incubator turns only about z, so its forward axis reduced to the plane is nothing and the cast
    // tests the touched point.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({mousePosition.x, mousePosition.y}, {0, 0}, distance);
    if (!hit) return;
    // A collider on an object without a slot component is ignored.
    if (auto* one = hit.collider->gameObject().GetComponent<GremlinMakerDesignOne>()) OnClick_DesignOne(*one);
}

void GremlinIncubator::OnClick_DesignOne(GremlinMakerDesignOne& one) {
    SfxManager::Play(SfxKind::ui_slot_common);
    // The slot is published before the stock is checked, so it stays the selected one even when
    // the toast below ends the tap.
    PlayerSelect::Instance().GremlinMakerDesignOne.SetValue(engine::Ref<GremlinMakerDesignOne>(&one));
    auto& inventory = PlayerInventory::Instance();
    // Null both for an empty slot and for an item the inventory no longer has; the popup treats
    // the two alike and offers to deploy.
    PlayerInventory::InfoPtr current = one.ItemId() > 0 ? inventory.GetInfoOrNull(one.ItemId()) : nullptr;
    auto list = inventory.GetGremlinPartsInfoList(one.PartKind());
    if (list.empty()) {
        ToastMessageBox::PutFailed(TermLookup::GetValue("toast_hatch_nomaterial"));
        return;
    }
    auto* popup = m_partsEquip.Get();
    if (!popup) return;
    // The list goes in first because Show makes its cells from it. Show then sets the current
    // record again, since SetInfoAndList takes the front of the list even when the slot is empty.
    popup->SetInfoAndList(current, std::move(list));
    popup->Show(one.PartKind(), current, [](bool result) {
        if (result) SfxManager::Play(SfxKind::slot_select_incubator);
    });
}

// Leaves out references that are unset or whose slot is gone, so callers can use the result
// unchecked. Positions in it may therefore differ from those in m_oneArray.
std::vector<GremlinMakerDesignOne*> GremlinIncubator::GetOnes() const {
    std::vector<GremlinMakerDesignOne*> out;
    for (const auto& one : m_oneArray)
        if (auto* o = one.Get()) out.push_back(o);
    return out;
}

void GremlinIncubator::StopEffects() {
    for (auto* one : GetOnes()) one->StopEffect();
}

void GremlinIncubator::SetAnimation(int track, const std::string& name, bool loop) {
    auto* skeleton = m_skeleton.Get();
    if (skeleton && skeleton->IsValid()) skeleton->AnimationState().SetAnimation(track, name, loop);
}

void GremlinIncubator::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    auto* skeleton = m_skeleton.Get();
    if (skeleton && skeleton->IsValid()) skeleton->AnimationState().AddAnimation(track, name, loop, delay);
}

// Reads track 0 only, and gives an empty string when there is no valid skeleton, no entry or just
// an empty animation.
std::string GremlinIncubator::CurrentAnimation() const {
    auto* skeleton = m_skeleton.Get();
    auto* entry = skeleton && skeleton->IsValid() ? skeleton->AnimationState().GetCurrent(0) : nullptr;
    return entry && !entry->IsEmptyAnimation() ? entry->Animation().Name : std::string();
}

void GremlinIncubator::PlayIncubation(Callback completed, bool fromIntro) { StartRoutine(DoPlayIncubation(std::move(completed), fromIntro)); }

engine::Routine GremlinIncubator::DoPlayIncubation(Callback completed, bool fromIntro) {
    engine::Ref<GremlinIncubator> self(this);
    SfxManager::Play(SfxKind::incubator_start);
    auto* skeleton = m_skeleton.Get();
    // Starts as passed, so without a valid skeleton or a run animation the wait is skipped and the
    // callback comes at once. The flag is shared because the track handlers can outlive this
    // routine.
    auto passed = std::make_shared<bool>(true);
    if (skeleton && skeleton->IsValid()) {
        auto& state = skeleton->AnimationState();
        if (fromIntro) {
            // From the intro the order is idle once, start once, then the looping run; otherwise
            // start replaces the current animation directly.
            state.SetAnimation(0, m_idleAniName, false);
            state.AddAnimation(0, m_startAniName, false, 0);
        } else {
            state.SetAnimation(0, m_startAniName, false);
        }
        auto run = state.AddAnimation(0, m_runAniName, true, 0);
        if (run && !run->IsMissingAnimation()) {
            *passed = false;
            // The run's first pass, or its end when something replaces it first: no wait outlives it.
            run->Complete.Add([passed](engine::TrackEntry&) { *passed = true; });
            run->End.Add([passed](engine::TrackEntry&) { *passed = true; });
        }
    }
    while (self && !*passed) co_await engine::NextFrame();
    // The callback is dropped when the incubator went away during the wait.
    if (!self) co_return;
    // Runs before the glows are lit, so a callback that calls PlayIdle would still leave them on
    // afterwards.
    if (completed) completed();
    for (auto* one : GetOnes()) one->PlayEffect();
}

// Does not wait: the callback runs in the same call, right after the loop is set.
void GremlinIncubator::PlayIdle(Callback completed) {
    StopEffects();
    SetAnimation(0, m_idleAniName, true);
    if (completed) completed();
}

void GremlinIncubator::PlayEnd(Callback completed) {
    StopEffects();
    StartRoutine(DoPlayEnd(std::move(completed)));
}

engine::Routine GremlinIncubator::DoPlayEnd(Callback completed) {
    engine::Ref<GremlinIncubator> self(this);
    SfxManager::Play(SfxKind::incubator_end);
    auto passed = std::make_shared<bool>(true);
    if (auto* skeleton = m_skeleton.Get(); skeleton && skeleton->IsValid()) {
        auto& state = skeleton->AnimationState();
        // Drops what is playing or queued on every track, so that no leftover animation follows
        // the end one.
        state.ClearTracks();
        auto end = state.SetAnimation(0, m_endAniName, false);
        if (end && !end->IsMissingAnimation()) {
            *passed = false;
            end->Complete.Add([passed](engine::TrackEntry&) { *passed = true; });
            end->End.Add([passed](engine::TrackEntry&) { *passed = true; });
        }
    }
    while (self && !*passed) co_await engine::NextFrame();
    if (self && completed) completed();
}

// Switches the slots' whole objects, so a hidden slot also reports its glow as off through
// IsEffectOn.
void GremlinIncubator::VisibleOnes(bool visible) {
    for (auto* one : GetOnes()) one->gameObject().SetActive(visible);
}

void GremlinIncubator::SetBackPanel(bool visible) {
    if (auto* panel = m_backPanel.Get()) panel->SetActive(visible);
}

// ---- part cells ----

float GremlinPartsOneView::ThumbnailScale(std::int64_t itemId) {
    // The last digit is the grade and does not affect the size: 1134 / 10 * 10 is 1130, which
    // gives 0.63.
    switch (itemId / 10 * 10) {
    case 1010: case 1020: case 1030: return 0.8f;
    case 1130: case 1430: case 1530: case 1630: case 1730: case 1830: return 0.63f;
    case 1230: case 1330: return 0.6f;
    default: return 0.7f;
    }
}

void GremlinPartsOneView::Draw(std::int64_t itemId, int count, bool scaled) {
    // An item id splits into a picture and a grade: 1134 shows picture 1131 and, further down, the
    // frame of grade 4, so the grades of one part share a picture.
    const auto picture = Player::PlayerInventoryUtil::GetSprite(static_cast<int>(itemId / 10 * 10 + 1));
    ShowSprite(m_thumnail.Get(), picture);
    // Without `scaled` the thumbnail keeps the scale it has; it is not set back to 1.
    if (auto* thumb = m_thumnail.Get(); thumb && scaled) {
        const float s = ThumbnailScale(itemId);
        thumb->transform().SetLocalScale({s, s, 1});
    }
    auto* atlas = ResourceAtlas::Instance();
    ShowSprite(m_grade.Get(), atlas ? atlas->GetGremlinPartGrade(static_cast<int>(itemId % 10)) : std::nullopt);
    if (auto* num = m_num.Get()) num->SetText(std::to_string(count));
}

// Places the thumbnail, grade and count around the middle of a square root, which is itself the
// button. The caller adds its own cell component and marks to that root.
GremlinPartsOneView& GremlinPartsOneView::Build(engine::Scene& scene, const char* name, engine::GameObject* parent, const Layout& at) {
    using namespace Popups::widgets;
    auto& root = MakeRect(scene, name, parent, {0, 0, at.size, at.size});
    root.AddComponent<engine::Image>().SetColor({0.15f, 0.2f, 0.3f, 1});
    auto& view = root.AddComponent<GremlinPartsOneView>();
    view.m_button = &root.AddComponent<engine::Button>();
    view.m_thumnail = &MakeImage(scene, "Thumbnail", &root, at.thumbnail);
    view.m_grade = &MakeImage(scene, "Grade", &root, at.grade);
    view.m_num = &MakeLabel(scene, "Num", &root, at.num);
    return view;
}

engine::GameObject& GremlinPartsEquipOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    using namespace Popups::widgets;
    auto& view = GremlinPartsOneView::Build(scene, "GremlinPartsEquipOne", parent, {150, {0, 10, 120, 120}, {-50, 50, 40, 40}, {30, -55, 80, 36}});
    auto& root = view.gameObject();
    auto& selected = MakeRect(scene, "Selected", &root, {0, 0, 150, 150});
    selected.AddComponent<engine::Image>().SetColor({1, 0.85f, 0.2f, 0.35f});
    // Covers the whole cell and stays hidden until the window's Redraw picks this cell.
    selected.SetActive(false);
    auto& one = root.AddComponent<GremlinPartsEquipOne>();
    one.m_view = &view;
    one.m_selected = &selected;
    return root;
}

void GremlinPartsEquipOne::Start() {
    auto* view = m_view.Get();
    Lobby::widgets::OnClick(view ? view->m_button.Get() : nullptr, *this, [this] { OnClick_One(); });
}

void GremlinPartsEquipOne::SetInfo(PlayerInventory::InfoPtr info) {
    // A null record is ignored, so the cell keeps the one it showed before.
    if (!info) return;
    m_info = std::move(info);
    // The kind is derived once here and kept; the window's Show compares it with the slot's kind
    // to decide whether the cell is visible.
    m_partsKind = GremlinPartsKindUtil::GetPartKind(m_info->item_id);
    UpdateInfo(m_info);
}

void GremlinPartsEquipOne::UpdateInfo(const PlayerInventory::InfoPtr& info) {
    if (auto* view = m_view.Get()) view->Draw(info ? info->item_id : 0, info ? info->item_cnt : 0, true);
}

void GremlinPartsEquipOne::Show() { gameObject().SetActive(true); }
void GremlinPartsEquipOne::Close() { gameObject().SetActive(false); }

void GremlinPartsEquipOne::SetParent(engine::Transform* parent) {
    // Scale and position are reset after the move, so the cell does not carry over values from
    // where it was created.
    transform().SetParent(parent, false);
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalPosition({0, 0, 0});
}

void GremlinPartsEquipOne::SetSelected(bool on) {
    if (auto* selected = m_selected.Get()) selected->SetActive(on);
}

bool GremlinPartsEquipOne::IsSelected() const {
    auto* selected = m_selected.Get();
    return selected && selected->activeSelf();
}

void GremlinPartsEquipOne::OnClick_One() {
    // The window is set by its Show; a cell that has not been through that ignores taps.
    if (auto* window = m_window.Get()) window->SetSelectedInfo(m_info);
}

// ---- popup ----

void GremlinPartsEquipWindowView::Start() {
    if (auto* b = m_btnDeployOne.Get()) b->SetLabel(TermLookup::GetValue("button_equip"));
    if (auto* b = m_btnSwitchOne.Get()) b->SetLabel(TermLookup::GetValue("button_switch"));
    if (auto* b = m_btnUnEquipOne.Get()) b->SetLabel(TermLookup::GetValue("button_unequip"));
}

void GremlinPartsEquipWindowView::SetTitle(const std::string& text) {
    if (auto* t = m_titleLabel.Get()) t->SetText(text);
}

void GremlinPartsEquipWindowView::SetNote(bool shown, const std::string& text) {
    // The text is written even when the note is hidden, so no old text appears when it is shown
    // later.
    if (auto* t = m_note.Get()) t->SetText(text);
    if (auto* root = m_noteRoot.Get()) root->SetActive(shown);
}

void GremlinPartsEquipWindowView::SetOptionsVisible(bool visible) {
    if (auto* root = m_optionsRoot.Get()) root->SetActive(visible);
}

void GremlinPartsEquipWindow::Init(Action completed) { BaseWindow::Init(std::move(completed)); }

void GremlinPartsEquipWindow::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    Lobby::widgets::OnClick(view->BtnDeployOne(), *this, [this] { OnClick_Deploy(); });
    Lobby::widgets::OnClick(view->BtnSwitchOne(), *this, [this] { OnClick_Switch(); });
    Lobby::widgets::OnClick(view->BtnUnEquipOne(), *this, [this] { OnClick_UnEquip(); });
}

void GremlinPartsEquipWindow::SetInfoAndList(PlayerInventory::InfoPtr infoCur, std::vector<PlayerInventory::InfoPtr> infoList) {
    if (infoCur) {
        auto it = std::find_if(infoList.begin(), infoList.end(), [&](const auto& r) { return r && r->item_id == infoCur->item_id; });
        // Moves the current record to the front and keeps the order of the rest: A, B, C with C
        // current becomes C, A, B. A record that is not in the list, or is already first, changes
        // nothing.
        if (it != infoList.end() && it != infoList.begin()) std::rotate(infoList.begin(), it, it + 1);
    }
    m_invenInfoList = std::move(infoList);
    m_invenInfoCur = m_invenInfoList.empty() ? nullptr : m_invenInfoList.front();
    m_invenInfoNext = m_invenInfoCur;
}

// Fills existing cells first and creates more only when the records outnumber them, then decides
// in a second pass which ones are visible. Cells are not destroyed here, so the list grows to the
// longest one shown.
void GremlinPartsEquipWindow::Show(GremlinPartsKind partsKind, PlayerInventory::InfoPtr invenInfo, Result completed) {
    m_completed = std::move(completed);
    auto* scroll = m_scrollView.Get();
    auto* content = scroll ? scroll->content() : nullptr;
    // Inactive cells are included, since those hidden by an earlier Show are the ones to reuse.
    auto cells = GetOneArray(true);
    size_t used = 0;
    for (const auto& record : m_invenInfoList) {
        // Skipped records take no cell: with counts 3, 0 and 2, two cells are used.
        if (!record || record->item_cnt <= 0) continue;
        GremlinPartsEquipOne* cell = used < cells.size() ? cells[used] : nullptr;
        if (!cell && content) {
            auto* go = engine::AssetSystem::Get().Instantiate(m_oneTemplate, &content->gameObject());
            cell = go ? go->GetComponent<GremlinPartsEquipOne>() : nullptr;
            if (cell) {
                cell->SetParent(content);
                cells.push_back(cell);
            }
        }
        if (!cell) continue;
        cell->m_window = this;
        // Has to come before the visibility pass, which reads the kind and the count from the
        // record set here.
        cell->SetInfo(record);
        cell->Close();
        ++used;
    }
    m_partsKind = partsKind;
    // Replaces the front record that SetInfoAndList stored. For an empty slot this is null, which
    // is what makes Redraw offer deploy.
    m_invenInfoCur = std::move(invenInfo);
    // The front is the slot's own part when it is in the list, so the popup opens with that part
    // highlighted and unequip on offer.
    m_invenInfoNext = m_invenInfoList.empty() ? nullptr : m_invenInfoList.front();
    for (size_t i = 0; i < cells.size(); ++i) {
        auto* cell = cells[i];
        // Cells from `used` on still hold records of an earlier Show, so the index is tested as
        // well as the kind and count.
        const bool shown = i < used && cell->PartsKind() == partsKind && cell->ItemCount() > 0;
        if (shown) cell->Show();
        else cell->Close();
    }
    Redraw();
    SetUseBackButtonStack(false);
    BaseWindow::Show({}, true);
}

void GremlinPartsEquipWindow::SetSelectedInfo(const PlayerInventory::InfoPtr& invenInfo) {
    SfxManager::Play(SfxKind::ui_slot_common);
    m_invenInfoNext = invenInfo;
    Redraw();
}

// Counts only the visible cells, from 0. An index below 0 or past the last one selects nothing.
void GremlinPartsEquipWindow::SetSelectedInfoByIndex(int index) {
    int shown = 0;
    for (auto* cell : GetOneArray(false)) {
        if (shown++ == index) {
            SetSelectedInfo(cell->Info());
            return;
        }
    }
}

std::vector<GremlinPartsEquipOne*> GremlinPartsEquipWindow::GetOneArray(bool includeInactive) const {
    return ListCells<GremlinPartsEquipOne>(m_scrollView.Get(), includeInactive);
}

void GremlinPartsEquipWindow::Redraw() {
    // With nothing highlighted, -1 stands in for the id so that the marks are cleared.
    const std::int64_t nextId = m_invenInfoNext ? m_invenInfoNext->item_id : -1;
    for (auto* cell : GetOneArray(true)) cell->SetSelected(cell->Info() && cell->Info()->item_id == nextId);
    auto* view = m_view.Get();
    if (!view) return;
    // Without a highlighted part the texts describe the one in the slot; with neither, they are
    // emptied.
    const auto& shown = m_invenInfoNext ? m_invenInfoNext : m_invenInfoCur;
    if (shown) {
        Player::PlayerInventoryInfoDto dto(shown);
        view->SetTitle(dto.GetName());
        view->SetNote(true, dto.GetDesc());
    } else {
        view->SetTitle({});
        view->SetNote(true, {});
    }
    view->SetOptionsVisible(false);
    const bool highlighted = m_invenInfoNext != nullptr;
    const bool filled = m_invenInfoCur != nullptr;
    // At most one button shows. With 1011 in the slot, highlighting 1011 gives unequip and 1021
    // gives switch; an empty slot gives deploy. With nothing highlighted all three are hidden.
    const bool same = highlighted && filled && m_invenInfoNext->item_id == m_invenInfoCur->item_id;
    if (auto* b = view->BtnDeployOne()) b->SetIsVisible(highlighted && !filled);
    if (auto* b = view->BtnSwitchOne()) b->SetIsVisible(highlighted && filled && !same);
    if (auto* b = view->BtnUnEquipOne()) b->SetIsVisible(same);
}

// Stores the id in the field for the kind given to Show, where 0 empties the slot. The window
// closes even when there is no hatch record to write to.
void GremlinPartsEquipWindow::WriteRecipe(std::int64_t itemId) {
    auto& hatch = PlayerSelect::Instance().GremlinHatch;
    if (auto record = hatch.Value()) {
        switch (m_partsKind) {
        case GremlinPartsKind::Tube: record->SetLocalHatchTubeId(itemId); break;
        case GremlinPartsKind::Egg: record->SetLocalHatchEggId(itemId); break;
        case GremlinPartsKind::Tonic: record->SetLocalHatchTonicId(itemId); break;
        case GremlinPartsKind::None: break;
        }
        // The record was changed in place and is the same object as before, so the notification is
        // forced and does not depend on the value being different.
        hatch.SetValueAndForceNotify(record);
    }
    Close({}, true);
}

void GremlinPartsEquipWindow::OnClick_Deploy() {
    if (m_invenInfoNext) WriteRecipe(m_invenInfoNext->item_id);
}

// Writing the new id overwrites the old one, so a switch needs no unequip first.
void GremlinPartsEquipWindow::OnClick_Switch() { OnClick_Deploy(); }

void GremlinPartsEquipWindow::OnClick_UnEquip() { WriteRecipe(0); }

void GremlinPartsEquipWindow::Close(Action completed, bool ani) {
    // Cleared before the animation, so a deploy or switch tap during closing finds nothing to
    // write unless a cell is tapped again first.
    m_invenInfoNext = nullptr;
    engine::Ref<GremlinPartsEquipWindow> self(this);
    BaseWindow::Close(
        [self, completed = std::move(completed)] {
            // The window may be gone when the base finishes closing; its clean-up is then skipped,
            // but the caller's callback still runs.
            if (auto* window = self.Get()) {
                if (auto* scroll = window->m_scrollView.Get()) scroll->SetVerticalNormalizedPosition(1);
                // Hidden cells are unmarked too, because the next Show reuses them.
                for (auto* cell : window->GetOneArray(true)) cell->SetSelected(false);
                window->m_completed = {};
            }
            if (completed) completed();
        },
        ani);
}

} // namespace Norvik::Gremlin
