#include "mail/MissionWindow.h"

#include "mail/MailRewardHandOut.h"
#include "mail/MailWidgets.h"
#include "mail/RewardToolTip.h"

#include "core/BackgroundController.h"
#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "data/GremlinTables.h"
#include "data/HeroSpecialTables.h"
#include "lobby/LobbyWidgets.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionMission.h"
#include "network/actions/HttpActionMultiQuery.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerInventory.h"
#include "player/PlayerInventoryUtil.h"
#include "player/PlayerMissionDay.h"
#include "player/PlayerMissionMain.h"
#include "ui/AssetPool.h"
#include "ui/ToolTip.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <any>

namespace Norvik::Mail {

using namespace Lobby::widgets;
using widgets::CentreTabLabel;
using widgets::MakeTileLabel;
using widgets::MakeWindowFrame;
using widgets::SetGrey;
using widgets::SetSprite;
using Player::MissionRewardKind;
using Player::PlayerMissionInfoDto;

namespace {

engine::Color Hex(const char* hex, float alpha = 1.0f) { return HelperColor::Make(hex, alpha); }

void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}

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

bool HasResources(const Network::HttpResponse& response) {
    const auto& payload = response.payload;
    return payload && payload->is_object() && payload->as_object().contains("resources");
}

const DialogConfirmItemList* TilesOf(const Network::HttpResponse& response) { return std::any_cast<DialogConfirmItemList>(&response.extra); }

// Sends the list query `Call` for `owner`; `completed` hears whether it
// succeeded, after the failure toast when `toastFailure`.
template <class Call> void RequestList(engine::Behaviour& owner, std::function<void(bool)> completed, bool toastFailure) {
    std::make_shared<Call>(&owner)
        ->OnCompleted(
            [completed](const Network::HttpResponse&) {
                if (completed) completed(true);
            },
            [completed, toastFailure](Network::HttpStatusCode status) {
                if (toastFailure) ToastStatus(status);
                if (completed) completed(false);
            })
        ->RequestAsync();
}

}   // namespace

// ---- Reward kinds ----

std::optional<engine::Sprite> MissionRewardKindUtil::GetSprite(MissionRewardKind kind, int id) {
    auto* atlas = ResourceAtlas::Instance();
    switch (kind) {
    case MissionRewardKind::Gold: return atlas ? atlas->GetCommon("item_gold") : std::nullopt;
    case MissionRewardKind::Mineral: return atlas ? atlas->GetCommon("item_mineral") : std::nullopt;
    case MissionRewardKind::Diamond: return atlas ? atlas->GetCommon("item_diamond") : std::nullopt;
    case MissionRewardKind::Item:
        if (PlayerMissionInfoDto::IsPointItem(id)) return atlas ? atlas->GetCommon("icon_dailypoint") : std::nullopt;
        return Player::PlayerInventoryUtil::GetSprite(id);
    default: return std::nullopt;
    }
}

// ---- Cell ----

void MissionOneView::SetReward(MissionOneReward& tile, MissionRewardKind kind, int id, int count) {
    auto number = [&] {
        auto* label = tile.m_number.Get();
        if (!label) return;
        label->gameObject().SetActive(count >= 2);
        label->SetText(count >= 2 ? HelperNumber::ToCurrenyShort(static_cast<float>(count), 0) : std::string());
    };
    if (kind == MissionRewardKind::Gremlin || kind == MissionRewardKind::Hero) {
        int grade = 0;
        std::optional<engine::Sprite> icon;
        if (kind == MissionRewardKind::Gremlin) {
            if (const auto* row = GremlinSpecialsTable::Instance().GetInfoById(id)) {
                grade = row->grade;
                icon = Player::PlayerGremlinUtil::GetSprite(Player::PlayerGremlinUtil::GetImageId(row->type, row->grade));
            }
        } else if (const auto* row = HeroSpecialsTable::Instance().GetInfoById(id)) {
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
    if (auto* gauge = view.m_gauge.Get()) gauge->SetValueWithoutNotify(factor);
    SetActive(view.m_gaugeFill, factor > 0);
    const auto rewards = dto.GetRewardItemArray();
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
    greyIcons(false);
}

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
        if (dto.GetInfoCategory() != static_cast<int>(Player::PlayerMissionCategory::Day)) {
            gameObject().SetActive(false);
            return;
        }
        set(true, false);
        return;
    }
    auto* tab = GetComponentInParent<MissionOneWindow>();
    const bool pending = tab && tab->PendingMissionId() == info->mission_id;
    set(true, dto.IsCompleted() && !pending);
}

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
        const auto& record = empire->GetInfo();
        record->gold += dto.GetGold();
        record->mineral += dto.GetMineral();
        record->credit += dto.GetDiamond();
        empire->UpdateInfo(record, true);
    }
    auto& inventory = Player::PlayerInventory::Instance();
    for (const auto& [id, count] : dto.GetItemArray()) {
        if (id <= 0 || count <= 0) continue;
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
    if (auto* tab = GetComponentInParent<MissionOneWindow>()) tab->GetReward(*this);
}

