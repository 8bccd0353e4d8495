/*
 * Builds the hero information panel in code, fills its fixed texts once, and redraws the rest from
 * each hero that `PlayerSelect.Hero` publishes. `Start` subscribes to that selection, and
 * `UpdateHero` then either clears the panel or draws level, stats, ability, skill and assignment.
 * Clicks lead to server requests. Their success handlers publish a hero again rather than touch
 * the widgets, so the redraw comes back through the subscription. Replies and dialogs may outlive
 * the window, so callbacks that need it hold a weak-style `Ref` and test it first.
 */
#include "hero/HeroInfoWindow.h"

#include "hero/HeroInfoSkillView.h"
#include "hero/HeroInfoStatus.h"
#include "hero/HeroManageWidgets.h"
#include "hero/HeroOwnWindow.h"
#include "hero/HeroSkillUpgradeWindow.h"

#include "fleet/FleetInfoWindowWidgets.h"

#include "core/GameConstant.h"
#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/PlayerSkillUtil.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "data/HeroSkillTables.h"
#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionHero.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetInfoDto.h"
#include "player/PlayerHeroCalculatorUtil.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerIsland.h"
#include "player/PlayerIslandInfoDto.h"
#include "player/PlayerSelect.h"
#include "tutorial/ITutorialManager.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Norvik::Hero {

using namespace manage;
using Player::PlayerHero;
using Player::PlayerHeroStatus;
using Player::PlayerSelect;

namespace {

// `kHighlight` marks the one label that the hero's `effect` code names; every other label gets
// `kPlain`.
const engine::Color kHighlight = HelperColor::Make("#FF9500", 1.0f);
const engine::Color kPlain = HelperColor::Make("#ffd482", 1.0f);
// These two codes share one number space with the stat codes 1 to 4 in `kStatRows`. All six
// differ, so a hero's single `effect` value highlights at most one label in the whole panel.
constexpr int kEffectAbility = 5;
constexpr int kEffectSkill = 7;

// The fixed texts of a stat block and the hero `effect` code that highlights it.
struct StatRow {
    const char* term;
    const char* subTerm;
    const char* symbol;
    int effect;
};
// The row order is a contract: attack, defence, govern, leadership, as in `StatViews` and in the
// totals of `DrawStats`, which are all joined by index. The effect codes do not follow that order;
// the last row has code 1. Reordering one list without the others puts texts or numbers on the
// wrong block.
constexpr StatRow kStatRows[4] = {{"info_hero_attack", "info_hero_sub_atk", "icon_stat_001", 2},
                                  {"info_hero_defense", "info_hero_sub_def", "icon_stat_002", 3},
                                  {"info_hero_govern", "info_hero_sub_gov", "icon_stat_003", 4},
                                  {"info_hero_command", "info_hero_sub_com", "icon_stat_004", 1}};

engine::Color EffectColor(int effect, int code) { return effect == code ? kHighlight : kPlain; }

engine::Text& Caption(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& label = MakeLabel(scene, name, parent, r);
    label.SetColor(HelperColor::Text_Basic());
    return label;
}

// Draws the skill row. An id of zero or less means no skill: the label is emptied, decoration and
// icon are hidden, and the upgrade button is switched off. Both branches set the same properties
// because the row is reused from hero to hero and would otherwise keep what the previous one left.
void SetSkill(HeroInfoSkillView& target, PlayerSkillCategory skillCategory, int skillId, int level) {
    if (skillId <= 0) {
        target.Label({});
        target.RarityDeco(false);
        target.IsIcon(false);
        if (auto* button = target.Button()) button->SetInteractable(false);
        return;
    }
    target.Label(engine::text::Format("{0} {1}", PlayerSkillUtil::GetName(PlayerSkillCategory::Hero, skillId), HelperNumber::ToLevel(level)));
    target.IconSprite(PlayerSkillUtil::GetSprite(skillCategory, skillId));
    // The table may not know the id; the row is then drawn without decoration instead of failing.
    const auto* row = HeroSkillTable::Instance().GetInfoById(skillId);
    target.RarityDeco(row && row->rarity == 1);
    target.IsIcon(true);
    if (auto* button = target.Button()) button->SetInteractable(true);
}

// The ability counterpart of `SetSkill`, where a null `jobData` plays the part of the missing id.
// The name and icon come from the job's table row and only the level from the hero. An ability has
// no rarity here, so a filled row turns the decoration off.
void SetAbility(HeroInfoSkillView& target, PlayerSkillCategory skillCategory, const HeroJobData* jobData, int level) {
    if (!jobData) {
        target.Label({});
        target.IsIcon(false);
        if (auto* button = target.Button()) button->SetInteractable(false);
        return;
    }
    target.Label(engine::text::Format("{0} {1}", jobData->name, HelperNumber::ToLevel(level)));
    target.IconSprite(PlayerSkillUtil::GetSprite(skillCategory, jobData->jid));
    target.RarityDeco(false);
    target.IsIcon(true);
    if (auto* button = target.Button()) button->SetInteractable(true);
}

} // namespace

