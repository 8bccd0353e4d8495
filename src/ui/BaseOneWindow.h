#pragma once
// List windows over a scroll view whose content holds one `UOne` cell per record. `BaseOneInfoWindow`
// fills from plain records, `BaseOneRxInfoWindow` from observable records; both fill at once (missing
// cells from the window's own cell prefab) or asynchronously (missing cells from the asset pool). Cells
// already under the content are reused in child order, the surplus hidden, never destroyed.
#include "ui/AssetPool.h"
#include "ui/BaseOne.h"
#include "ui/BaseWindow.h"

#include "core/HelperCoroutine.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvik {

template <class TInfo, class UOne>
class BaseOneWindow : public BaseWindow {
public:
    engine::ScrollRect* ScrollView() const { return m_scrollView.Get(); }
    void SetScrollView(engine::ScrollRect* scrollView) { m_scrollView = scrollView; }
    // The cell prefab's address.
    const std::string& OnePrefab() const { return m_onePrefab; }
    void SetOnePrefab(std::string address) { m_onePrefab = std::move(address); }

    // Unbinds and hides every cell.
    virtual void Clear() {
        for (auto* one : GetAllOnes(true)) {
            one->Clear();
            one->Close(false);
        }
    }
    // Remembers the pool key; cells are prepared here (no pool) when the key is blank or has no container.
    virtual void PrepareOnes(int cout, const std::string& key) {
        (void)cout;
        m_prepareKey = key;
        bool blank = std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c) != 0; });
        auto* pool = AssetPool::Instance();
        m_prepareAssetPool = blank || !pool || !pool->Exist(key);
    }
    virtual void ReleaseOnes() {}
    virtual void RefreshAllOnes() {
        for (auto* one : GetAllOnes(false)) one->RefreshView();
    }
    // The cells on the scroll content and below it, in hierarchy order.
    std::vector<UOne*> GetAllOnes(bool includeInactive) const {
        auto* content = Content();
        if (!content) return {};
        auto ones = content->gameObject().template GetComponentsInChildren<UOne>(true);
        if (!includeInactive) std::erase_if(ones, [](UOne* one) { return !one->gameObject().activeInHierarchy(); });
        return ones;
    }
    virtual UOne* FindOne(std::int64_t id, bool includeInactive) {
        if (id <= 0) return nullptr;
        for (auto* one : GetAllOnes(includeInactive)) {
            if (one->GetId() == id) return one;
        }
        return nullptr;
    }
    UOne* FindOne(const std::function<bool(UOne&)>& predicate, bool includeInactive) {
        for (auto* one : GetAllOnes(includeInactive)) {
            if (predicate(*one)) return one;
        }
        return nullptr;
    }

    bool PrepareAssetPool() const { return m_prepareAssetPool; }
    const std::string& PrepareKey() const { return m_prepareKey; }

protected:
    engine::RectTransform* Content() const {
        auto* scroll = m_scrollView.Get();
        return scroll ? scroll->content() : nullptr;
    }
    // Builds a cell from the cell prefab under the content as its last child; null when it cannot.
    virtual UOne* CreateOne() {
        auto* content = Content();
        if (!content) return nullptr;
        engine::GameObject* go = engine::AssetSystem::Get().Instantiate(m_onePrefab, &content->gameObject());
        UOne* one = go ? go->GetComponent<UOne>() : nullptr;
        if (!one) {
            engine::Log("ui").Error("cell prefab {} gives no cell", m_onePrefab);
            return nullptr;
        }
        one->SetParent(content);
        return one;
    }
    // Puts a cell handed out by the pool under the content. `asFirst` puts it before the cells added by
    // the running delayed fill, right after the cells it kept.
    UOne* AdoptPooled(engine::GameObject* go, bool asFirst) {
        if (asFirst) return AdoptFillCell(go, 0, m_fill);
        auto* content = Content();
        UOne* one = go ? go->GetComponent<UOne>() : nullptr;
        if (!one || !content) return nullptr;
        one->SetParent(content);
        return one;
    }
    // Starts the bookkeeping of a delayed fill that kept the cells up to `lastKept` (none: it kept
    // none); the number returned names the fill's cells.
    std::uint64_t BeginFill(UOne* lastKept) {
        m_lastKeptCell = lastKept;
        m_fillEntries.clear();
        return ++m_fill;
    }
    // Puts the cell the pool handed out for entry `entry` of delayed fill `fill` under the content: after
    // the cells the fill kept, among the cells it added in entry order, as the pool may hand cells out
    // in another order than they were asked for. A cell of a fill replaced since goes back to the pool.
    UOne* AdoptFillCell(engine::GameObject* go, size_t entry, std::uint64_t fill) {
        auto* content = Content();
        UOne* one = go ? go->GetComponent<UOne>() : nullptr;
        if (!one || !content) return nullptr;
        if (fill != m_fill) {
            if (auto* pool = AssetPool::Instance()) pool->Return(go);
            return nullptr;
        }
        // Cells mostly come last entry first, each in front of the others: at the front of the list.
        const auto at = std::lower_bound(m_fillEntries.begin(), m_fillEntries.end(), entry);
        const int place = FillPlace(*content) + static_cast<int>(at - m_fillEntries.begin());
        m_fillEntries.insert(at, entry);
        one->SetParentAt(content, place);
        return one;
    }

