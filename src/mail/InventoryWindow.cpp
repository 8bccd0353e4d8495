/*
 * Shows the player's items as a grid under two main tabs with their sub tabs, and opens a detail
 * window from which an item is used. Show requests the item list first and then selects the first
 * main tab; a new selection ends in UpdateSubOnes, which fills the grid in a coroutine. A tapped
 * cell calls ShowDetailWindow, and the detail window either sends a use request or, for tickets
 * and books, notes a target scene in PlayerSelect. When it closes, its onClosed callback refreshes
 * the tapped cell and closes the list as well if a scene was noted.
 */
#include "mail/InventoryWindow.h"

#include "mail/MailRewardHandOut.h"
#include "mail/MailWidgets.h"

#include "lobby/LobbyWidgets.h"

#include "core/BackgroundController.h"
#include "core/HelperColor.h"
#include "core/HelperCoroutine.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "data/ItemTables.h"
#include "network/actions/HttpActionInventory.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerInventoryInfoDto.h"
#include "player/PlayerInventoryUtil.h"
#include "player/PlayerSelect.h"
#include "ui/AssetPool.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Norvik::Mail {

using namespace Lobby::widgets;
using widgets::MakeEmptyMarker;
using widgets::MakeTileLabel;
using widgets::MakeWindowFrame;
using widgets::SetSprite;
using Player::InventoryCategoryKind;
using Player::PlayerInventory;

namespace {

// The order counts twice: the first entry is what its main tab opens with, and the position is the
// index of the tab's flag in RefreshAlertTapMainAndSub. Moving an entry here has to go with the
// order of the flags in the alert store.
constexpr InventoryCategoryKind kNormalBar[] = {InventoryCategoryKind::Consumable, InventoryCategoryKind::HireTicket,
                                                InventoryCategoryKind::Event, InventoryCategoryKind::Booster};
constexpr InventoryCategoryKind kBookBar[] = {InventoryCategoryKind::BookAbiliby, InventoryCategoryKind::BookSkill,
                                              InventoryCategoryKind::BookLeader};

// Gives the text key of a sub tab, which Build also uses as the tab's object name. A category
// without a tab gives an empty string, so one added to a bar needs a case here.
const char* SubLabelTerm(InventoryCategoryKind kind) {
    switch (kind) {
    case InventoryCategoryKind::Consumable: return "button_consume";
    case InventoryCategoryKind::HireTicket: return "myitem_recruit";
    case InventoryCategoryKind::Booster: return "popup_sub_booster";
    case InventoryCategoryKind::Event: return "button_event";
    case InventoryCategoryKind::BookAbiliby: return "myitem_manual";
    case InventoryCategoryKind::BookSkill: return "myitem_skillmanual";
    case InventoryCategoryKind::BookLeader: return "myitem_leadermanual";
    default: return "";
    }
}

// Both ends are included. This test by id decides the detail window's buttons and sound, while the
// cell's look goes by the record's type; the two are separate checks.
bool IsBoosterId(int itemId) { return itemId >= 601 && itemId <= 629; }
// For these categories the detail window's OK button notes a scene to go to instead of sending a
// use request.
bool IsSceneCategory(InventoryCategoryKind c) {
    return c == InventoryCategoryKind::HireTicket || c == InventoryCategoryKind::BookAbiliby || c == InventoryCategoryKind::BookSkill ||
           c == InventoryCategoryKind::BookLeader;
}

// Shows exactly one of the two looks when both exist; a tab may lack either.
void SetLook(engine::GameObject* selected, engine::GameObject* unselected, bool on) {
    if (selected) selected->SetActive(on);
    if (unselected) unselected->SetActive(!on);
}

// The store's own record of an item: replies may hand the store a new record object.
PlayerInventory::InfoPtr Current(const PlayerInventory::InfoPtr& held) {
    if (!held) return nullptr;
    auto current = PlayerInventory::Instance().GetInfoOrNull(held->item_id);
    // If the store no longer has the item, the held record is kept, so the caller still has an id
    // and a count to work with.
    return current ? current : held;
}

// A category tab of `size`: its button, the underline (`underline` px thick, centred 5 px above its foot)
// shown while it is selected, its label and its hidden "new" badge at `badge`.
template <class TTab>
void BuildTabLook(engine::Scene& scene, engine::GameObject& go, TTab& tab, engine::Vector2 size, float underline, engine::Rect badge) {
    // A template because the main and sub tabs are separate classes that merely share these member
    // names. The click handlers and label texts are added later in InventoryWindow::Start.
    tab.m_button = &go.AddComponent<engine::Button>();
    // For a main tab 90 high the underline is centred at 5 - 45 = -40, and with its 10 px it runs
    // from -45, the foot of the tab, up to -35.
    tab.m_selectedLook = &MakeImage(scene, "Selected", &go, {0, 5 - size.y / 2, size.x, underline}).gameObject();
    tab.m_unselectedLook = &MakeRect(scene, "Unselected", &go, {0, 0, size.x, size.y});
    tab.m_label = &MakeLabel(scene, "Label", &go, {0, 0, size.x - 20, size.y - 10});
    tab.m_label->SetColor(engine::Color::Black());
    tab.m_new = &MakeNewMark(scene, "New", &go, badge).gameObject();
    tab.m_new->SetActive(false);
}

} // namespace