// ---- Tab windows ----

void MissionOneWindow::Show(Action completed, bool ani) {
    engine::Ref<MissionOneWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get())
                if (auto* scroll = me->ScrollView()) scroll->SetVerticalNormalizedPosition(1);
            if (completed) completed();
        },
        ani);
}

void MissionOneWindow::Clear() {
    BaseOneRxInfoWindow::Clear();
    if (auto* pool = AssetPool::Instance())
        if (auto* content = Content()) pool->ReturnChilds(&content->gameObject());
}

void MissionOneWindow::GetReward(MissionOne& one) {
    if (const auto info = one.Info()) Request_GetReward(info->mission_id);
}

void MissionOneWindow::FillStandard(const RxInfoList& list) {
    EnsurePool(kPoolKey);
    SetRxInfosAsync(kPoolKey, list);
}

void MissionOneWindow::OnRewardFailed(int status) { ToastStatus(static_cast<Network::HttpStatusCode>(status)); }

template <class Call> void MissionOneWindow::SendReward(std::int64_t missionId, std::function<void(const DialogConfirmItemList*, bool)> onSuccess) {
    if (m_pendingMissionId != 0 || missionId <= 0) return;
    m_pendingMissionId = missionId;
    RefreshAllOnes();
    engine::Ref<MissionOneWindow> self(this);
    auto release = [self] {
        if (auto* me = self.Get()) {
            me->m_pendingMissionId = 0;
            me->RefreshAllOnes();
        }
    };
    std::make_shared<Call>(this, missionId)
        ->OnCompleted(
            [release, onSuccess = std::move(onSuccess)](const Network::HttpResponse& response) {
                release();
                if (onSuccess) onSuccess(TilesOf(response), HasResources(response));
            },
            [self, release](Network::HttpStatusCode status) {
                release();
                if (auto* me = self.Get()) me->OnRewardFailed(static_cast<int>(status));
            },
            [release](int) { release(); })
        ->RequestAsync();
}

template <class Call, class Store> void MissionOneWindow::SendPointedReward(std::int64_t missionId) {
    engine::Ref<MissionOneWindow> self(this);
    SendReward<Call>(missionId, [self, missionId](const DialogConfirmItemList* tiles, bool hadResources) {
        auto* me = self.Get();
        if (!me) return;
        if (auto* panel = me->m_pointPanel.Get()) panel->SetTotalPoint(Store::Instance().TakeTotalPointInStdRxInfoList());
        me->ApplyRewards(missionId, tiles, hadResources);
    });
}

void MissionOneWindow::ApplyRewards(std::int64_t mission_id, const DialogConfirmItemList* extra, bool replyHadResources) {
    RemoveAlertReward(mission_id);
    if (auto* one = FindOne(mission_id, false)) {
        one->ApplyRewarded(!replyHadResources);
    }
    if (!extra || extra->empty()) {
        ToastTerm("popup_mission_reward");
        return;
    }
    // The hand-out belongs to the mission window, so switching tabs does not cut it short.
    auto* window = GetComponentInParent<MissionWindow>();
    if (window && window->gameObject().activeInHierarchy()) window->StartRoutine(MailRewardHandOut::DoGetReward(*extra));
}

void MissionOneWindow::RemoveAlertReward(std::int64_t mission_id) {
    auto& alert = Player::PlayerAlertMission::Instance();
    alert.SetOff(mission_id);
    alert.Save();
}

void MissionDayWindow::SetupOnesAndPoint() {
    auto& store = Player::PlayerMissionDay::Instance();
    FillStandard(store.GetStdRxInfoList());
    if (auto* panel = m_pointPanel.Get()) {
        panel->SetupOnes(store.GetPointRxInfoList());
        panel->SetTotalPoint(store.TakeTotalPointInStdRxInfoList());
    }
}

void MissionDayWindow::Request_InfoList(std::function<void(bool)> completed) {
    RequestList<Network::HttpAction_MissionDaily_InfoList>(*this, std::move(completed), false);
}

void MissionDayWindow::Request_GetReward(std::int64_t mission_id) {
    SendPointedReward<Network::HttpAction_MissionDaily_GetReward, Player::PlayerMissionDay>(mission_id);
}

