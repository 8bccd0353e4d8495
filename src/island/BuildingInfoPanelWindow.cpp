/*
 * Draws the harvest panel with its five resource rows, the governor panel and the island panel
 * with its list of cells. The first two and the island panel's details follow the island selected
 * in `PlayerSelect`. The harvest panel subscribes to that selection and also reads the stored
 * island once a second, whereas the other two redraw when their update methods are called. A
 * harvest runs from the button through a confirmation to the request, and its result comes back
 * through the selection, which redraws the panel.
 */
#include "island/BuildingInfoPanelWindow.h"

#include "core/HelperDateTime.h"
#include "core/HelperNumber.h"
#include "core/PlayerSkillUtil.h"
#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "data/InfoTermTable.h"
#include "island/IslandLinks.h"
#include "island/IslandPanelWidgets.h"
#include "network/actions/HttpActionIsland.h"
#include "player/PlayerHeroInfo.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerIslandInfoDto.h"
#include "player/PlayerSelect.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <any>

namespace Norvik::Island {

using namespace widgets;

using Player::PlayerIsland;
using Player::PlayerSelect;

namespace {

std::string Term(std::string_view key) { return InfoTermTable::GetValue(key); }

// Without a sprite the image is cleared and its object hidden, so no empty picture stays on
// screen. The native size is taken just when there is a sprite to take it from.
void ShowSprite(const engine::Ref<engine::Image>& image, const std::optional<engine::Sprite>& sprite, bool nativeSize) {
    auto* i = image.Get();
    if (!i) return;
    i->SetSprite(sprite ? &*sprite : nullptr);
    if (sprite && nativeSize) i->SetNativeSize();
    i->gameObject().SetActive(sprite.has_value());
}

} // namespace

// Multiplies the grade's own factor by a common 0.6. Index 5 is the one grade with unequal sides:
// 1.0 and 1.1 become 0.6 wide and 0.66 high. Index 7 gives 0.54 both ways. An index outside 0 to 7
// has no scale.
std::optional<engine::Vector2> GradeFrameScale(int gradeIndex) {
    float x = 0, y = 0;
    switch (gradeIndex) {
    case 0:
    case 1:
    case 3: x = y = 1.1f; break;
    case 2: x = y = 1.1486f; break;
    case 4:
    case 6: x = y = 1.0f; break;
    case 5: x = 1.0f, y = 1.1f; break;
    case 7: x = y = 0.9f; break;
    default: return std::nullopt;
    }
    return engine::Vector2{x * 0.6f, y * 0.6f};
}

// An unknown grade leaves the image at the scale it already has.
void ApplyGradeFrameScale(engine::Image* image, int gradeIndex) {
    if (!image) return;
    if (auto scale = GradeFrameScale(gradeIndex)) image->transform().SetLocalScale({scale->x, scale->y, 1});
}

// ---- info panel ----

void BuildingInfoPanelWindowView::Start() {
    SetText(m_benefitLabel, Term("info_island_point"));
    SetText(m_maxLevelLabel, Term("info_island_size"));
    SetText(m_envBonusLabel, Term("info_island_env_bonus"));
    SetLabel(m_btnHarvest, Term("button_retrieve"));
    for (auto& item : m_resItems)
        if (auto* i = item.Get()) SetText(i->current, Term("info_stored_resource"));
}

// Rows count from 1 and the times are in milliseconds. With a `max` of 3,600,000 and a `cur` of
// 900,000 the gauge stands at 0.25 and the timer shows the 45 minutes left. If `min` is 1,800,000
// the row is still yellow, as `cur` has not reached it.
void BuildingInfoPanelWindowView::SetResItem(int row, std::int64_t min, std::int64_t max, std::int64_t cur) {
    if (row < 1 || row > 5) return;
    auto* item = m_resItems[static_cast<size_t>(row - 1)].Get();
    if (!item) return;
    auto* gage = item->gage.Get();
    // Sets text, fill and both colours together, so no branch below can leave a colour or a fill
    // from an earlier update behind.
    auto paint = [&](const std::string& text, engine::Color textColor, float fill, engine::Color gageColor) {
        SetText(item->timer, text, textColor);
        if (gage) {
            gage->SetFillAmount(fill);
            gage->SetColor(gageColor);
        }
    };
    // A resource the island does not make has no time to show: its timer is hidden.
    if (auto* timer = item->timer.Get()) timer->gameObject().SetActive(max > 0);
    // Must come before the check for a full stock: a `max` of 0 also leaves 0 to wait and would
    // read "FULL". It also keeps the division below from dividing by zero.
    if (max <= 0) {
        paint(std::string(), colors::White, 0, colors::Red);
        return;
    }
    // Time past `max` counts as full rather than as a negative wait.
    const std::int64_t left = std::max<std::int64_t>(max - cur, 0);
    if (left == 0) {
        paint("FULL", colors::Red, 1, colors::Red);
        return;
    }
    // Divides as doubles, since an integer division would give 0 until the stock is full.
    const float fill = static_cast<float>(static_cast<double>(cur) / static_cast<double>(max));
    const bool filling = cur < min;
    paint(HelperDateTime::MilliSecToHHMMSS(left), filling ? colors::Yellow : colors::White, fill, filling ? colors::Yellow : colors::Green);
}

void BuildingInfoPanelWindowView::SetIslandBenefitNumber(std::int64_t points) {
    SetText(m_benefit, HelperNumber::ToCurreny(static_cast<double>(points), false));
}

void BuildingInfoPanelWindowView::SetBuildingMaxLevelNumber(int level) { SetText(m_maxLevel, HelperNumber::ToLevel(level)); }

void BuildingInfoPanelWindowView::SetEnviormentBonus(int rate) { SetText(m_envBonus, engine::text::Format("+{0}%", rate)); }

void BuildingInfoPanelWindowView::SetIslandGradeSprite(const std::optional<engine::Sprite>& sprite) { ShowSprite(m_islandGrade, sprite, true); }

// An empty title hides the label, and a later title brings it back.
void BuildingInfoPanelWindowView::SetIslandTitle(const std::string& title) {
    SetText(m_islandTitle, title);
    if (auto* t = m_islandTitle.Get()) t->gameObject().SetActive(!title.empty());
}

BuildingInfoPanelWindow& BuildingInfoPanelWindow::Create(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "BuildingInfoPanel", parent, {-750, 0, 380, 900});
    root.AddComponent<engine::Image>().SetColor(colors::DeepPanel);
    auto& view = root.AddComponent<BuildingInfoPanelWindowView>();
    view.m_islandGrade = &MakeImage(scene, "Grade", &root, {-120, 380, 120, 120});
    view.m_islandTitle = &MakeLabel(scene, "Title", &root, {60, 380, 260, 60});
    // Shown once a title is given; the panel itself gives none.
    view.m_islandTitle->gameObject().SetActive(false);
    view.m_benefitLabel = &MakeLabel(scene, "BenefitLabel", &root, {-90, 280, 200, 50});
    view.m_benefit = &MakeLabel(scene, "Benefit", &root, {100, 280, 180, 50});
    view.m_maxLevelLabel = &MakeLabel(scene, "MaxLevelLabel", &root, {-90, 220, 200, 50});
    view.m_maxLevel = &MakeLabel(scene, "MaxLevel", &root, {100, 220, 180, 50});
    view.m_envBonusLabel = &MakeLabel(scene, "EnvBonusLabel", &root, {-90, 160, 200, 50});
    view.m_envBonus = &MakeLabel(scene, "EnvBonus", &root, {100, 160, 180, 50});
    for (int i = 0; i < 5; ++i) {
        const std::string name = "ResItem" + std::to_string(i + 1);
        // Rows stand 100 apart from 60 downwards, so the fifth is at -340.
        auto& row = MakeRect(scene, name.c_str(), &root, {0, 60.0f - i * 100.0f, 380, 90});
        auto& item = row.AddComponent<ResItem>();
        item.root = &row;
        item.icon = &MakeImage(scene, "Icon", &row, {-150, 0, 70, 70});
        item.current = &MakeLabel(scene, "Current", &row, {20, 25, 260, 40});
        // The timer takes the gauge's colour, so it stands under the gauge rather than on it.
        item.gage = &MakeImage(scene, "Gage", &row, {20, -6, 260, 14});
        item.timer = &MakeLabel(scene, "Timer", &row, {20, -30, 260, 30});
        // Index `i` holds what `SetResItem` addresses as row `i + 1`.
        view.m_resItems[static_cast<size_t>(i)] = &item;
    }
    view.m_btnHarvest = &MakeButton(scene, "BtnHarvest", &root, {0, -400, 300, 90});
    // View and window are two components of the same object: the view holds the widgets, the
    // window the logic, and the window reaches the widgets through `m_view`.
    auto& window = root.AddComponent<BuildingInfoPanelWindow>();
    window.m_view = &view;
    window.SetUseBackButtonStack(false);
    return window;
}