// ---- View ----

engine::Button* HeroInfoWindowView::BtnSkillUpgrade() const { return m_skill ? m_skill->Button() : nullptr; }
engine::Button* HeroInfoWindowView::BtnAbilityUpgrade() const { return m_ability ? m_ability->Button() : nullptr; }
engine::GameObject* HeroInfoWindowView::BgAbilityUpgrade() const { return m_ability ? m_ability->BackgroundRoot() : nullptr; }
engine::Button* HeroInfoWindowView::BtnDismiss() const { return m_dismissButton ? m_dismissButton->Button() : nullptr; }

// The slots keep their positions: a block that is missing, or has no view, leaves a null in its
// place instead of shortening the list. Callers must therefore test each entry, and may use the
// index for `kStatRows` and the totals.
std::array<HeroInfoStatusView*, 4> HeroInfoWindowView::StatViews() const {
    std::array<HeroInfoStatusView*, 4> views{};
    const engine::Ref<HeroInfoStatus>* blocks[4] = {&m_statAttack, &m_statDefense, &m_statAdmin, &m_statLeadership};
    for (size_t i = 0; i < views.size(); ++i) views[i] = blocks[i]->Get() ? (*blocks[i])->View() : nullptr;
    return views;
}

// Writes only what does not depend on the hero: captions, stat names and symbols. `UpdateHero`
// writes none of these texts, only levels, numbers and colours, so it does not matter which of the
// two runs first.
void HeroInfoWindowView::Start() {
    SetText(m_assignTitle.Get(), Term("info_hero"));
    SetText(m_dismissTitle.Get(), Term("button_hero_fire"));
    SetText(m_statusInfo.Get(), Term("hero_stat_info"));
    SetText(m_abilitySkillLabel.Get(), Term("info_skillperk"));
    SetText(m_heroMaxLabel.Get(), Term("info_max_lv"));
    // Either row, or the button inside it, may be absent; the nested tests skip it.
    for (auto* row : {m_skill.Get(), m_ability.Get()}) {
        if (auto* button = row ? row->m_button.Get() : nullptr) button->SetLabel(Term("btn_upgrade"));
    }
    const auto views = StatViews();
    for (size_t i = 0; i < views.size(); ++i) {
        auto* view = views[i];
        if (!view) continue;
        const auto& row = kStatRows[i];
        // The stat's name appears twice, on the block itself and as the heading of its breakdown.
        SetText(view->m_title.Get(), Term(row.term));
        SetText(view->m_desc.Get(), Term(row.term));
        SetText(view->m_option1Title.Get(), Term("info_hero_sub_base"));
        SetText(view->m_option2Title.Get(), Term(row.subTerm));
        SetText(view->m_option3Title.Get(), Term("button_gremlin"));
        SetSprite(view->m_symbol.Get(), Common(row.symbol));
    }
    if (auto* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
}

// ---- Window ----

engine::GameObject& HeroInfoWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Over the hero scene's information area at the left of the manage view, below the top bar.
    auto& root = MakeRect(scene, "HeroInfoWindow", parent, {-560, -40, 760, 900});
    root.AddComponent<engine::Image>().SetColor({0.1f, 0.12f, 0.16f, 0.92f});
    auto& view = root.AddComponent<HeroInfoWindowView>();
    // The view is a separate component on the same object; the window reaches all its widgets
    // through `m_view`, which must be set before the window's `Start` wires the buttons.
    auto& window = root.AddComponent<HeroInfoWindow>();
    window.m_view = &view;
    window.SetUseBackButtonStack(false);

    // Viewport and content are both 760 by 900, and positions are offsets from the centre, so rows
    // have to stay between -450 and 450 vertically. The lowest one, at -405 with height 84, ends
    // at -447. A further row needs a taller content.
    auto& viewport = MakeRect(scene, "Viewport", &root, {0, 0, 760, 900});
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::MovementTypeKind::Clamped;
    scroll.SetViewport(viewport.rectTransform());
    auto& content = MakeRect(scene, "Content", &viewport, {0, 0, 760, 900});
    scroll.SetContent(content.rectTransform());
    view.scrollRect = &scroll;

    // Level and experience.
    view.m_heroLevel = &Caption(scene, "HeroLevel", &content, {-280, 400, 160, 50});
    // The slider keeps the experience's range; the fill image draws it.
    auto& bar = MakeImage(scene, "HeroExpSlider", &content, {80, 400, 500, 34});
    bar.SetColor({0.2f, 0.22f, 0.28f, 1});
    view.m_heroExpSlider = &bar.gameObject().AddComponent<engine::Slider>();
    auto& fill = MakeImage(scene, "HeroExp", &bar.gameObject(), {0, 0, 500, 34});
    fill.SetType(engine::ImageTypeKind::Filled);
    fill.SetFillMethod(engine::FillMethodKind::Horizontal);
    // A deep green, so the light experience figure over it reads.
    fill.SetColor({0.12f, 0.4f, 0.16f, 1});
    view.m_heroExp = &fill;
    view.m_heroExpNumber = &Caption(scene, "HeroExpNumber", &content, {80, 400, 500, 40});
    // Lies exactly over the experience figure. `UpdateHero` shows one or the other, and it starts
    // hidden.
    auto& max = MakeRect(scene, "HeroMaxRoot", &content, {80, 400, 500, 40});
    view.m_heroMaxRoot = &max;
    view.m_heroMaxLabel = &Caption(scene, "Label", &max, {0, 0, 500, 40});
    max.SetActive(false);

    // Where the hero serves, and its dismissal.
    view.m_assignTitle = &Caption(scene, "AssignTitle", &content, {-270, 330, 200, 40});
    auto& assign = MakePlainButton(scene, "BtnAssign", &content, {-270, 245, 120, 120});
    view.m_assignButton = &assign;
    view.m_assignSlot = &MakeImage(scene, "AssignSlot", &assign.gameObject(), {0, 0, 120, 120});
    SetSprite(view.m_assignSlot.Get(), Common("icon_assign_slot"));
    view.m_assignIcon = &MakeImage(scene, "AssignIcon", &assign.gameObject(), {0, 0, 100, 100});
    view.m_assignGrade = &MakeImage(scene, "AssignGrade", &assign.gameObject(), {-45, 45, 36, 36});
    view.m_assignName = &Caption(scene, "AssignName", &content, {-20, 245, 320, 44});
    auto& dismiss = MakeButton(scene, "BtnDismiss", &content, {260, 260, 220, 72});
    view.m_dismissButton = &dismiss;
    // The title is the button's own label, so the view's `Start` captions the button by writing to
    // it.
    view.m_dismissTitle = dismiss.Label();

    // The four stats in two columns; a block's breakdown opens on a layer drawn over them all.
    view.m_statusInfo = &Caption(scene, "StatusInfo", &content, {-200, 165, 320, 44});
    // All four blocks share this one breakdown area, which works because only one can be open. It
    // spans -213 to -23, directly under the second row of blocks and clear of the skill caption
    // below.
    const engine::Rect descRect{0, -118, 740, 190};
    auto& blocks = MakeRect(scene, "StatBlocks", &content, {0, 0, 760, 900});
    auto& descLayer = MakeRect(scene, "StatDescs", &content, {0, 0, 760, 900});
    // Pairs each reference with the position of the same index: attack and defence in the upper
    // row, govern and leadership in the lower.
    engine::Ref<HeroInfoStatus>* statRefs[4] = {&view.m_statAttack, &view.m_statDefense, &view.m_statAdmin, &view.m_statLeadership};
    const engine::Vector2 at[4] = {{-185, 100}, {185, 100}, {-185, 12}, {185, 12}};
    // With a width of 360 and centres at -185 and 185, the columns run from -365 to -5 and from 5
    // to 365, leaving a gap of 10.
    for (size_t i = 0; i < 4; ++i) *statRefs[i] = &HeroInfoStatus::Create(scene, &blocks, {at[i].x, at[i].y, 360, 78}, &descLayer, descRect);

    // The skill and the job's ability.
    view.m_abilitySkillLabel = &Caption(scene, "AbilitySkillLabel", &content, {-200, -250, 320, 44});
    view.m_skill = &HeroInfoSkillView::Create(scene, &content, {0, -315, 740, 84});
    view.m_ability = &HeroInfoSkillView::Create(scene, &content, {0, -405, 740, 84});
    // The breakdowns stay above the rows below the blocks.
    descLayer.transform().SetAsLastSibling();
    return root;
}