void MissionWeeklyWindow::SetupOnesAndPoint() {
    auto& store = Player::PlayerMissionWeekly::Instance();
    FillStandard(store.GetStdRxInfoList());
    if (auto* panel = m_pointPanel.Get()) {
        panel->SetupOnes(store.GetPointRxInfoList());
        panel->SetTotalPoint(store.TakeTotalPointInStdRxInfoList());
    }
}

void MissionWeeklyWindow::Request_InfoList(std::function<void(bool)> completed) {
    RequestList<Network::HttpAction_MissionWeekly_InfoList>(*this, std::move(completed), false);
}

void MissionWeeklyWindow::Request_GetReward(std::int64_t mission_id) {
    SendPointedReward<Network::HttpAction_MissionWeekly_GetReward, Player::PlayerMissionWeekly>(mission_id);
}

void MissionMainWindow::SetupOnesAndPoint() { FillStandard(Player::PlayerMissionMain::Instance().GetRxInfoList()); }

void MissionMainWindow::Request_InfoList(std::function<void(bool)> completed) {
    RequestList<Network::HttpAction_MissionMain_InfoList>(*this, std::move(completed), true);
}

void MissionMainWindow::Request_GetReward(std::int64_t mission_id) {
    engine::Ref<MissionMainWindow> self(this);
    SendReward<Network::HttpAction_MissionMain_GetReward>(mission_id, [self, mission_id](const DialogConfirmItemList* tiles, bool hadResources) {
        auto* me = self.Get();
        if (!me) return;
        me->ApplyRewards(mission_id, tiles, hadResources);
        // Claiming a main mission may open its follow-ups: the list is asked
        // for again.
        me->Request_InfoList([self](bool ok) {
            if (auto* tab = self.Get(); tab && ok) tab->SetupOnesAndPoint();
        });
    });
}

void MissionCommanderWindow::SetupOnesAndPoint() {
    // Record i to cell i; a rewarded record's cell is hidden.
    const auto list = Player::PlayerMissionCommander::Instance().GetRxInfoList();
    EnsurePool(kPoolKey);
    auto ones = GetAllOnes(true);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i >= ones.size()) {
            AddOneAysnc(kPoolKey, list[i]);
            continue;
        }
        ones[i]->SetRxInfo(list[i]);
        const auto info = list[i]->Value();
        if (info && info->status == Player::PlayerMissionStatus::Rewarded)
            ones[i]->Close(false);
        else
            ones[i]->Show(false);
    }
    for (std::size_t i = list.size(); i < ones.size(); ++i) ones[i]->Close(false);
}

void MissionCommanderWindow::AddOneAysnc(const std::string& tagOfAssetPool, const RxInfoPtr& rxInfo) {
    auto* pool = AssetPool::Instance();
    if (!pool) return;
    engine::Ref<MissionCommanderWindow> self(this);
    pool->GetOneAysnc(tagOfAssetPool, [self, rxInfo](engine::GameObject* go) {
        auto* me = self.Get();
        if (!me || !go) return;
        auto* one = me->AdoptPooled(go, false);
        if (!one) return;
        one->SetRxInfo(rxInfo);
        const auto info = rxInfo ? rxInfo->Value() : nullptr;
        if (info && info->status == Player::PlayerMissionStatus::Rewarded)
            one->Close(false);
        else
            one->Show(false);
    });
}

void MissionCommanderWindow::Request_InfoList(std::function<void(bool)> completed) {
    RequestList<Network::HttpAction_MissionCommander_InfoList>(*this, std::move(completed), false);
}

void MissionCommanderWindow::Request_GetReward(std::int64_t mission_id) {
    engine::Ref<MissionCommanderWindow> self(this);
    SendReward<Network::HttpAction_MissionCommander_GetReward>(mission_id, [self, mission_id](const DialogConfirmItemList* tiles, bool hadResources) {
        if (auto* me = self.Get()) me->ApplyRewards(mission_id, tiles, hadResources);
    });
}

void MissionCommanderWindow::OnRewardFailed(int status) {
    if (!MailRewardHandOut::ToastNoSlot(status)) MissionOneWindow::OnRewardFailed(status);
}

// ---- Window ----