// ---- Item cell ----

int InventoryItemOne::NormalImageId(int itemId) {
    // Three blocks of ten ids share the picture of their first id: 515 is drawn as 511 and 530 as
    // 521, while 541 is outside the blocks and keeps its own.
    if (itemId >= 511 && itemId <= 520) return 511;
    if (itemId >= 521 && itemId <= 530) return 521;
    if (itemId >= 531 && itemId <= 540) return 531;
    return itemId;
}

// 611 to 616 borrow the pictures of 601 to 606, ten ids lower, and 608 and 609 borrow that of 607.
// An id that is not listed, such as 610, uses its own.
int InventoryItemOne::BoosterImageId(int itemId) {
    switch (itemId) {
    case 608:
    case 609: return 607;
    case 611: return 601;
    case 612: return 602;
    case 613: return 603;
    case 614: return 604;
    case 615: return 605;
    case 616: return 606;
    default: return itemId;
    }
}

// Returns the atlas name of the percent mark, or an empty string for a booster without one. 603
// and 613 get the first mark, 606 and 616 the second, and 607 none; RefreshData then hides the
// decoration strip too.
std::string InventoryItemOne::PercentMark(int itemId) {
    if ((itemId >= 601 && itemId <= 604) || (itemId >= 611 && itemId <= 614)) return "grade_04_00";
    if (itemId == 605 || itemId == 606 || itemId == 615 || itemId == 616) return "grade_04_01";
    return {};
}

// A cell carries two complete looks in the same place, Normal and Booster, and RefreshData
// switches between them. A pooled cell can thus change from one kind of item to the other without
// being rebuilt.
engine::GameObject& InventoryItemOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeRect(scene, kPrefabAddress, parent, {0, 0, kWidth, kHeight});
    auto& one = go.AddComponent<InventoryItemOne>();
    one.m_background = &go.AddComponent<engine::Image>();
    one.m_button = &go.AddComponent<engine::Button>();
    // Builds one look and fills the four references passed in, so both looks have the same parts
    // in the same places.
    auto part = [&](const char* name, engine::Ref<engine::GameObject>& root, engine::Ref<engine::Text>& title, engine::Ref<engine::Text>& number,
                    engine::Ref<engine::Image>& image) {
        auto& r = MakeRect(scene, name, &go, {0, 0, kWidth, kHeight});
        root = &r;
        image = &MakeImage(scene, "Image", &r, {0, 25, 120, 120});
        // Two lines: a booster's name runs longer than the cell is wide. The list draws its cells at 0.8 of
        // their size, where 28 px reads as 22.
        title = &MakeTileLabel(scene, "Title", &r, {0, -82, kWidth - 10, 72});
        number = &MakeTileLabel(scene, "Number", &r, {50, 95, 100, 36});
        title->SetFontSize(kCellTextSize);
        number->SetFontSize(kCellTextSize);
    };
    part("Normal", one.m_normalRoot, one.m_normalTitle, one.m_normalNumber, one.m_normalImage);
    part("Booster", one.m_boosterRoot, one.m_boosterTitle, one.m_boosterNumber, one.m_boosterImage);
    // These two hang below the booster root and vanish with it, so they have to be made after part
    // has set m_boosterRoot. The grade and the badge sit on the cell itself because both looks use
    // them.
    one.m_percent = &MakeImage(scene, "Percent", one.m_boosterRoot.Get(), {-60, 60, 60, 60});
    one.m_decoration = &MakeImage(scene, "Decoration", one.m_boosterRoot.Get(), {0, -100, kWidth, 20}).gameObject();
    one.m_grade = &MakeImage(scene, "Grade", &go, {-70, 95, 44, 44});
    one.m_new = &MakeNewMark(scene, "New", &go, {80, 100, 30, 30}).gameObject();
    one.m_new->SetActive(false);
    one.m_boosterRoot->SetActive(false);
    return go;
}

void InventoryItemOne::Start() { OnClick(m_button.Get(), *this, [this] { OnClick_ItemOne(); }); }

// Stores the category and the record. The grid and the detail window follow it with RefreshData to
// draw them; closing passes a null record to let go of the item.
void InventoryItemOne::SetData(InventoryCategoryKind category, InfoPtr info) {
    m_category = category;
    SetInfo(std::move(info));
}

// Both looks are emptied, not just the visible one, so nothing of the previous item comes back
// when a pooled cell changes its kind.
void InventoryItemOne::ClearParts() {
    for (auto* label : {m_normalTitle.Get(), m_normalNumber.Get(), m_boosterTitle.Get(), m_boosterNumber.Get()}) SetText(label, {});
    for (auto* image : {m_normalImage.Get(), m_boosterImage.Get(), m_percent.Get(), m_grade.Get()}) SetSprite(image, std::nullopt);
    if (auto* decoration = m_decoration.Get()) decoration->SetActive(false);
}

