/*
 * Builds the profile panel in code, fills it from the player's empire record and opens the windows
 * reached from it. Build creates the widgets and stores them in the view; Start subscribes to the
 * record and the title alert and binds the buttons; UpdateEmpire then rewrites the panel for each
 * non-null record it is handed. The title, ranking and portrait buttons send a request and show
 * their window only once it has been answered, while account and options open at once. Build
 * leaves the references to those windows empty, and a button whose reference is empty opens
 * nothing.
 */
#include "lobby/MyInfoWindow.h"
#include "lobby/MyInfoDesignWindow.h"

#include "lobby/LobbyWidgets.h"
#include "lobby/MyInfoHeroEquipWindow.h"
#include "lobby/MyInfoManageAccountWindow.h"
#include "lobby/MyInfoRankWindow.h"
#include "lobby/MyInfoTitleWindow.h"
#include "lobby/OptionWindow.h"

#include "core/BackgroundController.h"
#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/ResourceSingle.h"
#include "core/SoundPlayers.h"
#include "network/actions/HttpActionFriend.h"
#include "network/actions/HttpActionHero.h"
#include "network/actions/HttpActionTutorial.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpireInfoDto.h"
#include "player/PlayerHero.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerRank.h"
#include "player/PlayerTitle.h"
#include "ui/UIFxSpineGraphic.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>

