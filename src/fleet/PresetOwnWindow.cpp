/*
 * Turns the preset store and the empire's slot capacity into a column of cells, and passes the
 * player's choice on through PlayerSelect's FleetPresetDeploy. Init makes or reuses cells through
 * AddOne; Show then marks the cell that matches the current deploy value, so the cells have to
 * exist before Show finishes. A tap goes from the cell to its window's SetSelectOne, which
 * publishes the cell's record or, for a locked slot, opens the purchase dialog. The purchase runs
 * from dialog to request to response, with m_requesting keeping the add button closed meanwhile;
 * the new cell itself comes from the store's add event, not from the response handler.
 */
#include "fleet/PresetOwnWindow.h"

#include "fleet/FleetInfoWindowWidgets.h"

#include "core/GameCommon.h"
#include "core/HelperColor.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionFleetPreset.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerSelect.h"
#include "ui/DialogBase.h"
#include "ui/ListCells.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/SpriteImage.h"

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using namespace widgets;
using Player::PlayerFleetPreset;
using Player::PlayerSelect;

namespace {

// The step from one cell to the next, not a cell's own height: a built cell is 96 high, so 9 units
// stay free between neighbours.
constexpr float kCellHeight = 105;
constexpr float kFirstCellY = 300;

} // namespace

// ---- Cell ----

void PresetOwnOne::Start() {
    OnClick(WidgetOf(m_view.Get(), &PresetOwnOneView::m_button), *this, [this] { OnClick_Selected(); });
}

void PresetOwnOne::SetRxInfo(RxInfoPtr rxInfo) {
    if (auto* view = m_view.Get()) m_aniTargetWhenSelect = view->m_root;
    // Taken before the move on the next line, after which rxInfo can no longer be asked.
    const bool bound = rxInfo != nullptr;
    BaseOwnOne::SetRxInfo(std::move(rxInfo));
    // The look follows the record alone: the normal part with a record, the lock part without one.
    // Whether a tap selects the cell is decided elsewhere, by Slot().unlocked in SetSelectOne.
    SetState(bound ? StateKind::Normal : StateKind::Lock);
}

void PresetOwnOne::SetState(StateKind state) {
    // Kept even when there is no view, so State() answers correctly for a cell that cannot be
    // drawn.
    m_state = state;
    auto* view = m_view.Get();
    if (!view) return;
    SetActive(view->m_normalRoot, state == StateKind::Normal);
    SetActive(view->m_lockRoot, state == StateKind::Lock);
    SetActive(view->m_emptyRoot, false);
    // The background is the cell's tap area: without its picture it stays, clear, so the preset can still
    // be chosen.
    ui::SetSpriteOrHide(view->m_background.Get(), ResourceAtlas::FindCommon("list_01"));
}

// Changes both the slot flag, which decides what a tap does, and the drawn state; setting only one
// would leave a cell that looks open but still asks for a purchase, or the reverse.
void PresetOwnOne::Unlocked() {
    m_slot.unlocked = true;
    SetState(StateKind::Normal);
}

void PresetOwnOne::UpdateInfo(const InfoPtr& preset) {
    auto* view = m_view.Get();
    // Without a preset the old contents stay in the widgets; SetRxInfo hides them by switching
    // such a cell to its lock part.
    if (!preset || !view) return;
    const Player::PlayerFleetPresetInfoDto dto(preset);
    if (auto* icon = view->m_formationIcon.Get()) {
        const auto [sprite, tint] = Player::PlayerScienceUtil::LoadTechFormationSprite(preset->formation);
        SetSprite(icon, sprite);
        icon->SetColor(tint);
        // The native size comes from the sprite, so it is only taken when one was found.
        if (sprite) icon->SetNativeSize();
    }
    SetText(view->m_name.Get(), Outside(preset->name));
    const auto* empire = Player::PlayerEmpire::CurrentInfo().get();
    if (auto* icon = view->m_presetIcon.Get()) {
        icon->SetColor(dto.IsReady(empire) ? HelperColor::Make(kReadyColor, 1.0f) : engine::Color::White());
        SetSprite(icon, Player::PlayerFleetPresetUtil::SlotToSprite(preset->index));
        if (icon->enabled()) icon->SetNativeSize();
    }
    const int upkeep = dto.GetUpkeep();
    // No empire counts as a maximum of 0, so a positive upkeep then shows as over the limit.
    const int maximum = empire ? empire->max_energy : 0;
    if (auto* slider = view->m_powerSlider.Get()) {
        // The range is set before the value so that the value is placed on the new scale; a
        // negative maximum is raised to 0.
        slider->SetMaxValue(static_cast<float>(std::max(0, maximum)));
        slider->SetValueWithoutNotify(static_cast<float>(upkeep));
    }
    if (auto* fill = view->m_powerFill.Get()) {
        // At zero upkeep the fill is switched off altogether, so that no sliver of it shows at the
        // left end.
        fill->SetEnabled(upkeep > 0);
        // Red only above the limit: with a maximum of 100, an upkeep of 100 is still blue and 101
        // turns red.
        fill->SetColor(upkeep > maximum ? engine::Color(1, 0, 0, 1) : HelperColor::Make("#83DDFF", 1.0f));
    }
}

