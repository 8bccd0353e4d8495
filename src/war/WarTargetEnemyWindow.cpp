/*
 * Presents an opponent before a fight, either as a full window or as a small card to pick from,
 * and rates its strength against the player's ships. Factories turn campaign, bounty and raid data
 * into plain records; SetInfo keeps a record and redraws the widgets from it. Window and card
 * share one gauge, which compares the record's ship scale with the ship count of the player's
 * ready preset. Confirming in the window does not start the fight directly: the battle callback is
 * put aside, the window closes, and the end of the closing runs it.
 */
#include "war/WarTargetEnemyWindow.h"

#include "war/WarGround.h"
#include "war/WarWidgets.h"

#include "core/HelperColor.h"
#include "core/PlayerSkillUtil.h"
#include "core/SceneLoader.h"
#include "core/SoundPlayers.h"
#include "data/HeroSkillTables.h"
#include "hero/HeroDetailInfoWindow.h"
#include "hero/HeroSceneWidgets.h"
#include "hero/HeroSingleHolder.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerBounty.h"
#include "player/PlayerCampaignDto.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleetPreset.h"
#include "popups/PopupWidgets.h"
#include "ui/UIFxSpineGraphic.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::War {

using namespace Popups::widgets;
using Hero::widgets::MakeImage;
using Hero::widgets::SetSprite;

namespace {

const engine::Color kGreen = HelperColor::Make("#00FF65", 1.0f);
const engine::Color kOrange = HelperColor::Make("#FFDD00", 1.0f);
const engine::Color kRedMark = HelperColor::Make("#FF3700", 1.0f);
const engine::Color kRaidSection = HelperColor::Make("#BA1414", 1.0f);
const engine::Color kRaidBackground = HelperColor::Make("#BC0707", 1.0f);
const engine::Color kSection = HelperColor::Make("#454C92", 1.0f);
// Build makes this many slots, and entries of a record beyond them are not shown. kMarks equals
// the highest rating the gauge gives, so each rating can be drawn in full.
constexpr std::size_t kSkillSlots = 2, kWeaponSlots = 4, kShipSlots = 4, kMarks = 5;
// The paddings are what a box needs besides its text: a memo 100 high makes a profile box of 100 +
// 54 = 154, the size Build starts with.
constexpr float kProfilePadding = 54, kSkillPadding = 154, kNoSkillHeight = 34, kClosedScale = 1.5f;

// Changes the height and keeps the width. An unset box, or one without a rect, is passed over.
void SetHeight(const engine::Ref<engine::GameObject>& box, float height) {
    if (auto* rect = box ? box->rectTransform() : nullptr) rect->sizeDelta = {rect->sizeDelta.x, height};
}

// A stretched frame's edges, as offsets from its parent's corners.
void SetOffsets(engine::GameObject& frame, engine::Vector2 min, engine::Vector2 max) {
    // With the anchors on the parent's corners, sizeDelta is the difference in size from the
    // parent, and the position is that of the pivot. For min {12, 0}, max {0, -40} and a centred
    // pivot the difference is {-12, -40} and the position {6, -20}: the left edge moves in by 12
    // and the top down by 40. Equal min and max shift the frame without resizing it.
    auto* rect = frame.rectTransform();
    if (!rect) return;
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = max - min;
    rect->SetAnchoredPosition(min + engine::Vector2{rect->sizeDelta.x * rect->pivot.x, rect->sizeDelta.y * rect->pivot.y});
}

} // namespace

// ---- record ----

