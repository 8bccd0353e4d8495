/*
 * Runs the search for new islands, with a default panel for the found island and the running
 * exploration, and a quick panel that offers instant finds. m_infos is a snapshot of the found and
 * exploring islands that the default panel is drawn from, so TakeInfos has to run before
 * UpdateViewDefault. Successful explorations and choices take a new snapshot and redraw. When more
 * than one island is found, the compare popup opens and the island the player keeps is sent to the
 * server. Starting a colonisation passes the island on to the world and own-island windows and
 * closes this one.
 */
#include "island/IslandDiscoverWindow.h"

#include "core/Helper.h"
#include "core/HelperDateTime.h"
#include "core/HelperNumber.h"
#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "data/ItemTables.h"
#include "data/InfoTermTable.h"
#include "island/IslandCompareWindow.h"
#include "island/IslandPanelWidgets.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerInventory.h"
#include "player/PlayerIslandInfoDto.h"
#include "tutorial/ITutorialManager.h"
#include "ui/AssetPool.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Island {

using namespace widgets;
using Popups::widgets::kLabelColor;
using Popups::widgets::TextRole;

using Player::PlayerIsland;
using Player::PlayerIslandStatus;

namespace {

const engine::Log s_log("island");

// While this tutorial id is active, SendQuick uses the tutorial request for a quick exploration
// instead of the plain one.
constexpr std::int64_t kTutorialExploreStart = 1211;
// The order carries meaning: SetIslandEnvNum shows the preview at index i for environment number i
// + 1, so Forest is 1 and Paradise is 5. Moving a name would show the wrong picture.
constexpr const char* kPreviewNames[] = {"Forest", "Desert", "Polar", "Volcano", "Paradise"};

std::string Term(std::string_view key) { return InfoTermTable::GetValue(key); }

// The item a quick exploration kind uses; 0 for diamonds.
int ItemIdOf(IslandExploreKind kind) {
    switch (kind) {
    case IslandExploreKind::ITEM1: return IslandDiscoverWindow::QUICK_ITEM_TELESCOPE_ID;
    case IslandExploreKind::ITEM2: return IslandDiscoverWindow::QUICK_ITEM_MAP_ID;
    case IslandExploreKind::ITEM3: return IslandDiscoverWindow::QUICK_ITEM_RADAR_ID;
    // Zero doubles as the mark for "no item": UpdateViewQuick then fills in the diamond offer, and
    // OnQuickSucceeded leaves the inventory alone.
    default: return 0;
    }
}

} // namespace

// ---- view ----

void IslandDiscoverWindowView::Start() {
    if (auto* t = m_title.Get()) t->SetText(Term("popup_msg_discover"));
    if (auto* t = m_levelMaxLabel.Get()) t->SetText(Term("info_max_lv"));
    SetLabel(m_btnDevelopStart, Term("button_colonize_start"));
    SetLabel(m_btnExploreQuick, Term("button_discover_instant"));
    SetLabel(m_btnExploreStart, Term("button_discover_refresh"));
    SetLabel(m_btnExploreEnd, Term("button_discover_finished"));
    SetLabel(m_btnClose, Term("button_close"));
}

void IslandDiscoverWindowView::SetExplore(bool done, std::int64_t secLeft, float factor) {
    // Picks one of three states. Done shows the end button, time left shows the gauge with neither
    // button, and anything else shows the start button. So (false, 90, 0.5) runs the gauge, (true,
    // 0, 0) offers the end and (false, 0, 0) offers a new start.
    const bool running = !done && secLeft > 0;
    if (auto* g = m_gaugeRoot.Get()) g->SetActive(running);
    if (running) SetExploreLeftTime(secLeft, factor);
    SetVisible(m_btnExploreStart, !done && !running);
    SetVisible(m_btnExploreEnd, done);
}

void IslandDiscoverWindowView::SetExploreLeftTime(std::int64_t secLeft, float factor) {
    if (auto* t = m_gaugeLabel.Get()) t->SetText(HelperDateTime::SecToHHMMSS(secLeft));
    if (auto* f = m_gaugeFill.Get()) f->SetFillAmount(factor);
    // Moves the slider without raising its change event, because this is the clock moving and not
    // the player.
    if (auto* s = m_slider.Get()) s->SetValueWithoutNotify(factor);
}