// Leaves the panel hidden and reports completion before returning, so the caller must be ready for
// the callback at once.
void BuildingInfoPanelWindow::Init(Action completed) {
    gameObject().SetActive(false);
    if (completed) completed();
}

void BuildingInfoPanelWindow::Start() {
    // The callbacks hold a checked reference instead of `this`, so one that fires after the panel
    // is gone does nothing.
    engine::Ref<BuildingInfoPanelWindow> self(this);
    // An empty selection is dropped here and `UpdateSec` returns on it too, so clearing the
    // selection leaves the last island's numbers drawn.
    PlayerSelect::Instance().Island.Subscribe([self](const std::shared_ptr<Player::PlayerIslandInfo>& island) {
        if (auto* me = self.Get(); me && island) me->UpdateIsland(island);
    }).AddTo(*this);
    // Binds the click once. Without a view or a harvest button the rest of the panel still works.
    if (auto* button = m_view && m_view->HarvestButton() ? m_view->HarvestButton()->Button() : nullptr) {
        button->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->OnClick_HarvestResource();
        }).AddTo(*this);
    }
    // The tick lives as long as the panel, also while it is hidden.
    InvokeRepeating("UpdateSec", [self] {
        if (auto* me = self.Get()) me->UpdateSec();
    }, 1.0f, 1.0f);
}