namespace {

// The player's ready preset; null without an empire or such a preset.
Player::PlayerFleetPreset::InfoPtr ReadyPreset() {
    const auto& empire = Player::PlayerEmpire::Instance()->GetInfo();
    return empire ? Player::PlayerFleetPreset::Instance().GetInfoOrNullById(empire->preset_slot) : nullptr;
}

// What every opponent's table row gives alike; the caller adds its scale and weapons.
template <class Dto> WarTargetEnemyInfo MakeInfo(const Dto& dto, std::int64_t id, std::string name) {
    // A template because the table wrappers share method names here. The name comes in as an
    // argument, since the raid's wrapper calls its getter differently.
    WarTargetEnemyInfo info;
    info.Id = id;
    info.SingleName = std::move(name);
    info.SingleImageId = dto.GetImageId();
    info.Ment = dto.GetMent();
    info.ShipImageIds = dto.GetShipImageIds();
    const auto skills = dto.GetSkillIdArray();
    info.SkillIds.assign(skills.begin(), skills.end());
    return info;
}

// The bounty's and the raid's rows also rate the opponent and name its weapon pictures.
template <class Dto> WarTargetEnemyInfo MakeRatedInfo(const Dto& dto, std::int64_t id, std::string name) {
    auto info = MakeInfo(dto, id, std::move(name));
    info.DifficultTitle = dto.GetDifficultTitle();
    // This number comes along for display; the marks are worked out from ShipScale, which each
    // factory sets itself.
    info.DifficultNumber = dto.GetTotalShipNumber();
    info.WeaponImageIds = dto.GetWeaponImageIds();
    return info;
}

} // namespace

// Without an opponent the result is a default record, so the window can still draw it, with empty
// slots.
WarTargetEnemyInfo WarTargetEnemyInfo::CreateByCampaignNpc(const Player::PlayerCampaignNpc::InfoPtr& npcInfo) {
    if (!npcInfo) return {};
    Player::PlayerCampaignNpcDto dto(npcInfo);
    auto info = MakeInfo(dto, dto.GetId(), dto.GetName());
    info.ShipScale = dto.GetShipScale();
    // The campaign row gives weapon ids where the other rows give picture ids. They share one
    // field, and the window puts either into the icon's name unchanged.
    info.WeaponImageIds = dto.GetWeaponIds();
    return info;
}

WarTargetEnemyInfo WarTargetEnemyInfo::CreateByBountyNpc(std::int64_t npcId) {
    Player::PlayerBountyNpcDto dto(npcId);
    auto info = MakeRatedInfo(dto, npcId, dto.GetName());
    info.ShipScale = dto.GetScale();
    return info;
}

// Unlike the campaign's factory, this one returns nothing when there is no raid, so the caller can
// tell a missing raid from an opponent with an empty row.
std::optional<WarTargetEnemyInfo> WarTargetEnemyInfo::CreateByRaidApostle(const Player::PlayerRaid::InfoPtr& raidInfo) {
    if (!raidInfo) return std::nullopt;
    Player::PlayerRaidNpcDto dto(raidInfo);
    auto info = MakeRatedInfo(dto, dto.GetId(), dto.GetApostleName());
    // The raid grows with the player's own ready preset; without one it stays at its base.
    const auto preset = ReadyPreset();
    // With an upkeep of 50 the scale is 4 * 50 + 40 = 240; without a preset it is 40.
    info.ShipScale = 4 * (preset ? preset->upkeep : 0) + 40;
    return info;
}

// ---- gauge ----

WarTargetDifficulty WarTargetDifficulty::Of(float enemy, float player) {
    // The limits are shares of the player's strength, tried from the lowest. For 100 ships, an
    // enemy of 80 is above 70 but within 90, so it gets two green marks; 120 gets four orange ones
    // and 150 five red. With no ships each limit is 0, so an enemy above 0 rates five and an enemy
    // of 0 rates one.
    const float steps[] = {0.7f, 0.9f, 1.1f, 1.3f};
    for (int i = 0; i < 4; ++i)
        if (player * steps[i] >= enemy) return {i + 1, i < 3 ? kGreen : kOrange};
    return {5, kRedMark};
}

int WarTargetDifficulty::PlayerShips() {
    // Read from the preset at each call, so a redraw picks up a change of preset or ships. Without
    // a preset the answer is 0, which gives any opponent with ships the highest rating.
    const auto preset = ReadyPreset();
    return preset ? Player::PlayerFleetPresetInfoDto(preset).GetShipCur() : 0;
}