// Wires the buttons before subscribing, because the subscription draws at once and may enable
// them. Without a view no button is wired, and `UpdateHero` returns early.
void HeroInfoWindow::Start() {
    if (auto* view = m_view.Get()) {
        OnClick(view->BtnDismiss(), *this, [this] { OnClick_Hero_Fire(); });
        OnClick(view->BtnSkillUpgrade(), *this, [this] { OnClick_Skll_Upgrade(); });
        OnClick(view->BtnAbilityUpgrade(), *this, [this] { OnClick_Ability_Upgrade(); });
    }
    // The handler captures a `Ref` and not `this`, so a publication that arrives after the window
    // is gone does nothing.
    engine::Ref<HeroInfoWindow> self(this);
    // The current value is drawn at once, every later publication as it comes.
    m_heroSubscribe = PlayerSelect::Instance().Hero.Subscribe([self](const Player::PlayerHero::InfoPtr& hero) {
        if (auto* me = self.Get()) me->UpdateHero(hero);
    });
}

// The reference is typed as the base window because `OpenByAddress` fills it; the cast yields null
// until a popup has been opened.
HeroSkillUpgradeWindow* HeroInfoWindow::GetUpgrade() const { return dynamic_cast<HeroSkillUpgradeWindow*>(m_heroSkillUpgrade.Get()); }

