/*
 * Builds and fills one mission row: title, progress gauge, reward tiles and claim button. Each
 * change of record runs through UpdateInfo, which redraws the words and tiles, then the button's
 * look, then whether the button can be pressed. A press goes up to the parent MissionOneWindow,
 * which handles the claim. ApplyRewarded is the way back: it marks the record as rewarded, adds
 * the row's amounts to the player's stores when told to, and redraws the row through the same
 * UpdateInfo.
 */
#include "mail/MissionOne.h"

#include "mail/MailWidgets.h"
#include "mail/MissionOneWindow.h"
#include "mail/MissionRewardKindUtil.h"
#include "mail/RewardToolTip.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "data/GremlinTables.h"
#include "data/HeroSpecialTables.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerInventory.h"
#include "ui/ToolTip.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Norvik::Mail {

using namespace Lobby::widgets;
using widgets::MakeTileLabel;
using widgets::SetGrey;
using widgets::SetSprite;
using Player::MissionRewardKind;
using Player::PlayerMissionInfoDto;

namespace {

engine::Color Hex(const char* hex, float alpha = 1.0f) { return HelperColor::Make(hex, alpha); }

void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}

// The tile starts inactive and appears only when SetReward turns its root on.
MissionOneReward BuildTile(engine::Scene& scene, const char* name, engine::GameObject* parent, float x) {
    MissionOneReward tile;
    auto& go = MakeRect(scene, name, parent, {x, -35, 80, 80});
    tile.m_root = &go;
    tile.m_gradeColor = &go.AddComponent<engine::Image>();
    tile.m_icon = &MakeImage(scene, "Icon", &go, {0, 0, 70, 70});
    tile.m_gradeIcon = &MakeImage(scene, "Grade", &go, {-28, 28, 24, 24});
    tile.m_number = &MakeTileLabel(scene, "Number", &go, {0, -30, 80, 26});
    tile.m_button = &go.AddComponent<engine::Button>();
    tile.m_tooltip = &BuildRewardToolTip(scene, &go, {0, 190, 520, 240}, true);
    go.SetActive(false);
    return tile;
}

// The item whose strings a reward's tooltip shows: gold, mineral and diamonds
// use their resource items.
int RewardItemId(MissionRewardKind kind, int id) {
    // These three kinds ignore the passed id; the others use it as the item id.
    switch (kind) {
    case MissionRewardKind::Gold: return 5001;
    case MissionRewardKind::Mineral: return 6001;
    case MissionRewardKind::Diamond: return 4001;
    default: return id;
    }
}

void ShowToolTip(const MissionOneReward& tile) {
    if (auto* tip = tile.m_tooltip.Get()) tip->Show();
}

}   // namespace