void WarTargetDifficulty::Draw(const std::vector<engine::Ref<engine::Image>>& marks, float enemy, float player) {
    const auto gauge = Of(enemy, player);
    // Goes by the marks the caller has: unset ones are skipped, and those past the rating are
    // switched off, so an earlier, higher rating leaves nothing behind.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        auto* mark = marks[i].Get();
        if (!mark) continue;
        const bool on = static_cast<int>(i) < gauge.marks;
        mark->SetEnabled(on);
        if (on) mark->SetColor(gauge.color);
    }
}

// ---- view ----

void WarTargetEnemyWindowView::Awake() {
    // The order must match the sections as Build adds them, from the top down; the loop pairs them
    // by index and stops at the shorter list.
    const char* titles[] = {"info_enemy_info", "popup_info_npcprofile", "info_hero_skill", "info_enemy_mainfleet"};
    for (std::size_t i = 0; i < m_sectionTitles.size() && i < 4; ++i) SetText(m_sectionTitles[i], Term(titles[i]));
    SetText(m_battleLabel, Term("button_confirm"));
}

// ---- window ----

void WarTargetEnemyWindow::Awake() {
    if (auto* button = m_btnBattle.Get()) {
        // The handler holds a reference that it checks before use, and AddTo ties the subscription
        // to the window's life, so a click cannot reach a window that is gone.
        engine::Ref<WarTargetEnemyWindow> self(this);
        button->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->OnClicked_Battle();
        }).AddTo(*this);
    }
}

void WarTargetEnemyWindow::SetInfo(const WarTargetEnemyInfo& info) {
    m_info = info;
    // The former opponent's figure goes first. UpdateView then asks for the new one, which is
    // delivered through a callback, and the old figure should not stand beside the new texts until
    // then.
    if (auto* holder = m_heroSingle.Get()) holder->Release();
    UpdateView();
}

// Counts what is on screen instead of working out the rating again, so it reflects the latest
// draw; without a view it is 0.
int WarTargetEnemyWindow::ShownMarks() const {
    int n = 0;
    if (auto* view = m_view.Get())
        for (auto& mark : view->m_difficults)
            if (mark && mark->enabled()) ++n;
    return n;
}

