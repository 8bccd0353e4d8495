#pragma once
// List cells that show one player-state record: `BaseOneInfo` holds a plain shared record,
// `BaseOneRxInfo` is bound to an observable record and redraws on every change, `BaseOwnOne` shows its
// selection by sliding part of itself. Components on the cell object; list windows reuse them, never
// destroy them.
#include "ui/BaseBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subscription.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/ScrollRect.h"

#include <cstdint>
#include <memory>

namespace Norvik {

template <class TPlayerInfo>
class BaseOne : public engine::Behaviour {
public:
    using InfoPtr = std::shared_ptr<TPlayerInfo>;

    virtual InfoPtr Info() const = 0;
    virtual std::int64_t GetId() const = 0;
    virtual bool IsEqualId(std::int64_t uid) const = 0;
    virtual void Clear() {}
    virtual bool IsShow() const { return gameObject().activeSelf(); }
    virtual void Show(bool ani = false) {
        (void)ani;
        gameObject().SetActive(true);
    }
    virtual void Close(bool ani = false) {
        (void)ani;
        gameObject().SetActive(false);
    }
    virtual void RefreshView() { UpdateInfo(Info()); }
    virtual bool IsSelected() const { return m_isSelected; }
    virtual void SetSelected(bool value, bool ani = false) {
        (void)ani;
        m_isSelected = value;
    }

    // Moves the cell under `parent` as its last child, at zero position and unit scale.
    void SetParent(engine::Transform* parent) {
        transform().SetParent(parent, true);
        Settle();
    }
    // The same, at `siblingIndex` among the parent's children (clamped).
    void SetParentAt(engine::Transform* parent, int siblingIndex) {
        gameObject().SetParentAt(parent ? &parent->gameObject() : nullptr, siblingIndex, true);
        Settle();
    }
    void SetAsFirstSibling() { transform().SetAsFirstSibling(); }
    void SetAsLastSibling() { transform().SetAsLastSibling(); }
    int GetSiblingIndex() const { return transform().GetSiblingIndex(); }

    // Scrolls the enclosing scroll view (if any) at once so that this cell comes to the top.
    void SnapToScrollPosition() {
        auto* scroll = GetComponentInParent<engine::ScrollRect>();
        auto* rt = gameObject().rectTransform();
        if (scroll && rt) BaseBehaviour::SnapTo(scroll, rt->anchoredPosition(), false);
    }

protected:
    // The drawing hook of cells; `infoOrNull` may be null (an unbound cell).
    virtual void UpdateInfo(const InfoPtr& infoOrNull) { (void)infoOrNull; }

private:
    // At zero position and unit scale under its new parent.
    void Settle() {
        transform().SetLocalScale({1, 1, 1});
        transform().SetLocalPosition({0, 0, 0});
    }

    bool m_isSelected = false;
};

template <class TPlayerInfo>
class BaseOneInfo : public BaseOne<TPlayerInfo> {
public:
    using typename BaseOne<TPlayerInfo>::InfoPtr;

    InfoPtr Info() const override { return m_info; }
    std::int64_t GetId() const override { return m_info ? static_cast<std::int64_t>(m_info->GetId()) : 0; }
    bool IsEqualId(std::int64_t uid) const override { return m_info && static_cast<std::int64_t>(m_info->GetId()) == uid; }
    // Only stores the record; cells that draw call `UpdateInfo` themselves.
    virtual void SetInfo(InfoPtr info) { m_info = std::move(info); }

protected:
    InfoPtr m_info;
};

template <class TPlayerInfo>
class BaseOneRxInfo : public BaseOne<TPlayerInfo> {
public:
    using typename BaseOne<TPlayerInfo>::InfoPtr;
    using RxInfo = engine::ReactiveProperty<InfoPtr>;
    using RxInfoPtr = std::shared_ptr<RxInfo>;

    InfoPtr Info() const override { return m_rxInfo ? m_rxInfo->Value() : nullptr; }
    std::int64_t GetId() const override {
        auto info = Info();
        return info ? static_cast<std::int64_t>(info->GetId()) : 0;
    }
    bool IsEqualId(std::int64_t uid) const override {
        auto info = Info();
        return info && static_cast<std::int64_t>(info->GetId()) == uid;
    }
    void Clear() override {
        m_rxInfoSubscribe.Dispose();
        m_rxInfo.reset();
        BaseOne<TPlayerInfo>::Clear();
    }

    // Binds the cell to an observable record (null unbinds it) and redraws.
    virtual void SetRxInfo(RxInfoPtr rxInfo) {
        if (!rxInfo) {
            if (!m_rxInfo) return;
            m_rxInfo.reset();
            m_rxInfoSubscribe.Dispose();
        } else if (rxInfo != m_rxInfo) {
            m_rxInfoSubscribe.Dispose();
            m_rxInfo = std::move(rxInfo);
            // The property reports its current value on subscribe; the redraw below covers that one.
            bool initial = true;
            m_rxInfoSubscribe = m_rxInfo->Subscribe([this, initial](const InfoPtr& value) mutable {
                if (initial) {
                    initial = false;
                    return;
                }
                this->UpdateInfo(value);
            });
        }
        this->UpdateInfo(Info());
    }

    bool IsBound() const { return m_rxInfo != nullptr; }

protected:
    RxInfoPtr m_rxInfo;
    engine::Subscription m_rxInfoSubscribe;
};

template <class TPlayerInfo>
class BaseOwnOne : public BaseOneRxInfo<TPlayerInfo> {
public:
    static constexpr float kSelectedX = 0;
    static constexpr float kUnselectedX = 65;
    static constexpr float kMoveSec = 0.5f;

    void SetAniTargetWhenSelect(engine::RectTransform* target) { m_aniTargetWhenSelect = target; }

    bool IsSelected() const override {
        auto* target = m_aniTargetWhenSelect.Get();
        return target && target->anchoredPosition().x == kSelectedX;
    }
    void SetSelected(bool value, bool ani = false) override {
        auto* target = m_aniTargetWhenSelect.Get();
        if (!target) return;
        float x = value ? kSelectedX : kUnselectedX;
        if (ani) {
            engine::DOAnchorPosX(*target, x, kMoveSec);
            return;
        }
        engine::KillTweensOf(target);
        target->SetAnchoredPosition({x, target->anchoredPosition().y});
    }
    void Clear() override {
        BaseOneRxInfo<TPlayerInfo>::Clear();
        if (auto* target = m_aniTargetWhenSelect.Get()) engine::KillTweensOf(target);
        SetSelected(false, false);
    }

protected:
    engine::Ref<engine::RectTransform> m_aniTargetWhenSelect;
};

} // namespace Norvik