void InventoryItemOne::RefreshData() {
    // With m_followStore set, the held record is first exchanged for the store's current one, so a
    // count changed by using the item shows up here.
    if (m_followStore) m_info = Current(m_info);
    if (!m_info) {
        // A cell without a record stays in place but is blank and cannot be tapped.
        ClearParts();
        if (auto* button = m_button.Get()) button->SetInteractable(false);
        return;
    }
    // An item that is used up takes its cell out of the grid. The detail window's onClosed relies
    // on this after the last piece is used.
    if (m_info->item_cnt == 0) {
        Close(false);
        return;
    }
    ClearParts();
    Player::PlayerInventoryInfoDto dto(m_info);
    // Type 6 selects the booster look; other types get the normal one.
    const bool booster = m_info->type == 6;
    const std::string name = dto.GetName().empty() ? std::string("Unknown Name") : dto.GetName();
    const std::string number = HelperNumber::ToCurreny(m_info->item_cnt, false);
    if (auto* normal = m_normalRoot.Get()) normal->SetActive(!booster);
    if (auto* boosterRoot = m_boosterRoot.Get()) boosterRoot->SetActive(booster);
    if (auto* background = m_background.Get()) background->SetColor(HelperColor::Make(booster ? "#FF4083" : "#50A6FF", 95));
    if (booster) {
        SetText(m_boosterTitle.Get(), name);
        SetText(m_boosterNumber.Get(), number);
        SetSprite(m_boosterImage.Get(), Player::PlayerInventoryUtil::GetSprite(BoosterImageId(m_info->item_id)));
        const std::string mark = PercentMark(m_info->item_id);
        auto* atlas = ResourceAtlas::Instance();
        // Without a mark, or without an atlas, the percent picture is cleared. The decoration
        // depends on the mark alone: 601 has it and 607 does not.
        SetSprite(m_percent.Get(), mark.empty() || !atlas ? std::nullopt : atlas->GetCommon(mark));
        if (auto* decoration = m_decoration.Get()) decoration->SetActive(!mark.empty());
    } else {
        SetText(m_normalTitle.Get(), name);
        SetText(m_normalNumber.Get(), number);
        SetSprite(m_normalImage.Get(), Player::PlayerInventoryUtil::GetSprite(NormalImageId(m_info->item_id)));
    }
    if (auto* atlas = ResourceAtlas::Instance()) SetSprite(m_grade.Get(), atlas->GetItemGrade(dto.GetGradeId()));
    // An item whose attribute is 0 or less is listed, but a tap on it does nothing. The detail
    // window turns this button off again for its own display cell.
    if (auto* button = m_button.Get()) button->SetInteractable(m_info->attribute > 0);
    if (auto* badge = m_new.Get()) badge->SetActive(dto.IsAlertNewArrival());
}

// The new-arrival alert is switched off and saved before the detail window opens, so seeing the
// item once is enough. InventoryWindow registers with the same alert store to keep the badges on
// its tabs up to date. A cell without an InventoryWindow among its parents clears its badge and
// opens nothing.
void InventoryItemOne::OnClick_ItemOne() {
    if (auto* badge = m_new.Get(); badge && badge->activeSelf() && m_info) {
        auto& alert = Player::PlayerAlertInventory::Instance();
        alert.SetOff(m_info->item_id);
        alert.Save();
        badge->SetActive(false);
    }
    if (auto* window = GetComponentInParent<InventoryWindow>()) {
        SfxManager::Play(SfxKind::ui_card);
        window->ShowDetailWindow(*this);
    }
}

// ---- Categories ----

void InventorySubCategoryOne::SetSelected(bool selected) {
    // Changes this tab's state and look only. Keeping a single sub tab selected is up to the
    // window, which turns off the previous one first.
    m_selected = selected;
    SetLook(m_selectedLook.Get(), m_unselectedLook.Get(), selected);
    if (auto* label = m_label.Get()) label->SetColor(selected ? HelperColor::Make("#F5A924", 1.0f) : engine::Color::Black());
}

InventoryMainCategory::Categorykind InventoryMainCategory::ToCategorykind(InventoryCategoryKind kind) {
    // Depends on the numeric values of the enum: 5, 6 and 7 are the books, and anything else, such
    // as 4, counts as normal. Renumbering the categories would move items to the wrong main tab.
    const int k = static_cast<int>(kind);
    return k >= 5 && k <= 7 ? Categorykind::Book : Categorykind::Normal;
}

// Also shows or hides the tab's bar of sub tabs. Both bars stand in the same place, so the old
// main tab has to be deselected or the two would overlap.
void InventoryMainCategory::SetSelected(bool selected) {
    m_selected = selected;
    SetLook(m_selectedLook.Get(), m_unselectedLook.Get(), selected);
    if (auto* sub = m_sub.Get()) sub->gameObject().SetActive(selected);
    if (auto* label = m_label.Get()) label->SetColor(selected ? HelperColor::Make("#F5A924", 1.0f) : engine::Color::Black());
}

// ---- Window ----