// Redraws the window from m_info alone. Each skill, weapon and ship slot is either filled or
// cleared, so a record with fewer entries leaves none of the last opponent's pictures. Without a
// view nothing happens.
void WarTargetEnemyWindow::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    WarTargetDifficulty::Draw(view->m_difficults, static_cast<float>(m_info.ShipScale), static_cast<float>(WarTargetDifficulty::PlayerShips()));
    // Escaped, so that a "<" in the text shows as a character and does not open a rich-text tag.
    SetText(view->m_memo, engine::ui::EscapeRichText(m_info.Ment));
    if (auto* memo = view->m_memo.Get()) {
        // Has to be measured after the new text is set, as the boxes below take their height from
        // it.
        const float height = memo->preferredHeight();
        SetHeight(view->m_memoBox, height);
        SetHeight(view->m_profileBox, height + kProfilePadding);
    }
    SetText(view->m_name, engine::ui::EscapeRichText(m_info.SingleName));
    const auto& table = HeroSkillTable::Instance();
    float nameHeight = 0;
    bool anySkill = false;
    for (std::size_t i = 0; i < view->m_skills.size(); ++i) {
        auto& slot = view->m_skills[i];
        // A slot without an id and an id without a table row are treated alike: there is no skill,
        // and the slot is emptied and hidden.
        const auto* skill = i < m_info.SkillIds.size() ? table.GetInfoById(m_info.SkillIds[i]) : nullptr;
        std::optional<engine::Sprite> icon;
        if (skill) icon = SkillIconOf(m_info.SkillIds[i]);
        SetSprite(slot.skill.Get(), icon, true);
        if (auto* go = slot.slot.Get()) go->SetActive(icon.has_value());
        if (auto* rarity = slot.rarity.Get()) rarity->SetActive(skill && skill->rarity == 1);
        SetText(slot.name, skill ? skill->name : std::string());
        if (!skill) continue;
        anySkill = true;
        // The tallest name sets the height for all slots: names of 30 and 60 give 60, and the
        // skill box below becomes 60 + 154 = 214. With no skill at all the box shrinks to 34.
        if (auto* name = slot.name.Get()) nameHeight = std::max(nameHeight, name->preferredHeight());
        SetHeight(view->m_nameBox, nameHeight);
    }
    SetHeight(view->m_skillBox, anySkill ? nameHeight + kSkillPadding : kNoSkillHeight);
    // May be missing; the ship lookup below then finds no sprite and the ship pictures are hidden.
    auto* atlas = ResourceAtlas::Instance();
    // A slot shows exactly when its icon found a sprite.
    auto fill = [](std::vector<engine::Ref<engine::Image>>& slots, const std::vector<int>& ids, auto spriteOf, bool nativeSize) {
        // Walks the slots and not the ids, so surplus ids are dropped and surplus slots are
        // hidden.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            auto* icon = slots[i].Get();
            if (!icon) continue;
            const auto sprite = i < ids.size() ? spriteOf(ids[i]) : std::nullopt;
            SetSprite(icon, sprite, nativeSize);
            icon->gameObject().SetActive(sprite.has_value());
        }
    };
    fill(view->m_weapons, m_info.WeaponImageIds,
         [](int id) { return ResourceAtlas::FindCommon(engine::text::Format("icon_stat_12{0}", id)); }, true);
    fill(view->m_ships, m_info.ShipImageIds,
         [atlas](int id) { return atlas ? atlas->GetNpcWar(engine::text::Format("fleet_{0}", id)) : std::nullopt; }, false);
    // The callback can be given no figure, so it is checked before it is made interactive.
    if (auto* holder = m_heroSingle.Get())
        holder->Show(m_info.SingleImageId, [](Hero::HeroSingle* figure) {
            if (figure) figure->SetInteractable(true);
        });
    // The theme follows the active scene and not the record. Both cases set every colour, so a
    // window that has been red turns back outside the raid.
    const bool raid = SceneLoader::IsActiveScene(SceneKind::WarRaid);
    for (auto& back : view->m_sectionBackgrounds)
        if (auto* image = back.Get()) image->SetColor(raid ? kRaidSection : kSection);
    for (auto& frame : view->m_shipSlots)
        if (auto* image = frame.Get()) image->SetColor(raid ? kRaidSection : kSection);
    if (auto* effect = view->m_nameEffect.Get()) effect->SetMaterial(raid ? view->m_nameMaterialRed : view->m_nameMaterialBlue);
    if (auto* back = view->m_background.Get()) back->SetColor(raid ? kRaidBackground : engine::Color{1, 1, 1, 1});
}

void WarTargetEnemyWindow::Show(Action completed, bool ani) {
    // Cleared before opening, so that a battle callback left from an earlier confirm cannot run
    // when this opening is simply closed.
    m_selectedOnClicked = nullptr;
    BaseWindow::Show(std::move(completed), ani);
    // Started once the base class has shown the window. If the skeleton has not arrived by then,
    // the load callback set up in Build starts the effect.
    if (auto* fx = m_uiFxEnemyName.Get()) fx->MaintainPlay();
}

// Most of the work waits for the end of the closing animation. The order then is: rest the panel
// and stop the effect, the caller's `completed`, OnClose, the battle callback if one is waiting,
// and last the release of the figure.
void WarTargetEnemyWindow::Close(Action completed, bool ani) {
    SfxManager::Play(SfxKind::ui_btn_common);
    engine::Ref<WarTargetEnemyWindow> self(this);
    BaseWindow::Close(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) {
                if (auto* panel = me->m_view ? me->m_view->m_panelRoot.Get() : nullptr)
                    panel->transform().SetLocalScale({kClosedScale, kClosedScale, kClosedScale});
                if (auto* fx = me->m_uiFxEnemyName.Get()) fx->Stop();
            }
            if (completed) completed();
            // Looked up again because `completed` is foreign code and may have ended the window;
            // nothing below may touch it in that case.
            auto* me = self.Get();
            if (!me) return;
            if (me->OnClose) me->OnClose();
            // Taken out of the member before it runs, so that a callback which opens or closes
            // this window again does not find itself still waiting.
            auto pending = std::move(me->m_selectedOnClicked);
            me->m_selectedOnClicked = nullptr;
            if (pending) pending();
            if (auto* holder = me->m_heroSingle.Get()) holder->Release();
        },
        ani);
}