// Fills a tile in one of two ways. Heroes and gremlins are shown whatever their count and get a
// grade colour, a grade sprite and a popup tooltip. Everything else is hidden for a count of 0 or
// less, and otherwise gets the plain ground and an item tooltip.
void MissionOneView::SetReward(MissionOneReward& tile, MissionRewardKind kind, int id, int count) {
    auto number = [&] {
        auto* label = tile.m_number.Get();
        if (!label) return;
        // A count of 1 shows no number; the label appears from 2 upwards.
        label->gameObject().SetActive(count >= 2);
        label->SetText(count >= 2 ? HelperNumber::ToCurrenyShort(static_cast<float>(count), 0) : std::string());
    };
    if (kind == MissionRewardKind::Gremlin || kind == MissionRewardKind::Hero) {
        // An id with no table row keeps grade 0 and an empty icon, and the tile is still shown.
        int grade = 0;
        std::optional<engine::Sprite> icon;
        if (kind == MissionRewardKind::Gremlin) {
            if (const auto* row = GremlinSpecialsTable::Instance().GetInfoById(id)) {
                grade = row->grade;
                icon = Player::PlayerGremlinUtil::GetSprite(Player::PlayerGremlinUtil::GetImageId(row->type, row->grade));
            }
        } else if (const auto* row = HeroSpecialsTable::Instance().GetInfoById(id)) {
            // The hero table's grade is one below the grade used for sprites and colours, so a row
            // grade of 2 is drawn as 3. The gremlin's grade is used unchanged.
            grade = row->grade + 1;
            icon = Player::PlayerHeroImageUtil::GetSprite(row->image);
        }
        SetSprite(tile.m_icon.Get(), icon);
        SetSprite(tile.m_gradeIcon.Get(), Player::PlayerHeroImageUtil::GetGradeSprite(grade));
        if (auto* tip = tile.m_tooltip.Get()) tip->SetPopup(kind == MissionRewardKind::Hero, id);
        if (auto* c = tile.m_gradeColor.Get()) c->SetColor(HelperColor::GetGrade(grade));
        number();
        SetActive(tile.m_root, true);
        return;
    }
    if (count <= 0) {
        SetActive(tile.m_root, false);
        return;
    }
    SetSprite(tile.m_icon.Get(), MissionRewardKindUtil::GetSprite(kind, id));
    SetSprite(tile.m_gradeIcon.Get(), std::nullopt);
    if (auto* c = tile.m_gradeColor.Get()) c->SetColor(widgets::kNoGradeGround);
    number();
    if (auto* tip = tile.m_tooltip.Get()) {
        SetItemToolTip(tip, PlayerUtil::FindTypeKind::Item, RewardItemId(kind, id));
        if (tip->GetComponent<engine::Canvas>()) tip->AddCanvasAndSortingOder("Dialog", 1);
    }
    SetActive(tile.m_root, true);
}

engine::GameObject& MissionOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    // One row across the window: the words and the gauge above the reward tiles, the claim button at the
    // right end.
    auto& go = MakeRect(scene, kPrefabAddress, parent, {0, 0, kWidth, kHeight});
    auto& one = go.AddComponent<MissionOne>();
    auto& view = one.m_view;
    view.m_titleBackground = &go.AddComponent<engine::Image>();
    view.m_title = &MakeLabel(scene, "Title", &go, {-250, 50, 780, 44});
    view.m_progress = &MakeLabel(scene, "Progress", &go, {270, 50, 200, 44});
    // The cell's title ground is a light grey: its words are dark.
    view.m_title->SetColor(engine::look::kControlText);
    view.m_progress->SetColor(engine::look::kControlText);
    view.m_gauge = &MakeSlider(scene, "Gauge", &go, {-150, 14, 1000, 16});
    if (auto* fill = view.m_gauge->fillRect()) view.m_gaugeFill = &fill->gameObject();
    // Tiles are 80 wide at steps of 90: tile 0 is at -600, tile 1 at -510, tile 2 at -420. The
    // hero at -60 and the gremlin at 30 take places 6 and 7 of the same grid, so a seventh tile in
    // this loop would land on the hero's.
    for (int i = 0; i < MissionOneView::kRewardTiles; ++i)
        view.m_rewards[static_cast<std::size_t>(i)] =
            BuildTile(scene, ("Reward" + std::to_string(i)).c_str(), &go, -600.0f + 90.0f * static_cast<float>(i));
    view.m_hero = BuildTile(scene, "RewardHero", &go, -60);
    view.m_gremlin = BuildTile(scene, "RewardGremlin", &go, 30);
    one.m_button = &MakeButton(scene, "BtnReceive", &go, {540, 0, 200, 90});
    view.m_buttonTitle = one.m_button->Label();
    view.m_buttonImage = one.m_button->gameObject().GetComponent<engine::Image>();
    return go;
}