namespace Norvik::Lobby {

using namespace widgets;

namespace {

// Shows the sprite at its native size, or hides the image without one.
void ShowSprite(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    // The active state is written whether or not there is a sprite, so an image hidden by one
    // record comes back when a later record has a picture.
    if (!image) return;
    SetNativeSprite(image, sprite);
    image->gameObject().SetActive(sprite.has_value());
}

// The effect component receives a pointer to the graphic on the same object, so the graphic has to
// be added first. The object starts inactive, which keeps the effect off the screen until it is
// played.
UIFxSpineGraphic& MakeFx(engine::Scene& scene, const char* name, engine::GameObject* parent) {
    auto& fx = scene.CreateUIObject(name, parent);
    auto& graphic = fx.AddComponent<engine::SkeletonGraphic>();
    auto& effect = fx.AddComponent<UIFxSpineGraphic>(&graphic, UIFxSpineGraphic::Settings{"play", "", false});
    fx.SetActive(false);
    return effect;
}

// Does nothing when no background controller exists, so the window can open and close without one.
void BackgroundBlur(bool value) {
    if (auto* background = BackgroundController::Instance()) background->SetIsBlur(value);
}

// Plays `sound` and sends `call`; once it has answered, `fill`s and shows the window of `owner` that
// `window` names, when both still stand. A refusal runs `failed`.
template <class Window>
void SendThenShow(SfxKind sound, std::shared_ptr<Network::HttpAction> call, MyInfoWindow& owner, engine::Ref<Window> MyInfoWindow::*window,
                  std::function<void(Window&)> fill, Network::HttpAction::FailedCallback failed) {
    // The sound answers the click itself, before the request goes out, so it is heard even when
    // the request is refused.
    SfxManager::Play(sound);
    // The answer may arrive after the owner is gone, so the callback holds a Ref and not the raw
    // reference.
    engine::Ref<MyInfoWindow> self(&owner);
    call->OnCompleted(
            [self, window, fill = std::move(fill)](const Network::HttpResponse&) {
                // The member pointer is resolved only now, so the target window is whatever the
                // owner refers to when the answer arrives, not at the click. A lost owner or an
                // empty reference ends here without calling fill.
                auto* me = self.Get();
                auto* shown = me ? (me->*window).Get() : nullptr;
                if (!shown) return;
                // Filling comes before showing, so the window's Show already finds the data for
                // this opening.
                fill(*shown);
                shown->Show();
            },
            std::move(failed))
        ->RequestAsync();
}

} // namespace

// ---- View ----

void MyInfoWindowView::Start() {
    // The table holds addresses of the view's own Ref members, so one loop can write them all.
    // Build must have assigned the labels before this runs, since it leaves their text unset. A
    // new fixed caption needs both a label in Build and a row here.
    const std::pair<engine::Ref<engine::Text>*, const char*> captions[] = {
        {&m_captionUserNumber, "info_user_number"}, {&m_captionTitle, "sub_myinfo"},
        {&m_captionRanking, "button_ranking_all"},  {&m_captionServer, "info_current_server"},
        {&m_captionAccount, "option_account"},      {&m_captionWarRecord, "info_war_record"},
        {&m_captionNick, "button_nick"},            {&m_captionDefence, "info_winrate_defence"},
        {&m_captionAttack, "info_winrate_attack"},  {&m_captionRank, "popup_info_rank"},
        {&m_captionMedal, "info_medal"},
    };
    for (const auto& [label, key] : captions) SetText(label->Get(), Term(key));
}

void MyInfoWindowView::OnDestroy() {
    // The flag's sprite was handed over as a pointer by the resource loader, so the image stops
    // referring to it when the view ends.
    if (auto* flag = m_flag.Get()) flag->SetSprite(nullptr);
}

// ---- Window ----

MyInfoWindow& MyInfoWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeShadedRoot(scene, "MyInfoWindow", parent, 0.6f);
    // The profile on the left half of the screen; the resource and booster summary takes the right half.
    // Laid out inside its half at the reference size, so it is drawn at full size: portrait and side at
    // the top, the title under them, then a column of captions beside their values, the experience bar,
    // the war record and the buttons along the bottom.
    auto& panel = MakeRect(scene, "Panel", &root, {-kMyInfoHalfApart, 0, kMyInfoPanelWidth, kMyInfoPanelHeight});
    FitToReferenceScreen(panel);
    panel.AddComponent<engine::Image>().SetColor(kMyInfoPanelColor);
    auto& v = root.AddComponent<MyInfoWindowView>();
    v.m_captionTitle = &MakeLabel(scene, "Caption", &panel, {0, 450, 800, 60}, TextRole::Title);
    auto& heroButton = MakePlainButton(scene, "BtnHero", &panel, {-290, 290, 220, 220});
    v.m_heroButton = &heroButton;
    // The picture is a child of the button and smaller than it: 200 in 220 leaves a margin of 10
    // on each side.
    v.m_heroImage = &MakeImage(scene, "HeroImage", &heroButton.gameObject(), {0, 0, 200, 200});
    v.m_flag = &MakeImage(scene, "Flag", &panel, {-130, 360, 70, 70});
    v.m_sideLabel = &MakeLabel(scene, "Side", &panel, {30, 360, 220, 50}, TextRole::Cell);
    // The title's symbol and frame take their pictures' own sizes: they stand left of its name, so the
    // name never lies on a picture.
    v.m_titleSymbol = &MakeImage(scene, "TitleSymbol", &panel, {-130, 260, 60, 60});
    v.m_titleFrame = &MakeImage(scene, "TitleFrame", &panel, {-30, 260, 90, 70});
    v.m_titleLabel = &MakeLabel(scene, "TitleName", &panel, {145, 260, 230, 50}, TextRole::Cell);
    v.m_titleNew = &MakeRect(scene, "TitleNew", &panel, {245, 285, 30, 30});
    // The badge is only a marker, so it takes no pointer input.
    v.m_titleNew->AddComponent<engine::Image>().SetRaycastTarget(false);
    // A caption in the left column and its value beside it, one line each.
    constexpr float kCaptionX = -250, kCaptionWidth = 300, kValueX = 80, kValueWidth = 300;
    // Both helpers fix the column and leave only the height to the caller. With x as the centre,
    // captions span -400 to -100 and values -70 to 230, so the level label, spanning 250 to 390,
    // fits on the name's row.
    auto caption = [&](const char* name, float y) {
        return &MakeLabel(scene, name, &panel, {kCaptionX, y, kCaptionWidth, 50}, TextRole::Cell);
    };
    auto value = [&](const char* name, float y) {
        return &MakeLabel(scene, name, &panel, {kValueX, y, kValueWidth, 50}, TextRole::Cell);
    };
    v.m_captionNick = caption("CaptionNick", 130);
    v.m_userName = value("UserName", 130);
    v.m_level = &MakeLabel(scene, "Level", &panel, {320, 130, 140, 50}, TextRole::Cell);
    v.m_captionRank = caption("CaptionRank", 70);
    v.m_rank = value("Rank", 70);
    v.m_captionMedal = caption("CaptionMedal", 10);
    v.m_medal = value("Medal", 10);
    v.m_exp = &MakeLabel(scene, "Exp", &panel, {0, -55, 600, 50}, TextRole::Number);
    v.m_expFill = &MakeImage(scene, "ExpFill", &panel, {0, -105, 760, 30});
    // The filled type is what lets UpdateEmpire draw progress by setting the fill amount; the
    // bar's rectangle itself keeps its size.
    v.m_expFill->SetType(engine::ImageTypeKind::Filled);
    // Takes the same place as the experience text. UpdateEmpire activates one and deactivates the
    // other, so they don't overlap on screen.
    v.m_maxLevel = &MakeRect(scene, "MaxLevel", &panel, {0, -55, 300, 50});
    v.m_captionWarRecord = &MakeLabel(scene, "CaptionWarRecord", &panel, {0, -170, 760, 50}, TextRole::Number);
    v.m_captionAttack = caption("CaptionAttack", -225);
    v.m_winAttack = value("WinAttack", -225);
    v.m_captionDefence = caption("CaptionDefence", -280);
    v.m_winDefence = value("WinDefence", -280);
    // One label under two names: the view's Start writes its text through m_captionUserNumber, and
    // UpdateEmpire hides it through m_userNumberLabel.
    v.m_captionUserNumber = v.m_userNumberLabel = caption("UserNumberLabel", -335);
    v.m_userNumber = value("UserNumber", -335);
    // Makes a button with a label covering its whole area and hands the label back through
    // `caption`, which may be null when the caller has no use for it.
    auto button = [&](const char* name, engine::Rect r, engine::Ref<engine::Text>* caption) -> engine::Button& {
        auto& b = MakePlainButton(scene, name, &panel, r);
        auto& label = MakeLabel(scene, "Label", &b.gameObject(), {0, 0, r.width, r.height}, TextRole::Caption);
        if (caption) *caption = &label;
        return b;
    };
    // These two captions are written right here and not by the view's Start, so local references
    // are enough.
    engine::Ref<engine::Text> changeCaption, optionCaption;
    v.m_changeStyle = &button("BtnChangeTitle", {340, 260, 140, 70}, &changeCaption);
    changeCaption->SetText(Term("button_title_change"));
    // One row along the bottom; the current-server button, which stays hidden, has its place above it.
    v.m_totalRank = &button("BtnTotalRank", {-280, -445, 260, 80}, &v.m_captionRanking);
    v.m_optionAccount = &button("BtnAccount", {0, -445, 260, 80}, &v.m_captionAccount);
    v.m_option = &button("BtnOption", {280, -445, 260, 80}, &optionCaption);
    v.m_currentServer = &button("BtnServer", {280, -360, 260, 70}, &v.m_captionServer);
    optionCaption->SetText(Term("option_option"));
    auto& window = root.AddComponent<MyInfoWindow>();
    // View() dereferences m_view without a check, so this has to be set before anything calls
    // Start, UpdateEmpire or another method that uses the view.
    window.m_view = &v;
    window.m_fxChangeHeroIcon = &MakeFx(scene, "FxChangeHeroIcon", &panel);
    window.m_fxChangeTitle = &MakeFx(scene, "FxChangeTitle", &panel);
    return window;
}

