/*
 * Shows the selected fleet preset on a board of five position widgets and lets the player pick and
 * empty positions. `FleetPresetDeploy` in `PlayerSelect` is the shared source: the board and its
 * widgets subscribe to it, and a removal goes back through it, so the redraw follows from the
 * notification. `UpdateOnes` ties places in the preset's list to widgets through the formation's
 * positions. `SetViewMode` swaps the normal and deploy panels and turns editing on or off. A tap
 * passes from the widget to the board, which moves the selection and opens the fleet list.
 */
#include "fleet/PresetDesignWindow.h"

#include "fleet/FleetInfoWindowWidgets.h"
#include "fleet/FleetOwnWindow.h"
#include "fleet/PresetOwnWindow.h"
#include "fleet/PresetScene.h"

#include "core/HelperColor.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "data/ShipFormationTable.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetInfoDto.h"
#include "player/PlayerSelect.h"
#include "ui/UIMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using namespace widgets;
using Player::PlayerSelect;

// Set in `Awake`, so a board that wakes later takes the place of an earlier one.
engine::Ref<PresetDesignWindow> PresetDesignWindow::s_current;

namespace {

constexpr float kFadeSec = 0.5f;

// The five position widgets in a row across the board's middle, the lock overlays over the last three.
constexpr engine::Rect kOneRect{0, 0, 190, 300};
// The widgets sit at x = -420, -210, 0, 210 and 420; at 190 wide they leave gaps of 20.
constexpr float kFirstOneX = -420, kOneStep = 210, kOneY = -20;
// A widget's parts, each in a place of its own on the widget: the ship grade in the upper left corner,
// the remove button in the upper right, the ship below them, the hero portrait with its grade to its
// right, and the ship count gauge along the foot.
constexpr engine::Rect kFleetGradeRect{-60, 115, 56, 56};
constexpr engine::Rect kRemoveRect{68, 122, 50, 50};
constexpr engine::Rect kFleetIconRect{0, 32, 170, 100};
constexpr engine::Rect kHeroIconRect{-35, -73, 100, 100};
constexpr engine::Rect kHeroGradeRect{55, -73, 56, 56};
constexpr engine::Rect kShipAmountRect{0, -136, 160, 16};

// The picture at its own size, within the room the widget's layout gives it.
void FitPicture(engine::Image* image, const engine::Rect& room) {
    if (image && image->enabled()) ui::SetNativeSizeWithin(*image, {room.width, room.height});
}

// The preset's slot index serves as its id in the store.
bool StoreHolds(const Player::PlayerFleetPresetInfo& preset) { return Player::PlayerFleetPreset::Instance().ExistsInfoById(preset.index); }

void SetGauge(engine::Slider* slider, int value, int maximum) {
    if (!slider) return;
    slider->SetMaxValue(static_cast<float>(std::max(0, maximum)));
    slider->SetValueWithoutNotify(static_cast<float>(value));
    // The fill object is switched off at zero, so an empty position shows no rest of a bar.
    if (auto* fill = slider->fillRect()) fill->gameObject().SetActive(value > 0);
}

} // namespace

// ---- Position widget ----

void PresetDesignOneView::Start() {
    m_imgArray.clear();
    m_tmpTextArray.clear();
    // Inactive children are gathered too, so the remove button and the frame take part in a fade
    // although they start hidden. Until this has run, `Fade` finds empty lists.
    for (auto* image : gameObject().GetComponentsInChildren<engine::Image>(true)) m_imgArray.emplace_back(image);
    for (auto* text : gameObject().GetComponentsInChildren<engine::Text>(true)) m_tmpTextArray.emplace_back(text);
}

engine::RectTransform* PresetDesignOne::Rect() const { return const_cast<PresetDesignOne*>(this)->gameObject().rectTransform(); }

void PresetDesignOne::Start() {
    engine::Ref<PresetDesignOne> self(this);
    m_presetSubscribe = PlayerSelect::Instance().FleetPresetDeploy.Subscribe([self](const auto& preset) {
        if (auto* me = self.Get(); me && preset) me->UpdateSelectFleetPresetDeploy(*preset);
    });
    if (auto* view = m_view.Get()) {
        OnClick(view->m_button.Get(), *this, [self] {
            if (auto* me = self.Get()) me->OnClick_Selected();
        });
        OnClick(view->m_removeButton.Get(), *this, [self] {
            if (auto* me = self.Get()) me->OnClick_Remove();
        });
    }
}

