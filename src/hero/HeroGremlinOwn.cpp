/*
 * Lists the store's gremlins as a grid of cells and puts the chosen one on, swaps it into or takes
 * it off the chosen hero's slot. Cells are built by walking the store by index, and later
 * additions and removals change them one at a time. A click publishes the cell in PlayerSelect;
 * the panel's own subscription then redraws the option rows, the title and the one fitting button.
 * A successful reply publishes the selection again, so the same path refreshes the panel after a
 * request.
 */
#include "hero/HeroGremlinOwn.h"

#include "hero/HeroAssignReply.h"
#include "hero/HeroCellSearch.h"
#include "hero/HeroGremlinOwnOne.h"
#include "hero/HeroOwnOne.h"

#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionGremlin.h"
#include "player/PlayerGremlinInfoDto.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerHero.h"
#include "player/PlayerSelect.h"
#include "popups/PopupWidgets.h"
#include "popups/ScrollContent.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/SpriteImage.h"

#include <tuple>

namespace Norvik::Hero {

using Lobby::widgets::MakeImage;
using Lobby::widgets::OnClick;
using Lobby::widgets::SetText;
using Lobby::widgets::Term;
using Lobby::widgets::ToastStatus;
using Player::GremlinTypeKind;
using Player::PlayerSelect;
using Popups::widgets::MakeButton;
using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;

namespace {

const engine::Log s_log("hero");
constexpr const char* kIncubating = "I";
constexpr float kPanelWidth = 1240;
constexpr float kPanelHeight = 880;
constexpr int kCellsPerRow = 3;

// Rows hang down from y 200 in steps of 100, so indices 0 to 3 sit at 200, 100, 0 and -100, and a
// height of 90 leaves a gap of 10 between them. Each starts hidden until UpdateSelectOne has an
// option to put in it.
HeroGremlinOwnView::Option BuildOption(engine::Scene& scene, engine::GameObject* parent, int index) {
    auto& row = MakeRect(scene, "Option", parent, {0, 200.0f - index * 100.0f, 560, 90});
    row.AddComponent<engine::Image>().SetColor({0.15f, 0.18f, 0.22f, 1});
    HeroGremlinOwnView::Option option;
    option.root = &row;
    option.symbol = &MakeImage(scene, "Symbol", &row, {-240, 0, 64, 64});
    option.title = &MakeLabel(scene, "Title", &row, {-20, 0, 360, 60});
    option.desc = &MakeLabel(scene, "Desc", &row, {215, 0, 110, 60});
    for (auto* label : {option.title.Get(), option.desc.Get()}) label->SetColor(engine::Color::White());
    row.SetActive(false);
    return option;
}

} // namespace

engine::GameObject& HeroGremlinOwn::Build(engine::Scene& scene, engine::GameObject* parent, GremlinTypeKind typeKind) {
    auto& root = MakeRect(scene, "HeroGremlinOwn", parent, {0, 0, kPanelWidth, kPanelHeight});
    root.SetActive(false);
    root.AddComponent<engine::Image>().SetColor({0.08f, 0.1f, 0.13f, 0.95f});
    auto& view = root.AddComponent<HeroGremlinOwnView>();
    view.m_form = &root;
    view.m_titleLabel = &MakeLabel(scene, "Title", &root, {0, 390, 1100, 70});
    view.m_titleLabel->SetColor(engine::Color::White());

    auto& viewport = MakeRect(scene, "Scroll", &root, {-300, -40, 580, 740});
    viewport.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.25f});
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    auto& content = Popups::widgets::MakeScrollContent(scene, viewport, scroll);
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {HeroGremlinOwnOne::kCellSize, HeroGremlinOwnOne::kCellSize};
    grid.spacing = {25, 25};
    // In a viewport 580 wide, side padding of 30 each and two gaps of 25 use 110, which leaves 470
    // for three cells, so a cell may be about 156 wide before a row overruns it.
    grid.padding = {30, 30, 30, 30};
    grid.constraint = engine::GridConstraintKind::FixedColumnCount;
    grid.constraintCount = kCellsPerRow;
    Popups::widgets::FitScrollContent(content, scroll);

    auto& side = MakeRect(scene, "Options", &root, {300, 20, 580, 560});
    for (int i = 0; i < kOptionRows; ++i) view.m_optionArray.push_back(BuildOption(scene, &side, i));
    // The three buttons share one rectangle, so at most one may be active at a time; the calls to
    // SetButtons pass at most one true value.
    view.m_btnDeployOne = &MakeButton(scene, "BtnDeploy", &root, {300, -340, 320, 100});
    view.m_btnSwitchOne = &MakeButton(scene, "BtnSwitch", &root, {300, -340, 320, 100});
    view.m_btnUnEqipOne = &MakeButton(scene, "BtnUnEqip", &root, {300, -340, 320, 100});

    auto& panel = root.AddComponent<HeroGremlinOwn>();
    panel.m_view = &view;
    panel.m_scrollView = &scroll;
    // The slot kind stays fixed and decides the first title, the hero's slot that is checked and
    // the deploy request. The view kind starts equal to it, may be changed by SetViewType, and
    // filters which cells are shown.
    panel.m_typeKind = panel.m_viewType = typeKind;
    panel.SetButtons(false, false, false);
    return root;
}