// OnBattle is copied aside and run by Close once the window has closed. A plain Close leaves
// m_selectedOnClicked empty, and that is how confirming differs from cancelling.
void WarTargetEnemyWindow::OnClicked_Battle() {
    m_selectedOnClicked = OnBattle;
    Close({}, true);
}

// Builds the window hidden under `parent` and returns it; the scene owns it. Opponent, OnBattle
// and OnClose are left for the caller to set. The sizes of the memo, profile and skill boxes are
// starting values that UpdateView replaces.
WarTargetEnemyWindow& WarTargetEnemyWindow::Build(engine::Scene& scene, engine::GameObject& parent) {
    auto& root = MakeFull(scene, "WarTargetEnemyWindow", &parent);
    // Switched off before any component is added, so Awake waits for the first opening, when the
    // button and the labels are already in place.
    root.SetActive(false);
    auto& dim = root.AddComponent<engine::Image>();
    dim.SetColor({0, 0, 0, 0.6f});
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 1500, 900});
    // A picture under the theme's white or raid red, so the panel is not drawn as a blank box.
    auto& background = panel.AddComponent<engine::Image>();
    SetGround(background, "img_war_target_bg");
    auto& view = root.AddComponent<WarTargetEnemyWindowView>();
    view.m_background = &background;
    view.m_panelRoot = &panel;
    // Both theme materials are made once here; UpdateView then swaps between them without creating
    // new ones.
    view.m_nameMaterialRed = std::make_shared<engine::Material>(engine::Material{"fx_enemy_name_red"});
    view.m_nameMaterialBlue = std::make_shared<engine::Material>(engine::Material{"fx_enemy_name_blue"});
    view.m_nameEffect = &MakeRect(scene, "NameEffect", &panel, {-400, 380, 620, 80}).AddComponent<engine::Image>();
    // The looping effect plays behind the name, over the theme's tinted backdrop.
    auto& nameFx = MakeRect(scene, "FxEnemyName", &view.m_nameEffect->gameObject(), {0, 0, 620, 80});
    auto& nameFxGraphic = nameFx.AddComponent<engine::SkeletonGraphic>();
    nameFxGraphic.loop = true;
    auto& window = root.AddComponent<WarTargetEnemyWindow>();
    window.m_uiFxEnemyName = &nameFx.AddComponent<UIFxSpineGraphic>(&nameFxGraphic, UIFxSpineGraphic::Settings{kNameFxAnimation, "", true});
    // A window shown before the effect's skeleton arrived starts it on arrival.
    engine::Ref<WarTargetEnemyWindow> self(&window);
    // The IsShow test keeps a late load from starting the effect on a closed window; the next Show
    // starts it instead.
    Hero::LoadUiSkeleton(nameFxGraphic, kNameFxAddress, [self](bool) {
        if (auto* me = self.Get(); me && me->IsShow() && me->m_uiFxEnemyName) me->m_uiFxEnemyName->MaintainPlay();
    });
    nameFx.SetActive(false);
    view.m_name = &MakeLabel(scene, "Name", &panel, {-400, 380, 600, 70});
    // The figure (860 high) stands inside the panel's height, clear of the top bar.
    view.m_heroSingleRect = &MakeRect(scene, "HeroSingleRect", &panel, {-400, 20, 500, 500});
    // From top to bottom, in the order in which the view's Awake hands out the titles.
    const float sectionY[] = {380, 200, 0, -220};
    for (int i = 0; i < 4; ++i) {
        auto& section = MakeRect(scene, "Section", &panel, {350, sectionY[i], 700, 160});
        auto& image = section.AddComponent<engine::Image>();
        view.m_sectionBackgrounds.emplace_back(&image);
        view.m_sectionTitles.emplace_back(&MakeLabel(scene, "Title", &section, {0, 55, 680, 44}));
    }
    for (std::size_t i = 0; i < kMarks; ++i) {
        auto& mark = MakeRect(scene, "Difficult", &panel, {140.0f + 70 * i, 380, 56, 56}).AddComponent<engine::Image>();
        view.m_difficults.emplace_back(&mark);
    }
    auto& profileBox = MakeRect(scene, "ProfileBox", &panel, {350, 180, 700, 154});
    view.m_profileBox = &profileBox;
    auto& memoBox = MakeRect(scene, "MemoBox", &profileBox, {0, 0, 680, 100});
    view.m_memoBox = &memoBox;
    view.m_memo = &MakeLabel(scene, "Memo", &memoBox, {0, 0, 680, 100});
    view.m_skillBox = &MakeRect(scene, "SkillBox", &panel, {350, -20, 700, 34});
    view.m_nameBox = &MakeRect(scene, "NameBox", &panel, {350, -40, 680, 50});
    for (std::size_t i = 0; i < kSkillSlots; ++i) {
        WarTargetEnemyWindowView::Skill skill;
        // The centres at 170 and 520 give slots from 5 to 335 and 355 to 685, side by side within
        // the 700 wide section.
        auto& slot = MakeRect(scene, "Skill", &panel, {170.0f + 350 * i, -20, 330, 110});
        skill.slot = &slot;
        skill.skill = &slot.AddComponent<engine::Image>();
        skill.name = &MakeLabel(scene, "Name", &slot, {0, -20, 320, 50});
        auto& rarity = MakeRect(scene, "Rarity", &slot, {140, 40, 40, 40});
        rarity.AddComponent<engine::Image>().SetColor({1, 0.8f, 0.2f, 1});
        skill.rarity = &rarity;
        // Stays hidden until UpdateView finds an icon for it.
        slot.SetActive(false);
        view.m_skills.push_back(skill);
    }
    // Weapons and ships use the same column positions, 110, 270, 430 and 590, so the two rows line
    // up.
    for (std::size_t i = 0; i < kWeaponSlots; ++i) view.m_weapons.emplace_back(&MakeImage(scene, "Weapon", &panel, {110.0f + 160 * i, -240, 96, 96}));
    for (std::size_t i = 0; i < kShipSlots; ++i) {
        // The frame takes the theme's tint; the ship's picture stands on it.
        auto& frame = MakeRect(scene, "ShipSlot", &panel, {110.0f + 160 * i, -330, 150, 80});
        view.m_shipSlots.emplace_back(&frame.AddComponent<engine::Image>());
        view.m_ships.emplace_back(&MakeImage(scene, "Ship", &frame, {0, 0, 150, 80}));
    }
    auto& battle = MakeButton(scene, "BtnBattle", &panel, {350, -390, 340, 100});
    view.m_battleLabel = battle.Label();
    window.m_view = &view;
    window.m_btnBattle = battle.Button();
    // The holder sits on the window's root, but its figures are spawned under HeroSingleRect,
    // inside the panel, and so take part in the panel's scaling.
    auto& holder = root.AddComponent<Hero::HeroSingleHolder>();
    holder.SetRoot(&view.m_heroSingleRect->transform());
    window.m_heroSingle = &holder;
    return window;
}