InventoryWindow& InventoryWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Wide rather than tall, so the whole window stands below the top bar at its own size.
    const auto frame = MakeWindowFrame(scene, kPrefabAddress, parent, {1400, 780});
    auto& panel = *frame.panel;
    auto& w = frame.root->AddComponent<InventoryWindow>();
    // The index serves as the kind and as the place in m_mains, so these names have to follow the
    // order of Categorykind. Other methods take m_mains[0] as the normal tab and m_mains[1] as the
    // books.
    const char* mainNames[] = {"MainNormal", "MainBook"};
    for (size_t m = 0; m < 2; ++m) {
        // The centres come out at -345 and 345. At a width of 670 the tabs cover -680 to -10 and
        // 10 to 680, which leaves 20 between them.
        auto& go = MakeRect(scene, mainNames[m], &panel, {-345.0f + 690.0f * static_cast<float>(m), 330, 670, 90});
        go.AddComponent<engine::Image>();
        auto& main = go.AddComponent<InventoryMainCategory>();
        main.m_kind = static_cast<InventoryMainCategory::Categorykind>(m);
        BuildTabLook(scene, go, main, {670, 90}, 10, {300, 30, 30, 30});
        auto& bar = MakeRect(scene, m == 0 ? "NormalBar" : "BookBar", &panel, {0, 230, 1360, 80});
        auto& sub = bar.AddComponent<InventorySubCategory>();
        const InventoryCategoryKind* kinds = m == 0 ? kNormalBar : kBookBar;
        const size_t count = m == 0 ? std::size(kNormalBar) : std::size(kBookBar);
        for (size_t s = 0; s < count; ++s) {
            // The centres are -510, -170, 170 and 510. At 330 wide, that leaves 10 between
            // neighbours; the book bar has three tabs and stops at 170.
            auto& cell = MakeRect(scene, SubLabelTerm(kinds[s]), &bar, {-510.0f + 340.0f * static_cast<float>(s), 0, 330, 80});
            cell.AddComponent<engine::Image>();
            auto& one = cell.AddComponent<InventorySubCategoryOne>();
            one.m_kind = kinds[s];
            BuildTabLook(scene, cell, one, {330, 80}, 8, {150, 25, 26, 26});
            sub.m_ones.emplace_back(&one);
        }
        // Both bars start hidden, and selecting a main tab brings up its own.
        bar.SetActive(false);
        main.m_sub = &sub;
        w.m_mains[m] = &main;
    }
    auto& scroll = MakeScroll(scene, "List", &panel, {0, -90, 1360, 580});
    auto& grid = scroll.content()->gameObject().AddComponent<engine::GridLayoutGroup>();
    // DoUpdateSubOnes scales the cells by the same 0.8. The two have to change together, or the
    // cells would overlap or drift apart in the grid.
    grid.cellSize = {InventoryItemOne::kWidth * 0.8f, InventoryItemOne::kHeight * 0.8f};
    grid.spacing = {20, 20};
    // The number of columns is not set here but worked out by SetGroupConstraintCount in Show.
    grid.constraint = engine::GridConstraintKind::FixedColumnCount;
    w.m_scroll = &scroll;
    w.m_grid = &grid;
    w.m_empty = &MakeEmptyMarker(scene, &panel);
    return w;
}

void InventoryWindow::Start() {
    // The tab badges follow the alert store from here on, so switching off an item's alert needs
    // no direct call to the window.
    widgets::RefreshOnAlerts(*this, Player::PlayerAlertInventory::Instance(), &InventoryWindow::RefreshAlertTapMainAndSub);
    SetText(m_mains[0] ? m_mains[0]->m_label.Get() : nullptr, Term("button_normalitem"));
    SetText(m_mains[1] ? m_mains[1]->m_label.Get() : nullptr, Term("button_manualitem"));
    for (auto& mainRef : m_mains) {
        auto* main = mainRef.Get();
        if (!main) continue;
        // The handlers belong to the window and hold the tab as a Ref, so a tab destroyed earlier
        // is noticed and not used.
        engine::Ref<InventoryMainCategory> target(main);
        OnClick(main->m_button.Get(), *this, [this, target] {
            SfxManager::Play(SfxKind::ui_slot_common);
            if (auto* m = target.Get()) Selected(*m);
        });
        // A main tab without a bar gives an empty list. The conditional yields a temporary vector,
        // which the range-for keeps alive for the whole loop; the Refs copied into it still lead
        // to the same tabs.
        for (auto& subRef : main->m_sub ? main->m_sub->m_ones : std::vector<engine::Ref<InventorySubCategoryOne>>{}) {
            auto* sub = subRef.Get();
            if (!sub) continue;
            SetText(sub->m_label.Get(), Term(SubLabelTerm(sub->m_kind)));
            engine::Ref<InventorySubCategoryOne> subTarget(sub);
            OnClick(sub->m_button.Get(), *this, [this, subTarget] {
                if (auto* s = subTarget.Get()) Selected(*s);
            });
        }
    }
}

