/*
 * Builds the technology tree from a grid document and lays one kind of technology over it. The
 * grid supplies fixed cells with named links and root cells. A layout starts at the roots with the
 * start ids of the kind and follows next1 and next2 of the research table along those links,
 * filling and showing cells one after another in a coroutine. Changing the kind empties the cells
 * and restarts that coroutine, so at most one layout runs. A tapped cell opens the research
 * window, and a successful close refreshes the cell and those it leads to.
 */
#include "science/TechnologyOwn.h"

#include "science/ScienceContent.h"
#include "science/TechnologyPanelWindow.h"
#include "science/TechnologyUpgradeWindow.h"
#include "science/TechnologyWidgets.h"

#include "core/HelperColor.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "data/ScienceTables.h"
#include "player/PlayerFleetPart.h"
#include "player/PlayerScienceInfoDto.h"
#include "player/PlayerScienceTechnology.h"

#include "engine/assets/AssetSystem.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <boost/json.hpp>

#include <cstddef>
#include <iterator>
#include <map>
#include <string>

namespace Norvik::Science {

using namespace widgets;

namespace {

const engine::Log s_log("science");

// How a cell looks in each research state, by the state's value (Lock, Open, Done): the done frame and
// its tick, the empty slot, the "can be researched" mark, and grey.
struct StateLook {
    bool doneRoot, doneIcon, slot, possible, gray;
};
// UpdateView uses the number of ScienceTechnologyStateKind as the index, so the order of these
// rows has to follow the enum.
constexpr StateLook kStateLooks[] = {
    {false, false, true, false, true},  // Lock
    {true, false, true, true, false},   // Open
    {true, true, false, false, false},  // Done
};

const engine::Color kLineActive = HelperColor::Make("#448DF2", 1.0f);
const engine::Color kLineInactive = HelperColor::Make("#5A5A5A", 1.0f);
const engine::Color kGrayTint = HelperColor::Make("#808080", 1.0f);

// An emptied cell has TechId 0, so ids of 0 and below are answered here without asking the
// player's data.
Player::PlayerScienceTechnology::InfoPtr RecordOf(int techId) {
    if (techId <= 0) return nullptr;
    return Player::PlayerScienceTechnology::Instance().GetInfoOrNull(techId);
}

// Reads doubles and signed integers, so both 12 and 12.5 work in the grid. A missing key, a string
// or an integer too large for 64 signed bits gives 0, which the callers treat as not set.
float Number(const boost::json::object& o, const char* key) {
    const auto* v = o.if_contains(key);
    if (!v) return 0;
    if (v->is_double()) return static_cast<float>(v->get_double());
    if (v->is_int64()) return static_cast<float>(v->get_int64());
    return 0;
}

std::string Name(const boost::json::object& o, const char* key) {
    const auto* v = o.if_contains(key);
    return v && v->is_string() ? std::string(v->get_string()) : std::string();
}

engine::Rect RectOf(const boost::json::object& o, const char* key) {
    const auto* v = o.if_contains(key);
    if (!v || !v->is_object()) return {};
    const auto& r = v->get_object();
    return {Number(r, "x"), Number(r, "y"), Number(r, "w"), Number(r, "h")};
}

} // namespace

// ---- Line ----

void TechnologyOwnLine::SetActiveLook(bool active) {
    // The state is kept even when there is no picture to draw it on. Sprite and tint change
    // together, so the colour still tells the states apart if a sprite was not found.
    m_active = active;
    auto* image = m_image.Get();
    if (!image) return;
    const auto& sprite = active ? m_sprLineActive : m_sprLineDisactive;
    image->SetSprite(sprite ? &*sprite : nullptr);
    image->SetColor(active ? kLineActive : kLineInactive);
}

// Half of 265 is about 132, so with a centred pivot the line starts at the parent's middle and
// runs 265 to the right.
void TechnologyOwnLine::ConnectToX() {
    auto* rt = gameObject().rectTransform();
    rt->sizeDelta = {265, 7};
    rt->SetAnchoredPosition({132, 0});
}

// The downward counterpart: 190 high and centred at -95, so it runs from the parent's middle to
// 190 below it.
void TechnologyOwnLine::ConnectToY() {
    auto* rt = gameObject().rectTransform();
    rt->sizeDelta = {7, 190};
    rt->SetAnchoredPosition({0, -95});
}

// Position and scale are reset after the move so that nothing from the old parent carries over.
// ConnectToX or ConnectToY must come after this call, because it puts the line back at 0, 0.
void TechnologyOwnLine::SetParent(engine::GameObject& parent) {
    gameObject().transform().SetParent(&parent.transform(), false);
    gameObject().rectTransform()->SetAnchoredPosition({0, 0});
    gameObject().transform().SetLocalScale({1, 1, 1});
}

// ---- Cell view ----

void TechnologyOwnOneView::SetGray(bool gray) {
    m_gray = gray;
    // A null material brings back normal drawing. The icon is also tinted, while the slot and the
    // grade badge change by material alone.
    const auto material = gray ? m_matGray : nullptr;
    if (auto* icon = m_icon.Get()) {
        icon->SetMaterial(material);
        icon->SetColor(gray ? kGrayTint : engine::Color::White());
    }
    if (auto* slot = m_slotNormal.Get()) slot->SetMaterial(material);
    if (auto* grade = m_grade.Get()) grade->SetMaterial(material);
}

// ---- Cell ----

void TechnologyOwnOne::Awake() {
    if (auto* line = m_line1.Get()) line->gameObject().SetActive(false);
    if (auto* line = m_line2.Get()) line->gameObject().SetActive(false);
}

void TechnologyOwnOne::Start() {
    auto* view = m_view.Get();
    if (view) OnClick(view->m_button.Get(), *this, [this] { OnClick_One(); });
}

// The id has to be set before this call, since UpdateView looks the record up by TechId.
void TechnologyOwnOne::Show() {
    gameObject().SetActive(true);
    UpdateView();
}

// Zeroing TechId is what frees the cell for the next layout. The lines are switched off separately
// so that they do not return with the cell; a walk shows them again once it follows the link.
void TechnologyOwnOne::Close() {
    TechId = 0;
    if (auto* line = m_line1.Get()) line->gameObject().SetActive(false);
    if (auto* line = m_line2.Get()) line->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

bool TechnologyOwnOne::IsShow() const { return gameObject().activeSelf(); }

void TechnologyOwnOne::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    const auto record = RecordOf(TechId);
    // Without a record the cell is drawn as an empty grey slot. This also covers a cell whose id
    // is 0, for example an unused neighbour refreshed by Upgrade.
    if (!record) {
        SetActive(view->m_doneRoot, false);
        SetActive(view->m_doneIcon, false);
        if (auto* slot = view->m_slotNormal.Get()) slot->gameObject().SetActive(true);
        view->SetGray(true);
        return;
    }
    const Player::PlayerScienceTechInfoDto dto(record);
    SetSprite(view->m_icon.Get(), dto.GetIconSprite());
    // Just the grade is used; the two casts keep the compiler from warning about the unused names.
    const auto [partId, imageId, grade] = Player::PlayerFleetPartUtil::GetResIds(record->item_id, record->image_tier);
    (void)partId;
    (void)imageId;
    if (auto* badge = view->m_grade.Get()) {
        auto* atlas = ResourceAtlas::Instance();
        SetSprite(badge, grade > 0 && atlas ? atlas->GetFleetGrade(grade) : std::nullopt);
        if (badge->sprite()) badge->SetNativeSize();
    }
    // Cleared before the range check, so the mark does not outlast its state even when the state
    // has no row in kStateLooks. In that case the rest of the look stays as it was.
    SetActive(view->m_possibleRoot, false);
    const auto state = static_cast<std::size_t>(record->state);
    if (state >= std::size(kStateLooks)) return;
    const StateLook& look = kStateLooks[state];
    SetActive(view->m_doneRoot, look.doneRoot);
    SetActive(view->m_doneIcon, look.doneIcon);
    if (auto* slot = view->m_slotNormal.Get()) slot->gameObject().SetActive(look.slot);
    if (look.possible) SetActive(view->m_possibleRoot, true);
    view->SetGray(look.gray);
}

// The lines leaving a cell light up by the state of this cell, not of the one they lead to: a
// finished technology lights the way to its successors.
void TechnologyOwnOne::UpdateLines() {
    const auto record = RecordOf(TechId);
    const bool done = record && record->state == ScienceTechnologyStateKind::Done;
    if (auto* line = m_line1.Get()) line->SetActiveLook(done);
    if (auto* line = m_line2.Get()) line->SetActiveLook(done);
}

void TechnologyOwnOne::Refresh() {
    UpdateView();
    UpdateLines();
}

// Switching the effect off and on again restarts it if it is still active from an earlier upgrade.
// The direct successors are refreshed because finishing a technology can change what their records
// say; cells further along are not touched.
void TechnologyOwnOne::Upgrade() {
    SfxManager::Play(SfxKind::result_tech_common);
    if (auto* fx = m_fx.Get()) {
        fx->SetActive(false);
        fx->SetActive(true);
    }
    Refresh();
    for (auto* out : {m_nodeOut1.Get(), m_nodeOut2.Get()})
        if (out) out->Refresh();
}

// An id of 0 means no successor, so a technology without a table row ends its branch in the walk.
std::pair<int, int> TechnologyOwnOne::GetNextTechhIds(int techId) {
    const auto* row = TechResearchTable::Instance().GetInfoById(techId);
    if (!row) return {0, 0};
    return {row->next1, row->next2};
}

void TechnologyOwnOne::ShowLine1AndUpdateLines() {
    if (auto* line = m_line1.Get()) line->gameObject().SetActive(true);
    UpdateLines();
}

void TechnologyOwnOne::ShowLine2AndUpdateLines() {
    if (auto* line = m_line2.Get()) line->gameObject().SetActive(true);
    UpdateLines();
}

void TechnologyOwnOne::OnClick_One() {
    SfxManager::Play(SfxKind::ui_slot_common);
    if (auto* own = GetComponentInParent<TechnologyOwn>()) own->SetSelectedOne(*this);
}

// ---- Tree view ----

void TechnologyOwn::Awake() {
    // Skips loading when the cells were already built by a direct call to BuildGrid, as a second
    // build would add them all again.
    if (m_gridReady) return;
    LoadContentOnce(*this, &TechnologyOwn::m_gridReady, kGridAddress, "technology grid",
                    [](TechnologyOwn& me, const boost::json::value& grid) { me.BuildGrid(*me.gameObject().scene(), grid); });
}

void TechnologyOwn::Start() { m_doSetupNode = StartRoutine(DoStartSetup()); }

// Works in two passes: the first creates the cells and remembers them by name, the second connects
// them. A link may name a cell of a later group, which does not exist yet during the first pass.
// Groups and cells that are not objects are passed over. Without content or groups nothing is
// built and m_gridReady is not set here.
bool TechnologyOwn::BuildGrid(engine::Scene& scene, const boost::json::value& document) {
    auto* content = m_content.Get();
    const auto* root = document.if_object();
    const auto* groups = root ? root->if_contains("groups") : nullptr;
    if (!content || !groups || !groups->is_array()) {
        s_log.Warn("the technology grid has no groups");
        return false;
    }
    const auto lineOn = ResourceAtlas::FindCommon("img_line_tech_on");
    const auto lineOff = ResourceAtlas::FindCommon("img_line_tech_off");
    const auto gray = std::make_shared<engine::Material>(engine::Material{"GrayScale"});

    std::map<std::string, TechnologyOwnOne*> byName;
    // Keeps pointers into the document for the second pass. They hold because the document
    // outlives this call and is not changed by it.
    std::vector<std::pair<TechnologyOwnOne*, const boost::json::object*>> links;
    for (const auto& g : groups->get_array()) {
        if (!g.is_object()) continue;
        const auto& group = g.get_object();
        auto& groupGo = MakeTopLeft(scene, Name(group, "name").c_str(), content, {0, 0, 0, 0});
        m_oneGroups.emplace_back(&groupGo);
        const auto* cells = group.if_contains("cells");
        if (!cells || !cells->is_array()) continue;
        for (const auto& c : cells->get_array()) {
            if (!c.is_object()) continue;
            const auto& cell = c.get_object();
            const std::string name = Name(cell, "name");
            // A missing, zero or negative size falls back to TECH_ONE.
            const float size = Number(cell, "size") > 0 ? Number(cell, "size") : TECH_ONE;
            auto& go = MakeTopLeft(scene, ("One_" + name).c_str(), &groupGo, {Number(cell, "x"), Number(cell, "y"), size, size});
            // Cells start hidden and without a technology; the walk shows those that the chosen
            // kind uses.
            go.SetActive(false);
            auto& view = go.AddComponent<TechnologyOwnOneView>();
            view.m_matGray = gray;
            // The cell's own picture only takes the touch; the slot frame is a child that hides when done.
            go.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
            view.m_button = &go.AddComponent<engine::Button>();
            auto& slot = MakeImage(scene, "Slot", &go, {0, 0, size, size});
            SetFrameSprite(&slot, Common("frm_tech_slot"));
            slot.SetRaycastTarget(false);
            view.m_slotNormal = &slot;
            auto& doneRoot = MakeRect(scene, "DoneRoot", &go, {0, 0, size, size});
            auto& doneFrame = doneRoot.AddComponent<engine::Image>();
            SetFrameSprite(&doneFrame, Common("frm_tech_done"));
            doneFrame.SetRaycastTarget(false);
            view.m_doneRoot = &doneRoot;
            view.m_icon = &MakeImage(scene, "Icon", &go, {0, 0, size - 30, size - 30});
            view.m_icon->SetRaycastTarget(false);
            auto& doneIcon = MakeImage(scene, "DoneIcon", &go, {size / 2 - 22, size / 2 - 22, 36, 36});
            SetSprite(&doneIcon, ResourceAtlas::FindCommon("mark_tech_done"));
            doneIcon.SetRaycastTarget(false);
            view.m_doneIcon = &doneIcon.gameObject();
            auto& possible = MakeImage(scene, "Possible", &go, {-size / 2 + 22, size / 2 - 22, 36, 36});
            SetSprite(&possible, ResourceAtlas::FindCommon("mark_tech_possible"));
            possible.SetRaycastTarget(false);
            view.m_possibleRoot = &possible.gameObject();
            view.m_grade = &MakeImage(scene, "Grade", &go, {-size / 2 + 24, -size / 2 + 20, 40, 32});
            view.m_grade->SetRaycastTarget(false);
            auto& fx = MakeRect(scene, "Fx", &go, {0, 0, size, size});
            fx.SetActive(false);

            auto& one = go.AddComponent<TechnologyOwnOne>();
            one.m_view = &view;
            one.m_fx = &fx;
            int n = 0;
            for (const char* key : {"line1", "line2"}) {
                ++n;
                const engine::Rect r = RectOf(cell, key);
                // A cell without this line has no such rect and gets no line object, which is why
                // the line references are tested wherever they are used. Past this check the key
                // is known to hold an object, so the lookup of "rot" below can rely on it.
                if (r.width <= 0 || r.height <= 0) continue;
                auto& lineGo = MakeRect(scene, key, &go, r);
                lineGo.transform().SetLocalEulerAngles({0, 0, Number(cell.at(key).get_object(), "rot")});
                auto& line = lineGo.AddComponent<TechnologyOwnLine>();
                line.m_image = &lineGo.AddComponent<engine::Image>();
                line.m_image->SetRaycastTarget(false);
                line.m_sprLineActive = lineOn;
                line.m_sprLineDisactive = lineOff;
                line.SetActiveLook(false);
                lineGo.SetActive(false);
                (n == 1 ? one.m_line1 : one.m_line2) = &line;
            }
            // With two cells of the same name, the later one is the one that links and roots find.
            byName[name] = &one;
            links.emplace_back(&one, &cell);
        }
    }
    // An unknown name gives null, and the walk then treats that link as absent.
    auto find = [&](const boost::json::object& cell, const char* key) -> TechnologyOwnOne* {
        const auto it = byName.find(Name(cell, key));
        return it == byName.end() ? nullptr : it->second;
    };
    for (auto& [one, cell] : links) {
        one->m_nodeOut1 = find(*cell, "out1");
        one->m_nodeOut2 = find(*cell, "out2");
        one->m_nodeIn1 = find(*cell, "in1");
        one->m_nodeIn2 = find(*cell, "in2");
    }
    // The order of the roots matters: DoSetupNode gives the first root the first start id, the
    // second root the second, and so on. Names that match no cell are left out, which moves the
    // later roots up.
    if (const auto* roots = root->if_contains("roots"); roots && roots->is_array()) {
        for (const auto& r : roots->get_array()) {
            const auto it = r.is_string() ? byName.find(std::string(r.get_string())) : byName.end();
            if (it != byName.end()) m_oneRootList.emplace_back(it->second);
        }
    }
    // Set last, since the waiting routines go on as soon as they see it and need cells, links and
    // roots complete.
    m_gridReady = true;
    return true;
}

// Runs once, from Start. It waits for the grid, clears the cells and lets a frame pass before it
// sizes and scrolls the content. The layout is awaited inside this routine, so stopping
// m_doSetupNode ends it in either stage.
engine::Routine TechnologyOwn::DoStartSetup() {
    auto ready = engine::Until([this] { return m_gridReady; });
    co_await ready;
    CloseAllOnes();
    co_await engine::NextFrame();
    ResizeContentsArea();
    ScrollToStart(false);
    SetupTechDesc();
    co_await engine::NextFrame();
    engine::Routine setup = DoSetupNode(m_nodeKind);
    co_await std::move(setup);
}

void TechnologyOwn::RestartLayout() {
    // Stopping the routine also stops the walks it waits for.
    StopRoutine(m_doSetupNode);
    // A stopped routine does not reach its own clean-up, so the flag, the pending cross cell and
    // the path are reset here. Cells left in the path would otherwise look like cycles.
    m_layingOut = false;
    m_crossNodeOne2 = {};
    m_walkPath.clear();
    m_doSetupNode = StartRoutine(DoSetupNode(m_nodeKind));
}

// The kinds are stored first because the steps after them read them. This may run before the grid
// is loaded: there are no cells to close then, and the restarted layout waits for m_gridReady by
// itself.
void TechnologyOwn::SetKind(Kind parentNodeKind, Kind nodeKind) {
    m_parentNodeKind = parentNodeKind;
    m_nodeKind = nodeKind;
    CloseAllOnes();
    ResizeContentsArea();
    ScrollToStart(true);
    SetupTechDesc();
    RestartLayout();
}

// Switches to another kind under the same parent; m_parentNodeKind stays as SetKind left it, and
// ResizeContentsArea still uses it.
void TechnologyOwn::SetSelectedOne(TechnologyTabOne& tab) {
    CloseAllOnes();
    m_nodeKind = tab.m_nodeKind;
    ResizeContentsArea();
    ScrollToStart(true);
    SetupTechDesc();
    RestartLayout();
}

void TechnologyOwn::SetSelectedOne(TechnologyOwnOne& cell) {
    const auto record = RecordOf(cell.TechId);
    auto* window = m_techUpgradeWindow.Get();
    if (!record || !window) {
        s_log.Info("technology {} has no record; no research window", cell.TechId);
        return;
    }
    // The window closes some time after the tap, so the callback holds a reference and checks it
    // before use. Just a result of true plays the upgrade.
    engine::Ref<TechnologyOwnOne> tapped(&cell);
    window->Show(m_nodeKind, record, {});
    window->OnClosed = [tapped](bool result) {
        if (auto* one = tapped.Get(); one && result) one->Upgrade();
    };
}

// Hidden cells are in the list too, so callers that want the visible ones test IsShow.
std::vector<TechnologyOwnOne*> TechnologyOwn::GetAllOnes() const {
    std::vector<TechnologyOwnOne*> out;
    for (const auto& group : m_oneGroups)
        if (auto* g = group.Get())
            for (auto* one : g->GetComponentsInChildren<TechnologyOwnOne>(true)) out.push_back(one);
    return out;
}

// Searches shown cells alone, so during a layout a technology is not found until the walk has
// reached it.
TechnologyOwnOne* TechnologyOwn::GetOneOrNull(int techId) const {
    for (auto* one : GetAllOnes())
        if (one->IsShow() && one->TechId == techId) return one;
    return nullptr;
}

// Catches cells that are hidden but still hold an id. Such a leftover would make the next walk
// take the cell for filled and not follow its first link into it.
void TechnologyOwn::CloseAllOnes() {
    for (auto* one : GetAllOnes())
        if (one->IsShow() || !one->IsEmpty()) one->Close();
}

// A group counts as one row once it has a shown cell; the inner break keeps a group with several
// from counting more than once.
int TechnologyOwn::GetGroupsCount() const {
    int rows = 0;
    for (const auto& group : m_oneGroups) {
        auto* g = group.Get();
        if (!g) continue;
        for (auto* one : g->GetComponentsInChildren<TechnologyOwnOne>(true)) {
            if (one->IsShow()) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// Adds up the rows and the gaps between them: 3 rows need 3 * TECH_ONE + 2 * GROUP_SPACE, as there
// is no gap after the last. A view of exactly that height does not scroll.
bool TechnologyOwn::NeedsVerticalScroll(float viewHeight, int rows) {
    return viewHeight < static_cast<float>(rows) * TECH_ONE + static_cast<float>(rows * GROUP_SPACE - GROUP_SPACE);
}

bool TechnologyOwn::VerticalBarActive() const {
    auto* scroll = m_scrollView.Get();
    return scroll && scroll->vertical;
}

void TechnologyOwn::UpdateVerticalBar() {
    auto* scroll = m_scrollView.Get();
    if (!scroll) return;
    // A scroll area without a viewport of its own is measured by its own rect.
    auto* viewport = scroll->viewport() ? scroll->viewport() : scroll->gameObject().rectTransform();
    scroll->vertical = NeedsVerticalScroll(viewport->sizeDelta.y, GetGroupsCount());
}

// The fleet kinds have their own sizes; weapons, formations and alien technologies share one,
// chosen by the parent. A beam weapon under Tech_Weapon gets 2271 by 800. None tells
// ResizeContentsArea to leave the size alone.
std::optional<engine::Vector2> TechnologyOwn::GetContentsSize(Kind parentNodeKind, Kind nodeKind) {
    switch (nodeKind) {
    case Kind::Tech_Fleet_Body: return engine::Vector2{2013, 1000};
    case Kind::Tech_Fleet_Engine: return engine::Vector2{1497, 800};
    case Kind::Tech_Fleet_Armor: return engine::Vector2{1497, 1000};
    case Kind::Tech_Fleet_Device: return engine::Vector2{2787, 1000};
    default: break;
    }
    if (parentNodeKind == Kind::Tech_Weapon || parentNodeKind == Kind::Tech_Formation || parentNodeKind == Kind::Tech_Alien)
        return engine::Vector2{2271, 800};
    return std::nullopt;
}

void TechnologyOwn::ResizeContentsArea() {
    auto* content = m_content.Get();
    if (!content) return;
    if (const auto size = GetContentsSize(m_parentNodeKind, m_nodeKind)) content->rectTransform()->sizeDelta = *size;
}

// Horizontal 0 is the left end and vertical 1 the top. The first layout passes false and leaves
// the vertical position as it is.
void TechnologyOwn::ScrollToStart(bool top) {
    auto* scroll = m_scrollView.Get();
    if (!scroll) return;
    scroll->SetHorizontalNormalizedPosition(0);
    if (top) scroll->SetVerticalNormalizedPosition(1);
}

std::string TechnologyOwn::GetTechDescKey(Kind nodeKind) {
    switch (nodeKind) {
    case Kind::Tech_Fleet_Body: return "tech_research_hull_desc";
    case Kind::Tech_Fleet_Engine: return "tech_research_engine_desc";
    case Kind::Tech_Fleet_Armor: return "tech_research_armor_desc";
    case Kind::Tech_Fleet_Device: return "tech_research_device_desc";
    case Kind::Tech_Weapon_Repeater: return "tech_weapon_repeater_desc";
    case Kind::Tech_Weapon_Ballista: return "tech_weapon_ballista_desc";
    case Kind::Tech_Weapon_Beam: return "tech_weapon_beam_desc";
    case Kind::Tech_Weapon_Railgun: return "tech_weapon_railgun_desc";
    case Kind::Tech_Formation: return "tech_research_formation_desc";
    case Kind::Tech_Alien: return "tech_research_alien_desc";
    default: return {};
    }
}

void TechnologyOwn::SetupTechDesc() {
    const std::string key = GetTechDescKey(m_nodeKind);
    SetText(m_techDescLabel.Get(), key.empty() ? std::string() : Term(key));
}

// The pair is a technology and its next1 for which the walk takes a special route, see
// DoSetupNodeRecursive. {0, 0} matches nothing, because the walk asks only for a next1 above 0.
std::pair<int, int> TechnologyOwn::GetCrossLink(Kind nodeKind) {
    switch (nodeKind) {
    case Kind::Tech_Weapon_Repeater: return {2115, 2136};
    case Kind::Tech_Weapon_Ballista: return {2215, 2236};
    case Kind::Tech_Weapon_Beam: return {2315, 2336};
    case Kind::Tech_Weapon_Railgun: return {2415, 2436};
    case Kind::Tech_Formation: return {6008, 6011};
    default: return {0, 0};
    }
}

engine::Routine TechnologyOwn::DoSetupNode(Kind kind) {
    m_layingOut = true;
    // Needed here as well as in DoStartSetup, because a change of kind before the grid is loaded
    // starts this routine directly.
    auto ready = engine::Until([this] { return m_gridReady; });
    co_await ready;
    co_await engine::EndOfFrame();
    m_crossNodeOne2 = {};
    m_walkPath.clear();
    const auto startIds = ScienceUtil::FindStartIdList(kind);
    // Stops at the shorter of the two lists. The roots are walked one after another, so a later
    // branch finds the cells of the earlier ones filled and can join them.
    for (std::size_t i = 0; i < m_oneRootList.size() && i < startIds.size(); ++i) {
        engine::Routine walk = DoSetupNodeRecursive(m_oneRootList[i].Get(), startIds[i]);
        co_await std::move(walk);
    }
    // Has to follow the walks, since the row count is taken from the cells they have shown.
    UpdateVerticalBar();
    m_layingOut = false;
}

// Goes depth first: it fills this cell, then finishes the whole branch behind next1 before it
// starts on next2. m_walkPath holds the cells from the root to here, not all visited ones, so two
// branches may meet in one cell without being taken for a cycle.
engine::Routine TechnologyOwn::DoSetupNodeRecursive(TechnologyOwnOne* cell, int techId) {
    if (!cell) {
        co_await engine::NextFrame();
        co_return;
    }
    // A link back into the branch being walked is a cycle in the content: it ends here.
    if (m_walkPath.contains(cell)) co_return;
    m_walkPath.insert(cell);
    if (cell == m_crossNodeOne2.Get()) {
        if (auto* in2 = cell->m_nodeIn2.Get()) in2->ShowLine2AndUpdateLines();
        m_crossNodeOne2 = {};
    }
    cell->Init(techId);
    cell->Show();
    // Spaces the cells out in time, so the tree unfolds step by step. The routine can be stopped
    // during this wait, which is why RestartLayout cleans up the path.
    co_await engine::Seconds(kCellWalkSeconds);

    // Plain locals, not a structured binding: GCC 12 misplaces a binding's hidden object in a coroutine frame.
    const std::pair<int, int> next = TechnologyOwnOne::GetNextTechhIds(techId);
    const int first = next.first;
    const int second = next.second;
    if (first > 0) {
        const auto cross = GetCrossLink(m_nodeKind);
        if (cross.first == techId && cross.second == first) {
            m_crossNodeOne2 = cell->m_nodeOut2;
        } else if (auto* out1 = cell->m_nodeOut1.Get()) {
            cell->ShowLine1AndUpdateLines();
            // The line is drawn in any case, but a cell already filled by another branch is not
            // walked again, so the branches join there.
            if (out1->IsEmpty()) {
                engine::Routine walk = DoSetupNodeRecursive(out1, first);
                co_await std::move(walk);
            }
        }
    }
    if (second > 0) {
        if (auto* out2 = cell->m_nodeOut2.Get()) {
            cell->ShowLine2AndUpdateLines();
            engine::Routine walk = DoSetupNodeRecursive(out2, second);
            co_await std::move(walk);
        }
    }
    // Takes the cell off the path once its branches are done, so that another branch may lead into
    // it.
    m_walkPath.erase(cell);
}

} // namespace Norvik::Science