// ---- card ----

std::vector<WarTargetEnemyOneInfo> WarTargetEnemyOneInfo::CreateByBounty(const Player::PlayerBountyInfo& bounty) {
    // The list has three entries in the order of the bounty's target fields, even if a target is
    // unknown, so a card's index tells which target it shows.
    std::vector<WarTargetEnemyOneInfo> list;
    for (const auto id : {bounty.target_id1, bounty.target_id2, bounty.target_id3}) {
        Player::PlayerBountyNpcDto dto(id);
        WarTargetEnemyOneInfo info;
        // A target the table does not hold leaves the card empty; one it holds shows its row, whatever
        // the row leaves out.
        if (dto.Exists()) {
            info.NpcId = id;
            info.SingleImageId = dto.GetImageId();
            info.ShipScale = dto.GetScale();
            info.NpcName = dto.GetName();
        }
        list.push_back(info);
    }
    return list;
}

std::vector<WarTargetEnemyOneInfo> WarTargetEnemyOneInfo::CreateByCampaignNpc(const Player::PlayerCampaignNpc::InfoPtr&) { return {}; }

// Takes just the picture from the hero; name and ship scale keep their defaults.
WarTargetEnemyOneInfo WarTargetEnemyOneInfo::CreateByHero(const Player::PlayerHeroInfo& hero) {
    WarTargetEnemyOneInfo info;
    info.SingleImageId = hero.img_idx;
    return info;
}