void IslandDiscoverWindowView::SetIsFoundIslandVisible(bool visible) {
    if (auto* f = m_foundRoot.Get()) f->SetActive(visible);
    // The sample island fills the place while nothing is found, so its state is the opposite of
    // the found part's.
    if (auto* s = m_sampleIsland.Get()) s->SetActive(!visible);
    // Hiding also switches off the previews, which lie outside the found part and would otherwise
    // stay on. Showing leaves them alone; SetIslandEnvNum picks the right one afterwards.
    if (!visible) {
        for (auto& preview : m_previews)
            if (auto* p = preview.Get()) p->SetActive(false);
    }
}

void IslandDiscoverWindowView::SetGradeSprite(const std::optional<engine::Sprite>& sprite) {
    auto* image = m_grade.Get();
    if (!image) return;
    // Without a sprite the image is cleared and its object hidden, so neither an earlier grade nor
    // a blank rectangle remains. The native size is taken just when there is a sprite to take it
    // from.
    image->SetSprite(sprite ? &*sprite : nullptr);
    if (sprite) image->SetNativeSize();
    image->gameObject().SetActive(sprite.has_value());
}

void IslandDiscoverWindowView::SetEnvBonus(const std::pair<std::string, std::string>& bonus) {
    if (auto* t = m_envBonusTitle.Get()) t->SetText(bonus.first);
    if (auto* t = m_envBonusEffect.Get()) t->SetText(bonus.second);
}

void IslandDiscoverWindowView::SetLevelMaxNumber(int level) {
    if (auto* t = m_levelMax.Get()) t->SetText(std::to_string(level));
}

void IslandDiscoverWindowView::SetIslandEnvNum(int env) {
    // Environment numbers count from 1 and the array from 0, so 3 shows index 2 and switches the
    // others off. A number with no matching preview hides them all.
    for (size_t i = 0; i < m_previews.size(); ++i)
        if (auto* p = m_previews[i].Get()) p->SetActive(static_cast<int>(i) + 1 == env);
}

void IslandDiscoverWindowView::SetSubTitle(const std::string& text) {
    if (auto* t = m_subTitle.Get()) t->SetText(text);
}

void IslandDiscoverWindowView::IslandPreviewOff() {
    // Remembers which previews were on so that IslandPreviewOn can bring back the same ones. The
    // list starts afresh on every call, so a second call in a row finds nothing active and leaves
    // nothing to restore.
    m_previewsShown.clear();
    for (auto& preview : m_previews) {
        auto* p = preview.Get();
        if (!p || !p->activeSelf()) continue;
        m_previewsShown.push_back(preview);
        p->SetActive(false);
    }
}

void IslandDiscoverWindowView::IslandPreviewOn() {
    for (auto& preview : m_previewsShown)
        if (auto* p = preview.Get()) p->SetActive(true);
    // Emptied after use, so that a second call does not bring back previews that a redraw has
    // hidden since.
    m_previewsShown.clear();
}

bool IslandDiscoverWindowView::IsGaugeVisible() const {
    auto* g = m_gaugeRoot.Get();
    // UpdateSec uses this as its sign that an exploration is running, since SetExplore shows the
    // gauge just while there is time left. A missing gauge counts as not visible.
    return g && g->activeSelf();
}

void IslandDiscoverQuickOne::Set(const std::string& title, int number, const std::string& desc) {
    if (auto* t = m_title.Get()) t->SetText(title);
    if (auto* t = m_number.Get()) t->SetText(HelperNumber::ToCurreny(number, false));
    if (auto* t = m_desc.Get()) t->SetText(desc);
}

// ---- window ----

