/*
 * Binds fleet records to HUD cards and plays the effects their triggers ask for. The column hands
 * each living fleet to a card through SetData; the card subscribes, draws the record's current
 * state once without animation, and from then on UpdateFleet turns trigger flags into Fx calls.
 * The view only writes to widgets and skips missing ones, so a partly filled layout still works.
 * Distance comes from outside the record and is passed down by the column. Delayed callbacks hold
 * Refs, since a card or view can be destroyed before a tween ends.
 */
#include "battle/WarBattleFleetOwn.h"

#include "battle/WarBattleConstant.h"
#include "core/GameKindUtil.h"
#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/PlayerSkillUtil.h"
#include "core/ResourceAtlas.h"
#include "data/HeroSkillTables.h"
#include "player/PlayerHero.h"
#include "player/PlayerImageUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiShineEffects.h"
#include "engine/ui/UiTweens.h"
#include "ui/SpriteImage.h"

#include <algorithm>
#include <utility>

namespace Norvik::War {

namespace {

constexpr float kGaugeDelay = 0.5f;
constexpr float kGaugeDuration = 0.3f;

// Native size is applied only with a sprite present, as there is nothing to measure otherwise.
void SetImage(engine::Image* image, const std::optional<engine::Sprite>& sprite, bool nativeSize) {
    if (!image) return;
    ui::SetSpriteOrHide(image, sprite);
    if (sprite && nativeSize) image->SetNativeSize();
}

} // namespace

// ---- view ----

void WarBattleFleetOneView::EmpireSide(EmpireSideKind side) {
    if (auto* bg = m_background.Get()) bg->SetColor(HelperColor::GetFormation(static_cast<int>(side))[3]);
}

void WarBattleFleetOneView::SlotNumber(int number) {
    if (auto* t = m_slotNumber.Get()) t->SetText(std::to_string(number));
}

void WarBattleFleetOneView::HeroSprite(const std::optional<engine::Sprite>& sprite) {
    SetImage(m_heroIcon.Get(), sprite, false);
    SetImage(m_heroIconDead.Get(), sprite, false);
}

void WarBattleFleetOneView::HeroGrade(const std::optional<engine::Sprite>& sprite) { SetImage(m_heroGrade.Get(), sprite, true); }

void WarBattleFleetOneView::SetShipNumber(int cur, int max, bool animate, std::function<void()> completed) {
    auto* gageCur = m_shipGageCur.Get();
    auto* gageFx = m_shipGageFx.Get();
    auto done = [&completed] {
        if (completed) completed();
    };
    if (!gageCur || !gageFx) return done();
    // Guards the division below; a fleet with no maximum shows empty bars.
    if (max <= 0) {
        gageCur->SetFillAmount(0);
        gageFx->SetFillAmount(0);
        return done();
    }
    const float t = std::clamp(static_cast<float>(cur) / static_cast<float>(max), 0.0f, 1.0f);
    if (!animate) {
        gageCur->SetFillAmount(t);
        gageFx->SetFillAmount(t);
        return done();
    }
    engine::Image* follower = nullptr;
    // An unchanged value takes the second branch and still runs the full 0.8 seconds, so
    // `completed` is reported in that case too.
    if (t < gageCur->fillAmount()) {
        gageFx->SetColor(WarBattleCardColors::Red());
        gageCur->SetFillAmount(t);
        follower = gageFx;
    } else {
        gageFx->SetColor(WarBattleCardColors::Green());
        gageFx->SetFillAmount(t);
        follower = gageCur;
    }
    // An earlier tween on the same bar would otherwise keep pulling it towards its old target.
    engine::KillTweensOf(follower);
    auto& tween = engine::DOFillAmount(*follower, t, kGaugeDuration);
    tween.SetDelay(kGaugeDelay);
    if (completed) tween.OnComplete(std::move(completed));
}

// The slider measures the approach, not the range itself: it is empty at DISTANCE_MAX and full
// once the distance has shrunk to `range`. WarBattleFleetOne::Distance supplies the matching
// values, so both must use the same formula.
void WarBattleFleetOneView::RangeNumber(int range) {
    if (auto* t = m_rangeNumber.Get()) t->SetText(HelperNumber::ToCurreny(range, false) + "m");
    if (auto* s = m_rangeSlider.Get()) {
        s->SetMinValue(0);
        s->SetMaxValue(static_cast<float>(WarBattleConstant::DISTANCE_MAX - range));
        s->SetValue(0);
    }
    if (auto* f = m_rangeFill.Get()) f->SetColor(WarBattleCardColors::White());
}

void WarBattleFleetOneView::ReloadVisible(bool visible) {
    if (auto* r = m_reload.Get()) r->gameObject().SetActive(visible);
}

bool WarBattleFleetOneView::ReloadVisible() const {
    auto* r = m_reload.Get();
    return r && r->gameObject().activeSelf();
}

void WarBattleFleetOneView::ReloadFillAmount(float fill) {
    if (auto* r = m_reload.Get()) r->SetFillAmount(fill);
}

float WarBattleFleetOneView::ReloadFillAmount() const {
    auto* r = m_reload.Get();
    return r ? r->fillAmount() : 0;
}

void WarBattleFleetOneView::WeaponResId(const std::string& spriteName) {
    std::optional<engine::Sprite> sprite;
    if (!spriteName.empty())
        if (auto* atlas = ResourceAtlas::Instance()) sprite = atlas->GetCommon(spriteName);
    SetImage(m_weaponIcon.Get(), sprite, true);
}

engine::Image* WarBattleFleetOneView::SetSkillId(int id) {
    std::optional<engine::Sprite> sprite;
    // Ids of zero or below mean no skill, and the icon is then set without a sprite.
    if (id > 0) sprite = PlayerSkillUtil::GetSprite(PlayerSkillCategory::Hero, id);
    SetImage(m_skillIcon.Get(), sprite, true);
    return m_skillIcon.Get();
}

void WarBattleFleetOneView::SkillRarity(bool visible) {
    if (auto* r = m_skillRarity.Get()) r->SetActive(visible);
}

void WarBattleFleetOneView::PanelVisible(bool visible) {
    if (auto* p = m_panel.Get()) p->SetActive(visible);
}

engine::RectTransform* WarBattleFleetOneView::HeroRectTrans() const {
    auto* hero = m_heroIcon.Get();
    return hero ? &hero->rectTransform() : nullptr;
}

// ---- card ----

void WarBattleFleetOne::Start() { m_fleetOwn = engine::Ref<WarBattleFleetOwn>(GetComponentInParent<WarBattleFleetOwn>()); }

void WarBattleFleetOne::SetRxFleet(EmpireSideKind empireSide, RxFleetPtr rxFleet) {
    // Drops the old subscription first, so the previous fleet can no longer drive this card while
    // it is rebound.
    m_sub = {};
    if (rxFleet) {
        engine::Ref<WarBattleFleetOne> self(this);
        m_sub = rxFleet->Subscribe([self](const FleetPtr& record) {
            if (auto* me = self.Get(); me && record) me->UpdateFleet(record);
        });
        m_fleet = rxFleet->Value();
    } else {
        m_fleet = nullptr;
    }
    SetupView(empireSide);
}

void WarBattleFleetOne::SetupView(EmpireSideKind empireSide) {
    auto* view = m_view.Get();
    if (!view) return;
    view->EmpireSide(empireSide);
    if (!m_fleet) {
        view->PanelVisible(false);
        return;
    }
    const auto& f = *m_fleet;
    view->SlotNumber(f.local_pos_index + 1);
    const int imageId = f.heroImageId;
    // NPC and aide portraits come from the atlas, with portrait 801 as the fallback, and carry no
    // grade. Other heroes take their grade from the player's collection and have none when it
    // lacks the image id.
    if (Player::PlayerHeroImageUtil::IsNpc(imageId) || Player::PlayerHeroImageUtil::IsAide(imageId)) {
        std::optional<engine::Sprite> portrait;
        if (auto* atlas = ResourceAtlas::Instance()) {
            portrait = atlas->GetNpcHero(imageId);
            if (!portrait) portrait = atlas->GetNpcHero(801);
        }
        view->HeroSprite(portrait);
        view->HeroGrade(std::nullopt);
    } else {
        view->HeroSprite(Player::PlayerHeroImageUtil::GetSprite(imageId));
        const auto collected = Player::PlayerHeroCollection::Instance().GetInfoOrNullById(imageId);
        view->HeroGrade(collected ? Player::PlayerHeroImageUtil::GetGradeSprite(collected->grade) : std::nullopt);
    }
    // Not animated: this is the starting state, not a change to be shown.
    view->SetShipNumber(f.shipNumber, f.local_ship_max, false);
    view->RangeNumber(f.range);
    view->ReloadVisible(f.GetReloadFactor() > 0);
    view->ReloadFillAmount(f.GetReloadFactor());
    view->WeaponResId(FleetWeaponFlagUtil::ResIdCommon(f.GetWeaponKind()));
    const int skillId = f.GetSkillId();
    // FxSkill looks the id up here to decide whether the skill icon shines as well.
    m_skillDic[skillId] = engine::Ref<engine::Image>(view->SetSkillId(skillId));
    const auto* row = HeroSkillTable::Instance().GetInfoById(skillId);
    view->SkillRarity(row && row->rarity == 1);
    m_selected = f.local_selected;
    // A card bound to a fleet that is already wiped out starts latched, so UpdateFleet ignores its
    // later records.
    m_all_destory = f.local_trigger_destory_all;
    view->PanelVisible(true);
}

void WarBattleFleetOne::Show() { gameObject().SetActive(true); }
void WarBattleFleetOne::Close() { gameObject().SetActive(false); }

void WarBattleFleetOne::Distance(int d) {
    auto* view = m_view.Get();
    if (!view || !m_fleet) return;
    // If DISTANCE_MAX were 1000 and the range 300, the slider's maximum would be 700: a distance
    // of 650 gives 350, half full, and 300 gives 700, full and yellow. Distances beyond
    // DISTANCE_MAX are held at 0.
    if (auto* s = view->m_rangeSlider.Get()) s->SetValue(static_cast<float>(std::max(0, WarBattleConstant::DISTANCE_MAX - d)));
    const int range = m_fleet->range;
    // A range of DISTANCE_MAX or more counts as in range at whatever distance.
    const bool inRange = d <= range || range >= WarBattleConstant::DISTANCE_MAX;
    if (auto* f = view->m_rangeFill.Get()) f->SetColor(inRange ? WarBattleCardColors::Yellow() : WarBattleCardColors::White());
}

// The triggers are read and cleared in a fixed order; a card that has shown its fleet's end stays so.
void WarBattleFleetOne::UpdateFleet(const FleetPtr& record) {
    if (!record || m_all_destory) return;
    auto& r = *record;
    if (r.local_trigger_destory_all) {
        // Unlike the other triggers this one is not cleared in the record; the latch keeps it from
        // playing twice, and SetupView can still read it. The remaining triggers of this same
        // record are still handled below.
        m_all_destory = true;
        FxDestoryAll(r);
    } else if (r.local_trigger_destory) {
        r.local_trigger_destory = false;
        FxDestory(r);
    }
    using Trigger = std::pair<bool Record::*, void (WarBattleFleetOne::*)(const Record&)>;
    // The order is visible on screen: damage and miss share one flash image, so when both are set
    // the yellow of the miss replaces the red.
    static constexpr Trigger kTriggers[] = {
        {&Record::local_trigger_revive, &WarBattleFleetOne::FxRevive}, {&Record::local_trigger_damage, &WarBattleFleetOne::FxDamage},
        {&Record::local_trigger_miss, &WarBattleFleetOne::FxMiss},     {&Record::local_trigger_reload, &WarBattleFleetOne::FxReload},
        {&Record::local_trigger_skill, &WarBattleFleetOne::FxSkill},   {&Record::local_trigger_buff, &WarBattleFleetOne::FxBuff}};
    for (const auto& [trigger, fx] : kTriggers) {
        if (!(r.*trigger)) continue;
        // Cleared before the effect runs, and in the shared record itself, so the next
        // notification does not replay it.
        r.*trigger = false;
        (this->*fx)(r);
    }
    m_selected = r.local_selected;
}

void WarBattleFleetOne::Flash(engine::Color color) {
    auto* fx = m_fxDamage.Get();
    auto* image = fx ? fx->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->SetColor(color);
    image->SetEnabled(true);
    // A fade still running from an earlier hit would lower the new colour's alpha and switch the
    // image off too early.
    engine::KillTweensOf(image);
    engine::Ref<engine::Image> ref(image);
    engine::DOFade(*image, 0, 0.5f).OnComplete([ref] {
        if (auto* i = ref.Get()) i->SetEnabled(false);
    });
}

void WarBattleFleetOne::FxDamage(const Record&) { Flash(WarBattleCardColors::Red()); }
void WarBattleFleetOne::FxMiss(const Record&) { Flash(WarBattleCardColors::Yellow()); }

void WarBattleFleetOne::FxReload(const Record& record) {
    auto* view = m_view.Get();
    auto* reload = view ? view->m_reload.Get() : nullptr;
    if (!reload) return;
    // Nothing is loaded and the bar is already empty, so showing it would only make it flicker.
    if (record.reloadCur <= 0 && reload->fillAmount() == 0) return;
    view->ReloadVisible(true);
    engine::KillTweensOf(reload);
    engine::Ref<WarBattleFleetOneView> ref(view);
    // Decided now because `record` is a reference that may not outlive the tween. A reload that
    // has reached zero stays visible while the bar empties and is hidden afterwards.
    const bool keep = record.reloadCur > 0;
    engine::DOFillAmount(*reload, record.GetReloadFactor(), WarBattleConstant::FX_RELOAD_ANI_DURATION).OnComplete([ref, keep] {
        if (auto* v = ref.Get()) v->ReloadVisible(keep);
    });
}

void WarBattleFleetOne::FxSkill(const Record& record) {
    if (auto* shiny = m_heroShiny.Get()) shiny->Play();
    if (m_skillDic.contains(record.local_skill_id))
        if (auto* shiny = m_skillShiny.Get()) shiny->Play();
}

void WarBattleFleetOne::FxBuff(const Record& record) {
    // `local_buff_type` only tells whether this trigger concerns the shield; whether the shield
    // goes on or off depends on its presence in the list.
    if (record.local_buff_type != kShieldBuffType) return;
    auto* shield = m_heroShield.Get();
    if (!shield) return;
    const auto& list = record.local_buff_type_list;
    if (std::find(list.begin(), list.end(), kShieldBuffType) != list.end()) {
        shield->gameObject().SetActive(true);
        shield->Play();
    } else {
        shield->Stop(true);
        shield->gameObject().SetActive(false);
    }
}

void WarBattleFleetOne::FxDestory(const Record& record) {
    if (auto* view = m_view.Get()) view->SetShipNumber(record.shipNumber, record.local_ship_max, true);
}

void WarBattleFleetOne::FxDestoryAll(const Record& record) {
    auto* view = m_view.Get();
    if (!view) return;
    view->ReloadVisible(false);
    engine::Ref<WarBattleFleetOne> self(this);
    // Grey comes last: 0.8 seconds of gauge animation plus kGreyDelay make 1.8 seconds after the
    // trigger. With no ship maximum the gauge reports at once and only the one-second delay
    // remains.
    view->SetShipNumber(record.shipNumber, record.local_ship_max, true, [self] {
        auto* me = self.Get();
        if (!me) return;
        auto& wait = engine::NewSequence();
        wait.AppendInterval(kGreyDelay).AppendCallback([self] {
            if (auto* card = self.Get()) card->GreyOut();
        });
        wait.SetLink(*me);
    });
}

void WarBattleFleetOne::GreyOut() {
    for (auto* image : gameObject().GetComponentsInChildren<engine::Image>(true)) image->SetMaterial(m_matGrayscale);
    for (auto* text : gameObject().GetComponentsInChildren<engine::Text>(true)) text->SetMaterial(m_matGrayscale);
    if (auto* dead = m_deadHeroIcon.Get()) dead->SetActive(true);
}

void WarBattleFleetOne::FxRevive(const Record& record) {
    auto* view = m_view.Get();
    if (!view) return;
    view->SetShipNumber(record.shipNumber, record.local_ship_max, true);
    if (auto* hero = view->HeroRectTrans()) {
        // Set to 1.2 first so that the tween has something to shrink from, giving a short pop.
        hero->SetLocalScale({1.2f, 1.2f, 1.2f});
        engine::DOScale(*hero, 1.0f, 0.3f);
    }
}

// ---- column ----

void WarBattleFleetOwn::SetData(EmpireSideKind empireSide, const std::vector<RxFleetPtr>& fleetList) {
    m_empireSide = empireSide;
    size_t card = 0;
    for (const auto& rx : fleetList) {
        if (card >= m_oneArray.size()) break;
        // Fleets without ships take no card, so cards close up: ship counts 100, 0, 50 fill cards
        // 0 and 1 with the first and third fleet. A card's index is therefore not its fleet's
        // index in the list; the slot number comes from the record.
        if (!rx || !rx->Value() || rx->Value()->shipNumber <= 0) continue;
        if (auto* one = m_oneArray[card].Get()) {
            one->SetRxFleet(empireSide, rx);
            // Cards are bound but left hidden, to be revealed one by one through their own Show.
            one->Close();
        }
        ++card;
    }
    for (; card < m_oneArray.size(); ++card)
        if (auto* one = m_oneArray[card].Get()) one->Close();
}

void WarBattleFleetOwn::Clear() {
    // Binding to null ends the subscription and hides the panel, while the card object keeps its
    // active state.
    for (auto& ref : m_oneArray)
        if (auto* one = ref.Get()) one->SetRxFleet(m_empireSide, nullptr);
}

void WarBattleFleetOwn::Show() { gameObject().SetActive(true); }
void WarBattleFleetOwn::Close() { gameObject().SetActive(false); }

WarBattleFleetOne* WarBattleFleetOwn::GetOne(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_oneArray.size() ? m_oneArray[static_cast<size_t>(index)].Get() : nullptr;
}

void WarBattleFleetOwn::Distance(int d) {
    // Wiped-out cards are left out, so their range bar stays as it was at the end.
    for (auto& ref : m_oneArray)
        if (auto* one = ref.Get(); one && one->Fleet() && !one->IsDestoryed()) one->Distance(d);
}

// ---- skill icons ----

void WarBattleFleetSkillOwn::AddSkill(int) {
    engine::GameObject* icon = nullptr;
    // Entries whose object has been destroyed are dropped on the way to the first living one.
    while (!icon && !m_unusedList.empty()) {
        icon = m_unusedList.front().Get();
        m_unusedList.erase(m_unusedList.begin());
    }
    auto* panel = m_panel.Get();
    if (!icon && panel && m_template) {
        icon = &m_template(*panel);
        icon->transform().SetLocalScale({1, 1, 1});
        icon->transform().SetLocalPosition({0, 0, 0});
    }
    if (icon) icon->SetActive(true);
}

void WarBattleFleetSkillOwn::Clear() {
    // Goes from the last child to the first, so removals do not shift the indices still to be
    // visited.
    if (auto* panel = m_panel.Get())
        for (size_t i = panel->transform().childCount(); i-- > 0;) engine::Destroy(&panel->transform().GetChild(i)->gameObject());
    m_unusedList.clear();
}

} // namespace Norvik::War