void HeroGremlinOwnView::Start() {
    const std::pair<UIButtonOne*, const char*> buttons[] = {
        {BtnDeployOne(), "button_deploy"}, {BtnSwitchOne(), "button_switch"}, {BtnUnEqipOne(), "button_unequip"}};
    for (const auto& [button, term] : buttons)
        if (button) button->SetLabel(Term(term));
}

void HeroGremlinOwnView::Title(const std::string& text) { SetText(m_titleLabel.Get(), text); }

void HeroGremlinOwnView::SetOptionVisible(int index, bool visible) {
    if (index < 0 || index >= OptionCount()) return;
    if (auto* root = m_optionArray[index].root.Get()) root->SetActive(visible);
}

void HeroGremlinOwnView::SetOptionData(int index, const std::string& title, const std::string& desc, int imageId) {
    if (index < 0 || index >= OptionCount()) return;
    auto& option = m_optionArray[index];
    if (auto* symbol = option.symbol.Get()) {
        const auto sprite = Player::PlayerGremlinUtil::GetOptionSprite(imageId);
        ui::SetSpriteOrHide(symbol, sprite);
    }
    SetText(option.title.Get(), title);
    SetText(option.desc.Get(), desc);
}

void HeroGremlinOwn::Start() {
    Subscribe();
    if (auto* view = m_view.Get()) {
        if (m_typeKind == GremlinTypeKind::Support) view->Title(Term("slot_gremlin_support"));
        else if (m_typeKind == GremlinTypeKind::Battle) view->Title(Term("slot_gremlin_combat"));
        OnClick(view->BtnDeployOne(), *this, [this] { OnClick_Deploy(); });
        OnClick(view->BtnSwitchOne(), *this, [this] { OnClick_Switch(); });
        OnClick(view->BtnUnEqipOne(), *this, [this] { OnClick_UnEqip(); });
    }
    auto& select = PlayerSelect::Instance();
    select.HeroGremlinOnwnOne.Subscribe([this](const engine::Ref<HeroGremlinOwnOne>& one) { UpdateSelectOne(one.Get()); }).AddTo(m_subscriptions);
    // The buttons answer for the owned list's hero: a new choice there redraws them.
    select.HeroOwnOne.SubscribeChanges([this](const engine::Ref<HeroOwnOne>&) { UpdateSelectOne(PlayerSelect::Instance().HeroGremlinOnwnOne.Value().Get()); })
        .AddTo(m_subscriptions);
}