engine::GameObject& IslandDiscoverWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeWindowRoot(scene, "IslandDiscoverWindow", parent);
    // Centred in its layer below the top bar, whose room it fills with the margin to spare at full size, so
    // nothing on it is drawn scaled down.
    auto& panel = MakeRect(scene, "Default", &root, {0, 0, 1000, 900});
    FitToReferenceScreen(panel);
    panel.AddComponent<engine::Image>();
    auto& view = root.AddComponent<IslandDiscoverWindowView>();
    // ShowQuickPanel switches this panel and not the root, because the quick panel is also a child
    // of the root and would disappear with it.
    view.m_panel = &panel;
    view.m_title = &MakeLabel(scene, "Title", &panel, {0, 395, 760, 60});
    view.m_subTitle = &MakeLabel(scene, "SubTitle", &panel, {0, 310, 900, 100});
    auto& found = MakeRect(scene, "Found", &panel, {0, 60, 900, 400});
    view.m_foundRoot = &found;
    view.m_grade = &MakeRect(scene, "Grade", &found, {0, 40, 260, 260}).AddComponent<engine::Image>();
    view.m_grade->SetRaycastTarget(false);
    view.m_levelMaxLabel = &MakeLabel(scene, "LevelMaxLabel", &found, {-200, -120, 300, 50});
    view.m_levelMax = &MakeLabel(scene, "LevelMax", &found, {100, -120, 200, 50});
    view.m_envBonusTitle = &MakeLabel(scene, "EnvBonusTitle", &found, {-200, -170, 300, 50});
    view.m_envBonusEffect = &MakeLabel(scene, "EnvBonusEffect", &found, {100, -170, 200, 50});
    for (const char* name : kPreviewNames) {
        auto& preview = MakeRect(scene, name, &panel, {0, 100, 260, 260});
        // The five previews share one position, so they start hidden and SetIslandEnvNum turns on
        // the one that matches the found island.
        preview.SetActive(false);
        view.m_previews.emplace_back(&preview);
    }
    view.m_sampleIsland = &MakeRect(scene, "SampleIsland", &panel, {0, 100, 260, 260});
    view.m_sampleIsland->AddComponent<engine::Image>().SetRaycastTarget(false);
    auto& gauge = MakeRect(scene, "Gauge", &panel, {0, -190, 800, 50});
    view.m_gaugeRoot = &gauge;
    // The fill draws the share of the time gone over a dark track.
    gauge.AddComponent<engine::Image>().SetColor({0.2f, 0.22f, 0.28f, 1});
    view.m_gaugeFill = &MakeRect(scene, "Fill", &gauge, {0, 0, 800, 50}).AddComponent<engine::Image>();
    view.m_gaugeFill->SetRaycastTarget(false);
    // Filled and Horizontal make the image draw a share of its width, which is what
    // SetExploreLeftTime sets through the fill amount.
    view.m_gaugeFill->SetType(engine::ImageTypeKind::Filled);
    view.m_gaugeFill->SetFillMethod(engine::FillMethodKind::Horizontal);
    view.m_gaugeFill->SetColor({0.3f, 0.7f, 1, 1});
    view.m_slider = &MakeRect(scene, "Slider", &gauge, {0, 0, 800, 50}).AddComponent<engine::Slider>();
    view.m_gaugeLabel = &MakeLabel(scene, "Time", &gauge, {0, 0, 400, 50});
    view.m_btnDevelopStart = &MakeButton(scene, "BtnDevelopStart", &panel, {-250, -290, 400, 80});
    view.m_btnExploreQuick = &MakeButton(scene, "BtnExploreQuick", &panel, {250, -290, 400, 80});
    // The start and end buttons share one place. They do not overlap on screen, because SetExplore
    // shows the start when done is false and the end when it is true.
    view.m_btnExploreStart = &MakeButton(scene, "BtnExploreStart", &panel, {0, -390, 400, 80});
    view.m_btnExploreEnd = &MakeButton(scene, "BtnExploreEnd", &panel, {0, -390, 400, 80});
    view.m_btnClose = &MakeButton(scene, "BtnClose", &panel, {440, 395, 90, 90});

    // The offers take the panel's place and size: a title row over four rows of one offer each.
    auto& quickRoot = MakeRect(scene, "Quick", &root, {0, 0, 1000, 900});
    FitToReferenceScreen(quickRoot);
    quickRoot.AddComponent<engine::Image>();
    auto& quick = quickRoot.AddComponent<IslandDiscoverQuickWindow>();
    quick.m_title = &MakeLabel(scene, "Title", &quickRoot, {0, 395, 760, 60});
    quick.m_btnClose = &MakeButton(scene, "BtnClose", &quickRoot, {440, 395, 90, 90});
    // This order sets the rows from top to bottom. The kind stored in a cell decides the offer it
    // shows and the request its click sends.
    const IslandExploreKind kinds[] = {IslandExploreKind::CASH, IslandExploreKind::ITEM1, IslandExploreKind::ITEM2,
                                       IslandExploreKind::ITEM3};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Quick" + std::to_string(i + 1);
        // The row centres fall at y 250, 60, -130 and -320; at 170 high the rows leave 20 between
        // them.
        auto& cell = MakeRect(scene, name.c_str(), &quickRoot, {0, 250.0f - i * 190.0f, 900, 170});
        auto& one = cell.AddComponent<IslandDiscoverQuickOne>();
        one.m_exploreKind = kinds[i];
        // The whole row is the button; its words are the row's own, dark on the button's light ground.
        one.m_button = &MakeButton(scene, "Button", &cell, {0, 0, 900, 170});
        if (auto* caption = one.m_button->Label()) caption->gameObject().SetActive(false);
        one.m_title = &MakeLabel(scene, "Title", &cell, {-200, 45, 400, 60}, TextRole::Cell);
        one.m_number = &MakeLabel(scene, "Number", &cell, {300, 45, 200, 60}, TextRole::Number);
        one.m_desc = &MakeLabel(scene, "Desc", &cell, {0, -35, 800, 80}, TextRole::Body);
        for (auto* text : {one.m_title.Get(), one.m_number.Get(), one.m_desc.Get()}) text->SetColor(kLabelColor);
        quick.m_ones[static_cast<size_t>(i)] = &one;
    }
    quickRoot.SetActive(false);

    auto& window = root.AddComponent<IslandDiscoverWindow>();
    window.m_viewDefault = &view;
    window.m_viewQuick = &quick;
    root.SetActive(false);
    return root;
}