// Needs a view, which `UpdateHero` checks before calling. The two upgrade buttons are not handled
// here: `SetSkill` and `SetAbility` switch them according to whether there is something to
// upgrade.
void HeroInfoWindow::EnableButtons(bool on) {
    auto* view = m_view.Get();
    // The assignment area is only a picture here: its button is switched off without a hero, never on.
    if (!on) {
        if (auto* assign = view->BtnAssign()) assign->SetInteractable(false);
    }
    if (auto* dismiss = view->m_dismissButton.Get()) dismiss->SetInteractableButton(on);
}

// Puts the panel into its state without a hero. The fixed captions stay, and so does the frame of
// the assignment slot; only what a hero filled in is reset. Requires a view.
void HeroInfoWindow::ClearView() {
    auto* view = m_view.Get();
    SetText(view->m_heroLevel.Get(), "Lv");
    SetOptionalLabel(view->m_heroExpNumber, {});
    SetActive(view->m_heroMaxRoot, false);
    if (auto* slider = view->HeroExpSlider()) {
        slider->SetMaxValue(0);
        slider->SetValue(0);
    }
    if (auto* fill = view->HeroExpImage()) fill->SetFillAmount(0);
    for (auto* stat : view->StatViews()) {
        if (!stat) continue;
        stat->Number(0);
        // The highlight belongs to the previous hero's `effect`, so it has to be taken back as
        // well.
        if (auto* title = stat->m_title.Get()) title->SetColor(kPlain);
    }
    if (auto* skill = view->m_skill.Get()) {
        // Id 0, and the null job below, go through the same empty branches that a hero without a
        // skill or ability uses, which keeps the two looks identical.
        SetSkill(*skill, PlayerSkillCategory::Hero, 0, 0);
        skill->LabelColor(kPlain);
    }
    if (auto* ability = view->m_ability.Get()) {
        SetAbility(*ability, PlayerSkillCategory::Ability, nullptr, 0);
        ability->LabelColor(kPlain);
    }
    SetOptionalLabel(view->m_assignName, {});
    SetSprite(view->m_assignIcon.Get(), std::nullopt);
    SetSprite(view->m_assignGrade.Get(), std::nullopt);
}