// Fits as many columns as the list is wide, rounded down. With a width of 1360 and a step of, say,
// 180, that is 7.55 and so 7 columns. The step includes the gap after the last column, and the
// test for a positive step avoids a division by zero.
void InventoryWindow::SetGroupConstraintCount() {
    auto* grid = m_grid.Get();
    auto* scroll = m_scroll.Get();
    auto* rt = scroll ? scroll->gameObject().rectTransform() : nullptr;
    if (!grid || !rt) return;
    const float step = grid->cellSize.x + grid->spacing.x;
    grid->constraintCount = step > 0 ? static_cast<int>(rt->sizeDelta.x / step) : 1;
}

void InventoryWindow::Show(Action completed, bool ani) {
    // A scene noted during an earlier visit would make the list close itself after the first
    // detail window, so it is cleared before anything else.
    Player::PlayerSelect::Instance().Inven_GotoScene = SceneKind::None;
    if (auto* background = BackgroundController::Instance()) background->SetIsBlur(true);
    SetGroupConstraintCount();
    engine::Ref<InventoryWindow> self(this);
    // Captures are const inside this lambda, so the callback is kept behind a shared pointer, from
    // which it can still be moved when the list arrives.
    auto shared = std::make_shared<Action>(std::move(completed));
    // The window shows only once the list has come; a failure is the request queue's to report.
    std::make_shared<Network::HttpAction_Inven_ItemList>(this)
        ->OnCompleted([self, shared, ani](const Network::HttpResponse&) {
            auto* me = self.Get();
            if (!me) return;
            // The base class shows the window before a tab is selected, because UpdateSubOnes runs
            // the fill as the window's own routine only while the window is active.
            me->BaseWindow::Show(std::move(*shared), ani);
            me->RefreshAlertTapMainAndSub();
            if (auto* normal = me->m_mains[0].Get()) me->Selected(*normal);
        })
        ->RequestAsync();
}

// Undoes what Show and the tabs set up: the blur, the selection and the cells' records. The
// records are dropped at once, while the cells themselves go back to the pool after the base class
// has finished closing.
void InventoryWindow::Close(Action completed, bool ani) {
    SfxManager::Play(SfxKind::ui_btn_back);
    if (auto* background = BackgroundController::Instance()) background->SetIsBlur(false);
    if (auto* main = m_selectedMain.Get()) main->SetSelected(false);
    if (auto* sub = m_selectedSub.Get()) sub->SetSelected(false);
    // If these were kept, the next Show would select the same main tab, Selected would take it for
    // a repeated tap and return, and the grid would not be filled.
    m_selectedMain = nullptr;
    m_selectedSub = nullptr;
    for (auto* one : Cells(true)) {
        one->SetData(InventoryCategoryKind::None, nullptr);
        one->Close(false);
    }
    engine::Ref<InventoryWindow> self(this);
    BaseWindow::Close(
        [self, completed = std::move(completed)] {
            // The window may be gone when the close ends. Its cells are then left alone, but the
            // caller's callback still runs.
            if (auto* me = self.Get(); me && me->m_scroll)
                if (auto* pool = AssetPool::Instance()) pool->ReturnChilds(&me->m_scroll->content()->gameObject());
            if (completed) completed();
        },
        ani);
}

void InventoryWindow::Selected(InventoryMainCategory& main) {
    SfxManager::Play(SfxKind::ui_btn_tab);
    auto* sub = main.m_sub.Get();
    auto* first = sub && !sub->m_ones.empty() ? sub->m_ones.front().Get() : nullptr;
    // A tap on the open main tab is ignored only while its first sub tab is selected. From
    // Booster, a tap on the normal tab leads back to Consumable.
    if (m_selectedMain.Get() == &main && m_selectedSub.Get() == first) return;
    // Off first, then on: when the same main tab is tapped again, previous and main are one
    // object, and the other order would leave it deselected with its bar hidden.
    if (auto* previous = m_selectedMain.Get()) previous->SetSelected(false);
    main.SetSelected(true);
    m_selectedMain = &main;
    if (auto* previous = m_selectedSub.Get()) previous->SetSelected(false);
    // Null when the main tab has no sub tabs. UpdateSubOnes then returns without touching the
    // grid.
    m_selectedSub = first;
    if (first) first->SetSelected(true);
    UpdateSubOnes();
}

// Unlike the overload for main tabs, this leaves the main tab alone, and the tapped sub tab is
// expected to belong to it. The list goes back to its top, which is position 1.
void InventoryWindow::Selected(InventorySubCategoryOne& sub) {
    if (m_selectedSub.Get() == &sub) return;
    if (auto* scroll = m_scroll.Get()) scroll->SetVerticalNormalizedPosition(1);
    SfxManager::Play(SfxKind::ui_btn_tab);
    if (auto* previous = m_selectedSub.Get()) previous->SetSelected(false);
    sub.SetSelected(true);
    m_selectedSub = &sub;
    UpdateSubOnes();
}

// The filter goes by the cell's own switch, so closed cells can be left out even while the window
// as a whole is hidden. Callers that reuse or release cells ask for the inactive ones too.
std::vector<InventoryItemOne*> InventoryWindow::Cells(bool includeInactive) const {
    auto* scroll = m_scroll.Get();
    if (!scroll || !scroll->content()) return {};
    auto ones = scroll->content()->gameObject().GetComponentsInChildren<InventoryItemOne>(true);
    if (!includeInactive) std::erase_if(ones, [](InventoryItemOne* one) { return !one->gameObject().activeSelf(); });
    return ones;
}