// The store is followed from the first of `Init`, `Show` or activation, so no gremlin added in between
// is missed.
void HeroGremlinOwn::Subscribe() {
    // Start, Init and Show all come through here. A second pair of store handlers would give an
    // added gremlin two cells, because UpdateAdd doesn't look for an existing one.
    if (m_subscribed) return;
    m_subscribed = true;
    auto& list = *Player::PlayerGremlin::Instance().RxInfoList;
    list.ObserveAdd([this](const auto& added) {
            // Before the first Init or Show there are no cells to keep in step; the build reads
            // the store itself when it starts.
            if (m_init) UpdateAdd(added.value);
        }).AddTo(m_subscriptions);
    list.ObserveRemove([this](const auto& removed) {
            if (m_init) UpdateRemove(removed.value);
        }).AddTo(m_subscriptions);
}

void HeroGremlinOwn::Init(Action completed) {
    Subscribe();
    m_init = true;
    // A hidden panel runs no step routine, and nothing needs the building spread while it is hidden.
    if (!gameObject().activeInHierarchy()) {
        BuildAtOnce();
        if (completed) completed();
        return;
    }
    // Show looks at this flag so that it doesn't start a second routine on the same m_buildIndex.
    m_building = true;
    StartRoutine(DoInitSimple(std::move(completed)));
}

void HeroGremlinOwn::Show(Action completed, bool) {
    Subscribe();
    // Copied before the move below, because the same callback serves twice on a first showing:
    // once when the cells are built and again on Close.
    m_onClose = completed;
    gameObject().SetActive(true);
    // A first showing returns without RefreshOneList, as BuildStep sets the visibility of each
    // cell it makes, and no cell is selected here.
    if (!m_init) {
        m_init = true;
        m_building = true;
        StartRoutine(DoInitSimple(std::move(completed)));
        return;
    }
    // A building cut short by an earlier close goes on from where it stopped.
    if (!m_built && !m_building) {
        m_building = true;
        StartRoutine(DoInitSimple({}));
    }
    RefreshOneList();
}

void HeroGremlinOwn::Close(Action completed, bool) {
    // Clearing the flag lets the next Show resume an unfinished build; m_buildIndex keeps the
    // place. The callbacks run last, when the panel is already hidden.
    m_building = false;
    gameObject().SetActive(false);
    if (m_onClose) m_onClose();
    if (completed) completed();
}

void HeroGremlinOwn::OnPointerClick(const engine::PointerEventData&) {
    if (IsShow()) Close();
}

// Handles one store entry and returns false only when the index has reached the store's count. A
// passed-over entry still returns true, with shown false, so the callers' loops go on. Count is
// read anew at each step, so entries appended during the build are reached too.
bool HeroGremlinOwn::BuildStep(bool& shown) {
    auto& store = Player::PlayerGremlin::Instance();
    if (m_buildIndex >= store.Count()) return false;
    // The index moves on before any check, so a skipped entry or a failed cell isn't tried again.
    const auto rxInfo = store.GetRxInfoByIndex(m_buildIndex++);
    const auto record = rxInfo ? rxInfo->Value() : nullptr;
    shown = false;
    HeroGremlinOwnOne* existing = nullptr;
    // A gremlin added while the cells were being built already has its cell.
    if (!record || record->status == kIncubating || FindOneInChildren([&](const HeroGremlinOwnOne& one) { return one.IsBoundTo(rxInfo); }, true, existing))
        return true;
    auto* one = MakeOne(rxInfo);
    shown = one && static_cast<GremlinTypeKind>(record->type) == m_viewType;
    if (one) one->gameObject().SetActive(shown);
    return true;
}

// The callback is taken by value because the coroutine outlives the call that starts it. Pausing
// after each visible cell makes them appear one by one: 30 visible cells take at least 0.6 seconds
// at 0.02 each. A hidden or skipped entry costs one frame.
engine::Routine HeroGremlinOwn::DoInitSimple(Action completed) {
    bool shown = false;
    while (BuildStep(shown)) {
        if (shown) co_await engine::Seconds(kShownCellStep);
        else co_await engine::NextFrame();
    }
    m_built = true;
    m_building = false;
    if (completed) completed();
}