void PresetOwnOne::OnClick_Selected() {
    SfxManager::Play(SfxKind::ui_card);
    // AddOne sets m_window; a cell that belongs to no window plays the sound and does nothing
    // else.
    if (auto* window = m_window.Get()) window->SetSelectOne(this);
}

// The cell has two levels. The outer object keeps the list position that AddOne gives it, while
// the inner Root carries the picture, the button and the contents, so the selection slide can move
// Root without disturbing the column.
engine::GameObject& PresetOwnOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeRect(scene, "PresetOwnOne", parent, {0, 0, 400, 96});
    auto& view = go.AddComponent<PresetOwnOneView>();
    auto& root = MakeRect(scene, "Root", &go, {0, 0, 400, 96});
    view.m_root = root.rectTransform();
    auto& background = root.AddComponent<engine::Image>();
    view.m_background = &background;
    view.m_button = &root.AddComponent<engine::Button>();
    auto& normal = MakeRect(scene, "Normal", &root, {0, 0, 400, 96});
    view.m_normalRoot = &normal;
    view.m_presetIcon = &MakeImage(scene, "PresetIcon", &normal, {-165, 0, 50, 50});
    // Light on the row's dark ground.
    view.m_name = &MakeLabel(scene, "Name", &normal, {-20, 18, 220, 40});
    view.m_name->SetColor(engine::Color::White());
    view.m_formationIcon = &MakeImage(scene, "FormationIcon", &normal, {150, 0, 70, 70});
    auto& slider = MakeSlider(scene, "Power", &normal, {-20, -25, 220, 16});
    view.m_powerSlider = &slider;
    // The gauge colour is set on the slider's own fill image; a slider without a fill rect leaves
    // m_powerFill empty, and UpdateInfo then skips the colouring.
    if (auto* fill = slider.fillRect()) view.m_powerFill = fill->gameObject().GetComponent<engine::Image>();
    auto& empty = MakeRect(scene, "Empty", &root, {0, 0, 400, 96});
    view.m_emptyRoot = &empty;
    empty.SetActive(false);
    auto& lock = MakeRect(scene, "Lock", &root, {0, 0, 400, 96});
    lock.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.4f});
    MakeImage(scene, "LockIcon", &lock, {0, 0, 50, 50});
    view.m_lockRoot = &lock;
    auto& dotsGo = MakeRect(scene, "Dots", &normal, {95, 0, 60, 80});
    auto& dots = dotsGo.AddComponent<FleetFormationDots>();
    dots.m_imageFrame = &dotsGo.AddComponent<engine::Image>();
    dotsGo.SetActive(false);
    auto& one = go.AddComponent<PresetOwnOne>();
    one.m_view = &view;
    one.m_dots = &dots;
    return go;
}

// ---- List ----

void PresetOwnWindowView::Start() {
    SetText(m_addSlotLabel.Get(), Term("button_new_preset"));
}

void PresetOwnWindow::Start() {
    BaseWindow::Start();
    engine::Ref<PresetOwnWindow> self(this);
    // The store's list may be absent; then nothing is subscribed and later additions do not reach
    // this window.
    if (auto& list = PlayerFleetPreset::Instance().RxInfoList)
        m_addSubscribe = list->ObserveAdd([self](const auto& added) {
            if (auto* me = self.Get()) me->UpdateRxPreset_AddRxInfo(added.value);
        });
    if (auto* view = m_view.Get())
        OnClick(view->m_addSlotButton.Get(), *this, [self] {
            if (auto* me = self.Get()) me->OnClick_AddSlot();
        });
}

std::vector<PresetOwnOne*> PresetOwnWindow::GetOneArray(bool includeInactive) const {
    return ListCells<PresetOwnOne>(m_scrollView.Get(), includeInactive);
}