void InventoryWindow::UpdateSubOnes() {
    auto* sub = m_selectedSub.Get();
    if (!sub) return;
    auto list = PlayerInventory::Instance().GetInfosByCategory(sub->m_kind);
    if (PlayerInventory::GetItemCountFrom(list) > 0) {
        if (auto* empty = m_empty.Get()) empty->SetActive(false);
        // Stays false until the fill has reached its end. The fill can wait for the pool between
        // cells, so the grid may be partly filled until then.
        m_filled = false;
        // A fill still waiting from the previous tab would go on handing cells to the old
        // category's items, so it is stopped before a new one starts.
        StopRoutine(m_fill);
        // An inactive window leaves the fill to HelperCoroutine instead of running it as its own
        // routine.
        if (gameObject().activeInHierarchy()) m_fill = StartRoutine(DoUpdateSubOnes(sub->m_kind, std::move(list)));
        else HelperCoroutine::Start(DoUpdateSubOnes(sub->m_kind, std::move(list)));
        return;
    }
    if (auto* empty = m_empty.Get()) empty->SetActive(true);
    // With no items there is nothing to fill: the marker is shown and the visible cells are closed
    // at once.
    for (auto* one : Cells(false)) one->Close(false);
    m_filled = true;
}

// The list is taken by value because the coroutine can be suspended while its caller has long
// returned. Existing cells are used up first, hidden ones included, and the pool is asked only
// when they run out. The window and the cells are held as Ref, since either may be destroyed
// during a wait.
engine::Routine InventoryWindow::DoUpdateSubOnes(InventoryCategoryKind kind, std::vector<PlayerInventory::InfoPtr> list) {
    engine::Ref<InventoryWindow> self(this);
    std::vector<engine::Ref<InventoryItemOne>> reusable;
    for (auto* one : Cells(true)) reusable.emplace_back(one);
    size_t used = 0;
    EnsurePool(InventoryItemOne::kPrefabAddress);
    for (size_t i = 0; i < list.size(); ++i) {
        // Empty entries and used-up items take no cell, so the cells in use can be fewer than the
        // entries in the list.
        if (!list[i] || list[i]->item_cnt <= 0) continue;
        // The loop below steps over cells that were destroyed during a wait and takes the next
        // living one.
        InventoryItemOne* one = nullptr;
        while (!one && used < reusable.size()) one = reusable[used++].Get();
        if (!one) {
            // Both values are shared with the callback, which may still run after this coroutine
            // has ended; plain locals would be gone by then.
            auto arrived = std::make_shared<engine::Ref<engine::GameObject>>();
            auto done = std::make_shared<bool>(false);
            // Without a pool the wait ends at once, arrived stays empty, and the fill stops at the
            // check after it.
            if (auto* pool = AssetPool::Instance())
                pool->GetOneAysnc(InventoryItemOne::kPrefabAddress, [arrived, done](engine::GameObject* go) {
                    *arrived = go;
                    *done = true;
                });
            else *done = true;
            auto wait = engine::Until([done] { return *done; });
            co_await wait;
            // Everything is looked up again after the wait, because the window may have been
            // destroyed and the cell may not have come. Stopping here leaves m_filled false.
            auto* me = self.Get();
            auto* go = arrived->Get();
            if (!me || !go || !me->m_scroll) co_return;
            one = go->GetComponent<InventoryItemOne>();
            if (!one) continue;
            // A cell from the pool first has to move into this list and take the list's scale;
            // reused ones are already there.
            one->SetParent(me->m_scroll->content());
            one->transform().SetLocalScale({0.8f, 0.8f, 1});
        }
        // The cell gets its item and is drawn before it is shown, so the content of its last use
        // does not flash up.
        one->SetData(kind, list[i]);
        one->RefreshData();
        one->Show(false);
    }
    // With 10 cells and 7 items the last 3 are closed here. They stay below the list and are the
    // first to be reused on the next tab.
    for (size_t i = used; i < reusable.size(); ++i)
        if (auto* one = reusable[i].Get()) one->Close(false);
    if (auto* me = self.Get()) me->m_filled = true;
}