void HeroGremlinOwn::BuildAtOnce() {
    bool shown = false;
    while (BuildStep(shown)) {
    }
    m_built = true;
}

// Returns null when the list has no content, the prefab gives no object or the object lacks the
// cell component. In the last case the stray object is destroyed so that it doesn't take a place
// in the grid.
HeroGremlinOwnOne* HeroGremlinOwn::MakeOne(const RxInfoPtr& rxInfo) {
    auto* content = m_scrollView ? m_scrollView->content() : nullptr;
    auto* go = content ? engine::AssetSystem::Get().Instantiate(HeroGremlinOwnOne::kPrefabAddress, &content->gameObject()) : nullptr;
    auto* one = go ? go->GetComponent<HeroGremlinOwnOne>() : nullptr;
    if (!one) {
        s_log.Warn("{} gives no gremlin cell", HeroGremlinOwnOne::kPrefabAddress);
        if (go) engine::Destroy(go);
        return nullptr;
    }
    one->SetParent(content);
    one->SetRxInfo(rxInfo);
    engine::Ref<HeroGremlinOwnOne> cell(one);
    OnClick(one->ClickButton(), *this, [this, cell] { OnClick_SelectOne(cell.Get()); });
    return one;
}

std::vector<HeroGremlinOwnOne*> HeroGremlinOwn::GetOneArray(bool includeInactive) const {
    auto* content = m_scrollView ? m_scrollView->content() : nullptr;
    std::vector<HeroGremlinOwnOne*> ones;
    if (!content) return ones;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        auto& child = content->GetChild(i)->gameObject();
        auto* one = child.GetComponent<HeroGremlinOwnOne>();
        // The test uses the cell's own active flag, so a hidden panel doesn't make its visible
        // cells count as inactive.
        if (one && (includeInactive || child.activeSelf())) ones.push_back(one);
    }
    return ones;
}

bool HeroGremlinOwn::FindOneInChildren(const std::function<bool(const HeroGremlinOwnOne&)>& predicate, bool includeInactive,
                                       HeroGremlinOwnOne*& one) const {
    return FindCell(GetOneArray(includeInactive), predicate, one);
}

void HeroGremlinOwn::RefreshOneList() {
    HeroGremlinOwnOne* last = nullptr;
    // Hidden cells are included, or a cell switched off under another view type could not come
    // back. A cell without a record counts as not shown. With types battle, support, battle in the
    // list and Battle in view, the first and third show and the third is selected.
    for (auto* one : GetOneArray(true)) {
        const auto record = one->Info();
        const bool shown = record && static_cast<GremlinTypeKind>(record->type) == m_viewType;
        one->gameObject().SetActive(shown);
        if (shown) last = one;
    }
    auto& select = PlayerSelect::Instance();
    // Notification is forced so that listeners redraw even when the selection is the same as
    // before; with nothing shown, both selections become null.
    select.Gremlin.SetValueAndForceNotify(last ? last->Info() : nullptr);
    select.HeroGremlinOnwnOne.SetValueAndForceNotify(engine::Ref<HeroGremlinOwnOne>(last));
}

void HeroGremlinOwn::UpdateAdd(const RxInfoPtr& rxInfo) {
    if (!rxInfo) return;
    HeroGremlinOwnOne* one = nullptr;
    // Freed cells are hidden, so the search has to include inactive ones. Reusing one spares a new
    // object, and only when none is free does MakeOne add a cell.
    if (FindOneInChildren([](const HeroGremlinOwnOne& cell) { return cell.IsFree(); }, true, one)) one->SetRxInfo(rxInfo);
    else one = MakeOne(rxInfo);
    if (one) one->gameObject().SetActive(true);
}