void PresetDesignOne::UpdateSelectFleetPresetDeploy(const Player::PlayerFleetPresetInfo& preset) {
    // An index below 0 marks a widget with no place in the preset; the board's `UpdateOnes` gives
    // it one.
    if (m_index < 0) return;
    const auto fleetId = Player::PlayerFleetPresetInfoDto(std::make_shared<Player::PlayerFleetPresetInfo>(preset)).GetFleetIdByIndex(m_index);
    // The board redraws its widgets on the same notification, so an unchanged id ends here and
    // saves a second redraw.
    if (fleetId == m_fleetId) return;
    m_fleetId = fleetId;
    UpdateView();
    // The remove button depends on whether the position holds a fleet, so it is settled again
    // after the id has changed.
    ApplyEditable();
}

void PresetDesignOne::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    // Undoes what `Close` did; a position without a fleet must take taps too, so that it can be
    // selected.
    if (auto* button = view->m_button.Get()) button->SetEnabled(true);
    auto fleet = m_fleetId > 0 ? Player::PlayerFleet::Instance().GetInfoOrNull(m_fleetId) : nullptr;
    if (!fleet) {
        // A position whose fleet is not in the store draws as empty.
        for (auto* image : {view->m_fleetIcon.Get(), view->m_fleetGrade.Get(), view->m_heroIcon.Get(), view->m_heroGrade.Get()})
            SetSprite(image, std::nullopt);
        SetGauge(view->m_shipAmountSlider.Get(), 0, 0);
        return;
    }
    const Player::PlayerFleetInfoDto dto(fleet);
    const auto empire = Player::PlayerEmpire::CurrentInfo();
    SetSprite(view->m_fleetIcon.Get(), dto.GetSpriteSmall(empire ? empire->side : 0, false));
    SetSprite(view->m_fleetGrade.Get(), dto.GetSpriteGrade());
    SetGauge(view->m_shipAmountSlider.Get(), dto.GetShipNumber(), dto.GetShipNumberMax());
    SetSprite(view->m_heroIcon.Get(), std::get<1>(dto.GetSpriteHero()));
    SetSprite(view->m_heroGrade.Get(), dto.GetSpriteHeroGrade());
    // The fitting follows the sprites, since it works from the picture just set and passes over a
    // disabled image.
    FitPicture(view->m_fleetIcon.Get(), kFleetIconRect);
    FitPicture(view->m_fleetGrade.Get(), kFleetGradeRect);
    FitPicture(view->m_heroIcon.Get(), kHeroIconRect);
    FitPicture(view->m_heroGrade.Get(), kHeroGradeRect);
}

void PresetDesignOne::Show(int index, std::int64_t fleetId) {
    // `index` is the place in the preset's list, not the widget's place on the board. The edit
    // state is not touched here, which is why `UpdateOnes` calls `SetEditable` afterwards.
    m_index = index;
    m_fleetId = fleetId;
    UpdateView();
}

void PresetDesignOne::Close() {
    // `kClosed` tells a widget with no position from an open one that holds no fleet: the latter
    // can still be selected. `m_isSelected` is left alone, and the checks for `kClosed` keep the
    // frame hidden.
    m_fleetId = kClosed;
    m_index = -1;
    auto* view = m_view.Get();
    if (!view) return;
    if (auto* button = view->m_button.Get()) button->SetEnabled(false);
    if (auto* remove = view->m_removeButton.Get()) remove->gameObject().SetActive(false);
    SetActive(view->m_selected, false);
    for (auto* image : {view->m_fleetIcon.Get(), view->m_fleetGrade.Get(), view->m_heroIcon.Get(), view->m_heroGrade.Get()})
        SetSprite(image, std::nullopt);
    SetGauge(view->m_shipAmountSlider.Get(), 0, 0);
}

void PresetDesignOne::SetEditable(bool value) {
    m_editable = value;
    ApplyEditable();
}

void PresetDesignOne::ApplyEditable() {
    auto* view = m_view.Get();
    if (!view) return;
    auto* button = view->m_button.Get();
    auto* remove = view->m_removeButton.Get();
    if (button) button->SetInteractable(m_editable);
    // For a selected widget in edit mode, fleet id 12 shows the frame and the remove button, an id
    // of 0 the frame alone. Out of edit mode both are hidden.
    if (m_editable && m_fleetId > 0) {
        if (remove) {
            remove->SetInteractable(true);
            remove->gameObject().SetActive(m_isSelected);
        }
        SetActive(view->m_selected, m_isSelected);
        return;
    }
    if (remove) {
        remove->SetInteractable(false);
        remove->gameObject().SetActive(false);
    }
    SetActive(view->m_selected, m_editable && m_isSelected && m_fleetId != kClosed);
}