void IslandDiscoverWindow::Start() {
    engine::Ref<IslandDiscoverWindow> self(this);
    auto bind = [this](UIButtonOne* button, void (IslandDiscoverWindow::*handler)()) { BindClick(*this, button, handler); };
    if (auto* view = m_viewDefault.Get()) {
        bind(view->m_btnClose.Get(), &IslandDiscoverWindow::OnClick_Close);
        bind(view->m_btnDevelopStart.Get(), &IslandDiscoverWindow::OnClick_DevelopStart);
        bind(view->m_btnExploreStart.Get(), &IslandDiscoverWindow::OnClick_ExploreNormalStart);
        bind(view->m_btnExploreEnd.Get(), &IslandDiscoverWindow::OnClick_ExploreNormalEnd);
        bind(view->m_btnExploreQuick.Get(), &IslandDiscoverWindow::OnClick_ExploreQuick);
    }
    if (auto* quick = m_viewQuick.Get()) {
        if (auto* t = quick->m_title.Get()) t->SetText(Term("popup_msg_discover_instant"));
        SetLabel(quick->m_btnClose, Term("button_close"));
        bind(quick->m_btnClose.Get(), &IslandDiscoverWindow::OnClick_CloseQuickPanel);
        for (auto& cell : quick->m_ones) {
            auto* one = cell.Get();
            auto* b = one && one->m_button ? one->m_button->Button() : nullptr;
            if (!b) continue;
            // The kind is copied into the handler, so a click does not have to look at the cell
            // again.
            const IslandExploreKind kind = one->m_exploreKind;
            b->onClick.Subscribe([self, kind] {
                if (auto* me = self.Get()) me->OnClick_QuickItem(kind);
            }).AddTo(*this);
        }
    }
}

void IslandDiscoverWindow::OnEnable() {
    engine::Ref<IslandDiscoverWindow> self(this);
    // Ticks once a second, the first time after one second, while the window is enabled. OnDisable
    // cancels it by name, so the two strings have to stay the same.
    InvokeRepeating("UpdateSec", [self] {
        if (auto* me = self.Get()) me->UpdateSec();
    }, 1.0f, 1.0f);
}

void IslandDiscoverWindow::OnDisable() { CancelInvoke("UpdateSec"); }

void IslandDiscoverWindow::Show(Action completed, bool ani) {
    // The window may have been closed with the quick panel open, so showing it starts on the
    // default panel again. The data is refreshed before the base class shows the window, so it
    // does not appear with what it held last time.
    ShowQuickPanel(false);
    UpdateInfoByFoundAndExplore();
    BaseWindow::Show(std::move(completed), ani);
}

void IslandDiscoverWindow::Close(Action completed, bool ani) {
    // The callback needs just the game object to hand to the pool, so it holds a Ref to that and
    // not to the window. The caller's completed runs after the object has been returned.
    engine::Ref<engine::GameObject> object(&gameObject());
    BaseWindow::Close(
        [object, completed = std::move(completed)] {
            if (auto* pool = AssetPool::Instance()) pool->Return(object.Get());
            if (completed) completed();
        },
        ani);
}

void IslandDiscoverWindow::TakeInfos() {
    // Replaces the whole snapshot. Islands that are already colonised or in some other state are
    // not in it, so an empty list means neither a found island nor an exploration.
    m_infos = PlayerIsland::Instance().GetInfosByStatus({PlayerIslandStatus::Find, PlayerIslandStatus::Explore});
}

IslandDiscoverWindow::InfoPtr IslandDiscoverWindow::FirstInfo(const char* status) const {
    // Null entries are skipped. If several islands share the status, the first in the order the
    // store gave them wins; without a match the result is null.
    for (const auto& info : m_infos)
        if (info && info->status == status) return info;
    return nullptr;
}