// The drawing step behind every publication. The store is asked only whether the hero still
// exists; the values drawn come from the record passed in.
void HeroInfoWindow::UpdateHero(const Player::PlayerHero::InfoPtr& heroInfo) {
    auto* view = m_view.Get();
    if (!view) return;
    // The selection can still hold a hero that has just left the store, for instance after a
    // dismissal. Such a record is treated like no hero at all.
    if (!heroInfo || !PlayerHero::Instance().GetInfoOrNull(heroInfo->uid)) {
        ClearView();
        EnableButtons(false);
        return;
    }
    const auto& hero = *heroInfo;
    Player::PlayerHeroLevelDto level(heroInfo);
    SetText(view->m_heroLevel.Get(), engine::text::Format("Lv {0}", hero.level));

    const std::int64_t upValue = level.GetUpValue();
    const std::int64_t upMax = level.GetUpMax();
    // This call also activates the label, since its text is not empty. The step that hides the
    // figure at the level cap must therefore come after it.
    SetOptionalLabel(view->m_heroExpNumber, engine::text::Format("{0} / {1}", upValue, upMax));
    const bool atCap = level.IsMax();
    SetActive(view->m_heroMaxRoot, atCap);
    if (auto* number = view->m_heroExpNumber.Get()) number->gameObject().SetActive(!atCap);
    if (auto* slider = view->HeroExpSlider()) {
        // The range is set before the value, so the value is applied against this hero's limits
        // and not those of the hero shown before.
        slider->SetMinValue(static_cast<float>(level.GetUpMin()));
        slider->SetMaxValue(static_cast<float>(upMax));
        slider->SetValue(static_cast<float>(upValue));
    }
    // The share is counted from zero, not from the slider's minimum: 300 of 1200 fills 0.25. The
    // division runs in floating point, as an integer one would give 0 for anything short of full.
    // A maximum of zero gives an empty bar instead of a division by zero.
    if (auto* fill = view->HeroExpImage())
        fill->SetFillAmount(upMax > 0 ? static_cast<float>(static_cast<double>(upValue) / static_cast<double>(upMax)) : 0.0f);

    DrawStats(hero);
    // Null when the table has no such job; `SetAbility` then draws the empty row.
    const auto* job = HeroAbilityTable::Instance().GetInfoByJobId(hero.job);
    if (auto* ability = view->m_ability.Get()) {
        SetAbility(*ability, PlayerSkillCategory::Ability, job, hero.ability_lvl);
        ability->LabelColor(EffectColor(hero.effect, kEffectAbility));
    }
    if (auto* skill = view->m_skill.Get()) {
        SetSkill(*skill, PlayerSkillCategory::Hero, hero.skill, hero.skill_lvl);
        skill->LabelColor(EffectColor(hero.effect, kEffectSkill));
    }
    DrawAssign(hero);
    EnableButtons(true);
}