void HeroGremlinOwn::UpdateRemove(const RxInfoPtr& rxInfo) {
    HeroGremlinOwnOne* one = nullptr;
    // The entry may have no cell, for instance when the build passed over it or hasn't reached it;
    // then there is nothing to free.
    if (!FindOneInChildren([&](const HeroGremlinOwnOne& cell) { return cell.IsBoundTo(rxInfo); }, true, one)) return;
    one->SetSelected(false);
    one->SetAsFirstSibling();
    one->SetRxInfo(nullptr);
    // A freed cell would go on showing the gremlin that left; it stays hidden until the next one takes it.
    one->gameObject().SetActive(false);
}

void HeroGremlinOwn::OnClick_SelectOne(HeroGremlinOwnOne* one) {
    SfxManager::Play(SfxKind::ui_card);
    PlayerSelect::Instance().HeroGremlinOnwnOne.SetValueAndForceNotify(engine::Ref<HeroGremlinOwnOne>(one));
}

void HeroGremlinOwn::SetButtons(bool deploy, bool switchOne, bool unequip) {
    auto* view = m_view.Get();
    if (!view) return;
    const std::pair<UIButtonOne*, bool> buttons[] = {{view->BtnDeployOne(), deploy}, {view->BtnSwitchOne(), switchOne}, {view->BtnUnEqipOne(), unequip}};
    for (const auto& [button, shown] : buttons)
        if (button) button->gameObject().SetActive(shown);
}

// Runs on a gremlin choice and on a hero choice, since the buttons depend on both. Without a
// record it hides the rows and buttons and leaves the title as it was.
void HeroGremlinOwn::UpdateSelectOne(HeroGremlinOwnOne* one) {
    auto* view = m_view.Get();
    if (!view) return;
    const auto record = one ? one->Info() : nullptr;
    if (!record) {
        for (int i = 0; i < view->OptionCount(); ++i) view->SetOptionVisible(i, false);
        SetButtons(false, false, false);
        return;
    }
    const Player::PlayerGremlinInfoDto dto(record);
    for (int i = 0; i < view->OptionCount(); ++i) {
        // Option numbers start at 1 while rows start at 0, so row 0 shows option 1 and row 3
        // option 4.
        const auto [visible, text, imageId, value, base, bonus] = dto.GetOptionData(i + 1);
        (void)base;
        (void)bonus;
        view->SetOptionVisible(i, visible);
        view->SetOptionData(i, text, std::to_string(value), imageId);
    }
    view->Title(dto.GetName());
    // Without a hero chosen in the owned list there is nothing to put the gremlin on.
    const std::int64_t heroId = SelectedHeroId();
    if (heroId == 0) {
        SetButtons(false, false, false);
        return;
    }
    Player::PlayerGremlin::InfoPtr worn;
    // The hero's slot of this panel's kind decides the button. Empty gives Deploy. If gremlin 40
    // is worn, choosing 41 gives Switch, and choosing 40 itself gives Unequip.
    if (!Player::PlayerGremlin::Instance().FindInfoByHeroId(heroId, m_typeKind, worn)) SetButtons(true, false, false);
    else if (worn->uid != record->uid) SetButtons(false, true, false);
    else SetButtons(false, false, true);
}

std::int64_t HeroGremlinOwn::SelectedHeroId() {
    auto* cell = PlayerSelect::Instance().HeroOwnOne.Value().Get();
    const auto hero = cell ? cell->Info() : nullptr;
    return hero ? hero->uid : 0;
}

std::int64_t HeroGremlinOwn::SelectedGremlinId() {
    auto* one = PlayerSelect::Instance().HeroGremlinOnwnOne.Value().Get();
    const auto gremlin = one ? one->Info() : nullptr;
    return gremlin ? gremlin->uid : 0;
}