void IslandDiscoverWindow::UpdateInfoByFoundAndExplore() {
    TakeInfos();
    const auto found = std::count_if(m_infos.begin(), m_infos.end(), [](const InfoPtr& i) { return i && i->status == PlayerIslandStatus::Find; });
    // Two found islands mean that the player still has to choose between them. The default view is
    // left as it is for now; Request_Choice_FoundIsland redraws it once the answer has gone
    // through.
    if (found > 1) {
        OpenChoice();
        return;
    }
    UpdateViewDefault();
}

void IslandDiscoverWindow::UpdateViewDefault() {
    auto* view = m_viewDefault.Get();
    if (!view) return;
    // With an empty snapshot the sample island is shown, and SetExplore with no time left brings
    // up the start button.
    if (m_infos.empty()) {
        view->SetIsFoundIslandVisible(false);
        view->SetSubTitle(Term("popup_msg_discover"));
        view->SetExplore(false, 0, 0);
        return;
    }
    const InfoPtr found = FirstInfo(PlayerIslandStatus::Find);
    view->SetIsFoundIslandVisible(found != nullptr);
    if (found) {
        const Player::PlayerIslandInfoDto dto(found);
        view->SetGradeSprite(dto.GetSpriteGrade());
        view->SetEnvBonus(dto.GetEnviormentBonus());
        view->SetLevelMaxNumber(dto.GetMaxLevel());
        view->SetIslandEnvNum(dto.GetEnvNum());
    }
    const InfoPtr exploring = FirstInfo(PlayerIslandStatus::Explore);
    if (!exploring) view->SetExplore(false, 0, 0);
    else if (exploring->remain_time <= 0) view->SetExplore(true, 0, 0);
    else {
        // remain_time is in milliseconds, so 90500 becomes 90 seconds. The factor is the share of
        // EXPLORE_SECONDS already gone; the clamp keeps it at 0 when more time is left than
        // EXPLORE_SECONDS, where the difference would turn negative.
        const std::int64_t secLeft = exploring->remain_time / 1000;
        view->SetExplore(false, secLeft, std::clamp(static_cast<float>(EXPLORE_SECONDS - secLeft) / EXPLORE_SECONDS, 0.0f, 1.0f));
    }
    // A found island takes precedence over a running exploration for the subtitle. The replacement
    // turns a backslash followed by the letter n in the text into a real line break.
    if (found) view->SetSubTitle(Helper::ReplaceToNewLine(Term("popup_msg_discover"), "\\n"));
    else if (exploring) view->SetSubTitle(Term("popup_msg_discovering"));
    else view->SetSubTitle(Term("popup_msg_discover_nothing"));

    const auto* empire = Player::PlayerEmpire::Instance();
    const auto& info = empire ? empire->GetInfo() : nullptr;
    // Without an empire record there are 0 slots, so colonising stays disabled. Normal and
    // occupied islands use up slots, while a found one does not yet: with max_planet 5 and 4 taken
    // the button works, with 5 taken it does not.
    const int slots = info ? info->max_planet : 0;
    const int taken = PlayerIsland::Instance().CountOfStatus({PlayerIslandStatus::Normal, PlayerIslandStatus::Occupy});
    if (auto* b = view->BtnDevelopStart()) b->SetInteractableButton(taken < slots);
}

void IslandDiscoverWindow::UpdateViewQuick() {
    auto* quick = m_viewQuick.Get();
    if (!quick) return;
    for (auto& cell : quick->m_ones) {
        auto* one = cell.Get();
        if (!one) continue;
        const int itemId = ItemIdOf(one->m_exploreKind);
        // The number means different things here: the diamond offer shows its fixed price, while
        // the item rows show how many the player holds.
        if (itemId == 0) {
            one->Set(Term("diamonds"), QUICK_DIAMOND_COUNT, Term("info_discover_instant_dia"));
            continue;
        }
        const auto* row = ItemTable::Instance().GetInfoById(itemId);
        // An id that is not in the item table leaves the title empty. The description key is built
        // from the id, so a new quick item also needs its own info_discover_instant_ term.
        one->Set(row ? row->name : std::string(), Player::PlayerInventory::Instance().GetNumberById(itemId),
                 Term("info_discover_instant_" + std::to_string(itemId)));
    }
}