// The tile handlers look their tile up in m_view at the time of the click, so they use whatever
// tooltip content the latest SetReward put there.
void MissionOne::Start() {
    OnClick(m_button.Get(), *this, [this] { OnClick_GetReward(); });
    for (std::size_t i = 0; i < m_view.m_rewards.size(); ++i)
        OnClick(m_view.m_rewards[i].m_button.Get(), *this, [this, i] { ShowToolTip(m_view.m_rewards[i]); });
    OnClick(m_view.m_hero.m_button.Get(), *this, [this] { ShowToolTip(m_view.m_hero); });
    OnClick(m_view.m_gremlin.m_button.Get(), *this, [this] { ShowToolTip(m_view.m_gremlin); });
}

void MissionOne::UpdateInfo(const InfoPtr& infoOrNull) {
    UpdateViewInfo(infoOrNull);
    UpdateViewButton(infoOrNull);
    UpdateInteract(infoOrNull);
}

void MissionOne::UpdateViewInfo(const InfoPtr& info) {
    auto& view = m_view;
    // With no record only the tiles are hidden; the title, progress and gauge keep their last
    // values.
    if (!info) {
        for (auto& tile : view.m_rewards) SetActive(tile.m_root, false);
        SetActive(view.m_hero.m_root, false);
        SetActive(view.m_gremlin.m_root, false);
        return;
    }
    const PlayerMissionInfoDto dto(*info);
    SetText(view.m_title.Get(), Outside(dto.GetDesc()));
    SetText(view.m_progress.Get(), engine::text::Format("{0}/{1}", dto.GetCur(), dto.GetGoal()));
    const float factor = dto.GetGoalFactor();
    // Set without notifying, so filling the row does not fire the slider's change listeners.
    if (auto* gauge = view.m_gauge.Get()) gauge->SetValueWithoutNotify(factor);
    // At a factor of 0 the fill object is switched off altogether.
    SetActive(view.m_gaugeFill, factor > 0);
    const auto rewards = dto.GetRewardItemArray();
    // Tiles beyond the record's rewards are hidden, so a reused cell shows nothing of its previous
    // mission: with 2 rewards, tiles 2 and up go off.
    for (std::size_t i = 0; i < view.m_rewards.size(); ++i) {
        if (i < rewards.size())
            view.SetReward(view.m_rewards[i], rewards[i].kind, rewards[i].id, rewards[i].amount);
        else
            SetActive(view.m_rewards[i].m_root, false);
    }
    const auto hero = dto.GetRewardHero();
    if (hero.id > 0)
        view.SetReward(view.m_hero, hero.kind, hero.id, hero.amount);
    else
        SetActive(view.m_hero.m_root, false);
    const auto gremlin = dto.GetRewardGremlin();
    if (gremlin.id > 0)
        view.SetReward(view.m_gremlin, gremlin.kind, gremlin.id, gremlin.amount);
    else
        SetActive(view.m_gremlin.m_root, false);
}

// Sets the look only; UpdateInteract decides whether a press works. A rewarded row is grey
// throughout, icons included. An unrewarded row has coloured icons, and its button is coloured
// only when the mission is completed.
void MissionOne::UpdateViewButton(const InfoPtr& info) {
    auto& view = m_view;
    auto greyIcons = [&](bool grey) {
        for (auto& tile : view.m_rewards) SetGrey(tile.m_icon.Get(), grey);
        SetGrey(view.m_hero.m_icon.Get(), grey);
        SetGrey(view.m_gremlin.m_icon.Get(), grey);
    };
    if (!info) {
        SetText(view.m_buttonTitle.Get(), std::string());
        SetGrey(view.m_buttonImage.Get(), true);
        return;
    }
    const PlayerMissionInfoDto dto(*info);
    if (dto.IsRewarded()) {
        SetText(view.m_buttonTitle.Get(), Term("info_received"));
        SetGrey(view.m_buttonImage.Get(), true);
        if (auto* image = view.m_buttonImage.Get()) image->SetColor(Hex("#AEAEAE"));
        if (auto* bg = view.m_titleBackground.Get()) bg->SetColor(Hex("#AEAEAE"));
        greyIcons(true);
        return;
    }
    SetText(view.m_buttonTitle.Get(), Term("button_receive"));
    const bool completed = dto.IsCompleted();
    SetGrey(view.m_buttonImage.Get(), !completed);
    if (auto* image = view.m_buttonImage.Get()) image->SetColor(Hex(completed ? "#EBAF3C" : "#AEAEAE"));
    if (auto* bg = view.m_titleBackground.Get()) bg->SetColor(Hex("#F8F8F8", 0.64f));
    // Takes the grey off again, since the cell may have shown a rewarded mission before.
    greyIcons(false);
}