void HeroGremlinOwn::SendForSelected(const std::function<std::shared_ptr<Network::HttpAction>(std::int64_t heroId, std::int64_t gremlinId)>& makeCall,
                                     std::function<void(HeroGremlinOwn&, std::int64_t heroId, Network::HttpStatusCode)> refused) {
    const std::int64_t heroId = SelectedHeroId();
    const std::int64_t gremlinId = SelectedGremlinId();
    if (m_requestPending || heroId == 0 || gremlinId == 0) return;
    // The hero id is captured by value, so the reply is applied to the hero it was sent for even
    // if another is chosen meanwhile. Both handlers reach the panel through the reference they are
    // handed, not a stored this.
    SendHeroAssignment<HeroGremlinOwn>(
        *this, &HeroGremlinOwn::m_requestPending, makeCall(heroId, gremlinId),
        [heroId](HeroGremlinOwn& me, const Network::HttpResponse&) { me.UpdateGremlinUnEqipFromHero(heroId); },
        [heroId, refused = std::move(refused)](HeroGremlinOwn& me, Network::HttpStatusCode status) { refused(me, heroId, status); });
}

void HeroGremlinOwn::Request_Gremlin_DeployToHero() {
    SfxManager::Play(SfxKind::result_deploy_common);
    SendForSelected(
        [this](std::int64_t heroId, std::int64_t gremlinId) {
            // Capturing this is enough here because SendForSelected runs the lambda before it
            // returns and doesn't keep it.
            return std::make_shared<Network::HttpAction_Gremlin_AssignToHero>(engine::Ref<engine::Behaviour>(this), heroId, gremlinId, m_typeKind);
        },
        [](HeroGremlinOwn&, std::int64_t, Network::HttpStatusCode status) { ToastStatus(status); });
}

// The same call as Deploy: the server takes the slot's former gremlin off.
void HeroGremlinOwn::Request_Gremlin_SwitchToHero() { Request_Gremlin_DeployToHero(); }

void HeroGremlinOwn::Request_Gremlin_UnEqipFromHero() {
    SfxManager::Play(SfxKind::ui_btn_common);
    SendForSelected(
        [this](std::int64_t heroId, std::int64_t gremlinId) {
            return std::make_shared<Network::HttpAction_Gremlin_ReleaseFromHero>(engine::Ref<engine::Behaviour>(this), heroId, gremlinId);
        },
        [](HeroGremlinOwn& me, std::int64_t heroId, Network::HttpStatusCode status) {
            // "No hero": the gremlin is on no hero any more, which is what the player asked for.
            if (status == Network::HttpStatusCode::_122) me.UpdateGremlinUnEqipFromHero(heroId);
            else ToastStatus(status);
        });
}

// Runs after a successful deploy, switch or unequip alike, and after the refusal that counts as
// done. Publishing the unchanged cell by force makes UpdateSelectOne work out the buttons anew
// from the store. A hero no longer found is left unpublished, but the cell still goes out.
void HeroGremlinOwn::UpdateGremlinUnEqipFromHero(std::int64_t heroId) {
    auto& select = PlayerSelect::Instance();
    if (auto hero = Player::PlayerHero::Instance().GetInfoOrNull(heroId)) select.Hero.SetValueAndForceNotify(hero);
    select.HeroGremlinOnwnOne.SetValueAndForceNotify(select.HeroGremlinOnwnOne.Value());
}

void RegisterHeroGremlinPrefabs() {
    engine::PrefabRegistry::Register(HeroGremlinOwnOne::kPrefabAddress, &HeroGremlinOwnOne::Build);
    // Two addresses lead to one builder; the callback receives only scene and parent, so each
    // lambda fixes the slot kind.
    engine::PrefabRegistry::Register(HeroGremlinOwn::kBattleAddress, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return HeroGremlinOwn::Build(scene, parent, GremlinTypeKind::Battle);
    });
    engine::PrefabRegistry::Register(HeroGremlinOwn::kSupportAddress, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return HeroGremlinOwn::Build(scene, parent, GremlinTypeKind::Support);
    });
}

} // namespace Norvik::Hero
