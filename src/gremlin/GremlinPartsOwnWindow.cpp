/*
 * Builds and filters a horizontal strip of part cells. DoBuildCells binds one inventory record to
 * one cell per frame and leaves the cell inactive; OnSlotChanged then decides which cells are
 * visible, from the slot held in PlayerSelect. It runs both on a change of that slot and at the
 * end of a build, so the two may happen in either order. A tapped cell publishes itself through
 * PlayerSelect for others to react to.
 */
#include "gremlin/GremlinPartsOwnWindow.h"

#include "gremlin/GremlinMakerIncubator.h"

#include "lobby/LobbyWidgets.h"
#include "player/PlayerSelect.h"
#include "popups/PopupWidgets.h"
#include "ui/ListCells.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Norvik::Gremlin {

using Player::PlayerSelect;

engine::GameObject& GremlinPartsOwnOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& view = GremlinPartsOneView::Build(scene, "GremlinPartsOwnOne", parent, {130, {0, 8, 100, 100}, {-42, 42, 36, 36}, {25, -45, 70, 32}});
    auto& root = view.gameObject();
    root.AddComponent<GremlinPartsOwnOne>().m_view = &view;
    return root;
}

void GremlinPartsOwnOne::Start() {
    auto* view = m_view.Get();
    Lobby::widgets::OnClick(view ? view->m_button.Get() : nullptr, *this, [this] { OnClick_One(); });
}

std::pair<int, int> GremlinPartsOwnOne::Item() const {
    auto info = Info();
    return info ? std::pair{info->item_id, info->item_cnt} : std::pair{0, 0};
}

void GremlinPartsOwnOne::SetRxInfo(RxInfoPtr rxInfo) {
    auto value = rxInfo ? rxInfo->Value() : nullptr;
    // The kind is taken first because the call below moves rxInfo away; no record gives None.
    m_partsKind = value ? GremlinPartsKindUtil::GetPartKind(value->item_id) : GremlinPartsKind::None;
    BaseOneRxInfo::SetRxInfo(std::move(rxInfo));
}

void GremlinPartsOwnOne::UpdateInfo(const InfoPtr& info) {
    auto* view = m_view.Get();
    if (!view) return;
    view->Draw(info ? info->item_id : 0, info ? info->item_cnt : 0, false);
    // This method can hide the cell but does not show it. Showing is left to OnSlotChanged, which
    // knows the slot.
    if (!info) gameObject().SetActive(false);
}

// The forced notify lets a second tap on the same cell reach subscribers too.
void GremlinPartsOwnOne::OnClick_One() { PlayerSelect::Instance().GremlinPartsOwnOne.SetValueAndForceNotify(engine::Ref<GremlinPartsOwnOne>(this)); }

engine::GameObject& GremlinPartsOwnWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    using namespace Popups::widgets;
    auto& root = MakeRect(scene, kPrefabAddress, parent, {0, -400, 1400, 170});
    root.AddComponent<engine::Image>().SetColor({0.05f, 0.08f, 0.14f, 0.85f});
    auto& scroll = Lobby::widgets::MakeScroll(scene, "Scroll", &root, {0, 0, 1380, 150});
    scroll.horizontal = true;
    scroll.vertical = false;
    auto& window = root.AddComponent<GremlinPartsOwnWindow>();
    window.m_scrollView = &scroll;
    window.SetUseBackButtonStack(false);
    root.SetActive(false);
    return root;
}

void GremlinPartsOwnWindow::Start() {
    // The lambda holds a raw `this`, so AddTo ties the subscription to the window, which it must
    // not outlive.
    PlayerSelect::Instance()
        .GremlinMakerDesignOne.Subscribe([this](const engine::Ref<GremlinMakerDesignOne>& slot) { OnSlotChanged(slot.Get()); })
        .AddTo(*this);
}

void GremlinPartsOwnWindow::Init(Action completed) {
    // `completed` does not wait for the cells, which go on being built over the next frames.
    StartRoutine(DoBuildCells());
    if (completed) completed();
}

void GremlinPartsOwnWindow::Show(Action completed, bool ani) {
    (void)ani;
    gameObject().SetActive(true);
    if (!m_init) {
        m_init = true;
        StartRoutine(DoBuildCells());
    }
    BaseWindow::Show(std::move(completed), true);
}

void GremlinPartsOwnWindow::Close(Action completed, bool ani) {
    (void)ani;
    BaseWindow::Close(std::move(completed), true);
}

std::vector<GremlinPartsOwnOne*> GremlinPartsOwnWindow::GetOneArray(bool includeInactive) const {
    return ListCells<GremlinPartsOwnOne>(m_scrollView.Get(), includeInactive);
}

engine::Routine GremlinPartsOwnWindow::DoBuildCells() {
    engine::Ref<GremlinPartsOwnWindow> self(this);
    const auto records = Player::PlayerInventory::Instance().GetGremlinPartsRxInfoList();
    for (size_t i = 0; i < records.size(); ++i) {
        auto* scroll = m_scrollView.Get();
        auto* content = scroll ? scroll->content() : nullptr;
        if (!content) co_return;
        // Inactive cells are counted as well, because freshly built cells stay hidden; otherwise a
        // later pass would miss them and create them again.
        auto cells = GetOneArray(true);
        GremlinPartsOwnOne* cell = i < cells.size() ? cells[i] : nullptr;
        if (!cell) {
            auto* go = engine::AssetSystem::Get().Instantiate(m_oneTemplate, &content->gameObject());
            cell = go ? go->GetComponent<GremlinPartsOwnOne>() : nullptr;
            if (cell) {
                auto& t = cell->transform();
                // Cells sit 140 apart from x -620: index 0 at -620, index 3 at -200.
                t.SetLocalPosition({-620.0f + static_cast<float>(i) * 140, 0, 0});
                t.SetLocalScale({1, 1, 1});
            }
        }
        if (cell) {
            cell->SetRxInfo(records[i]);
            cell->gameObject().SetActive(false);
        }
        // One cell a frame: a long stock never stalls the maker.
        co_await engine::NextFrame();
        // The window may have been destroyed during the wait, so no member is touched before this
        // check.
        if (!self) co_return;
    }
    OnSlotChanged(PlayerSelect::Instance().GremlinMakerDesignOne.Value().Get());
}

void GremlinPartsOwnWindow::OnSlotChanged(GremlinMakerDesignOne* slot) {
    for (auto* cell : GetOneArray(true)) {
        // Without a slot all cells hide, and so does a part with a count of 0. A count that
        // changes later takes effect here at the next call.
        const bool shown = slot && cell->PartsKind() == slot->PartKind() && cell->Item().second >= 1;
        cell->gameObject().SetActive(shown);
    }
}

} // namespace Norvik::Gremlin
