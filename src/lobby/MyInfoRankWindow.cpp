/*
 * Builds and fills the ranking popup: a pinned row for the player above a scrolling list of rows.
 * BuildRow lays out both sorts of row on the same column constants, and MyInfoRankOne::UpdateInfo
 * writes a record into them. Show runs Init first, which fills the own row from PlayerEmpire and
 * sets the date, while the list comes in separately through SetInfosAsync.
 */
#include "lobby/MyInfoRankWindow.h"

#include "lobby/LobbyWidgets.h"
#include "lobby/MyInfoWindow.h"

#include "core/HelperColor.h"
#include "core/HelperDateTime.h"
#include "core/SoundPlayers.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerImageUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <chrono>

namespace Norvik::Lobby {

using namespace widgets;

namespace {

// The row's texts are dark: they stand on the rows' light alternating grounds.
constexpr engine::Color kRowTextColor{30 / 255.0f, 30 / 255.0f, 34 / 255.0f, 1};
// The own row, pinned above the list, on a light ground of its own.
constexpr engine::Color kOwnRowColor{217 / 255.0f, 218 / 255.0f, 230 / 255.0f, 1};

// The columns, shared by the header texts and the rows: rank, portrait, name, level, victories, score.
constexpr float kRankX = -380, kIconX = -285, kNameX = -60, kLevelX = 165, kVictoryX = 275, kScoreX = 385;
// With each x as a column's centre, rank covers -430 to -330, name -220 to 100, level 115 to 215,
// victories 225 to 325 and score 335 to 435. That fits the 880 wide row, which ends at 440, so
// widening one column means moving its neighbours.
constexpr float kRankWidth = 100, kNameWidth = 320, kNumberWidth = 100;

// Adds the view and its widgets to an object that already exists. The caller must store the result
// in the row's m_view, since UpdateInfo does nothing without it.
MyInfoRankOneView& BuildRow(engine::Scene& scene, engine::GameObject& go) {
    auto& view = go.AddComponent<MyInfoRankOneView>();
    view.m_background = &go.AddComponent<engine::Image>();
    auto cell = [&](const char* name, float x, float width) -> engine::Text& {
        auto& label = MakeLabel(scene, name, &go, {x, 0, width, 50}, TextRole::Cell);
        label.SetColor(kRowTextColor);
        return label;
    };
    view.m_rank = &cell("Rank", kRankX, kRankWidth);
    view.m_userIcon = &MakeImage(scene, "UserIcon", &go, {kIconX, 0, 90, 90});
    view.m_name = &cell("Name", kNameX, kNameWidth);
    view.m_level = &cell("Level", kLevelX, kNumberWidth);
    view.m_victory = &cell("Victory", kVictoryX, kNumberWidth);
    view.m_score = &cell("Score", kScoreX, kNumberWidth);
    return view;
}

// Rows alternate by their position among their siblings.
void Recolour(engine::GameObject* content) {
    if (!content) return;
    for (auto* one : content->GetComponentsInChildren<MyInfoRankOne>(true)) {
        auto* view = one->m_view.Get();
        if (!view || !view->m_background) continue;
        // Index 0 is even and takes #B5B6C9, index 1 is odd and takes #A8A9C0, and so on down the
        // list.
        const bool odd = one->GetSiblingIndex() % 2 == 1;
        view->m_background->SetColor(HelperColor::Make(odd ? "#A8A9C0" : "#B5B6C9", 1.0f));
    }
}

} // namespace

// ---- Row ----

engine::GameObject& MyInfoRankOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeRect(scene, "MyInfoRankOne", parent, {0, 0, 880, 110});
    auto& one = go.AddComponent<MyInfoRankOne>();
    one.m_view = &BuildRow(scene, go);
    return go;
}

// The parameter is moved into the base first, so the refresh reads the stored m_info and not the
// emptied argument.
void MyInfoRankOne::SetInfo(InfoPtr info) {
    BaseOneInfo::SetInfo(std::move(info));
    UpdateInfo(m_info);
}

// Recolours all rows under the parent, not just this one, because a row's shade depends on its
// place among its siblings. The pinned row is filled by SetInfo alone; showing it this way would
// recolour the panel's rows and replace kOwnRowColor.
void MyInfoRankOne::Show(bool ani) {
    BaseOneInfo::Show(ani);
    if (auto* parent = transform().parent()) Recolour(&parent->gameObject());
}

void MyInfoRankOne::UpdateInfo(const InfoPtr& infoOrNull) {
    auto* view = m_view.Get();
    if (!view) return;
    if (auto* icon = view->m_userIcon.Get()) {
        // No record and no sprite for the hero id end the same way: the optional is empty and the
        // icon is hidden.
        auto sprite = infoOrNull ? Player::PlayerHeroImageUtil::GetSprite(infoOrNull->hero_img_id) : std::nullopt;
        icon->SetSprite(sprite ? &*sprite : nullptr);
        // Must follow SetSprite, as the native size is that of the sprite now set; it replaces the
        // 90 by 90 of the layout.
        if (sprite) icon->SetNativeSize();
        icon->gameObject().SetActive(sprite.has_value());
    }
    // Blanks the texts so that a row used again does not keep the previous commander's values.
    if (!infoOrNull) {
        for (auto* label : {view->m_rank.Get(), view->m_name.Get(), view->m_level.Get(), view->m_victory.Get(), view->m_score.Get()})
            SetText(label, {});
        return;
    }
    const auto& r = *infoOrNull;
    // A rank of 0 or below counts as unranked: 0 gives "-", 12 gives "12".
    SetText(view->m_rank.Get(), r.rank <= 0 ? "-" : std::to_string(r.rank));
    SetText(view->m_name.Get(), Outside(r.name));
    SetText(view->m_level.Get(), std::to_string(r.level));
    SetText(view->m_victory.Get(), std::to_string(r.win_att));
    SetText(view->m_score.Get(), std::to_string(r.point));
}