private:
    // Where the cells the running delayed fill added begin: right after the last cell it kept, the
    // front when it kept none. The place is remembered and only checked against the kept cell, instead
    // of looked up past all the cells before it for every cell.
    int FillPlace(engine::RectTransform& content) {
        auto* kept = m_lastKeptCell.Get();
        if (!kept || kept->transform().parent() != &content) return 0;
        auto* before = m_fillPlace > 0 ? content.gameObject().GetChild(static_cast<size_t>(m_fillPlace - 1)) : nullptr;
        if (before != &kept->gameObject()) m_fillPlace = kept->transform().GetSiblingIndex() + 1;
        return m_fillPlace;
    }

    engine::Ref<UOne> m_lastKeptCell;
    int m_fillPlace = 0;
    std::uint64_t m_fill = 0;  // the running delayed fill
    std::deque<size_t> m_fillEntries;  // the entries of the cells it added, in child order

protected:

    // The cells in list order, each given its entry by `fill(one, entry)` and shown; cells are made where
    // the list is longer than the cells and closed where it is shorter.
    template <class List, class Fill>
    void FillOnes(const List& list, Fill fill) {
        auto ones = GetAllOnes(true);
        for (size_t i = 0; i < list.size(); ++i) {
            UOne* one = i < ones.size() ? ones[i] : CreateOne();
            if (!one) continue;
            fill(*one, list[i]);
            one->Show(false);
        }
        for (size_t i = list.size(); i < ones.size(); ++i) ones[i]->Close(false);
    }
    // A new cell given its entry by `fill(one)` and shown; none when no cell could be made.
    template <class Fill>
    UOne* AddFilledOne(Fill fill) {
        UOne* one = CreateOne();
        if (!one) return nullptr;
        fill(*one);
        one->Show(false);
        return one;
    }

    engine::Ref<engine::ScrollRect> m_scrollView;
    std::string m_onePrefab;
    bool m_prepareAssetPool = false;
    std::string m_prepareKey;
};

template <class TInfo, class UOne>
class BaseOneInfoWindow : public BaseOneWindow<TInfo, UOne> {
public:
    using InfoPtr = std::shared_ptr<TInfo>;
    using InfoList = std::vector<InfoPtr>;