// Accepts a null island: the harvest button is hidden and disabled and the resource rows are
// emptied, while the benefit, size and bonus texts keep their last values.
void BuildingInfoPanelWindow::UpdateIsland(const std::shared_ptr<Player::PlayerIslandInfo>& island) {
    auto* view = m_view.Get();
    if (!view) return;
    if (auto* harvest = view->HarvestButton()) {
        harvest->gameObject().SetActive(island != nullptr);
        if (auto* b = harvest->Button()) b->SetInteractable(island != nullptr);
    }
    if (island) {
        const Player::PlayerIslandInfoDto dto(island);
        view->SetIslandBenefitNumber(dto.GetPoint());
        view->SetBuildingMaxLevelNumber(island->max_size);
        view->SetEnviormentBonus(island->env_rate);
    }
    UpdateViewResource(island);
}

// Takes just the id from the selection and reads the record from `PlayerIsland`, so the rows show
// the stored state. The other numbers are left to `UpdateIsland`. If the island is no longer
// stored, the rows stay as they were.
void BuildingInfoPanelWindow::UpdateSec() {
    const auto& selected = PlayerSelect::Instance().Island.Value();
    if (!selected) return;
    if (auto stored = PlayerIsland::Instance().GetInfoOrNull(selected->uid)) UpdateViewResource(stored);
}

// Called both on a new selection and by the tick, so it must stay free of side effects beyond the
// rows.
void BuildingInfoPanelWindow::UpdateViewResource(const std::shared_ptr<Player::PlayerIslandInfo>& island) {
    auto* view = m_view.Get();
    if (!view) return;
    for (int row = 1; row <= 5; ++row) {
        if (!island) {
            // Three zeros draw the row as a resource that is not made: timer hidden, gauge empty.
            view->SetResItem(row, 0, 0, 0);
            continue;
        }
        const auto [min, max, cur] = Player::PlayerIslandInfoDto(island).GetTakeHarvestItemInfo(kRowStocks[row - 1]);
        view->SetResItem(row, min, max, cur);
    }
}