// Opens a new detail window for the cell's item. A cell without a record is ignored, and an item
// without a table row gives a message instead, before anything is instantiated.
void InventoryWindow::ShowDetailWindow(InventoryItemOne& cell) {
    const auto info = cell.Info();
    if (!info) return;
    if (!ItemTable::Instance().GetInfoById(info->item_id)) {
        ToastTerm("toast_item_error", true);
        return;
    }
    // The detail window becomes a sibling of this window and not its child, so its display cell
    // does not find an InventoryWindow among its parents.
    auto* parent = transform().parent();
    auto* go = engine::AssetSystem::Get().Instantiate(m_refDetailWindow, parent ? &parent->gameObject() : nullptr);
    auto* detail = go ? go->GetComponent<InventoryDetailWindow>() : nullptr;
    if (!detail) {
        // An instance without the expected component is given back at once, since no onClosed will
        // do it later.
        if (go) engine::AssetSystem::Get().ReleaseInstance(go);
        return;
    }
    // The category comes from the record itself, not from the tab the cell is shown under.
    detail->SetInfo(this, info, Player::PlayerInventoryUtil::ToCategory(info.get()));
    engine::Ref<InventoryWindow> self(this);
    engine::Ref<InventoryItemOne> touched(&cell);
    engine::Ref<engine::GameObject> instance(go);
    // Runs once the detail window is closed. The cell is redrawn first, which removes it if the
    // item is used up; then the instance is released; and last the list closes too if a scene was
    // noted. The note is left standing and is reset by the next Show.
    detail->onClosed = [self, touched, instance] {
        if (auto* c = touched.Get()) c->RefreshData();
        if (auto* g = instance.Get()) engine::AssetSystem::Get().ReleaseInstance(g);
        auto* me = self.Get();
        if (me && Player::PlayerSelect::Instance().Inven_GotoScene != SceneKind::None) me->Close({}, true);
    };
    detail->Show({}, true);
}

// Sets the badges of both main tabs and their sub tabs from the alert store. The first of the pair
// is the normal tab and the second the books, in the order of m_mains, and the flags of a bar
// follow the order of its tabs.
void InventoryWindow::RefreshAlertTapMainAndSub() {
    auto& alert = Player::PlayerAlertInventory::Instance();
    const auto mains = alert.IsOnMain();
    if (auto* normal = m_mains[0].Get(); normal && normal->m_new) normal->m_new->SetActive(mains.first);
    if (auto* book = m_mains[1].Get(); book && book->m_new) book->m_new->SetActive(mains.second);
    const std::array<bool, 4> flags[] = {alert.IsOnSubNormal(), alert.IsOnSubBook()};
    for (size_t m = 0; m < 2; ++m) {
        auto* main = m_mains[m].Get();
        auto* sub = main ? main->m_sub.Get() : nullptr;
        if (!sub) continue;
        for (size_t i = 0; i < sub->m_ones.size() && i < 4; ++i) {
            // The fourth flag belongs to a bar with more than three entries.
            if (i == 3 && sub->m_ones.size() <= 3) continue;
            if (auto* one = sub->m_ones[i].Get(); one && one->m_new) one->m_new->SetActive(flags[m][i]);
        }
    }
}

// ---- Detail window ----

InventoryButtonData InventoryDetailWindow::GetButtonData(int itemId, InventoryCategoryKind category, int count) {
    // The fields are whether the second button shows, its neighbour's label, and its own label.
    // Boosters are tested first by id and get one button whatever the count. Tickets come before
    // the other scene categories, which include them, to get their own label. For the rest the
    // second button needs more than one piece: a count of 1 hides it and 2 shows it.
    if (IsBoosterId(itemId)) return {false, "button_item_use", "button_item_use_all"};
    if (category == InventoryCategoryKind::HireTicket) return {false, "button_item_use", ""};
    if (IsSceneCategory(category)) return {false, "button_confirm", ""};
    return {count > 1, "button_item_use", "button_item_use_all"};
}

SceneKind InventoryDetailWindow::GetSceneKind(InventoryCategoryKind category) {
    // Has to come first, because IsSceneCategory is true for tickets as well and would send them
    // to the Hero scene.
    if (category == InventoryCategoryKind::HireTicket) return SceneKind::HeroRecruit;
    if (IsSceneCategory(category)) return SceneKind::Hero;
    return SceneKind::None;
}

InventoryDetailWindow& InventoryDetailWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // No taller than the room below the top bar, so it stands there at its own size.
    const auto frame = MakeWindowFrame(scene, kPrefabAddress, parent, {860, 760});
    auto& panel = *frame.panel;
    auto& w = frame.root->AddComponent<InventoryDetailWindow>();
    w.m_title = &MakeLabel(scene, "Title", &panel, {0, 330, 680, 60});
    w.m_note = &MakeLabel(scene, "Note", &panel, {0, -120, 760, 180});
    w.m_close = &MakePlainButton(scene, "BtnClose", &panel, {380, 330, 70, 70});
    w.m_ok = &MakeButton(scene, "BtnOk", &panel, {-180, -315, 300, 90});
    w.m_okAll = &MakeButton(scene, "BtnOkAll", &panel, {180, -315, 300, 90});
    // The item is shown by an ordinary inventory cell at full size, so its pictures, count and
    // grade follow the same rules as in the list.
    auto& display = InventoryItemOne::Build(scene, &panel);
    display.rectTransform()->SetAnchoredPosition({0, 135});
    w.m_display = display.GetComponent<InventoryItemOne>();
    return w;
}

void InventoryDetailWindow::Start() {
    OnClick(m_ok.Get(), *this, [this] { OkClick_Ok(); });
    OnClick(m_okAll.Get(), *this, [this] { OkClick_OkAll(); });
    OnClick(m_close.Get(), *this, [this] { OkClick_Close(); });
}