namespace {

template <class W>
W& BuildTab(engine::Scene& scene, const char* name, engine::GameObject* parent, bool withPoints, engine::Ref<engine::GameObject>& root) {
    // The tab fills the panel below the tabs; the daily and weekly tabs keep their point bar on top of the list.
    auto& go = MakeRect(scene, name, parent, {0, -85, 1360, 590});
    root = &go;
    auto& tab = go.AddComponent<W>();
    tab.SetUseBackButtonStack(false);
    tab.SetVisibleNaviBackButton(false);
    auto& scroll = MakeScroll(scene, "Scroll", &go, {0, withPoints ? -125.f : 0.f, 1360, withPoints ? 340.f : 590.f});
    // The point bar comes after the list, so the reward popup under its boxes draws over the list's first row.
    if (withPoints) tab.m_pointPanel = &MissionPointPanel::Build(scene, &go);
    if (auto* panel = tab.m_pointPanel.Get()) panel->gameObject().rectTransform()->SetAnchoredPosition({0, 175});
    auto& layout = scroll.content()->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 10;
    tab.SetScrollView(&scroll);
    tab.SetOnePrefab(MissionOne::kPrefabAddress);
    go.SetActive(false);
    return tab;
}

}   // namespace

MissionWindow& MissionWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Wide rather than tall, so the whole window stands below the top bar at its own size.
    const auto frame = MakeWindowFrame(scene, kPrefabAddress, parent, {1400, 780});
    auto& root = *frame.root;
    auto& panel = *frame.panel;
    auto& w = root.AddComponent<MissionWindow>();
    auto& view = w.m_view;
    view.m_caption = &MakeLabel(scene, "Caption", &panel, {0, 345, 600, 60}, Popups::widgets::TextRole::Title);
    view.m_closeButton = &MakeButton(scene, "BtnClose", &panel, {640, 345, 80, 80});
    auto& tabs = MakeRect(scene, "Tabs", &panel, {0, 265, 1360, 80});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    static constexpr const char* kNames[] = {"TabDay", "TabWeekly", "TabMain", "TabCommander"};
    for (int i = 0; i < MissionWindowView::kTabs; ++i) {
        auto& t = MakeToggle(scene, kNames[i], &tabs, {-510.0f + 340.0f * static_cast<float>(i), 0, 330, 80});
        t.SetGroup(&group);
        CentreTabLabel(t);
        view.m_toggles[static_cast<std::size_t>(i)] = &t;
        view.m_labels[static_cast<std::size_t>(i)] = t.gameObject().GetComponentInChildren<engine::Text>(true);
        auto& badge = MakeImage(scene, "Badge", &t.gameObject(), {150, 25, 30, 30}).gameObject();
        badge.SetActive(false);
        view.m_badges[static_cast<std::size_t>(i)] = &badge;
    }
    group.allowSwitchOff = true;
    w.m_dayWindow = &BuildTab<MissionDayWindow>(scene, "MissionDayWindow", &panel, true, view.m_roots[0]);
    w.m_weeklyWindow = &BuildTab<MissionWeeklyWindow>(scene, "MissionWeeklyWindow", &panel, true, view.m_roots[1]);
    w.m_mainWindow = &BuildTab<MissionMainWindow>(scene, "MissionMainWindow", &panel, false, view.m_roots[2]);
    w.m_commanderWindow = &BuildTab<MissionCommanderWindow>(scene, "MissionCommanderWindow", &panel, false, view.m_roots[3]);
    return w;
}

void MissionWindow::Start() {
    SetText(m_view.m_caption.Get(), Term("button_mission"));
    static constexpr const char* kTerms[] = {"sub_mission_daily", "sub_mission_weekly", "sub_mission_main", "sub_mission_user"};
    for (int i = 0; i < MissionWindowView::kTabs; ++i) SetText(m_view.m_labels[static_cast<std::size_t>(i)].Get(), Term(kTerms[i]));
    if (auto* close = m_view.m_closeButton.Get()) close->SetLabel("X");
    OnClick(m_view.m_closeButton.Get(), *this, [this] { Close({}, true); });
    engine::Ref<MissionWindow> self(this);
    Player::PlayerAlertMission::Instance()
        .evtStatusChanged
        .Subscribe([self] {
            if (auto* me = self.Get()) me->RefreshVisibleAlertAtTaps();
        })
        .AddTo(*this);
    m_wired = true;
    for (int i = 0; i < MissionWindowView::kTabs; ++i)
        if (auto* toggle = m_view.m_toggles[static_cast<std::size_t>(i)].Get())
            toggle->onValueChanged
                .Subscribe([self, i](bool on) {
                    if (auto* me = self.Get()) me->OnToggle(i, on);
                })
                .AddTo(*this);
}

MissionOneWindow* MissionWindow::Tab(int tab) const {
    switch (tab) {
    case 0: return m_dayWindow.Get();
    case 1: return m_weeklyWindow.Get();
    case 2: return m_mainWindow.Get();
    case 3: return m_commanderWindow.Get();
    default: return nullptr;
    }
}