void BuildingInfoPanelWindow::OnClick_HarvestResource() {
    SfxManager::Play(SfxKind::ui_btn_common);
    // Read at the moment of the press and held by a shared pointer, so the record stays valid for
    // the checks below even if the selection changes.
    const auto island = PlayerSelect::Instance().Island.Value();
    if (!island) {
        ToastMessageBox::PutFailed(Term("toast_island_gone"));
        return;
    }
    const Player::PlayerIslandInfoDto dto(island);
    // Without a governor nothing gathers here, so the server decides what a harvest gives.
    if (dto.GetHero().first && !dto.CanTakeHarvestItems()) {
        // With a governor the client can tell that there is nothing to take, so it refuses before
        // any dialog or request.
        ToastMessageBox::PutFailed(Term("toast_resource_notenough"));
        return;
    }
    engine::Ref<BuildingInfoPanelWindow> self(this);
    // The handler keeps the id, not the selection: another island may be selected while the dialog
    // is open, and the harvest must go to the one the player was asked about.
    const std::int64_t islandId = island->uid;
    AskNote(Term("popup_collect_resource"), BoxButton::OK, [self, islandId] {
        if (auto* me = self.Get()) me->Request_TakeResourceAll(islandId);
    });
}

void BuildingInfoPanelWindow::Request_TakeResourceAll(std::int64_t islandId) {
    auto call = std::make_shared<Network::HttpAction_Island_TakeResourceAll>(engine::Ref<engine::Behaviour>(this), islandId);
    // The success callback captures the id alone and does not touch the panel. The redraw comes
    // from the subscription made in `Start`.
    call->OnCompleted(
        [islandId](const Network::HttpResponse& response) {
            // The stored resources are cleared first, so the notification already carries the
            // emptied island. It is forced because the record may be the very one selected, and a
            // plain set could then pass as no change.
            if (auto island = PlayerIsland::Instance().ClearTakeResource(islandId, true))
                PlayerSelect::Instance().Island.SetValueAndForceNotify(island);
            ToastMessageBox::Put(Term("toast_msg_pickupall"), 0);
            // The pointer form of `any_cast` gives null when the answer carries no such extra, so
            // a level-up is played just when there is one.
            if (const auto* extra = std::any_cast<Network::HttpAction_Island_TakeResourceAll::Extra>(&response.extra))
                PlayEmpireLevelUp(extra->level, 0);
        },
        [](Network::HttpStatusCode status) { PutFailedStatus(status); });
    call->RequestAsync();
}

// ---- governor panel ----

BuildingHeroInfo& BuildingHeroInfo::Create(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "BuildingHeroInfo", parent, {750, 250, 380, 400});
    root.AddComponent<engine::Image>();
    auto& info = root.AddComponent<BuildingHeroInfo>();
    info.m_IslandHero = &MakeImage(scene, "Hero", &root, {-100, 80, 160, 200});
    info.m_IslandHeroGrade = &MakeImage(scene, "HeroGrade", &root, {-100, 80, 180, 220});
    info.m_HeroLevel = &MakeLabel(scene, "Level", &root, {90, 150, 200, 50});
    info.m_HeroExp = &MakeLabel(scene, "Exp", &root, {90, 90, 200, 50});
    info.m_IslandHeroFill = &MakeImage(scene, "ExpFill", &root, {90, 60, 200, 16});
    info.m_HeroStatusGovName = &MakeLabel(scene, "GovName", &root, {40, 10, 120, 50});
    info.m_HeroStatusGovValue = &MakeLabel(scene, "GovValue", &root, {150, 10, 80, 50});
    info.m_Skill1 = &MakeImage(scene, "Skill1", &root, {-100, -120, 90, 90});
    info.m_Skill1Level = &MakeLabel(scene, "Skill1Level", &root, {-100, -180, 120, 40});
    info.m_Skill2 = &MakeImage(scene, "Skill2", &root, {60, -120, 90, 90});
    info.m_Skill2Level = &MakeLabel(scene, "Skill2Level", &root, {60, -180, 120, 40});
    return info;
}