void IslandDiscoverWindow::UpdateSec() {
    auto* view = m_viewDefault.Get();
    const InfoPtr exploring = FirstInfo(PlayerIslandStatus::Explore);
    // Once the time has run out, SetExplore hides the gauge, so later ticks stop here and the
    // change to the end button is made once.
    if (!view || !exploring || !view->IsGaugeVisible()) return;
    // Nothing in this window counts remain_time down; the tick draws whatever the island record
    // holds at that moment.
    if (exploring->remain_time <= 0) {
        view->SetExplore(true, 0, 0);
        return;
    }
    const std::int64_t secLeft = exploring->remain_time / 1000;
    view->SetExploreLeftTime(secLeft, std::clamp(static_cast<float>(EXPLORE_SECONDS - secLeft) / EXPLORE_SECONDS, 0.0f, 1.0f));
}

void IslandDiscoverWindow::ShowQuickPanel(bool quick) {
    if (auto* q = m_viewQuick.Get()) q->gameObject().SetActive(quick);
    if (auto* v = m_viewDefault.Get()) {
        if (auto* panel = v->m_panel.Get()) panel->SetActive(!quick);
    }
}

IIslandOwnWindow* IslandDiscoverWindow::OwnWindow() const {
    // A window set on this object comes first. The global link is asked again on each call and not
    // stored here, so a window that registers later is still found.
    if (auto* own = m_islandOwn.Get()) return own;
    return IslandOwnWindowLink::Get();
}

IIslandWorldWindow* IslandDiscoverWindow::WorldWindow() const {
    if (auto* world = m_worldOwn.Get()) return world;
    return IslandWorldWindowLink::Get();
}

void IslandDiscoverWindow::OnClick_Close() {
    SfxManager::Play(SfxKind::ui_btn_back);
    Close({}, true);
}

void IslandDiscoverWindow::OnClick_ExploreNormalStart() {
    // The previews go off while the request is under way. A successful reply redraws the panel,
    // which shows the found island's preview again if there is one.
    if (auto* view = m_viewDefault.Get()) view->IslandPreviewOff();
    RequestExploreNormalStart();
}

void IslandDiscoverWindow::RequestExploreNormalStart() {
    engine::Ref<IslandDiscoverWindow> self(this);
    auto call = std::make_shared<Network::HttpAction_Island_ExploreStart>(engine::Ref<engine::Behaviour>(this), IslandExploreKind::NORMAL);
    call->OnCompleted(
        [self](const Network::HttpResponse&) {
            ToastMessageBox::Put(Term("toast_start_discover"), 0);
            if (auto* me = self.Get()) {
                // Goes straight to the redraw without the check that opens the compare popup, as a
                // normal exploration that has just begun has not found anything yet.
                me->TakeInfos();
                me->UpdateViewDefault();
            }
        },
        [](Network::HttpStatusCode status) { PutFailedStatus(status); });
    call->RequestAsync();
}

void IslandDiscoverWindow::OnClick_ExploreNormalEnd() {
    SfxManager::Play(SfxKind::result_island_find);
    if (auto* view = m_viewDefault.Get()) view->IslandPreviewOff();
    RequestExploreNormalEnd();
}

void IslandDiscoverWindow::RequestExploreNormalEnd() {
    const InfoPtr exploring = FirstInfo(PlayerIslandStatus::Explore);
    // The id is taken before the request goes out, because the snapshot is replaced on success and
    // may no longer list the island as exploring when its badge has to be cleared.
    const std::int64_t exploringId = exploring ? exploring->uid : 0;
    engine::Ref<IslandDiscoverWindow> self(this);
    auto call = std::make_shared<Network::HttpAction_Island_ExploreEnd>(engine::Ref<engine::Behaviour>(this));
    call->OnCompleted(
        [self, exploringId](const Network::HttpResponse&) {
            ToastMessageBox::Put(Term("toast_island_discover"), 0);
            if (auto* me = self.Get()) me->UpdateInfoByFoundAndExplore();
            // This stands outside the window check on purpose of order: the badge is cleared and
            // saved even if the window has gone while the request was running.
            auto& badges = Player::PlayerAlertIsland::Instance();
            badges.SetOff(exploringId, Player::PlayerAlertItemKind::Island_DoneExploring);
            badges.Save();
        },
        [](Network::HttpStatusCode status) { PutFailedStatus(status); });
    call->RequestAsync();
}

void IslandDiscoverWindow::OnClick_ExploreQuick() {
    // The offers are filled in before the panel appears, so it does not open with earlier item
    // counts.
    UpdateViewQuick();
    if (auto* view = m_viewDefault.Get()) view->IslandPreviewOff();
    ShowQuickPanel(true);
}

void IslandDiscoverWindow::OnClick_CloseQuickPanel() {
    SfxManager::Play(SfxKind::ui_btn_back);
    ShowQuickPanel(false);
    if (auto* view = m_viewDefault.Get()) view->IslandPreviewOn();
}