// ---- Window ----

MyInfoRankWindow& MyInfoRankWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Laid out inside the screen at the reference size: title, column headers, the own row, the list
    // scrolling under them and the date of the last update along the bottom.
    auto [window, root, panel] = MakePopupWith<MyInfoRankWindow>(scene, "MyInfoRankWindow", parent, 960, 1000);
    window.m_rankTitle = &MakeLabel(scene, "RankTitle", &panel, {0, 450, 600, 60}, TextRole::Title);
    // A standard close button, which names itself.
    auto& close = MakeButton(scene, "BtnClose", &panel, {395, 450, 140, 70}, UIButtonOne::Kind::Close);
    window.m_closeButton = close.Button();
    // A structured binding is not captured by a lambda under every compiler: the panel by a plain name.
    auto& headerRow = panel;
    // Reuses the rows' x and width so each heading stands over its column. Portrait and level have
    // no heading.
    auto header = [&](const char* name, float x, float width) {
        return &MakeLabel(scene, name, &headerRow, {x, 375, width, 44}, TextRole::Cell);
    };
    window.m_rankLabel = header("RankLabel", kRankX, kRankWidth);
    window.m_userName = header("UserNameLabel", kNameX, kNameWidth);
    window.m_winCount = header("WinCountLabel", kVictoryX, kNumberWidth);
    window.m_score = header("ScoreLabel", kScoreX, kNumberWidth);
    auto& own = MakeRect(scene, "MyRank", &panel, {0, 290, 880, 110});
    auto& myRank = own.AddComponent<MyInfoRankOne>();
    // Assembled by hand because this row has its own place in the panel. The view has to be set
    // before Init calls SetInfo, or the record would not be drawn.
    myRank.m_view = &BuildRow(scene, own);
    myRank.m_view->m_background->SetColor(kOwnRowColor);
    window.m_myRank = &myRank;
    // The list spans -435 to 225 vertically and the own row 235 to 345, which leaves a gap of 10
    // between them.
    auto& scroll = MakeScroll(scene, "Scroll", &panel, {0, -105, 900, 660});
    scroll.content()->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    window.SetScrollView(&scroll);
    window.SetOnePrefab(MyInfoRankOne::TAG);
    window.m_lastUpdate = &MakeLabel(scene, "LastUpdate", &panel, {0, -465, 800, 44}, TextRole::Number);
    return window;
}

// Sets what stays the same between openings: the close handler and the headings. Init writes what
// can change.
void MyInfoRankWindow::Start() {
    OnClick(m_closeButton.Get(), *this, [this] {
        SfxManager::Play(SfxKind::ui_btn_back);
        Close();
    });
    SetText(m_rankTitle.Get(), Term("button_ranking_all"));
    SetText(m_rankLabel.Get(), Term("info_ranking"));
    SetText(m_userName.Get(), Term("info_user_name"));
    SetText(m_winCount.Get(), Term("popup_sub_win"));
    SetText(m_score.Get(), Term("popup_sub_userpoint"));
}

void MyInfoRankWindow::SetInfosAsync(const std::string& tagOfAssetPool, const InfoList& infoList) {
    // Comes before the base call, which is given the same tag and so finds the pool in place.
    EnsurePool(tagOfAssetPool);
    BaseOneInfoWindow::SetInfosAsync(tagOfAssetPool, infoList);
}

std::string MyInfoRankWindow::GetLastUpdate() {
    const auto day = std::chrono::floor<std::chrono::days>(HelperDateTime::Yesterday());
    // Only the day count is carried over to sys_days, with no time zone conversion, so the date
    // stays the one Yesterday() gave. Any time on 1 March 2024 becomes "2024-03-01".
    const std::chrono::year_month_day ymd{std::chrono::sys_days(day.time_since_epoch())};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
}

void MyInfoRankWindow::Init(Action completed) {
    (void)completed;
    // Puts the list back to a fixed position on each opening instead of where it was last left.
    if (auto* scroll = ScrollView()) scroll->SetVerticalNormalizedPosition(1);
    auto* empire = Player::PlayerEmpire::Instance();
    // The conditional yields a new pointer, not a reference into the empire, and the const
    // reference keeps it alive to the end of the method. It is null when there is no empire.
    const auto& e = empire ? empire->GetInfo() : nullptr;
    // Without empire data the own row keeps its previous content; the date below is still set.
    if (auto* own = m_myRank.Get(); own && e) {
        auto record = std::make_shared<Player::PlayerRank::Info>();
        record->hero_img_id = MyInfoWindow::PortraitHeroImageId(*e);
        record->rank = e->rank;
        record->name = e->name;
        record->level = e->level;
        // The empire's fields have other names than the rank record's: war_score fills the
        // victories column and worth fills the score column.
        record->win_att = e->war_score;
        record->point = e->worth;
        own->SetInfo(std::move(record));
    }
    SetText(m_lastUpdate.Get(), engine::text::Format(Term("info_userpointintro"), GetLastUpdate()));
}

// Init goes first so the own row and the date are ready before the base opens the window. The
// callback is handed to the base alone.
void MyInfoRankWindow::Show(Action completed, bool ani) {
    Init();
    BaseOneInfoWindow::Show(std::move(completed), ani);
}

void MyInfoRankWindow::Close(Action completed, bool ani) { BaseOneInfoWindow::Close(std::move(completed), ani); }

} // namespace Norvik::Lobby