void PresetDesignOne::SetSelected(bool value) {
    // Stored before the closed check, so a closed widget remembers the choice and `SetEditable`
    // can draw it once `Show` has opened the widget again.
    m_isSelected = value;
    if (m_fleetId == kClosed) return;
    auto* view = m_view.Get();
    if (!view) return;
    if (auto* remove = view->m_removeButton.Get()) remove->gameObject().SetActive(value && m_editable && m_fleetId > 0);
    SetActive(view->m_selected, value);
}

void PresetDesignOne::SetHighlighted(bool value) {
    if (m_fleetId == kClosed && value) return;
    // Ending a highlight on a selected widget leaves the frame on, as both states share the one
    // object.
    if (auto* view = m_view.Get()) SetActive(view->m_selected, value || m_isSelected);
}

void PresetDesignOne::Fade(float from, float to, float duration) {
    auto* view = m_view.Get();
    if (!view) return;
    // The running alpha lives on the heap because the tween's callbacks read and write it after
    // `Fade` has returned.
    auto value = std::make_shared<float>(from);
    engine::Ref<PresetDesignOne> self(this);
    engine::DOFloat([value] { return *value; },
                    [self, value](float v) {
                        *value = v;
                        auto* me = self.Get();
                        auto* view = me ? me->m_view.Get() : nullptr;
                        if (!view) return;
                        for (auto* list : {&view->m_imgArray, &view->m_tmpTextArray})
                            for (auto& graphic : *list)
                                if (auto* g = graphic.Get()) {
                                    // The alpha alone is replaced; red, green and blue stay as
                                    // they were.
                                    auto c = g->color();
                                    c.a = v;
                                    g->SetColor(c);
                                }
                    },
                    to, duration);
}

void PresetDesignOne::Visible(float duration) { Fade(0, 1, duration); }
void PresetDesignOne::Invisible(float duration) { Fade(1, 0, duration); }

void PresetDesignOne::OnClick_Selected() {
    if (auto* board = m_board.Get()) board->SetSelectOne(this);
}

void PresetDesignOne::OnClick_Remove() {
    SfxManager::Play(SfxKind::result_del_equip);
    // Both calls work from this widget's place in the preset; the fleet list hears of it before
    // the board empties the entry and notifies.
    if (auto* own = m_fleetOwnWindow.Get()) own->RemovePresetDesignOne(m_index);
    if (auto* board = m_board.Get()) board->RemoveOne(*this);
}

// ---- Board ----

void PresetDesignWindow::Awake() {
    BaseWindow::Awake();
    s_current = this;
}

void PresetDesignWindow::Start() {
    BaseWindow::Start();
    engine::Ref<PresetDesignWindow> self(this);
    m_presetSubscribe = PlayerSelect::Instance().FleetPresetDeploy.Subscribe([self](const auto& preset) {
        if (auto* me = self.Get(); me && preset) me->UpdateSelectFleetPresetDeploy(*preset);
    });
    // These texts are written out apart from `kLimitLevels`, by which `UpdateOnes` lifts the
    // locks, so a changed level needs both. There must be an entry for each label, or the loop
    // would read past the end.
    const char* levels[3] = {"Lv. 20\n", "Lv. 40\n", "Lv. 50\n"};
    for (size_t i = 0; i < m_limitLabels.size(); ++i) SetText(m_limitLabels[i].Get(), levels[i] + Term("info_levelup_limit"));
}

void PresetDesignWindow::Show(Action completed, bool ani) {
    engine::Ref<PresetDesignWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            // The deploy panel is sent out once the base window has shown, ahead of the caller's
            // `completed`.
            if (auto* me = self.Get())
                if (auto* mover = me->m_deployUIMover.Get()) mover->Exit({}, false, engine::Ease::Linear);
            if (completed) completed();
        },
        ani);
}

void PresetDesignWindow::Appear(Action completed) {
    BaseWindow::Appear(std::move(completed));
    for (auto* one : GetOneArray()) one->Visible(kFadeSec);
}