// Fills the four blocks from one calculation. The total goes on the block, and its basic, special
// and gremlin parts go into the three breakdown lines. `m_view` must be set.
void HeroInfoWindow::DrawStats(const Player::PlayerHeroInfo& hero) {
    const auto [attack, defence, govern, leadership] = Player::PlayerHeroCalculatorUtil::GetTotal(hero);
    // Puts the named results into the shared row order so that the loop can use one index for
    // totals, views and `kStatRows`.
    const Player::PlayerHeroCalculatorUtil::Status totals[4] = {attack, defence, govern, leadership};
    const auto views = m_view->StatViews();
    for (size_t i = 0; i < views.size(); ++i) {
        auto* stat = views[i];
        if (!stat) continue;
        stat->Number(totals[i].total);
        SetText(stat->m_option1Desc.Get(), HelperNumber::ToCurreny(totals[i].basic, false));
        SetText(stat->m_option2Desc.Get(), HelperNumber::ToCurreny(totals[i].special, false));
        SetText(stat->m_option3Desc.Get(), HelperNumber::ToCurreny(totals[i].gremlin, false));
        // With `effect` 3 the second title, defence, is highlighted. With 5 no stat matches, and
        // the ability row takes the colour instead.
        if (auto* title = stat->m_title.Get()) title->SetColor(EffectColor(hero.effect, kStatRows[i].effect));
    }
}

// Collects icon, grade, name and scale first and writes the widgets once at the end. A place that
// cannot be found therefore ends in the same cleared widgets as a hero who serves nowhere.
void HeroInfoWindow::DrawAssign(const Player::PlayerHeroInfo& hero) {
    auto* view = m_view.Get();
    auto* iconImage = view->AssignIcon();
    std::optional<engine::Sprite> icon;
    std::optional<engine::Sprite> grade;
    std::string name;
    // Zero means that no place was resolved, and the icon then keeps the scale it has.
    float scale = 0;
    auto* atlas = ResourceAtlas::Instance();
    if (hero.status == PlayerHeroStatus::Island) {
        if (auto island = Player::PlayerIsland::Instance().GetInfoOrNull(hero.assign_id)) {
            Player::PlayerIslandInfoDto dto(island);
            icon = atlas ? atlas->GetIslandSmall(dto.GetImageId()) : std::nullopt;
            // The id is appended after a literal zero: id 3 gives "grade_01_03".
            grade = Common(engine::text::Format("grade_01_0{0}", dto.GetGradeImageId()));
            name = Outside(dto.GetName());
            scale = 0.85f;
        }
    } else if (hero.status == PlayerHeroStatus::Fleet) {
        if (auto fleet = Player::PlayerFleet::Instance().GetInfoOrNull(hero.assign_id)) {
            Player::PlayerFleetInfoDto dto(fleet);
            // Without empire data the ship icon is looked up for side 0.
            const auto* empire = Player::PlayerEmpire::Instance() ? Player::PlayerEmpire::Instance()->GetInfo().get() : nullptr;
            icon = atlas ? atlas->GetFleetSmall(dto.GetShipImageId(), empire ? empire->side : 0) : std::nullopt;
            // Padded to two digits: grade 3 gives "grade_03_03", grade 12 gives "grade_03_12".
            grade = Common(engine::text::Format("grade_03_{0:D2}", dto.GetGrade()));
            name = dto.GetName();
            scale = 0.95f;
        }
    } else {
        scale = 0.95f;
    }
    if (iconImage && scale > 0) iconImage->transform().SetLocalScale({scale, scale, 1});
    // An icon or a name is enough to count as assigned; a grade alone is not. If the atlas is
    // missing but the name is known, name and grade still show without the icon.
    const bool assigned = icon.has_value() || !name.empty();
    SetOptionalLabel(view->m_assignName, assigned ? name : std::string());
    SetSprite(view->m_assignGrade.Get(), assigned ? grade : std::nullopt);
    SetSprite(iconImage, assigned ? icon : std::nullopt);
    // Sprites differ in size, so the image takes the new sprite's own size and the scale set above
    // applies on top: a sprite 100 wide shows 85 wide for an island and 95 for a fleet. Without a
    // sprite there is no size to take.
    if (iconImage && assigned && icon) iconImage->SetNativeSize();
}