// The panel hides itself until `InfoUpdate` finds a governor on the selected island.
void BuildingHeroInfo::Start() {
    SetText(m_HeroStatusGovName, Term("info_hero_govern"));
    gameObject().SetActive(false);
}

// Works in a pair with `InfoUpdate`: that method hands a changed portrait over here, and this one
// calls it back for the texts. The id must be stored before that call, or the two would call each
// other without end. If the shown id is 5 and the governor's is 12, `InfoUpdate` calls this with
// 12, the id is stored, and the second `InfoUpdate` finds them equal and draws the levels.
void BuildingHeroInfo::HeroData(int imageId, const std::optional<engine::Sprite>& portrait, const std::optional<engine::Sprite>& grade) {
    sHeroImageId = imageId;
    // Id 0 stands for no governor. The return matters: `InfoUpdate` would find no hero and come
    // straight back here.
    if (imageId == 0) {
        ShowSprite(m_IslandHero, std::nullopt, false);
        ShowSprite(m_IslandHeroGrade, std::nullopt, false);
        HeroSkillData(std::nullopt, 0, std::nullopt, 0);
        SetText(m_HeroLevel, std::string());
        SetText(m_HeroExp, std::string());
        SetText(m_HeroStatusGovValue, std::string());
        gameObject().SetActive(false);
        return;
    }
    ShowSprite(m_IslandHero, portrait, true);
    ShowSprite(m_IslandHeroGrade, grade, true);
    InfoUpdate();
}

// Serves for clearing as well: without a sprite the picture is hidden and its level text emptied,
// whatever level is passed.
void BuildingHeroInfo::HeroSkillData(const std::optional<engine::Sprite>& skill, int skillLevel, const std::optional<engine::Sprite>& ability,
                                     int abilityLevel) {
    ShowSprite(m_Skill1, skill, false);
    SetText(m_Skill1Level, skill ? "Lv " + std::to_string(skillLevel) : std::string());
    ShowSprite(m_Skill2, ability, false);
    SetText(m_Skill2Level, ability ? "Lv " + std::to_string(abilityLevel) : std::string());
    // A level stands beside its picture: without the picture it is hidden too.
    if (auto* t = m_Skill1Level.Get()) t->gameObject().SetActive(skill.has_value());
    if (auto* t = m_Skill2Level.Get()) t->gameObject().SetActive(ability.has_value());
}

// Reads the governor of the selected island anew on each call. No island and no governor end the
// same way, with the panel cleared and hidden.
void BuildingHeroInfo::InfoUpdate() {
    const auto island = PlayerSelect::Instance().Island.Value();
    auto hero = island ? Player::PlayerIslandInfoDto(island).GetHero().second : nullptr;
    if (!hero) {
        HeroData(0, std::nullopt, std::nullopt);
        return;
    }
    const Player::PlayerHeroInfoDto dto(hero);
    // The portrait and grade are replaced just when the image id changes. For the same id the call
    // goes on to refresh levels, experience and the govern value.
    if (hero->img_idx != sHeroImageId) {
        // `HeroData` draws the rest once the portrait is in place.
        HeroData(hero->img_idx, dto.GetSprite(), dto.GetGradeSprite());
        return;
    }
    // The second picture is looked up by the hero's `job`, while the level beside it is
    // `ability_lvl`.
    HeroSkillData(PlayerSkillUtil::GetSprite(PlayerSkillCategory::Hero, hero->skill), hero->skill_lvl,
                  PlayerSkillUtil::GetSprite(PlayerSkillCategory::Ability, hero->job), hero->ability_lvl);
    SetText(m_HeroLevel, engine::text::Format("Lv {0}", hero->level));
    const Player::PlayerHeroLevelDto level(hero);
    const std::int64_t up = level.GetUpValue(), upMax = level.GetUpMax();
    SetText(m_HeroExp, engine::text::Format("{0}/{1}", up, upMax));
    // A maximum of 0 leaves the bar empty instead of dividing by zero; 150 of 600 fills a quarter.
    if (auto* fill = m_IslandHeroFill.Get()) fill->SetFillAmount(upMax > 0 ? static_cast<float>(up) / static_cast<float>(upMax) : 0.0f);
    SetText(m_HeroStatusGovValue, std::to_string(hero->govern));
    gameObject().SetActive(true);
}