void PresetDesignWindow::Disappear(Action completed) {
    BaseWindow::Disappear(std::move(completed));
    for (auto* one : GetOneArray()) one->Invisible(kFadeSec);
}

void PresetDesignWindow::SetViewMode(PresetViewMode viewMode) {
    // Stored before the panels move, so a preset that arrives in mid-slide already gets its
    // widgets set for the new mode by `UpdateOnes`.
    m_viewMode = viewMode;
    engine::Ref<PresetDesignWindow> self(this);
    auto* normal = m_noamlUIMover.Get();
    auto* deploy = m_deployUIMover.Get();
    if (viewMode == PresetViewMode::Edit) {
        auto then = [self] {
            auto* me = self.Get();
            if (!me) return;
            // Moved out upwards, the formation row would still show under the top bar; it hides until it
            // moves back in.
            if (auto* mover = me->m_noamlUIMover.Get()) mover->gameObject().SetActive(false);
            for (auto* one : me->GetOneArray()) one->SetEditable(true);
            if (auto* mover = me->m_deployUIMover.Get()) mover->Enter({}, true, engine::Ease::Linear);
        };
        // The widgets become editable and the deploy panel comes in after the normal one has left.
        // Without a mover the step runs straight away, so the mode still changes.
        if (normal) normal->Exit(then, true, engine::Ease::Linear);
        else then();
        return;
    }
    auto then = [self] {
        auto* me = self.Get();
        if (!me) return;
        for (auto* one : me->GetOneArray()) {
            one->SetEditable(false);
            // `SetEditable(false)` already hides the frame; this clears the flag as well, so the
            // frame does not come back with the next edit.
            if (one->IsSelected()) one->SetSelected(false);
        }
        if (auto* mover = me->m_noamlUIMover.Get()) {
            // The switch to edit mode left this object inactive, so it has to be active before it
            // can be seen moving in.
            mover->gameObject().SetActive(true);
            mover->Enter({}, true, engine::Ease::Linear);
        }
    };
    if (deploy) deploy->Exit(then, true, engine::Ease::Linear);
    else then();
}

void PresetDesignWindow::UpdateOnes(const Player::PlayerFleetPresetInfo& preset) {
    static const std::vector<int> kNone;
    const ShipFormationTableDto formation(preset.formation);
    // The static empty list gives the reference something to bind to for a formation without
    // positions; the widgets then take 0 and are closed below.
    const auto& positions = formation.GetPositions() ? *formation.GetPositions() : kNone;
    const auto ones = GetOneArray();
    std::vector<bool> bound(ones.size(), false);
    // With positions {2, 3, 1} the first three widgets take 2, 3 and 1, the rest 0. Entry 1 of the
    // preset's list then looks for position 3 and lands on the second widget.
    for (size_t i = 0; i < ones.size(); ++i) ones[i]->SetPosition(i < positions.size() ? positions[i] : 0);
    const auto empire = Player::PlayerEmpire::CurrentInfo();
    const int level = empire ? empire->level : 0;
    // This loop lifts locks and does not put them back; without an empire record the level counts
    // as 0.
    for (size_t i = 0; i < m_limitArray.size(); ++i)
        if (auto* overlay = m_limitArray[i].Get(); overlay && level >= kLimitLevels[i]) overlay->SetActive(false);
    // A preset the store does not hold binds no widget, so the whole board closes below.
    if (StoreHolds(preset)) {
        for (size_t i = 0; i < positions.size() && i < preset.list.size(); ++i) {
            for (size_t w = 0; w < ones.size(); ++w) {
                // `bound` keeps a widget to one entry: if two entries have the same position, the
                // second goes to the next matching widget.
                if (bound[w] || ones[w]->Position() != positions[i]) continue;
                ones[w]->Show(static_cast<int>(i), preset.list[i]);
                ones[w]->SetEditable(m_viewMode == PresetViewMode::Edit);
                bound[w] = true;
                break;
            }
        }
    }
    for (size_t w = 0; w < ones.size(); ++w) {
        if (bound[w]) continue;
        ones[w]->Close();
        ones[w]->SetEditable(false);
    }
}

std::pair<int, bool> PresetDesignWindow::FormationImageId(int formationId) {
    // 213 ends in 13, which is above 10, so it gives picture 203 marked as upgraded; 210 and 203
    // keep their own ids.
    const int lastTwo = formationId % 100;
    if (lastTwo > 10) return {formationId - lastTwo + formationId % 10, true};
    return {formationId, false};
}