void IslandDiscoverWindow::OnClick_QuickItem(IslandExploreKind exploreKind) {
    SfxManager::Play(SfxKind::ui_card);
    // Asks the store and not the snapshot, which may be older. With no found island there is
    // nothing to overwrite, so the request goes out without a question.
    if (PlayerIsland::Instance().FindCountByStatus(PlayerIslandStatus::Find) == 0) {
        SendQuick(exploreKind);
        return;
    }
    // A new find replaces the island found before, so the player confirms first.
    engine::Ref<IslandDiscoverWindow> self(this);
    const bool asked = AskNote(Term("popup_msg_discover_overwrite"), BoxButton::OK, [self, exploreKind] {
        if (auto* me = self.Get()) me->SendQuick(exploreKind);
    });
    // If the question cannot be put, nothing is sent, so the found island is not given up without
    // the player's consent.
    if (!asked) s_log.Warn("no confirm dialog; the quick exploration over a found island is not sent");
}

void IslandDiscoverWindow::SendQuick(IslandExploreKind kind) {
    if (TutorialIsActiveId(kTutorialExploreStart)) Request_Tutorial_ExploreQuick(kind);
    else RequestExploreQuick(kind);
}

void IslandDiscoverWindow::RequestExploreQuick(IslandExploreKind kind) {
    SendQuickCall(std::make_shared<Network::HttpAction_Island_ExploreStart>(engine::Ref<engine::Behaviour>(this), kind), kind);
}

void IslandDiscoverWindow::Request_Tutorial_ExploreQuick(IslandExploreKind kind) {
    SendQuickCall(std::make_shared<Network::HttpAction_Tutorial_Island_ExploreStart>(engine::Ref<engine::Behaviour>(this), kind), kind);
}

// Shared by the plain and the tutorial request. The kind travels along into the callback, because
// OnQuickSucceeded has to know which item was used.
void IslandDiscoverWindow::SendQuickCall(std::shared_ptr<Network::HttpAction_Island_ExploreStart> call, IslandExploreKind kind) {
    engine::Ref<IslandDiscoverWindow> self(this);
    call->OnCompleted(
        [self, kind](const Network::HttpResponse&) {
            if (auto* me = self.Get()) me->OnQuickSucceeded(kind);
        },
        [self](Network::HttpStatusCode status) {
            PutFailedStatus(status);
            // Counts may have changed on the server unless the refusal was about them.
            const int code = Network::ToInt(status);
            if (code == 110 || code == 113) return;
            if (auto* me = self.Get()) me->UpdateViewQuick();
        });
    call->RequestAsync();
}

void IslandDiscoverWindow::OnQuickSucceeded(IslandExploreKind kind) {
    ToastMessageBox::Put(Term("toast_island_discover"), 0);
    // The reply does not carry the item, so the used one is taken off here.
    if (const int itemId = ItemIdOf(kind); itemId != 0) {
        auto& inventory = Player::PlayerInventory::Instance();
        if (auto item = inventory.GetInfoOrNullById(itemId)) {
            // A count of 3 becomes 2, and the lower bound keeps a local count that is already 0
            // from turning negative.
            item->item_cnt = std::max(0, item->item_cnt - 1);
            inventory.UpdateInfo(item, false);
        }
    }
    // May open the compare popup, if an island had already been found before this one. The item
    // was taken off above, so the quick rows drawn next show the lowered count.
    UpdateInfoByFoundAndExplore();
    UpdateViewQuick();
    SfxManager::Play(SfxKind::result_island_find);
    ShowQuickPanel(false);
}

void IslandDiscoverWindow::OnClick_DevelopStart() {
    // Looks the island up at the moment of the click. Without a found island nothing happens, not
    // even the sound.
    const auto found = PlayerIsland::Instance().GetInfoByStatus(PlayerIslandStatus::Find);
    if (!found) return;
    SfxManager::Play(SfxKind::ui_btn_common);
    RequestDevelopStart(found->uid);
}