void MyInfoWindow::Start() {
    engine::Ref<MyInfoWindow> self(this);
    // Without an empire instance at this point no subscription is made, and the panel is then
    // filled only by direct calls to UpdateEmpire.
    if (auto* empire = Player::PlayerEmpire::Instance()) {
        empire->RxInfo().Subscribe([self](const Player::PlayerEmpire::InfoPtr& info) {
            // A null record is skipped, so the panel keeps showing the last one it received.
            if (auto* me = self.Get(); me && info) me->UpdateEmpire(info);
        }).AddTo(*this);
    }
    auto& alert = Player::PlayerAlertTitle::Instance();
    // The event carries no value, so the handler asks the alert for its present state each time.
    alert.evtStatusChanged.Subscribe([self] {
        auto* me = self.Get();
        if (!me) return;
        if (auto* badge = me->View().m_titleNew.Get()) badge->SetActive(Player::PlayerAlertTitle::Instance().IsOnAny());
    }).AddTo(*this);
    auto& v = View();
    OnClick(v.m_changeStyle.Get(), *this, [this] { OnClick_ChangeTitle(); });
    OnClick(v.m_totalRank.Get(), *this, [this] { OnClick_TotalRank(); });
    OnClick(v.m_heroButton.Get(), *this, [this] { OnClick_HeroIcon(); });
    OnClick(v.m_optionAccount.Get(), *this, [this] { OnClick_Account(); });
    OnClick(v.m_option.Get(), *this, [this] { OnClick_Option(); });
    // The current-server button has no action.
    if (auto* server = v.m_currentServer.Get()) server->gameObject().SetActive(false);
}

