#pragma once
// What the dashboard's parts and pendant tabs share: a panel over a recycled list of one store's
// records, sorted and filtered by its own sort control, with an empty icon; cells bind the store's
// observable records. The dashboard drives each tab through `Init`, `Show` and `Close`.
#include "ui/BaseBehaviour.h"
#include "ui/RecycleVerticalLayoutGroup.h"
#include "ui/UiForward.h"

#include "core/SoundPlayers.h"
#include "popups/SortPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Norvik::Gremlin {

// What a tab's `Build` lays out on its root: the sort button above the list of square cells, the empty
// icon over the list and the sort popup.
struct ItemTabFrame {
    UIButtonOne* sort = nullptr;
    engine::ScrollRect* scroll = nullptr;
    RecycleVerticalLayoutGroup* group = nullptr;
    engine::Image* emptyIcon = nullptr;
    Popups::SortPopup* sortPopup = nullptr;
};
// The tab's root, named `name`, over the dashboard's body.
engine::GameObject& BuildItemTabRoot(engine::Scene& scene, const char* name, engine::GameObject* parent);
// The frame on `root`: a list of `cellsPerRow` cells a row, each `cellSize` square, from `cellAddress`.
ItemTabFrame BuildItemTabFrame(engine::Scene& scene, engine::GameObject& root, const char* cellAddress, float cellSize, int cellsPerRow);
// Labels the sort button and wires it to `onSort` while `owner` lives.
void WireItemTabSort(UIButtonOne* sort, engine::Behaviour& owner, std::function<void()> onSort);

template <class TInfo, class TControl, class TOne>
class GremlinItemTab : public BaseBehaviour, public IRecycleLayoutGroupSourceData {
public:
    using InfoPtr = std::shared_ptr<TInfo>;

    // Creates the sort control once, then runs `completed`.
    void Init(Action completed = {}) override {
        if (!m_sortControl)
            if (auto* popup = m_sortPopup.Get()) {
                m_sortControl = std::make_unique<TControl>(*popup);
                m_sortControl->Init();
            }
        if (completed) completed();
    }
    // Activates; reloads the list when the sort settings changed or there is none. No animation.
    void Show(Action completed = {}, bool = true) override {
        gameObject().SetActive(true);
        if (auto* scroll = m_scrollView.Get()) scroll->SetEnabled(true);
        if (!m_hasList || (m_sortControl && !m_sortControl->IsSkip())) Reload();
        UpdateEmpty();
        if (completed) completed();
    }
    // Drops the list and deactivates.
    void Close(Action completed = {}, bool = true) override {
        m_infoList.clear();
        m_hasList = false;
        if (auto* group = m_recycleVerticalLayout.Get()) group->Clear();
        gameObject().SetActive(false);
        if (completed) completed();
    }
    bool IsShow() const override { return gameObject().activeSelf(); }

    int GetNumberOfCells() override { return static_cast<int>(m_infoList.size()); }
    void SetupCell(RecycleVerticalLayoutGroup& layout, RecycleCell& cell, int cellIndex) override {
        if (cellIndex < 0 || cellIndex >= GetNumberOfCells()) return;
        cell.SetAnchoredPosition(layout.GetAnchoredPosition(cellIndex));
        cell.SetCellIndex(cellIndex);
        if (auto* one = cell.GetComponent<TOne>()) one->SetRxInfo(RxInfoOf(m_infoList[static_cast<size_t>(cellIndex)]));
    }

    // The first active cell showing the record of `id`, or none.
    TOne* FindOne(std::int64_t id) const {
        auto* group = m_recycleVerticalLayout.Get();
        if (!group) return nullptr;
        for (auto* one : group->gameObject().template GetComponentsInChildren<TOne>(false))
            if (one->GetId() == id) return one;
        return nullptr;
    }
    // Removes the first entry of `id` and rebuilds the list.
    void RemoveById(std::int64_t id) {
        auto at = std::find_if(m_infoList.begin(), m_infoList.end(), [id](const InfoPtr& i) { return i && IdOf(*i) == id; });
        if (at == m_infoList.end()) return;
        m_infoList.erase(at);
        ReloadData();
        UpdateEmpty();
    }
    void ReloadData() {
        auto* group = m_recycleVerticalLayout.Get();
        if (!group) return;
        // The tab is built before its list is given to it, so it becomes the list's source here.
        if (group->DataSource() != this) group->SetDataSource(this);
        group->ReloadData();
    }
    void OnClick_Sort() {
        SfxManager::Play(SfxKind::ui_btn_common);
        if (m_sortControl) m_sortControl->Show();
    }
    const std::vector<InfoPtr>& GetInfoList() const { return m_infoList; }
    bool IsEmptyIconShown() const { return m_emptyIcon.Get() && m_emptyIcon->gameObject().activeSelf(); }
    Popups::SortPopup* GetSortPopup() const { return m_sortPopup.Get(); }

    engine::Ref<UIButtonOne> m_sortButton;
    engine::Ref<engine::ScrollRect> m_scrollView;
    engine::Ref<RecycleVerticalLayoutGroup> m_recycleVerticalLayout;
    engine::Ref<Popups::SortPopup> m_sortPopup;
    engine::Ref<engine::Image> m_emptyIcon;

protected:
    // The tab `Tab` on its root named `name`, with its frame of `cellsPerRow` cells `TOne` a row.
    template <class Tab>
    static Tab& BuildTab(engine::Scene& scene, const char* name, engine::GameObject* parent, int cellsPerRow) {
        auto& root = BuildItemTabRoot(scene, name, parent);
        auto& tab = root.template AddComponent<Tab>();
        const auto frame = BuildItemTabFrame(scene, root, TOne::kPrefabAddress, TOne::kCellSize, cellsPerRow);
        tab.m_sortButton = frame.sort;
        tab.m_scrollView = frame.scroll;
        tab.m_recycleVerticalLayout = frame.group;
        tab.m_emptyIcon = frame.emptyIcon;
        tab.m_sortPopup = frame.sortPopup;
        return tab;
    }

    virtual typename TOne::RxInfoPtr RxInfoOf(const InfoPtr& info) const = 0;
    static std::int64_t IdOf(const TInfo& info) { return static_cast<std::int64_t>(info.GetId()); }

    void Start() override {
        WireItemTabSort(m_sortButton.Get(), *this, [this] { OnClick_Sort(); });
    }
    void OnEnable() override {
        BaseBehaviour::OnEnable();
        if (auto* scroll = m_scrollView.Get()) scroll->SetEnabled(false);
        engine::Ref<GremlinItemTab> self(this);
        m_sortFollower.Follow(m_sortPopup.Get(), [self] {
            if (auto* me = self.Get()) me->OnValueChanged_SortPopup();
        });
    }
    void OnDisable() override {
        m_sortFollower.Stop();
        BaseBehaviour::OnDisable();
    }
    void OnValueChanged_SortPopup() {
        if (m_sortControl && !m_sortControl->IsSkip()) Reload();
        UpdateEmpty();
    }
    void Reload() {
        m_infoList = m_sortControl ? m_sortControl->LoadInfoList() : std::vector<InfoPtr>{};
        m_hasList = true;
        ReloadData();
    }
    void UpdateEmpty() {
        if (auto* icon = m_emptyIcon.Get()) icon->gameObject().SetActive(m_infoList.empty());
    }

    std::vector<InfoPtr> m_infoList;
    bool m_hasList = false;
    std::unique_ptr<TControl> m_sortControl;
    Popups::SortPopupFollower m_sortFollower;
};

} // namespace Norvik::Gremlin