void PresetDesignWindow::UpdateView(const Player::PlayerFleetPresetInfo& preset) {
    auto* view = m_view.Get();
    // For a preset the store does not hold, the last name and picture stay as they are.
    if (!view || !StoreHolds(preset)) return;
    SetText(view->m_formatName.Get(), ShipFormationTableDto(preset.formation).GetName());
    auto* image = view->m_formatImage.Get();
    if (!image) return;
    const auto [imageId, upgraded] = FormationImageId(preset.formation);
    auto* atlas = ResourceAtlas::Instance();
    const auto sprite = atlas ? atlas->GetWarFormation(imageId) : std::nullopt;
    SetSprite(image, sprite);
    image->SetColor(HelperColor::Make(upgraded ? kUpgradedTint : kFormationTint, 1.0f));
    if (sprite) image->SetNativeSize();
}

void PresetDesignWindow::UpdateSelectFleetPresetDeploy(const Player::PlayerFleetPresetInfo& preset) {
    UpdateOnes(preset);
    UpdateView(preset);
}

void PresetDesignWindow::SetSelectOne(PresetDesignOne* position) {
    SfxManager::Play(SfxKind::ui_card);
    auto* own = m_fleetOwn.Get();
    // Opens the fleet list in place of the preset list. It comes before the same-widget check, so
    // a tap on the selected widget still brings the list back.
    if (own && !own->IsShow()) {
        if (auto* list = m_presetOwn.Get()) list->Close({}, true);
        own->Show({}, true);
    }
    if (position == m_selectedOne.Get()) return;
    if (auto* previous = m_selectedOne.Get()) previous->SetSelected(false);
    if (position) position->SetSelected(true);
    m_selectedOne = position;
    PlayerSelect::Instance().FleetPresetDesignOne.SetValue(engine::Ref<PresetDesignOne>(position));
    // The fleet list is given the place in `m_oneArray`, which is the widget's place on the board
    // and not its `Index()`.
    if (own && position) own->UpdateSelectPresetDesignOne(static_cast<int>(std::find(m_oneArray.begin(), m_oneArray.end(), engine::Ref<PresetDesignOne>(position)) - m_oneArray.begin()));
}

void PresetDesignWindow::RemoveOne(PresetDesignOne& position) {
    auto* scene = m_main.Get();
    // With a scene the change goes to the preset it offers for editing, otherwise to the selected
    // one.
    auto preset = scene ? scene->GetEditablePreset() : PlayerSelect::Instance().FleetPresetDeploy.Value();
    if (!preset || position.Index() < 0 || position.Index() >= static_cast<int>(preset->list.size())) return;
    // The entry is emptied instead of erased, so the later positions keep their places.
    preset->list[static_cast<size_t>(position.Index())] = Player::PlayerFleetPresetFleetList::EMPTY;
    // The record may be the one already selected, changed in place, which a plain set could take
    // for no change; the forced notify makes the board and widgets redraw.
    PlayerSelect::Instance().FleetPresetDeploy.SetValueAndForceNotify(preset);
}

// The first widget from the left that is tied to a preset position, whether or not a fleet stands
// there.
PresetDesignOne* PresetDesignWindow::FindOneFirst() const {
    for (auto* one : GetOneArray())
        if (one->Index() >= 0) return one;
    return nullptr;
}

// Skips dead refs, so a place in this result can differ from the slot index `GetSlot` takes.
std::vector<PresetDesignOne*> PresetDesignWindow::GetOneArray() const {
    std::vector<PresetDesignOne*> ones;
    for (const auto& one : m_oneArray)
        if (auto* p = one.Get()) ones.push_back(p);
    return ones;
}

PresetDesignOne* PresetDesignWindow::GetSlot(int index) const {
    if (index < 0 || index >= static_cast<int>(m_oneArray.size())) return nullptr;
    return m_oneArray[static_cast<size_t>(index)].Get();
}

engine::RectTransform* PresetDesignWindow::GetSlotRect(int index) const {
    auto* one = GetSlot(index);
    return one ? one->Rect() : nullptr;
}

std::int64_t PresetDesignWindow::GetSlotFleetId(int index) const {
    auto* one = GetSlot(index);
    return one ? one->FleetId() : 0;
}

void PresetDesignWindow::SetSlotSelected(int index, bool selected) {
    if (auto* one = GetSlot(index)) one->SetSelected(selected);
}