void MissionWindow::OnToggle_Day(bool on) { OnToggle(0, on); }
void MissionWindow::OnToggle_Weekly(bool on) { OnToggle(1, on); }
void MissionWindow::OnToggle_Main(bool on) { OnToggle(2, on); }
void MissionWindow::OnToggle_Commander(bool on) { OnToggle(3, on); }

void MissionWindow::OnToggle(int tab, bool on) {
    auto* window = Tab(tab);
    if (!window) return;
    if (!on) {
        window->Close({}, true);
        return;
    }
    SfxManager::Play(SfxKind::ui_btn_tab);
    engine::Ref<MissionOneWindow> ref(window);
    window->Show(
        [ref] {
            if (auto* w = ref.Get())
                if (auto* panel = w->m_pointPanel.Get()) panel->Show();
        },
        false);
    for (int i = 0; i < MissionWindowView::kTabs; ++i)
        if (auto* label = m_view.m_labels[static_cast<std::size_t>(i)].Get())
            label->SetColor(i == tab ? HelperColor::Make(245, 169, 36, 255) : engine::Color{0, 0, 0, 1});
    RefreshVisibleAlertAtTaps();
}

void MissionWindow::RefreshVisibleAlertAtTaps() {
    const auto flags = Player::PlayerAlertMission::Instance().IsOnTapCategory();
    for (std::size_t i = 0; i < m_view.m_badges.size() && i < flags.size(); ++i) SetActive(m_view.m_badges[i], flags[i]);
}

void MissionWindow::Show(Action completed, bool ani) {
    if (auto* background = BackgroundController::Instance()) background->SetIsBlur(true);
    RefreshVisibleAlertAtTaps();
    if (auto* day = m_dayWindow.Get())
        if (auto* panel = day->m_pointPanel.Get()) panel->SetSlidePoint(100);
    if (auto* weekly = m_weeklyWindow.Get())
        if (auto* panel = weekly->m_pointPanel.Get()) panel->SetSlidePoint(200);
    engine::Ref<MissionWindow> self(this);
    auto shared = std::make_shared<Action>(std::move(completed));
    BaseNaviWindow::Show(
        [self, shared] {
            if (auto* me = self.Get()) me->StartRoutine(me->DoShow(std::move(*shared)));
        },
        ani);
}

engine::Routine MissionWindow::DoShow(Action completed) {
    auto done = std::make_shared<int>(0);
    auto call = std::make_shared<Network::HttpAction_MultiQuery_Custom>(
        this, std::vector<std::string>{"MissionDailyInfoList", "MissionWeeklyInfoList", "MissionInfoList", "MissionCommanderInfoList"});
    call->OnCompleted([done](const Network::HttpResponse&) { *done = 1; });
    call->RequestAsync();
    {
        auto wait = engine::Until([done] { return *done != 0; });
        co_await wait;
    }
    const std::array<bool, MissionWindowView::kTabs> active = {
        Player::PlayerMissionDay::Instance().IsActive(), Player::PlayerMissionWeekly::Instance().IsActive(),
        Player::PlayerMissionMain::Instance().IsActive(), Player::PlayerMissionCommander::Instance().IsActive()};
    for (int i = 0; i < MissionWindowView::kTabs; ++i)
        if (auto* toggle = m_view.m_toggles[static_cast<std::size_t>(i)].Get()) toggle->gameObject().SetActive(active[static_cast<std::size_t>(i)]);
    for (int i = 0; i < MissionWindowView::kTabs; ++i)
        if (auto* tab = Tab(i)) tab->SetupOnesAndPoint();
    RefreshVisibleAlertAtTaps();
    m_filled = true;
    if (auto* day = m_view.m_toggles[0].Get()) {
        if (day->isOn())
            OnToggle(0, true);
        else
            day->SetIsOn(true);
    }
    if (completed) completed();
}

void MissionWindow::Close(Action completed, bool ani) {
    SfxManager::Play(SfxKind::ui_btn_back);
    if (auto* background = BackgroundController::Instance()) background->SetIsBlur(false);
    engine::Ref<MissionWindow> self(this);
    BaseNaviWindow::Close(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) {
                for (int i = 0; i < MissionWindowView::kTabs; ++i) {
                    auto* tab = me->Tab(i);
                    if (!tab) continue;
                    if (auto* panel = tab->m_pointPanel.Get()) panel->Clear();
                    tab->Clear();
                    tab->Close({}, false);
                }
            }
            if (completed) completed();
        },
        ani);
}

}   // namespace Norvik::Mail