// ---- island panel ----

BuildingIslandSimpleInfo& BuildingIslandSimpleInfo::Create(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "IslandSimpleInfo", parent, {0, 0, 360, 80});
    auto& cell = root.AddComponent<BuildingIslandSimpleInfo>();
    cell.m_button = &MakeButton(scene, "Button", &root, {0, 0, 360, 80});
    cell.m_Grade = &MakeImage(scene, "Grade", &root, {-140, 0, 70, 70});
    cell.m_IslandTitle = &MakeLabel(scene, "Title", &root, {20, 0, 220, 60});
    cell.m_IslandLevel = &MakeLabel(scene, "Level", &root, {150, 0, 60, 60});
    return cell;
}

// `SortUpdate` fills a new cell right after creating it, which may come before this runs. A title
// or an action marks a cell as filled; blanking it here would hide an island that was just listed.
void BuildingIslandSimpleInfo::Start() {
    // A cell filled before it started keeps what it was given.
    if (m_action || (m_IslandTitle && !m_IslandTitle->text().empty())) return;
    SetText(m_IslandTitle, std::string());
    SetText(m_IslandLevel, std::string());
    Close();
}

// Can be called again on the same cell to show another island. An empty `action` leaves the
// earlier action and its click binding in place.
void BuildingIslandSimpleInfo::SetInfo(const std::string& title, int level, const std::optional<engine::Sprite>& gradeSprite, int gradeIndex,
                                       std::function<void()> action) {
    SetText(m_IslandTitle, title);
    SetText(m_IslandLevel, std::to_string(level));
    ShowSprite(m_Grade, gradeSprite, false);
    SetGradeSize(gradeIndex);
    if (action) {
        m_action = std::move(action);
        if (auto* b = m_button ? m_button->Button() : nullptr) {
            // Drops the earlier binding first, or a cell filled twice would run its action twice
            // per press. The handler looks up `m_action` when pressed, so it runs the latest one.
            b->onClick.Clear();
            engine::Ref<BuildingIslandSimpleInfo> self(this);
            b->onClick.Subscribe([self] {
                if (auto* me = self.Get(); me && me->m_action) me->m_action();
            }).AddTo(*this);
        }
    }
    // Brings back a cell that was closed or is being reused.
    Show();
}

void BuildingIslandSimpleInfo::Show() { gameObject().SetActive(true); }
void BuildingIslandSimpleInfo::Close() { gameObject().SetActive(false); }