void PresetDesignWindow::SetSlotHighlighted(int index, bool highlighted) {
    if (auto* one = GetSlot(index)) one->SetHighlighted(highlighted);
}

// An index outside the board becomes null here, which clears the selection but still opens the
// fleet list.
void PresetDesignWindow::SetSelectOne(int index) { SetSelectOne(GetSlot(index)); }

engine::Transform* PresetDesignWindow::GetThumbRoot() { return m_thumbRoot ? m_thumbRoot.Get() : &transform(); }

// ---- Layout ----

engine::GameObject& PresetDesignWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "PresetDesignWindow", parent, kBoardRect);
    root.AddComponent<engine::Image>().SetColor({0.04f, 0.09f, 0.18f, 0.8f});
    // The normal and deploy panels slide out over the board's edges: out there they are out of sight.
    root.AddComponent<engine::RectMask2D>();
    auto& window = root.AddComponent<PresetDesignWindow>();
    auto& view = root.AddComponent<PresetDesignWindowView>();
    window.m_view = &view;

    // The normal panel sits at the top and the deploy panel at the foot; their movers slide them
    // over the nearer edge.
    auto& normal = MakeRect(scene, "NormalPanel", &root, {0, 280, 1040, 180});
    UIMover::Settings topMove;
    topMove.dir = UIMover::Direction::Top;
    window.m_noamlUIMover = &normal.AddComponent<UIMover>(topMove);
    view.m_formatName = &MakeLabel(scene, "FormationName", &normal, {-300, 0, 400, 60});
    view.m_formatImage = &MakeImage(scene, "FormationImage", &normal, {200, 0, 160, 160});
    auto& deploy = MakeRect(scene, "DeployPanel", &root, {0, -310, 1040, 120});
    deploy.AddComponent<engine::Image>().SetColor({0.5f, 0.05f, 0.05f, 0.5f});
    UIMover::Settings bottomMove;
    bottomMove.dir = UIMover::Direction::Bottom;
    window.m_deployUIMover = &deploy.AddComponent<UIMover>(bottomMove);

    for (int i = 0; i < 5; ++i) {
        auto& go = MakeRect(scene, "PresetDesignOne", &root, {kFirstOneX + kOneStep * static_cast<float>(i), kOneY, kOneRect.width, kOneRect.height});
        go.AddComponent<engine::Image>().SetColor({0.1f, 0.2f, 0.35f, 0.9f});
        auto& oneView = go.AddComponent<PresetDesignOneView>();
        auto& button = go.AddComponent<engine::Button>();
        oneView.m_button = &button;
        oneView.m_fleetIcon = &MakeImage(scene, "FleetIcon", &go, kFleetIconRect);
        oneView.m_fleetGrade = &MakeImage(scene, "FleetGrade", &go, kFleetGradeRect);
        oneView.m_heroIcon = &MakeImage(scene, "HeroIcon", &go, kHeroIconRect);
        oneView.m_heroGrade = &MakeImage(scene, "HeroGrade", &go, kHeroGradeRect);
        oneView.m_shipAmountSlider = &MakeSlider(scene, "ShipAmount", &go, kShipAmountRect);
        auto& selected = MakeRect(scene, "Selected", &go, kOneRect);
        selected.AddComponent<engine::Image>().SetColor({1, 0.85f, 0.3f, 0.35f});
        selected.SetActive(false);
        oneView.m_selected = &selected;
        auto& remove = MakePlainButton(scene, "BtnRemove", &go, kRemoveRect);
        remove.gameObject().SetActive(false);
        oneView.m_removeButton = &remove;
        auto& one = go.AddComponent<PresetDesignOne>();
        one.m_view = &oneView;
        one.m_board = &window;
        // Added from left to right; slot indices count in this order.
        window.m_oneArray.emplace_back(&one);
    }
    for (int i = 0; i < 3; ++i) {
        // The locks cover the widgets at indices 2, 3 and 4, at x = 0, 210 and 420.
        auto& overlay = MakeRect(scene, "Limit", &root, {kFirstOneX + kOneStep * static_cast<float>(i + 2), kOneY, kOneRect.width, kOneRect.height});
        overlay.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.7f});
        window.m_limitArray[static_cast<size_t>(i)] = &overlay;
        window.m_limitLabels[static_cast<size_t>(i)] = &MakeLabel(scene, "Label", &overlay, {0, 0, 180, 120});
    }
    return root;
}

} // namespace Norvik::Fleet