void MyInfoWindow::Show(Action completed, bool ani) {
    // The blur is switched before the base class takes over, here and in Close, so it doesn't wait
    // for the window's animation or for `completed`.
    BackgroundBlur(true);
    BaseWindow::Show(std::move(completed), ani);
}

void MyInfoWindow::Close(Action completed, bool ani) {
    BackgroundBlur(false);
    BaseWindow::Close(std::move(completed), ani);
}

// Takes the second part of the lookup's result, the id to draw, and ignores the first. The panel
// and the portrait chooser both go through here, so they agree on the current hero.
int MyInfoWindow::PortraitHeroImageId(const Player::PlayerEmpire::Info& empire) {
    return Player::PlayerHeroImageUtil::ExitsHeroImageId(empire.hero_img_id).second;
}

void MyInfoWindow::UpdateEmpire(const Player::PlayerEmpire::InfoPtr& empire) {
    // The method is public and can be called outside the subscription, so it checks for null
    // itself.
    if (!empire) return;
    auto& v = View();
    const auto& e = *empire;
    ShowSprite(v.m_heroImage.Get(), Player::PlayerHeroImageUtil::GetSprite(PortraitHeroImageId(e)));

    // Side 1 gets the first flag, name and colour; any other value, 0 included, falls to the
    // second set.
    const bool firstSide = e.side == 1;
    engine::Ref<MyInfoWindow> self(this);
    // Flag, side name and colour are all written in the callback, so they change together; until
    // the load answers, the previous ones stay. The side is captured by value because the record
    // may have changed by then. The name and colour are written even if the sprite is null.
    ResourceSingle::Instance().LoadAsync(this, firstSide ? "img/flag_arvon" : "img/flag_tessal", [self, firstSide](const engine::Sprite* sprite) {
        auto* me = self.Get();
        if (!me) return;
        if (auto* flag = me->View().m_flag.Get()) flag->SetSprite(sprite);
        if (auto* label = me->View().m_sideLabel.Get()) {
            label->SetText(Term(firstSide ? "empire" : "union"));
            label->SetColor(HelperColor::Make(firstSide ? "#FF2400" : "#00AEEF", 1.0f));
        }
    });

    UpdateTitle(e);
    SetText(v.m_userName.Get(), Outside(e.name));
    SetText(v.m_rank.Get(), HelperNumber::ToCurreny(e.rank, false));
    SetText(v.m_level.Get(), engine::text::Format("Lv.{0}", e.level));
    SetText(v.m_medal.Get(), std::to_string(e.medal));

    const Player::PlayerEmpireLevelDto level(empire);
    const auto [into, need, ratio] = level.GetExp();
    SetText(v.m_exp.Get(), HelperNumber::ToCurreny(into, false) + "/" + HelperNumber::ToCurreny(need, false));
    // With no experience gained or none needed the bar is drawn empty and the ratio is ignored, so
    // a ratio computed against a zero need never reaches the image.
    if (auto* fill = v.m_expFill.Get()) fill->SetFillAmount(into == 0 || need == 0 ? 0.0f : ratio);
    // At the top level the marker replaces the "into/need" text. Both states are written on every
    // update, so a record below the top level brings the text back.
    const bool max = level.IsMax();
    if (auto* marker = v.m_maxLevel.Get()) marker->SetActive(max);
    if (auto* exp = v.m_exp.Get()) exp->gameObject().SetActive(!max);

    // The user number row is hidden again on every update, caption and value alike.
    if (auto* l = v.m_userNumberLabel.Get()) l->gameObject().SetActive(false);
    if (auto* l = v.m_userNumber.Get()) l->gameObject().SetActive(false);

    const Player::PlayerEmpireInfoDto dto(empire);
    // The win count comes first and the rating in brackets: 12 wins with a rating of 60 read
    // "12(60%)".
    SetText(v.m_winAttack.Get(), engine::text::Format("{0}({1}%)", e.win_att, dto.GetAttakerRating()));
    SetText(v.m_winDefence.Get(), engine::text::Format("{0}({1}%)", e.win_def, dto.GetDefenderRating()));
}