// ---- Dismissal ----

void HeroInfoWindow::OnClick_Hero_Fire() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* dialog = Confirm();
    if (!dialog) return;
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(Term("popup_msg_hero_fire"));
    engine::Ref<HeroInfoWindow> self(this);
    // Runs once the dialog has closed. By then the window may be gone or the selection empty, so
    // both are tested, and the uid comes from the selection at that moment.
    dialog->onOkAfterClosed = [self] {
        auto* me = self.Get();
        const auto hero = PlayerSelect::Instance().Hero.Value();
        if (me && hero) me->Request_Fire(hero->uid);
    };
    dialog->Show(BoxButton::OK);
}

// Sends the dismissal. A failure only shows its status, leaving list and selection as they were.
// After a success the result is announced even if the window is gone, while the follow-up needs
// the window.
void HeroInfoWindow::Request_Fire(std::int64_t heroUid) {
    engine::Ref<HeroInfoWindow> self(this);
    std::make_shared<Network::HttpAction_Hero_Fire>(engine::Ref<engine::Behaviour>(this), heroUid)
        ->OnCompleted(
            [self, heroUid](const Network::HttpResponse&) {
                ToastTerm("popup_msg_hero_fire_result");
                auto* me = self.Get();
                if (!me) return;
                Player::PlayerHero::InfoPtr first;
                if (auto* own = me->m_heroOwn.Get()) {
                    // The dismissed hero leaves the list before the next is chosen; in the other
                    // order the list could offer that same hero again.
                    own->RemoveId(heroUid);
                    first = own->SelectFirstOne();
                }
                // Publishing the next hero redraws this panel through the subscription. With no
                // hero left, or no list attached, there is nothing to show and the view goes back
                // to the dashboard.
                if (first) PlayerSelect::Instance().Hero.SetValue(first);
                else if (me->m_backToDashBoard) me->m_backToDashBoard();
            },
            &ToastStatus)
        ->RequestAsync();
}

// ---- Upgrades ----

void HeroInfoWindow::OnClick_Skll_Upgrade() { AskUpgradeQuote(HeroSkillUpgradeKind::Skill); }

void HeroInfoWindow::OnClick_Ability_Upgrade() { AskUpgradeQuote(HeroSkillUpgradeKind::Ability); }

// First step of an upgrade: fetch the price. The uid is fixed here and passed along to the popup
// and the final request, so a selection changed in between does not redirect the upgrade to
// another hero.
void HeroInfoWindow::AskUpgradeQuote(HeroSkillUpgradeKind kind) {
    SfxManager::Play(SfxKind::ui_slot_common);
    const auto hero = PlayerSelect::Instance().Hero.Value();
    if (!hero) return;
    engine::Ref<HeroInfoWindow> self(this);
    const auto uid = hero->uid;
    // Both kinds of quote end in this one step; an empty `cost` means that there is no quote.
    auto open = [self, kind, uid](std::optional<HeroSkillUpgradeCost> cost) {
        if (auto* me = self.Get()) me->OpenUpgrade(kind, uid, cost);
    };
    const engine::Ref<engine::Behaviour> owner(this);
    // An ability without a quote opens no popup, and the failure text is shown instead. The skill
    // request below makes an exception for one status.
    if (kind == HeroSkillUpgradeKind::Ability) {
        HeroSkillUpgradeWindow::Request_CostAbilityUpgrade(owner, uid, open, [](const std::string& text) { ToastMessageBox::PutFailed(text); });
        return;
    }
    HeroSkillUpgradeWindow::Request_CostSkillUpgrade(owner, uid, open, [open](Network::HttpStatusCode status) {
        // No quote for this level: the popup still shows what the tables say.
        if (status == Network::HttpStatusCode::_641) open(std::nullopt);
        else ToastStatus(status);
    });
}