void IslandDiscoverWindow::RequestDevelopStart(std::int64_t islandId) {
    engine::Ref<IslandDiscoverWindow> self(this);
    auto call = std::make_shared<Network::HttpAction_Island_DevelopStart>(engine::Ref<engine::Behaviour>(this), islandId);
    call->OnCompleted(
        [self, islandId](const Network::HttpResponse&) {
            auto* me = self.Get();
            if (!me) return;
            // The world window gets the island and the own-island list is reloaded before this
            // window closes. If the store has no entry for the id, both steps are skipped and the
            // window just closes.
            if (auto rx = PlayerIsland::Instance().GetRxInfoById(islandId)) {
                if (auto* world = me->WorldWindow()) world->AddRxIsland(rx);
                if (auto* own = me->OwnWindow()) own->ReloadOnes();
            }
            me->Close({}, true);
        },
        [self](Network::HttpStatusCode status) {
            PutFailedStatus(status);
            // A refusal closes the window here, whereas the other requests of this window leave it
            // open when they fail.
            if (auto* me = self.Get()) me->Close({}, true);
        });
    call->RequestAsync();
}

void IslandDiscoverWindow::OpenChoice() {
    const auto found = PlayerIsland::Instance().GetInfosByStatus({PlayerIslandStatus::Find});
    if (found.size() < 2) return;
    auto* compare = CompareWindow();
    // Both islands stay in the found state, so the question comes up again when the window is next
    // shown.
    if (!compare) {
        s_log.Warn("no island compare window; the choice between found islands waits");
        return;
    }
    engine::Ref<IslandDiscoverWindow> self(this);
    // The first entry is taken as the earlier island and the second as the new one, so this relies
    // on the order in which the store lists them. Yes sends the new id and No the old one; either
    // way it is the island to keep.
    const std::int64_t oldId = found[0]->uid, newId = found[1]->uid;
    // The answers hold ids and a Ref instead of the records, and they are set before the popup is
    // shown so that a click finds them in place.
    compare->onYes = [self, newId] {
        if (auto* me = self.Get()) me->Request_Choice_FoundIsland(newId, false);
    };
    compare->onNo = [self, oldId] {
        if (auto* me = self.Get()) me->Request_Choice_FoundIsland(oldId, true);
    };
    compare->ShowIslandComparePopup(found[1], found[0]);
}

IslandCompareWindow* IslandDiscoverWindow::CompareWindow() {
    // The popup is created on first use and then reused. If it has been destroyed meanwhile, the
    // Ref gives null and a new one is made.
    if (auto* compare = m_compare.Get()) return compare;
    // Placed beside this window under the same parent; a window without a parent takes the popup
    // as its own child.
    auto* parent = gameObject().parent() ? gameObject().parent() : &gameObject();
    auto* go = engine::AssetSystem::Get().Instantiate(IslandCompareWindow::kPrefabAddress, parent);
    // Stays null when the prefab cannot be created or lacks the component, in which case the next
    // call tries again.
    m_compare = go ? go->GetComponent<IslandCompareWindow>() : nullptr;
    return m_compare.Get();
}

void IslandDiscoverWindow::Request_Choice_FoundIsland(std::int64_t islandId, bool isNo) {
    engine::Ref<IslandDiscoverWindow> self(this);
    auto call = std::make_shared<Network::HttpAction_Island_FoundChoice>(engine::Ref<engine::Behaviour>(this), islandId);
    call->OnCompleted(
        [self, isNo](const Network::HttpResponse&) {
            // isNo affects just this message. The request is the same for both answers, apart from
            // the id it carries.
            ToastMessageBox::Put(Term(isNo ? "toast_island_forgot" : "toast_island_discover"), 0);
            auto* me = self.Get();
            if (!me) return;
            // Redraws directly instead of going through UpdateInfoByFoundAndExplore, so an answer
            // does not open the popup a second time.
            me->TakeInfos();
            if (!me->m_infos.empty()) me->UpdateViewDefault();
        },
        [](Network::HttpStatusCode status) { PutFailedStatus(status); });
    call->RequestAsync();
}

bool IslandDiscoverWindow::IsDoneExporeIsland() const {
    // True when an exploration has run out but its island still has the exploring status, meaning
    // that the player has yet to finish it with the end button. It judges by the last snapshot, so
    // it is false before one has been taken.
    return std::any_of(m_infos.begin(), m_infos.end(),
                       [](const InfoPtr& i) { return i && i->status == PlayerIslandStatus::Explore && i->remain_time <= 0; });
}

std::pair<bool, std::vector<std::int64_t>> IslandDiscoverWindow::GetFoundIslands() const {
    std::vector<std::int64_t> ids;
    // Walks the snapshot backwards, so the last found island comes first: found ids 7 and then 9
    // give true with 9, 7. With none found the result is false and an empty list.
    for (auto it = m_infos.rbegin(); it != m_infos.rend(); ++it)
        if (*it && (*it)->status == PlayerIslandStatus::Find) ids.push_back((*it)->uid);
    return {!ids.empty(), ids};
}

} // namespace Norvik::Island