    virtual void SetInfos(const InfoList& infoList) { SetupOnes(infoList); }
    virtual void SetInfosAsync(const std::string& tagOfAssetPool, const InfoList& infoList) {
        SetupOnesAysnc(tagOfAssetPool, infoList);
    }

protected:
    virtual void SetupOnes(const InfoList& infoList) {
        this->FillOnes(infoList, [](UOne& one, const InfoPtr& info) { one.SetInfo(info); });
    }
    virtual UOne* AddOne(const InfoPtr& info) {
        return this->AddFilledOne([&info](UOne& one) { one.SetInfo(info); });
    }
    virtual void SetupOnesAysnc(const std::string& tagOfAssetPool, const InfoList& infoList) {
        HelperCoroutine::Start(DoSetupOnesAysnc(tagOfAssetPool, infoList));
    }
    // One entry per frame, last entry first; pooled cells join in front of the cells added before them,
    // after the cells kept, so the cells end in list order.
    virtual engine::Routine DoSetupOnesAysnc(std::string tagOfAssetPool, InfoList infoList) {
        engine::Ref<BaseOneInfoWindow> self(this);
        auto ones = this->GetAllOnes(true);
        std::vector<engine::Ref<UOne>> cells(ones.begin(), ones.end());
        const size_t kept = std::min(cells.size(), infoList.size());
        const std::uint64_t fill = this->BeginFill(kept > 0 ? ones[kept - 1] : nullptr);
        for (size_t k = infoList.size(); k-- > 0;) {
            if (!self) co_return;
            if (k < cells.size()) {
                if (auto* one = cells[k].Get()) {
                    one->SetInfo(infoList[k]);
                    one->Show(false);
                }
            } else {
                AddFillOneAysnc(tagOfAssetPool, infoList[k], k, fill);
            }
            co_await engine::NextFrame();
        }
        if (!self) co_return;
        for (size_t i = infoList.size(); i < cells.size(); ++i) {
            if (auto* one = cells[i].Get()) one->Close(false);
        }
        co_await engine::NextFrame();
    }
    virtual void AddOneAysnc(const std::string& tagOfAssetPool, const InfoPtr& info, bool loadList) {
        AddPooledOne(tagOfAssetPool, info,
                     [loadList](BaseOneInfoWindow& me, engine::GameObject* go) {
                         return me.AdoptPooled(go, loadList);
                     });
    }
    // A pooled cell for entry `entry` of delayed fill `fill`.
    void AddFillOneAysnc(const std::string& tagOfAssetPool, const InfoPtr& info, size_t entry, std::uint64_t fill) {
        AddPooledOne(tagOfAssetPool, info,
                     [entry, fill](BaseOneInfoWindow& me, engine::GameObject* go) {
                         return me.AdoptFillCell(go, entry, fill);
                     });
    }
    // A pooled cell given `info` and shown once `adopt(window, cell)` has put it under the content.
    template <class Adopt>
    void AddPooledOne(const std::string& tagOfAssetPool, const InfoPtr& info, Adopt adopt) {
        auto* pool = AssetPool::Instance();
        if (!pool) return;
        engine::Ref<BaseOneInfoWindow> self(this);
        pool->GetOneAysnc(tagOfAssetPool, [self, info, adopt](engine::GameObject* go) {
            auto* me = self.Get();
            if (!me || !go) return;
            if (UOne* one = adopt(*me, go)) {
                one->SetInfo(info);
                one->Show(false);
            }
        });
    }
};

template <class TInfo, class UOne>
class BaseOneRxInfoWindow : public BaseOneWindow<TInfo, UOne> {
public:
    using RxInfoPtr = std::shared_ptr<engine::ReactiveProperty<std::shared_ptr<TInfo>>>;
    using RxInfoList = std::vector<RxInfoPtr>;

    virtual void SetRxInfos(const RxInfoList& rxInfoList) { SetupOnes(rxInfoList); }
    virtual void SetRxInfosAsync(const std::string& tagOfAssetPool, const RxInfoList& rxInfoList) {
        SetupOnesAysnc(tagOfAssetPool, rxInfoList);
    }

protected:
    virtual void SetupOnes(const RxInfoList& rxInfoList) {
        this->FillOnes(rxInfoList, [](UOne& one, const RxInfoPtr& rxInfo) { one.SetRxInfo(rxInfo); });
    }
    virtual UOne* AddOne(const RxInfoPtr& rxInfo) {
        return this->AddFilledOne([&rxInfo](UOne& one) { one.SetRxInfo(rxInfo); });
    }
    // All at once; entries beyond the present cells get pooled cells appended as they arrive.
    virtual void SetupOnesAysnc(const std::string& tagOfAssetPool, const RxInfoList& rxInfoList) {
        auto ones = this->GetAllOnes(true);
        for (size_t i = 0; i < rxInfoList.size(); ++i) {
            if (i < ones.size()) {
                ones[i]->SetRxInfo(rxInfoList[i]);
                ones[i]->Show(false);
            } else {
                AddOneAysnc(tagOfAssetPool, rxInfoList[i]);
            }
        }
        for (size_t i = rxInfoList.size(); i < ones.size(); ++i) ones[i]->Close(false);
    }
    virtual void AddOneAysnc(const std::string& tagOfAssetPool, const RxInfoPtr& rxInfo) {
        auto* pool = AssetPool::Instance();
        if (!pool) return;
        engine::Ref<BaseOneRxInfoWindow> self(this);
        pool->GetOneAysnc(tagOfAssetPool, [self, rxInfo](engine::GameObject* go) {
            auto* me = self.Get();
            if (!me || !go) return;
            if (UOne* one = me->AdoptPooled(go, false)) {
                one->SetRxInfo(rxInfo);
                one->Show(false);
            }
        });
    }
};

} // namespace Norvik
