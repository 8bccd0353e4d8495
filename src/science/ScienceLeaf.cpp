/*
 * Turns the JSON slot graphs into cells and fills them with chains or technologies. BuildSlots
 * makes the named slots once, links them and notes the roots; a slot stays hidden until it is
 * given an id that has data. The shown kind is remembered even before the slots exist, so
 * whichever of Show and BuildSlots comes second does the filling. Taps arrive through the
 * PlayerSelect store, and a leaf answers only for cells below it in the hierarchy by opening the
 * matching upgrade window.
 */
#include "science/ScienceLeaf.h"

#include "science/Reinforce.h"
#include "science/TechnologyAlienUpgradeWindow.h"
#include "science/TechnologyOne.h"
#include "science/TechnologyUpgradeWindow.h"
#include "science/TechnologyWidgets.h"

#include "core/HelperColor.h"
#include "player/PlayerScienceReinforce.h"
#include "player/PlayerScienceTechnology.h"
#include "player/PlayerSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <boost/json.hpp>

#include <map>
#include <set>
#include <string>

namespace Norvik::Science {

using namespace widgets;
using Player::PlayerSelect;

namespace {

const engine::Log s_log("science");

// Accepts 12 as well as 12.5, which the parser stores as different types. A missing key or a value
// that is not a number gives the fallback.
float Number(const boost::json::object& o, const char* key, float fallback = 0) {
    const auto* v = o.if_contains(key);
    if (!v) return fallback;
    if (const auto* d = v->if_double()) return static_cast<float>(*d);
    if (const auto* i = v->if_int64()) return static_cast<float>(*i);
    return fallback;
}

// A value that is not a string becomes an empty name. BuildSlots never registers an empty name, so
// such a child or root entry is dropped.
std::string Name(const boost::json::value& v) {
    const auto* s = v.if_string();
    return s ? std::string(*s) : std::string();
}

// The navigator's chain cell: the chain's icon, name, effect and level gauge with its reinforce button.
void BuildReinforceCell(engine::Scene& scene, engine::GameObject& slot, engine::Vector2 size) {
    // Positions count from the cell's centre. In a cell 400 by 200 the icon's centre is at -140,
    // 60 from the left edge, and the button's at 110, which leaves 10 free on the right.
    auto& go = MakeRect(scene, "ReinforceOne", &slot, {0, 0, size.x, size.y});
    go.AddComponent<engine::Image>().SetColor({0.12f, 0.16f, 0.26f, 1});
    auto& view = go.AddComponent<ReinforceOneView>();
    view.m_titleIcon = &MakeImage(scene, "Icon", &go, {-size.x / 2 + 60, 20, 90, 90});
    view.m_titleIcon->SetRaycastTarget(false);
    auto text = [&](const char* name, engine::Rect r) {
        auto& label = MakeLabel(scene, name, &go, r);
        label.SetColor(HelperColor::Text_Basic());
        label.SetFontSize(22);
        return &label;
    };
    view.m_subTitle = text("SubTitle", {40, size.y / 2 - 35, size.x - 140, 44});
    view.m_effectTitle = text("EffectTitle", {40, 0, size.x - 140, 44});
    view.m_gradeNumber = text("GradeNumber", {-size.x / 2 + 60, -size.y / 2 + 30, 110, 36});
    auto& gauge = MakeSlider(scene, "GradeSlider", &go, {-30, -size.y / 2 + 30, size.x / 2 - 40, 16});
    gauge.SetWholeNumbers(true);
    gauge.SetInteractable(false);
    view.m_gradeSlider = &gauge;
    auto& button = MakeButton(scene, "BtnReinforce", &go, {size.x / 2 - 90, -size.y / 2 + 34, 160, 56});
    view.m_button = button.Button();
    view.m_buttonTitle = button.Label();
    auto& one = go.AddComponent<ReinforceOne>();
    one.m_view = &view;
}

// Looks among inactive objects as well, because cells are filled while their slot is still hidden.
template <class Cell> Cell* CellOf(const ScienceNode& slot) { return slot.gameObject().GetComponentInChildren<Cell>(true); }

// Whether `cell` sits in `leaf`'s graph: every leaf hears every tap, each answers its own cells.
bool IsUnder(const engine::Behaviour* cell, const ScienceLeafBase& leaf) {
    for (const engine::Transform* t = cell ? &cell->transform() : nullptr; t; t = t->parent())
        if (t == &leaf.transform()) return true;
    return false;
}

} // namespace

// ---- base ----

void ScienceLeafBase::Show(ScienceTreeNodeKind nodeKind) {
    m_shownKind = nodeKind;
    gameObject().SetActive(true);
}

void ScienceLeafBase::Close() { gameObject().SetActive(false); }

// Returns false only when the graph has no slots array; once the slots are built, a further call
// changes nothing and returns true. Slots are made first and linked in a second pass, as a slot
// may name a child that comes later in the list.
bool ScienceLeafBase::BuildSlots(engine::Scene& scene, const boost::json::object& graph) {
    if (m_slotsBuilt) return true;
    const auto* slots = graph.if_contains("slots");
    if (!slots || !slots->is_array()) return false;
    const auto* cell = graph.if_contains("cell");
    const auto* cellObject = cell ? cell->if_object() : nullptr;
    const engine::Vector2 size{cellObject ? Number(*cellObject, "w", 150) : 150, cellObject ? Number(*cellObject, "h", 150) : 150};
    std::map<std::string, ScienceNode*> byName;
    std::vector<std::pair<ScienceNode*, const boost::json::object*>> made;
    for (const auto& value : slots->as_array()) {
        const auto* o = value.if_object();
        if (!o) continue;
        const std::string name = o->if_contains("name") ? Name(o->at("name")) : std::string();
        if (name.empty() || byName.count(name)) continue;
        auto& go = MakeTopLeft(scene, ("Slot_" + name).c_str(), &gameObject(), {Number(*o, "x"), Number(*o, "y"), size.x, size.y});
        auto& slot = go.AddComponent<ScienceNode>();
        MakeCell(scene, go, size);
        go.SetActive(false);
        byName[name] = &slot;
        made.emplace_back(&slot, o);
        m_slots.emplace_back(&slot);
    }
    for (auto& [slot, o] : made) {
        const auto* children = o->if_contains("children");
        if (!children || !children->is_array()) continue;
        for (const auto& c : children->as_array()) {
            auto it = byName.find(Name(c));
            // Unknown names and links from a slot to itself are ignored. The order of the children
            // matters, since RefreshNodes gives next1 to the first and next2 to the second.
            if (it == byName.end() || it->second == slot) continue;
            slot->m_childList.emplace_back(it->second);
            it->second->m_parentList.emplace_back(slot);
        }
    }
    // Root i later receives start id i. A name with no slot is left out, so the roots after it
    // move up one place.
    if (const auto* roots = graph.if_contains("roots"); roots && roots->is_array()) {
        for (const auto& r : roots->as_array())
            if (auto it = byName.find(Name(r)); it != byName.end()) m_leafRootArray.emplace_back(it->second);
    }
    m_slotsBuilt = true;
    OnSlotsBuilt();
    return true;
}

// Hidden slots are passed over because HideSlots leaves their old sciId in place; without the
// activeSelf check an id from an earlier filling could still be found.
ScienceNode* ScienceLeafBase::FindSlotOrNull(int sciId) const {
    for (const auto& s : m_slots)
        if (auto* slot = s.Get(); slot && slot->sciId == sciId && slot->gameObject().activeSelf()) return slot;
    return nullptr;
}

void ScienceLeafBase::HideSlots() {
    for (const auto& s : m_slots)
        if (auto* slot = s.Get()) slot->gameObject().SetActive(false);
}

// ---- reinforcement ----

void ScienceLeafReinforce::MakeCell(engine::Scene& scene, engine::GameObject& slot, engine::Vector2 size) {
    BuildReinforceCell(scene, slot, size);
}

// Fills only the root slots, one chain each, up to the shorter list: with five start ids and three
// roots, the first three chains are tried. A chain without a level-0 row leaves its slot hidden.
void ScienceLeafReinforce::Show(ScienceTreeNodeKind nodeKind) {
    m_shownKind = nodeKind;
    HideSlots();
    const auto ids = ScienceUtil::FindStartIdList(nodeKind);
    for (std::size_t i = 0; i < ids.size() && i < m_leafRootArray.size(); ++i) {
        auto* slot = m_leafRootArray[i].Get();
        if (!slot) continue;
        slot->sciId = ids[i];
        auto* cell = CellOf<ReinforceOne>(*slot);
        if (cell && cell->SetData(*slot)) slot->gameObject().SetActive(true);
    }
    gameObject().SetActive(true);
}

// Fills a leaf that was opened before its content arrived; one still closed waits for its Show.
void ScienceLeafReinforce::OnSlotsBuilt() {
    if (gameObject().activeSelf() && m_shownKind != ScienceTreeNodeKind::None) Show(m_shownKind);
}

ReinforceOne* ScienceLeafReinforce::GetOneOrNull(int reinforceId) const {
    auto* slot = FindSlotOrNull(reinforceId);
    return slot ? CellOf<ReinforceOne>(*slot) : nullptr;
}

void ScienceLeafReinforce::Start() {
    engine::Ref<ScienceLeafReinforce> self(this);
    PlayerSelect::Instance()
        .ReinforceOne.Subscribe([self](const engine::Ref<ReinforceOne>& one) {
            if (auto* me = self.Get(); me && one.Get()) me->OnTapped(one.Get());
        })
        .AddTo(*this);
}

// Needs a window, a cell of this leaf and a player record for the chain; if one of them is
// missing, nothing opens.
void ScienceLeafReinforce::OnTapped(ReinforceOne* one) {
    auto* window = m_reinforceOneUpgrade.Get();
    if (!window || !IsUnder(one, *this)) return;
    if (!Player::PlayerScienceReinforce::Instance().GetInfoOrNull(one->ReinforceId)) return;
    window->SetInfo(one->ReinforceId);
    window->Show({}, true);
    engine::Ref<ReinforceOne> cell(one);
    // The selection is cleared whatever the result, and Start's subscription ignores that empty
    // value. Only a success makes the tapped cell read its data again, if it still exists.
    window->OnClosed = [cell](bool result) {
        PlayerSelect::Instance().ReinforceOne.SetValue({});
        if (auto* c = cell.Get(); c && result) c->SetData(c->ReinforceId);
    };
}

// ---- technology ----

void ScienceLeafTechnology::MakeCell(engine::Scene& scene, engine::GameObject& slot, engine::Vector2 size) {
    TechnologyOne::Build(scene, &slot, {0, 0, size.x, size.y});
}

// Registers this leaf in the store as the open one, which is how a finished research finds it. The
// kind has to be set before RefreshNodes, which takes its start ids from it.
void ScienceLeafTechnology::Show(ScienceTreeNodeKind nodeKind) {
    PlayerSelect::Instance().ScienceLeafTechnology.SetValue(engine::Ref<ScienceLeafTechnology>(this));
    m_nodeKind = nodeKind;
    m_shownKind = nodeKind;
    RefreshNodes();
    gameObject().SetActive(true);
}

void ScienceLeafTechnology::Close() {
    PlayerSelect::Instance().ScienceLeafTechnology.SetValue({});
    gameObject().SetActive(false);
}

void ScienceLeafTechnology::OnSlotsBuilt() {
    if (gameObject().activeSelf() && m_nodeKind != ScienceTreeNodeKind::None) RefreshNodes();
}

// Fills the graph anew from its roots. Everything is hidden first, so slots that the walk no
// longer reaches stay hidden.
void ScienceLeafTechnology::RefreshNodes() {
    HideSlots();
    const auto ids = ScienceUtil::FindStartIdList(m_nodeKind);
    // A graph that links back to a slot already filled stops there.
    std::set<const ScienceNode*> visited;
    // The lambda receives itself as a parameter so that it can recurse into the first of two
    // children, and it loops on for the other. The visited set is shared by the roots, so where
    // branches meet, the slot keeps the id that reached it first.
    auto walk = [&](auto& self, ScienceNode* slot, int techId) -> void {
        while (slot && visited.insert(slot).second) {
            slot->sciId = techId;
            auto* cell = CellOf<TechnologyOne>(*slot);
            const TechItemInfo* row = cell ? cell->SetData(*slot) : nullptr;
            // No row ends this branch: the slot stays hidden, and so do slots reachable only
            // through it.
            if (!row) return;
            slot->gameObject().SetActive(true);
            const auto& children = slot->m_childList;
            // With next1 = 11 and next2 = 12, the first child gets 11 and the second 12. A single
            // child gets 11, and children beyond the second get nothing from this slot.
            if (children.size() >= 2) {
                self(self, children[0].Get(), row->next1);
                slot = children[1].Get();
                techId = row->next2;
            } else if (children.size() == 1) {
                slot = children[0].Get();
                techId = row->next1;
            } else {
                return;
            }
        }
    };
    for (std::size_t i = 0; i < ids.size() && i < m_leafRootArray.size(); ++i) walk(walk, m_leafRootArray[i].Get(), ids[i]);
}

TechnologyOne* ScienceLeafTechnology::GetOneOrNull(int techId) const {
    auto* slot = FindSlotOrNull(techId);
    return slot ? CellOf<TechnologyOne>(*slot) : nullptr;
}

void ScienceLeafTechnology::Start() {
    engine::Ref<ScienceLeafTechnology> self(this);
    auto& select = PlayerSelect::Instance();
    select.TechnologyOne
        .Subscribe([self](const engine::Ref<TechnologyOne>& one) {
            if (auto* me = self.Get(); me && one.Get()) me->OnTapped(one.Get());
        })
        .AddTo(*this);
    // The research window tells the open leaf of a finished research with a forced notification.
    select.ScienceLeafTechnology
        .SubscribeChanges([self](const engine::Ref<ScienceLeafTechnology>& leaf) {
            // Each started technology leaf hears this notification; the comparison lets only the
            // open one redraw.
            if (auto* me = self.Get(); me && leaf.Get() == me) me->RefreshNodes();
        })
        .AddTo(*this);
}

void ScienceLeafTechnology::OnTapped(TechnologyOne* one) {
    if (!IsUnder(one, *this)) return;
    const int techId = one->TechId;
    // Both alien kinds end here, even when there is no alien window, and so never reach the
    // research window below.
    if (m_techKind == ScienceTechnologyKind::Alien_Weapon || m_techKind == ScienceTechnologyKind::Alien_Device) {
        // The alien window reads the tapped cell and forgets it when it closes.
        if (auto* alien = m_oneAlienUpgrade.Get()) {
            alien->SetInfo(techId);
            alien->Show({}, true);
        }
        return;
    }
    auto record = Player::PlayerScienceTechnology::Instance().GetInfoOrNull(techId);
    auto* window = m_techUpgradeWindow.Get();
    if (!record || !window) {
        s_log.Info("technology {} opens no research window", techId);
        return;
    }
    // The result is ignored because the redraw after a finished research comes through the
    // subscription in Start; closing only clears the selection.
    window->OnClosed = [](bool) { PlayerSelect::Instance().TechnologyOne.SetValue({}); };
    window->Show(m_nodeKind, record, {});
}

} // namespace Norvik::Science