WarTargetEnemyOneInfo WarTargetEnemyOneInfo::CreateByImageId(int imageId) {
    WarTargetEnemyOneInfo info;
    // An id of 0 or below is not stored, so the record keeps its default picture id.
    if (imageId > 0) info.SingleImageId = imageId;
    return info;
}

void WarTargetEnemyOne::Awake() {
    SetText(m_contributionTitle, Term("popup_info_booster_contribution"));
    if (auto* button = m_btnClick.Get()) {
        engine::Ref<WarTargetEnemyOne> self(this);
        button->onClick.Subscribe([self] {
            auto* me = self.Get();
            if (!me) return;
            SfxManager::Play(SfxKind::ui_card);
            // Passes the card itself, so one handler can serve a row of cards and read the chosen
            // opponent from its Info.
            if (me->OnSelected) me->OnSelected(*me);
        }).AddTo(*this);
    }
}

// Keeps a copy of the record for the click handler, then draws marks, name and portrait from it. A
// picture id of 0 or below, or one without a sprite, hides the portrait.
void WarTargetEnemyOne::SetInfo(const WarTargetEnemyOneInfo& info) {
    Info = info;
    SetEnemy(static_cast<float>(info.ShipScale), static_cast<float>(WarTargetDifficulty::PlayerShips()));
    SetEnemyName(info.NpcName);
    const auto portrait = info.SingleImageId > 0 ? Player::PlayerHeroImageUtil::GetSprite(info.SingleImageId) : std::nullopt;
    SetSprite(m_portrait.Get(), portrait);
    if (auto* image = m_portrait.Get()) image->gameObject().SetActive(portrait.has_value());
}

// Separate from SetInfo, so a caller can rate the card against a strength other than the ready
// preset's.
void WarTargetEnemyOne::SetEnemy(float enemy, float player) { WarTargetDifficulty::Draw(m_difficults, enemy, player); }

// Besides the text this sets the card's style for the active scene: the race shows the
// contribution and the background, the bounty hides both. In other scenes the card keeps the style
// it has. Without a name label it returns at once and leaves the style alone too.
void WarTargetEnemyOne::SetEnemyName(const std::string& name) {
    auto* text = m_name.Get();
    if (!text) return;
    auto* rect = text->gameObject().rectTransform();
    if (SceneLoader::IsActiveScene(SceneKind::WarRace)) {
        if (rect) rect->SetAnchoredPosition({-45, rect->anchoredPosition().y});
        text->SetFontSize(30);
        text->SetColor({1, 1, 1, 1});
        if (auto* go = m_contributionRoot.Get()) go->SetActive(true);
        if (auto* go = m_backgroundRoot.Get()) go->SetActive(true);
        if (auto* go = m_selected.Get()) SetOffsets(*go, {-16, -76}, {-16, -76});
    } else if (SceneLoader::IsActiveScene(SceneKind::WarBounty)) {
        if (rect) rect->SetAnchoredPosition({-35, rect->anchoredPosition().y});
        text->SetFontSize(25);
        text->SetColor(HelperColor::Make("#f1e4bb", 1.0f));
        if (auto* go = m_selected.Get()) SetOffsets(*go, {12, 0}, {0, -40});
        if (auto* go = m_contributionRoot.Get()) go->SetActive(false);
        if (auto* go = m_backgroundRoot.Get()) go->SetActive(false);
    }
    text->SetText(engine::ui::EscapeRichText(name));
}