// The button can be pressed only for a completed, unrewarded mission whose claim is not already
// pending.
void MissionOne::UpdateInteract(const InfoPtr& info) {
    auto* button = m_button.Get();
    if (!button) return;
    auto set = [button](bool visible, bool interactable) {
        button->SetIsVisible(visible);
        if (auto* b = button->Button()) b->SetInteractable(interactable);
    };
    if (!info) {
        set(false, false);
        return;
    }
    const PlayerMissionInfoDto dto(*info);
    if (dto.IsRewarded()) {
        // Only daily missions stay in view once rewarded, with a visible but dead button. In the
        // other categories the whole cell is switched off.
        if (dto.GetInfoCategory() != static_cast<int>(Player::PlayerMissionCategory::Day)) {
            gameObject().SetActive(false);
            return;
        }
        set(true, false);
        return;
    }
    auto* tab = GetComponentInParent<MissionOneWindow>();
    // Compares mission ids, so a pending claim blocks its own row and leaves the others pressable.
    // A cell with no parent tab counts as not pending.
    const bool pending = tab && tab->PendingMissionId() == info->mission_id;
    set(true, dto.IsCompleted() && !pending);
}

// Marks the mission as rewarded and moves its cell to the end of its siblings. The status is
// written into the record itself, so the new state is there for anyone else who holds it.
// `addRowAmounts` also credits the row's own amounts to the empire and inventory; passing true
// when the reply has already updated those would count the reward twice.
void MissionOne::ApplyRewarded(bool addRowAmounts) {
    const auto info = Info();
    if (!info) return;
    info->status = Player::PlayerMissionStatus::Rewarded;
    const PlayerMissionInfoDto dto(*info);
    if (!addRowAmounts) {
        UpdateInfo(info);
        SetAsLastSibling();
        return;
    }
    // The reply had no resources of its own, so the row's amounts are what the
    // empire was given.
    if (auto* empire = Player::PlayerEmpire::Instance(); empire && empire->GetInfo()) {
        // The amounts are added to the existing record, which is then handed to UpdateInfo: with
        // 100 gold held and a reward of 50, the record goes in with 150.
        const auto& record = empire->GetInfo();
        record->gold += dto.GetGold();
        record->mineral += dto.GetMineral();
        record->credit += dto.GetDiamond();
        empire->UpdateInfo(record, true);
    }
    auto& inventory = Player::PlayerInventory::Instance();
    for (const auto& [id, count] : dto.GetItemArray()) {
        if (id <= 0 || count <= 0) continue;
        // Only an item that already has an inventory record is raised: 5 held and 3 rewarded gives
        // 8.
        if (auto item = inventory.GetInfoOrNullById(id)) {
            item->item_cnt += count;
            inventory.UpdateInfo(item, true);
        }
    }
    UpdateInfo(info);
    SetAsLastSibling();
}

void MissionOne::OnClick_GetReward() {
    SfxManager::Play(SfxKind::ui_btn_common);
    // Without a parent tab the click only plays its sound. The cell passes itself along so that
    // the tab knows which mission to claim.
    if (auto* tab = GetComponentInParent<MissionOneWindow>()) tab->GetReward(*this);
}

}   // namespace Norvik::Mail