void HeroInfoWindow::OpenUpgrade(HeroSkillUpgradeKind kind, std::int64_t heroUid, std::optional<HeroSkillUpgradeCost> cost) {
    // The hero is looked up again: the quote's reply may come after it changed or left.
    const auto hero = PlayerHero::Instance().GetInfoOrNull(heroUid);
    if (!hero) return;
    // The popup's reference is handed in, which is what `GetUpgrade` later reads.
    auto* window = BaseWindow::OpenByAddress(HeroSkillUpgradeWindow::kPrefabAddress, m_heroSkillUpgrade,
                                             m_popupRoot.Get() ? *m_popupRoot.Get() : gameObject());
    auto* popup = dynamic_cast<HeroSkillUpgradeWindow*>(window);
    if (!popup) return;
    // The data is set before `Show`, so the popup never appears without its hero and cost.
    popup->SetData(HeroSkillUpgradeData::Factory(kind, Player::PlayerHeroInfoDto(hero)), cost);
    engine::Ref<HeroInfoWindow> self(this);
    popup->Show(
        [self, kind, heroUid] {
            if (auto* me = self.Get()) me->Request_Upgrade(kind, heroUid);
        },
        true);
}

// Last step, after the player confirmed in the popup. The three requests differ only in their
// type, so one pair of handlers serves them all.
void HeroInfoWindow::Request_Upgrade(HeroSkillUpgradeKind kind, std::int64_t heroUid) {
    const engine::Ref<engine::Behaviour> owner(this);
    std::shared_ptr<Network::HttpAction> call;
    if (kind == HeroSkillUpgradeKind::Skill) call = std::make_shared<Network::HttpAction_Hero_SkillUpgrade>(owner, heroUid);
    else if (TutorialIsActiveId(GameConstant::TUTORIAL_ID_Hero_Ability_Upgrade))
        call = std::make_shared<Network::HttpAction_Tutorial_Hero_AbilityUpgrade>(owner, heroUid);
    else call = std::make_shared<Network::HttpAction_Hero_AbilityUpgrade>(owner, heroUid);
    // The success handler captures no window: it works on the store and the selection, so the
    // result is published and announced even if this panel has closed.
    call->OnCompleted(
            [kind, heroUid](const Network::HttpResponse&) {
                const auto hero = PlayerHero::Instance().GetInfoOrNull(heroUid);
                if (!hero) return;
                // The notification is forced because the store may return the very record that is
                // already selected; the panel has to redraw its new level all the same.
                PlayerSelect::Instance().Hero.SetValueAndForceNotify(hero);
                std::string name;
                int level = 0;
                // Name and level are read from the store's record after the reply, not from the
                // data the popup was opened with.
                if (kind == HeroSkillUpgradeKind::Skill) {
                    name = PlayerSkillUtil::GetName(PlayerSkillCategory::Hero, hero->skill);
                    level = hero->skill_lvl;
                } else {
                    const auto* job = HeroAbilityTable::Instance().GetInfoByJobId(hero->ability);
                    name = job ? job->name : std::string();
                    level = hero->ability_lvl;
                }
                ToastMessageBox::Put(engine::text::Format(Term("toast_result_upgrade"), name, level), 0);
            },
            &ToastStatus)
        ->RequestAsync();
}

} // namespace Norvik::Hero