void MyInfoWindow::UpdateTitle(const Player::PlayerEmpire::Info& empire) {
    auto& v = View();
    // An id the title table does not know has no record: everything of the title stays empty.
    const bool known = Player::PlayerTitle::Instance().GetInfoByTypeFromId(empire.show_title) != nullptr;
    // These start empty and are filled only for a known id. Passing them on regardless clears the
    // previous title's pictures and name when the new id is unknown.
    std::optional<engine::Sprite> frame, symbol;
    std::string name;
    if (known) {
        const Player::PlayerTitleDtoShowTitle title(empire.show_title);
        frame = title.GetFrameSprite();
        symbol = title.GetSymbolSprite();
        name = title.GetTitleName();
    }
    ShowSprite(v.m_titleFrame.Get(), frame);
    ShowSprite(v.m_titleSymbol.Get(), symbol);
    if (auto* label = v.m_titleLabel.Get()) {
        label->SetText(name);
        label->gameObject().SetActive(!name.empty());
    }
    // The badge needs both a known title and a pending title alert.
    if (auto* badge = v.m_titleNew.Get()) badge->SetActive(known && Player::PlayerAlertTitle::Instance().IsOnAny());
}

// The sound plays even when the effect object is gone.
void MyInfoWindow::PlayFxChangeTitle() {
    if (auto* fx = m_fxChangeTitle.Get()) fx->Play();
    SfxManager::Play(SfxKind::result_deploy_title);
}

// Plays nothing by itself: it leaves a handler on the portrait chooser, and the effect and sound
// follow when the chooser calls onSwitched. Each call replaces the handler set before it, and
// without a chooser nothing is set.
void MyInfoWindow::PlayFxChangeHeroIcon() {
    auto* chooser = m_heroBaloon.Get();
    if (!chooser) return;
    engine::Ref<MyInfoWindow> self(this);
    chooser->onSwitched = [self] {
        auto* me = self.Get();
        if (!me) return;
        if (auto* fx = me->m_fxChangeHeroIcon.Get()) fx->Play();
        SfxManager::Play(SfxKind::result_deploy_common);
    };
}

// Requests the title list first, so the window opens on fresh data; on failure a toast appears and
// the window stays closed.
void MyInfoWindow::OnClick_ChangeTitle() {
    SendThenShow<MyInfoTitleWindow>(
        SfxKind::ui_slot_common, std::make_shared<Network::HttpAction_Title_InfoList>(this), *this, &MyInfoWindow::m_changeTitle,
        [](MyInfoTitleWindow& window) {
            const auto& empire = Player::PlayerEmpire::Instance()->GetInfo();
            // The record is read after the answer, so the window starts from the title shown at
            // that moment. It starts with null when there is no empire record or the title table
            // does not know the id.
            window.m_infoCur = empire ? Player::PlayerTitle::Instance().GetInfoByTypeFromId(empire->show_title) : nullptr;
        },
        [](Network::HttpStatusCode) { ToastTerm("toast_titleinfo_fail", true); });
}

void MyInfoWindow::OnClick_TotalRank() {
    SendThenShow<MyInfoRankWindow>(
        SfxKind::ui_btn_common, std::make_shared<Network::HttpAction_Empire_RankByCount>(this, 100), *this, &MyInfoWindow::m_totalRank,
        [](MyInfoRankWindow& window) { window.SetInfosAsync(MyInfoRankOne::TAG, Player::PlayerRank::Instance().GetInfoList()); },
        [](Network::HttpStatusCode status) { ToastStatus(status); });
}

// Sends its request without SendThenShow, which shows the window whatever its fill step finds;
// here a missing empire record must keep the chooser closed.
void MyInfoWindow::OnClick_HeroIcon() {
    SfxManager::Play(SfxKind::ui_slot_common);
    engine::Ref<MyInfoWindow> self(this);
    std::make_shared<Network::HttpAction_Hero_CollectionList>(this)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                auto* me = self.Get();
                auto* chooser = me ? me->m_heroBaloon.Get() : nullptr;
                const auto& empire = Player::PlayerEmpire::Instance()->GetInfo();
                if (!chooser || !empire) return;
                // Uses the id actually drawn on the panel, which can differ from the stored
                // hero_img_id when the default portrait stands in.
                const int heroId = PortraitHeroImageId(*empire);
                auto& collection = Player::PlayerHeroCollection::Instance();
                chooser->SetInfoList(collection.GetInfoOrNullById(heroId), collection.GetUnlockedInfoList(heroId));
                chooser->Show();
            },
            [](Network::HttpStatusCode) { ToastTerm("toast_herodic_fail", true); })
        ->RequestAsync();
}

// Needs no data from the server, so the window opens at once; the click sound plays even if there
// is no window to show.
void MyInfoWindow::OnClick_Account() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* window = m_manageAccount.Get()) window->Show();
}

void MyInfoWindow::OnClick_Option() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* window = m_optionWindow.Get()) window->Show();
}

} // namespace Norvik::Lobby