// Gives the first match in the order of the array. The out parameter is cleared first, so it is
// null whenever the result is false. The entries are dereferenced unchecked and must not be null.
bool PresetOwnWindow::FindOneInChildren(PresetOwnOne*& found, const std::vector<PresetOwnOne*>& ones,
                                        const std::function<bool(PresetOwnOne&)>& predicate) {
    found = nullptr;
    for (auto* one : ones)
        if (predicate(*one)) {
            found = one;
            return true;
        }
    return false;
}

// Fills the given cell or, when `one` is null, instantiates a new one under the scroll content.
// Returns null when there is neither a cell nor a way to make one. A reused cell goes through the
// same steps as a new one, so nothing of its former slot is left in its position, slot or record.
PresetOwnOne* PresetOwnWindow::AddOne(int index, const Player::PlayerEmpireInfo* empire, PresetOwnOne* one,
                                      const Player::PlayerFleetPreset::RxInfoPtr& record) {
    auto* scroll = m_scrollView.Get();
    auto* content = scroll ? scroll->content() : nullptr;
    if (!one && content) {
        auto* go = engine::AssetSystem::Get().Instantiate(PresetOwnOne::kPrefabAddress, &content->gameObject());
        one = go ? go->GetComponent<PresetOwnOne>() : nullptr;
    }
    if (!one) return nullptr;
    one->m_window = this;
    // Cells run downwards from the first: index 0 lies at 300, index 1 at 195, index 2 at 300 - 2
    // * 105 = 90.
    if (auto* rect = one->gameObject().rectTransform()) rect->SetAnchoredPosition({0, kFirstCellY - kCellHeight * static_cast<float>(index)});
    one->SetSlot(PresetSlot::Create(index, empire));
    one->SetRxInfo(record);
    one->Show(false);
    return one;
}

void PresetOwnWindow::Init(Action completed) {
    (void)completed;
    // Collected before the loop adds cells, so that only cells from an earlier Init are reused,
    // matched by their place in the array.
    auto existing = GetOneArray(false);
    if (auto* scroll = m_scrollView.Get()) scroll->SetVerticalNormalizedPosition(1);
    const auto* empire = Player::PlayerEmpire::CurrentInfo().get();
    auto& store = PlayerFleetPreset::Instance();
    for (int i = 0; i < PresetSlot::GetCapacity(empire); ++i) {
        auto* reuse = i < static_cast<int>(existing.size()) ? existing[static_cast<size_t>(i)] : nullptr;
        // Slots past the stored presets get a null record and so the lock look. With a capacity of
        // 5 and 3 records, cells 0 to 2 are bound and cells 3 and 4 are locked.
        AddOne(i, empire, reuse, i < store.Count() ? store.GetRxInfoByIndex(i) : nullptr);
    }
}

void PresetOwnWindow::UpdateRxPreset_AddRxInfo(const Player::PlayerFleetPreset::RxInfoPtr& record) {
    // The store already counts the added record, so its index is the last one: when the count goes
    // from 3 to 4, the cell is placed at index 3.
    AddOne(PlayerFleetPreset::Instance().Count() - 1, Player::PlayerEmpire::CurrentInfo().get(), nullptr, record);
    UpdateView();
}

void PresetOwnWindow::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    const auto* empire = Player::PlayerEmpire::CurrentInfo().get();
    SetText(view->m_count.Get(), engine::text::Format("{0}/{1}", PlayerFleetPreset::Instance().Count(), empire ? empire->preset_max : 0));
    if (auto* button = view->m_addSlotButton.Get()) {
        // Closed at the slot maximum and while a purchase is under way. The flag is read here, so
        // whoever changes m_requesting has to call UpdateView afterwards.
        const bool open = !PresetSlot::IsMax(empire) && !m_requesting;
        button->SetInteractableButton(open);
        if (auto* b = button->Button()) b->SetInteractable(open);
    }
}

void PresetOwnWindow::Show(Action completed, bool ani) {
    engine::Ref<PresetOwnWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            auto* me = self.Get();
            if (!me) return;
            if (const auto preset = PlayerSelect::Instance().FleetPresetDeploy.Value()) {
                PresetOwnOne* found = nullptr;
                const int index = preset->index;
                // Matched by index and not by pointer, because the deploy value can be an edited
                // copy of the stored record rather than the record itself.
                if (FindOneInChildren(found, me->GetOneArray(false), [index](PresetOwnOne& one) {
                        return one.Slot().unlocked && one.Info() && one.Info()->index == index;
                    })) {
                    // Set directly instead of through SetSelectOne, which would publish the value
                    // again and play the selection sound on every opening.
                    me->m_selectedOne = found;
                    found->SetSelected(true, true);
                    me->SnapTo(found->gameObject().rectTransform());
                }
            }
            me->UpdateView();
            if (completed) completed();
        },
        ani);
}