// Takes the id and the count from the record at this moment; the use requests are built from these
// two. It has to be called before Show, as ShowDetailWindow does, because it also writes the texts
// and sets up the buttons.
void InventoryDetailWindow::SetInfo(InventoryWindow* window, PlayerInventory::InfoPtr record, InventoryCategoryKind category) {
    m_window = window;
    m_itemId = record ? record->item_id : 0;
    m_count = record ? record->item_cnt : 0;
    m_category = category;
    Player::PlayerInventoryInfoDto dto(record);
    SetText(m_title.Get(), dto.GetName());
    SetText(m_note.Get(), dto.GetDesc());
    if (auto* display = m_display.Get()) {
        display->SetData(InventoryCategoryKind::None, record);
        display->RefreshData();
        // RefreshData has just enabled the button by the item's attribute, so it can be turned off
        // only after that call.
        if (display->m_button) display->m_button->SetInteractable(false);
    }
    const auto buttons = GetButtonData(m_itemId, category, m_count);
    if (auto* ok = m_ok.Get()) ok->SetLabel(Term(buttons.okLabel));
    if (auto* all = m_okAll.Get()) {
        all->SetIsVisible(buttons.okAllShown);
        // Scene categories have no second label, and the empty key is not looked up.
        all->SetLabel(buttons.okAllLabel.empty() ? std::string() : Term(buttons.okAllLabel));
    }
}

// Locks both use buttons while a request runs. The close button stays usable, so the reply may
// find the window already closed or gone.
void InventoryDetailWindow::SetPending(bool pending) {
    m_pending = pending;
    if (auto* ok = m_ok.Get()) ok->SetInteractableButton(!pending);
    if (auto* all = m_okAll.Get()) all->SetInteractableButton(!pending);
}

void InventoryDetailWindow::OkClick_Ok() {
    if (m_pending) return;
    if (IsSceneCategory(m_category)) {
        // Noted before Close, because the list window reads it in onClosed to decide whether to
        // close as well. No request is sent on this path.
        Player::PlayerSelect::Instance().Inven_GotoScene = GetSceneKind(m_category);
        Close({}, true);
        return;
    }
    Use(1, false);
}

void InventoryDetailWindow::OkClick_OkAll() {
    // Scene categories have nothing to use up in one go, so the call is ignored even if it comes
    // while the button is hidden.
    if (m_pending || IsSceneCategory(m_category)) return;
    Use(m_count, true);
}

void InventoryDetailWindow::OkClick_Close() { Close({}, true); }

// Sends one request and keeps the buttons locked until the reply. The id is copied because the
// reply is handled later, and the window is held as a Ref: if it is gone by then, a successful
// reply is dropped without message or sound.
void InventoryDetailWindow::Use(int count, bool all) {
    engine::Ref<InventoryDetailWindow> self(this);
    const int itemId = m_itemId;
    SetPending(true);
    std::make_shared<Network::HttpAction_Inven_UseItem>(this, itemId, count)
        ->OnCompleted(
            [self, itemId, all](const Network::HttpResponse& response) {
                auto* me = self.Get();
                if (!me) return;
                me->SetPending(false);
                ToastTerm("toast_item_use");
                // The booster sound is kept for a single use; using several at once plays the
                // common one, boosters included.
                SfxManager::Play(!all && IsBoosterId(itemId) ? SfxKind::result_booster_use : SfxKind::result_inven_use);
                const auto* rewards = std::any_cast<DialogConfirmItemList>(&response.extra);
                // The pointer form of any_cast gives null when the reply carries nothing or
                // something of another type, so a use without rewards needs no exception handling.
                if (rewards && !rewards->empty()) {
                    // The window stays open while the rewards are handed out and closes from the
                    // callback at the end. Without the return below, a single use would close it
                    // at once.
                    me->StartRoutine(MailRewardHandOut::DoGetRewardReclaim(*rewards, [self] {
                        if (auto* w = self.Get()) w->Close({}, true);
                    }));
                    return;
                }
                if (!all) me->Close({}, true);
            },
            [self](Network::HttpStatusCode status) {
                // The message is shown even if the window is gone. Otherwise the buttons are
                // released and the window closes, so a retry starts from the list with a fresh
                // record.
                ToastStatus(status);
                if (auto* me = self.Get()) {
                    me->SetPending(false);
                    me->Close({}, true);
                }
            })
        ->RequestAsync();
}

// Lets go of the record and the list window before the base class closes, since this instance is
// released afterwards. The display is not redrawn, so its picture stays while the window goes.
void InventoryDetailWindow::Close(Action completed, bool ani) {
    if (auto* display = m_display.Get()) display->SetData(InventoryCategoryKind::None, nullptr);
    m_window = nullptr;
    BaseWindow::Close(std::move(completed), ani);
}

// Makes the builders known by their addresses. The cell's Build returns the game object and is
// registered directly, while the two windows' Build methods return their component and go through
// RegisterPrefabOf.
void RegisterInventoryPrefabs() {
    widgets::RegisterPrefabOf<InventoryWindow>();
    engine::PrefabRegistry::Register(InventoryItemOne::kPrefabAddress, &InventoryItemOne::Build);
    widgets::RegisterPrefabOf<InventoryDetailWindow>();
}

} // namespace Norvik::Mail