// Builds the details in the upper part and the cell list below them. The hidden template must be
// the first child of the list, because `SortUpdate` counts cells from index 1.
BuildingIslandInfo& BuildingIslandInfo::Create(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "BuildingIslandInfo", parent, {340, 200, 400, 500});
    root.AddComponent<engine::Image>();
    auto& info = root.AddComponent<BuildingIslandInfo>();
    info.m_IslandGrade = &MakeImage(scene, "Grade", &root, {-120, 180, 120, 120});
    info.m_IslandTitle = &MakeLabel(scene, "Title", &root, {60, 200, 260, 50});
    info.m_IslandLevel = &MakeLabel(scene, "Level", &root, {60, 150, 260, 50});
    info.m_FacilityName = &MakeLabel(scene, "FacilityName", &root, {-90, 80, 200, 50});
    info.m_FacilityValue = &MakeLabel(scene, "FacilityValue", &root, {100, 80, 180, 50});
    info.m_EnviromentName = &MakeLabel(scene, "EnviromentName", &root, {-90, 30, 200, 50});
    info.m_EnviromentValue = &MakeLabel(scene, "EnviromentValue", &root, {100, 30, 180, 50});
    info.m_PriceName = &MakeLabel(scene, "PriceName", &root, {-90, -20, 200, 50});
    info.m_PriceValue = &MakeLabel(scene, "PriceValue", &root, {100, -20, 180, 50});
    info.m_IslandInfoButton = &MakeButton(scene, "BtnIslandInfo", &root, {0, -80, 300, 60});
    // Nothing is bound to the island panel's button, so it is not offered.
    info.m_IslandInfoButton->gameObject().SetActive(false);
    auto& contents = MakeRect(scene, "Contents", &root, {0, -180, 380, 160});
    info.m_simpleinfoContents = &contents;
    // Child 0 of the list is the cell template; cells follow it.
    BuildingIslandSimpleInfo::Create(scene, &contents).gameObject().SetActive(false);
    info.m_IslandArrowIcon = &MakeRect(scene, "Arrow", &root, {0, -180, 60, 60});
    // The arrow lies over the middle of the cell list, so it must not catch presses meant for the
    // cells.
    info.m_IslandArrowIcon->AddComponent<engine::Image>().SetRaycastTarget(false);
    return info;
}

void BuildingIslandInfo::Start() {
    SetText(m_FacilityName, Term("info_island_size"));
    SetText(m_EnviromentName, Term("info_island_env_bonus"));
    // The row named for a price shows the island's points, matching the value `InfoUpdate` writes.
    SetText(m_PriceName, Term("info_island_point"));
    gameObject().SetActive(false);
}

// Without a selected island nothing changes, neither the texts nor whether the panel shows.
// Otherwise it fills the details and then shows the panel that `Start` hid.
void BuildingIslandInfo::InfoUpdate() {
    const auto island = PlayerSelect::Instance().Island.Value();
    if (!island) return;
    const Player::PlayerIslandInfoDto dto(island);
    SetText(m_FacilityValue, std::to_string(island->max_size));
    // The level label and the size row both show `max_size`.
    SetText(m_IslandLevel, std::to_string(island->max_size));
    SetText(m_PriceValue, std::to_string(dto.GetPoint()));
    SetText(m_EnviromentValue, IslandEnvironment::GetDesc(island->env, island->env_rate));
    SetText(m_IslandTitle, island->name);
    ShowSprite(m_IslandGrade, dto.GetSpriteGrade(), false);
    SetGradeSize(dto.GetGradeImageId());
    gameObject().SetActive(true);
}

// Lists the islands in the order `PlayerIsland` returns them, limited to the normal and occupied
// ones. Cells from an earlier call are refilled before new ones are made: with the template, two
// cells and three islands, the first two are reused and the third is created.
void BuildingIslandInfo::SortUpdate() {
    const auto islands = PlayerIsland::Instance().GetInfosByStatus({Player::PlayerIslandStatus::Normal, Player::PlayerIslandStatus::Occupy});
    auto* arrow = m_IslandArrowIcon.Get();
    // The arrow shows just while there are no islands to list, so it is set before the early
    // return.
    if (arrow) arrow->SetActive(islands.empty());
    auto* contents = m_simpleinfoContents.Get();
    if (islands.empty() || !contents) return;
    for (size_t i = 0; i < islands.size(); ++i) {
        // Skips the template at index 0. A missing child, or one without the cell component, leads
        // to a new cell.
        engine::GameObject* child = contents->GetChild(i + 1);
        auto* cell = child ? child->GetComponent<BuildingIslandSimpleInfo>() : nullptr;
        if (!cell) cell = &BuildingIslandSimpleInfo::Create(*gameObject().scene(), contents);
        const Player::PlayerIslandInfoDto dto(islands[i]);
        // The empty action makes the cell a plain display: no click is bound here.
        cell->SetInfo(islands[i]->name, islands[i]->max_size, dto.GetSpriteGrade(), dto.GetGradeImageId(), {});
    }
}

} // namespace Norvik::Island