std::string WarTargetEnemyOne::GetEnemyName() const { return m_name ? m_name->text() : std::string(); }

// Shows a range, such as "10~25" for 10 and 25.
void WarTargetEnemyOne::ContributionScore(int min, int max) { SetText(m_contributionScore, engine::text::Format("{0}~{1}", min, max)); }

void WarTargetEnemyOne::SetSelected(bool value) {
    if (auto* go = m_selected.Get()) go->SetActive(value);
}

void WarTargetEnemyOne::HeroImageId(const std::optional<WarTargetEnemyOneInfo>& info) {
    // No record means no change: the card keeps its current opponent and is not cleared.
    if (info) SetInfo(*info);
}

void WarTargetEnemyOne::Visible() { StartRoutine(DoVisible()); }

engine::Routine WarTargetEnemyOne::DoVisible() {
    // Grows from whatever scale the card has now, so the caller must have shrunk it first for the
    // effect to be seen. The tween runs on its own; the wait below is a fixed time and does not
    // depend on its end.
    engine::DOScale(transform(), 1.0f, kVisibleDuration).SetEase(engine::Ease::OutQuad);
    if (auto* go = m_contributionRoot.Get()) go->SetActive(true);
    co_await engine::Seconds(kVisibleWait);
}

void WarTargetEnemyOne::Show() { gameObject().SetActive(true); }
void WarTargetEnemyOne::Close() { gameObject().SetActive(false); }

// Most positions follow from the card's size. For 260 by 420 the portrait is a square of 220, the
// name is at -210 + 40 = -170, the marks at -210 + 90 = -120 and the contribution at 210 - 50 =
// 160.
WarTargetEnemyOne& WarTargetEnemyOne::Build(engine::Scene& scene, engine::GameObject& parent, engine::Rect r) {
    auto& go = MakeRect(scene, "WarTargetEnemyOne", &parent, r);
    // Off before the button is added, so Awake first runs when the card is shown and finds the
    // button to subscribe to.
    go.SetActive(false);
    go.AddComponent<engine::Image>().SetColor({0.16f, 0.2f, 0.34f, 1});
    auto& one = go.AddComponent<WarTargetEnemyOne>();
    one.m_btnClick = &go.AddComponent<engine::Button>();
    auto& background = MakeRect(scene, "Background", &go, {0, 0, r.width, r.height});
    one.m_backgroundRoot = &background;
    one.m_portrait = &MakeImage(scene, "Portrait", &go, {0, 40, r.width - 40, r.width - 40});
    one.m_name = &MakeLabel(scene, "Name", &go, {0, -r.height / 2 + 40, r.width - 20, 50});
    // The marks do not scale with the card: five of 32 on a pitch of 40 take 192, so a card should
    // be at least that wide.
    for (std::size_t i = 0; i < kMarks; ++i)
        one.m_difficults.emplace_back(&MakeRect(scene, "Difficult", &go, {-80.0f + 40 * i, -r.height / 2 + 90, 32, 32}).AddComponent<engine::Image>());
    auto& contribution = MakeRect(scene, "Contribution", &go, {0, r.height / 2 - 50, r.width - 20, 80});
    one.m_contributionRoot = &contribution;
    one.m_contributionTitle = &MakeLabel(scene, "Title", &contribution, {0, 18, r.width - 20, 36});
    one.m_contributionScore = &MakeLabel(scene, "Score", &contribution, {0, -18, r.width - 20, 36});
    // Made last, so its see-through tint lies over the whole card; hidden until SetSelected turns
    // it on.
    auto& selected = MakeRect(scene, "Selected", &go, {0, 0, r.width, r.height});
    selected.AddComponent<engine::Image>().SetColor({1, 0.8f, 0.2f, 0.3f});
    selected.SetActive(false);
    one.m_selected = &selected;
    return one;
}

} // namespace Norvik::War