void PresetOwnWindow::Close(Action completed, bool ani) {
    // Deselected without animation and forgotten, so the next Show starts with no marked cell. The
    // deploy value is left alone, and that is what lets Show find the cell again.
    if (auto* one = m_selectedOne.Get()) one->SetSelected(false, false);
    m_selectedOne = nullptr;
    BaseWindow::Close(std::move(completed), ani);
}

void PresetOwnWindow::SetSelectOne(PresetOwnOne* one) {
    if (!one) return;
    // A locked slot never becomes the selection; tapping it offers the purchase and keeps the
    // present choice.
    if (!one->Slot().unlocked) {
        DialogueExtendSlot();
        return;
    }
    if (one == m_selectedOne.Get()) return;
    if (auto* previous = m_selectedOne.Get()) previous->SetSelected(false, true);
    one->SetSelected(true, true);
    m_selectedOne = one;
    // Published after m_selectedOne is updated, so a subscriber that asks for GetSelectedOne
    // already gets the new cell.
    PlayerSelect::Instance().FleetPresetDeploy.SetValue(one->Info());
    SfxManager::Play(SfxKind::slot_preset_formation);
}

void PresetOwnWindow::OnClick_AddSlot() {
    SfxManager::Play(SfxKind::ui_btn_common);
    DialogueExtendSlot();
}

void PresetOwnWindow::DialogueExtendSlot() {
    auto* common = GameCommon::Instance();
    auto* dialog = common ? common->GetDlgExtendSlot().Get<DialogExtendSlot>() : nullptr;
    if (!dialog || m_requesting) return;
    const auto* empire = Player::PlayerEmpire::CurrentInfo().get();
    dialog->TextClear();
    // The price depends on how many slots the empire has now, so it is worked out at each opening.
    dialog->SetItemNumber(PresetSlot::GetCostBySlotMax(empire ? empire->preset_max : 0));
    dialog->SetNote(Term("popup_msg_buy_slot_preset"));
    engine::Ref<PresetOwnWindow> self(this);
    // The request starts only after the dialog has closed with OK. The window may be gone by then,
    // hence the Ref instead of a plain this.
    dialog->onOkAfterClosed = [self] {
        if (auto* me = self.Get()) me->Request_FleetPreset_AddSlot();
    };
    dialog->Show(BoxButton::OK);
}

void PresetOwnWindow::Request_FleetPreset_AddSlot() {
    // Checked again here because the dialog's OK arrives later than the check made when it was
    // opened.
    if (m_requesting) return;
    m_requesting = true;
    UpdateView();
    engine::Ref<PresetOwnWindow> self(this);
    std::make_shared<Network::HttpAction_FleetPreset_IncreaseLimit>(engine::Ref<engine::Behaviour>(this))
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                ToastMessageBox::Put(Term("toast_buy_slot_preset"), 0);
                SfxManager::Play(SfxKind::msg_toast_success);
                if (auto* me = self.Get()) {
                    // Lowered before UpdateView, which would otherwise draw the add button as
                    // still closed.
                    me->m_requesting = false;
                    me->UpdateView();
                }
            },
            [self](Network::HttpStatusCode status) {
                ToastStatus(status);
                if (auto* me = self.Get()) {
                    me->m_requesting = false;
                    me->UpdateView();
                }
            })
        ->RequestAsync();
}

engine::GameObject& PresetOwnWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "PresetOwnWindow", parent, kListRect);
    root.AddComponent<engine::Image>().SetColor({0.04f, 0.09f, 0.18f, 0.85f});
    auto& view = root.AddComponent<PresetOwnWindowView>();
    view.m_count = &MakeLabel(scene, "Count", &root, {-120, 400, 180, 50});
    auto& add = MakeButton(scene, "BtnAddSlot", &root, {100, 400, 220, 60});
    view.m_addSlotButton = &add;
    view.m_addSlotLabel = add.Label();
    auto& sort = MakeButton(scene, "BtnSort", &root, {100, -400, 220, 60});
    view.m_sortButton = &sort;
    view.m_sortLabel = sort.Label();
    // The sort button is built and wired to the view but stays hidden, and Start gives it no
    // handler.
    sort.gameObject().SetActive(false);
    auto& scroll = MakeScroll(scene, "Scroll", &root, {0, 0, 420, 720});
    auto& window = root.AddComponent<PresetOwnWindow>();
    window.m_view = &view;
    window.m_scrollView = &scroll;
    return root;
}

} // namespace Norvik::Fleet
