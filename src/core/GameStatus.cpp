/*
 * Builds and drives the bar along the top of the screen: the corner with the player's portrait or
 * the back button, the resource amounts, the tickets and the chat button. Build makes the widgets
 * and hands them to GameStatusView and the GameStatusAmount counters; Start then subscribes to the
 * empire info and the clicks, and OnEnable to scene, back-button stack and chat events. Empire
 * info flows through UpdateEmpireInfo into the view and the counters, which play a rising number
 * when a value changes. The scene kind and the stack count together choose the face of the corner.
 * Click handlers ask IsClickable before they act.
 */
#include "core/GameStatus.h"

#include "core/BackButtonStack.h"
#include "core/GameController.h"
#include "core/GameFlow.h"
#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SceneLoader.h"
#include "core/SoundPlayers.h"
#include "core/StatusBarRoom.h"
#include "data/InfoTermTable.h"
#include "lobby/IMyInfoAccountInfo.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireInfoDto.h"
#include "player/PlayerImageUtil.h"
#include "ui/UIMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "ui/LabelPlate.h"
#include "ui/SpriteImage.h"

#include <algorithm>
#include <cctype>

namespace Norvik {

namespace {

// Places a UI box by its lower-left corner inside its parent.
engine::GameObject& Box(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& go = scene.CreateUIObject(name, parent);
    auto* rt = go.rectTransform();
    // With both anchors on one point, sizeDelta is the size itself and the anchored position is
    // the plain offset from the parent's corner.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->sizeDelta = {r.width, r.height};
    rt->SetAnchoredPosition({r.x, r.y});
    return go;
}

engine::Image& Picture(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& image = Box(scene, name, parent, r).AddComponent<engine::Image>();
    // Pictures let taps through. NaviFace lays the icon over its button as a later sibling, so an
    // icon that took taps would cover most of the button.
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& Label(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& text = Box(scene, name, parent, r).AddComponent<engine::Text>();
    text.SetRaycastTarget(false);
    return text;
}

engine::Button& MakeButton(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& go = Box(scene, name, parent, r);
    // This image is the surface on which the button is tapped, so its raycast setting is left
    // alone, unlike in Picture.
    go.AddComponent<engine::Image>();
    return go.AddComponent<engine::Button>();
}

// One face of the navigation corner (`name`, then "<name>Button" and "<name>Icon"): a box over the whole
// corner with the square button at its left and the portrait or icon on that button.
engine::GameObject& NaviFace(engine::Scene& scene, const std::string& name, engine::GameObject& navi,
                             engine::Ref<engine::GameObject>& root, engine::Ref<engine::Button>& button,
                             engine::Ref<engine::Image>& icon) {
    auto& face = Box(scene, name.c_str(), &navi, {0, 0, 400, 120});
    root = &face;
    button = &MakeButton(scene, (name + "Button").c_str(), &face, {0, 0, 120, 120});
    icon = &Picture(scene, (name + "Icon").c_str(), &face, {10, 10, 100, 100});
    return face;
}

GameStatusAmountEffect& DefaultEffect(engine::GameObject& parent) {
    engine::Scene& scene = *parent.scene();
    // The effect covers the whole amount box; 100 by 40 serves only a parent without a rect
    // transform.
    const auto size = parent.rectTransform() ? parent.rectTransform()->sizeDelta : engine::Vector2{100, 40};
    auto& go = Box(scene, "AmountEffect", &parent, {0, 0, size.x, size.y});
    auto& effect = go.AddComponent<GameStatusAmountEffect>();
    effect.m_numberLabel = &Label(scene, "Number", &go, {0, 0, size.x, size.y});
    return effect;
}

bool IsBlank(const std::string& text) {
    // An empty text counts as blank, since all_of holds for an empty range. The unsigned char
    // parameter matters for names outside ASCII: isspace is undefined for negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}

} // namespace

// ---- GameStatusAmountEffect ----

void GameStatusAmountEffect::SetNumber(int number) {
    if (auto* label = m_numberLabel.Get()) label->SetText(HelperNumber::ToSign(number));
    // Zero would take the colours of a loss, but GameStatusAmount plays an effect only for a real
    // difference.
    const bool positive = number > 0;
    m_gradientTop = HelperColor::Make(positive ? "#62d6ff" : "#ffff68", 1.0f);
    m_gradientBottom = HelperColor::Make(positive ? "#1e77b3" : "#ff760f", 1.0f);
}

// Moves the label up from kRise below the target to the target's own position, then runs the
// callback and switches the effect off. The target's anchored position is used without conversion,
// so the effect's box must share the origin of the target's parent, as DefaultEffect arranges by
// placing it at 0, 0.
void GameStatusAmountEffect::Play(engine::RectTransform& target, std::function<void()> onCompleted) {
    gameObject().SetActive(true);
    m_onCompleted = std::move(onCompleted);
    engine::Text* label = m_numberLabel.Get();
    if (!label) return;
    label->gameObject().SetActive(true);
    const engine::Vector2 to = target.anchoredPosition();
    auto& rect = label->rectTransform();
    engine::KillTweensOf(&rect);
    rect.SetAnchoredPosition({to.x, to.y - kRise});
    // The tween can outlive the effect, so its handler holds a reference that it checks instead of
    // a bare pointer.
    engine::Ref<GameStatusAmountEffect> self(this);
    engine::DOAnchorPos(rect, to, kDuration).OnComplete([self] {
        auto* me = self.Get();
        if (!me) return;
        // The callback is moved into a local before it runs, so that nothing done to the field
        // during the call, such as OnDisable clearing it, can destroy the function while it
        // executes.
        auto done = std::move(me->m_onCompleted);
        if (done) done();
        me->gameObject().SetActive(false);
    });
}

// An effect switched off in mid-flight drops its callback, so the end of the tween finds nothing
// to run.
void GameStatusAmountEffect::OnDisable() { m_onCompleted = nullptr; }

// ---- GameStatusAmount ----

void GameStatusAmount::Awake() {
    // Build keeps the box inactive until its label is set, so this first run already has the label
    // to colour and fill.
    if (auto* label = m_numberLabel.Get()) label->SetColor(HelperColor::Text_Basic());
    ShowNumber(false);
}

void GameStatusAmount::Start() {
    // Until this destination is known, SetNumber shows new values plainly, without an effect.
    if (auto* label = m_numberLabel.Get()) m_effectDest = &label->rectTransform();
    // Effects already placed under the amount are collected first, inactive ones included. Doing
    // this after the loop below would find the newly made ones as well and list them twice.
    for (auto* effect : gameObject().GetComponentsInChildren<GameStatusAmountEffect>(true)) {
        effect->gameObject().SetActive(false);
        m_unusedEffects.emplace_back(effect);
    }
    for (int i = 0; i < kExtraEffects; ++i) {
        GameStatusAmountEffect& effect = m_effectPrefab ? m_effectPrefab(gameObject()) : DefaultEffect(gameObject());
        effect.gameObject().SetActive(false);
        m_unusedEffects.emplace_back(&effect);
    }
}

// Gives an idle effect, the last returned first, and passes over references whose effect is gone.
// It never returns null. An effect made here joins the idle list when it finishes, so the list
// grows to the largest number that ran at once.
GameStatusAmountEffect* GameStatusAmount::TakeEffect() {
    while (!m_unusedEffects.empty()) {
        engine::Ref<GameStatusAmountEffect> effect = m_unusedEffects.back();
        m_unusedEffects.pop_back();
        if (effect.Get()) return effect.Get();
    }
    // None idle: a new one, so rapid changes never wait.
    return m_effectPrefab ? &m_effectPrefab(gameObject()) : &DefaultEffect(gameObject());
}

void GameStatusAmount::ShowNumber(bool animated) {
    engine::Text* label = m_numberLabel.Get();
    if (!label) return;
    const std::string cur = HelperNumber::ToCurreny(m_numberCur, false);
    label->SetText(m_useMax ? engine::text::Format("{0}/{1}", cur, HelperNumber::ToCurreny(m_numberMax, false)) : cur);
    if (!animated) return;
    // The label jumps to double size and shrinks back within 0.3 seconds. The earlier tween is
    // stopped first, or two of them would pull at the same scale when changes land close together.
    engine::Transform& t = label->transform();
    engine::KillTweensOf(&t);
    t.SetLocalScale({2, 2, 2});
    engine::DOScale(t, 1.0f, 0.3f);
}

void GameStatusAmount::SetNumber(int cur, int max) {
    // The first value is only the baseline. Without this step the bar would greet the player with
    // an effect for the whole amount.
    if (!m_init) {
        m_numberCur = cur;
        m_numberMax = max;
        m_init = true;
        ShowNumber(false);
        return;
    }
    // The fields take the new value at once, while the label keeps the old text until the effect
    // lands. From 500 to 620 the effect carries 120 and the label then turns to 620. If 600
    // follows before that, a second effect carries -20, and the first landing already shows 600,
    // because ShowNumber reads the current field.
    const int old = m_numberCur;
    m_numberCur = cur;
    m_numberMax = max;
    engine::RectTransform* dest = m_effectDest.Get();
    // A change of the maximum alone comes through here too: the text is renewed without an effect,
    // as there is no difference to show. An amount that is not active in the hierarchy is also
    // just rewritten.
    if (cur == old || !m_useEffectWhenChanged || !gameObject().activeInHierarchy() || !dest) {
        ShowNumber(false);
        return;
    }
    GameStatusAmountEffect* effect = TakeEffect();
    effect->SetNumber(cur - old);
    engine::Ref<GameStatusAmount> self(this);
    engine::Ref<GameStatusAmountEffect> effectRef(effect);
    effect->Play(*dest, [self, effectRef] {
        auto* me = self.Get();
        if (!me) return;
        me->ShowNumber(true);
        // The effect goes back to the idle list here, just before Play switches it off.
        if (effectRef.Get()) me->m_unusedEffects.push_back(effectRef);
    });
}

// ---- GameStatusView ----

void GameStatusView::Start() {
    if (auto* back = m_backLabel.Get()) back->SetText(InfoTermTable::GetValue("navi_back"));
    SetChatAlertVisible(false);
    if (auto* level = m_userLevel.Get()) level->SetColor(HelperColor::Text_TopLevel());
    if (auto* name = m_userName.Get()) name->SetColor(HelperColor::Text_Basic());
}

// Tells the corner's own switch only; it stays true while the bar around it is hidden or slid out.
bool GameStatusView::NaviVisible() const { return m_naviRoot.Get() && m_naviRoot->activeSelf(); }
void GameStatusView::SetNaviVisible(bool value) { SetActive(m_naviRoot, value); }
void GameStatusView::SetUserVisible(bool value) { SetActive(m_userRoot, value); }
void GameStatusView::SetBackVisible(bool value) { SetActive(m_backRoot, value); }

void GameStatusView::SetUserLevel(int level) {
    if (auto* label = m_userLevel.Get()) label->SetText(engine::text::Format("Lv {0}", level));
}

void GameStatusView::SetVisibleUserMaxLabel(bool value) { SetActive(m_userMaxRoot, value); }

void GameStatusView::SetUserSide(int side) {
    engine::Image* frame = m_naviSide.Get();
    if (!frame) return;
    // Only sides 1 and 2 have a frame, named with two digits: side 1 gives frm_top_01. Another
    // side leaves the present sprite alone.
    if (side == 1 || side == 2) {
        auto sprite = ResourceAtlas::FindCommon(engine::text::Format("frm_top_{0:D2}", side));
        frame->SetSprite(sprite ? &*sprite : nullptr);
    }
    // A frame without a sprite is switched off, so that it does not show as a blank box.
    frame->SetEnabled(frame->sprite() != nullptr);
}

// The empire name is the player's own text: never markup.
void GameStatusView::SetUserName(const std::string& name) {
    if (auto* label = m_userName.Get()) label->SetText(engine::ui::EscapeRichText(name));
}

void GameStatusView::SetUserExpGauge(float fill) {
    if (auto* gauge = m_userExpGauge.Get()) gauge->SetFillAmount(fill);
}

void GameStatusView::SetUserIconId(int heroImageId) {
    engine::Image* icon = m_userIcon.Get();
    if (!icon) return;
    auto sprite = Player::PlayerHeroImageUtil::GetSprite(heroImageId);
    ui::SetSpriteOrHide(icon, sprite);
    // The size is taken from the sprite, so this has to follow the line that sets it.
    icon->SetNativeSize();
}

bool GameStatusView::IsUserNewIcon() const { return m_userNewIcon.Get() && m_userNewIcon->activeSelf(); }
void GameStatusView::SetIsUserNewIcon(bool value) { SetActive(m_userNewIcon, value); }

void GameStatusView::SetVisibleMode(bool consume, bool tickets) {
    SetActive(m_consumeRoot, consume);
    SetActive(m_ticketsRoot, tickets);
}

void GameStatusView::SetTickeNormalAmount(int value) {
    if (auto* label = m_ticketNormalAmount.Get()) label->SetText(HelperNumber::ToCurreny(value, false));
}
void GameStatusView::SetTicketFriendAmount(int value) {
    if (auto* label = m_ticketFriendAmount.Get()) label->SetText(HelperNumber::ToCurreny(value, false));
}
void GameStatusView::SetTicketAdvAmount(int value) {
    if (auto* label = m_ticketAdvAmount.Get()) label->SetText(HelperNumber::ToCurreny(value, false));
}

bool GameStatusView::ChatAlertVisible() const { return m_chatAlert.Get() && m_chatAlert->activeSelf(); }
void GameStatusView::SetChatAlertVisible(bool value) { SetActive(m_chatAlert, value); }

const engine::Sprite* GameStatusView::BackButtonIcon() const { return m_backButtonIcon.Get() ? m_backButtonIcon->sprite() : nullptr; }

void GameStatusView::SetBackButtonIcon(const engine::Sprite& sprite) {
    if (auto* icon = m_backButtonIcon.Get()) {
        icon->SetSprite(sprite);
        icon->SetNativeSize();
    }
}

// ---- GameStatus ----

void FitBelowStatusBar(engine::GameObject& layer) {
    auto* rt = layer.rectTransform();
    if (!rt) return;
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 0.5f};
    // With anchors stretched over the parent, sizeDelta is the difference from the parent's size.
    // In a parent 1000 high with a bar of 100, the layer becomes 900 high and its centre moves
    // down by 50, so it reaches from the bottom up to 900 and leaves the top 100 to the bar.
    rt->sizeDelta = {0, -kStatusBarHeight};
    rt->SetAnchoredPosition({0, -kStatusBarHeight / 2});
}

GameStatus& GameStatus::Build(engine::Scene& scene, engine::GameObject& parent) {
    // Along the top edge of the screen, whatever its height.
    auto& root = Box(scene, "GameStatus", &parent, {0, 0, 1000, kStatusBarHeight});
    // Replaces the lower-left placing from Box: anchor and pivot are both the upper-left corner,
    // so the bar hangs down from the top edge.
    root.rectTransform()->anchorMin = root.rectTransform()->anchorMax = {0, 1};
    root.rectTransform()->pivot = {0, 1};
    root.rectTransform()->SetAnchoredPosition({0, 0});
    root.SetTag(TAG);
    UIMover::Settings slide;
    slide.dir = UIMover::Direction::Top;
    slide.duration = kMoveDuration;
    slide.useTweenWhenEnter = true;
    slide.useTweenWhenExit = true;
    // Appear, Disappear and Jump look for this mover on the same object; without it the bar would
    // never move.
    root.AddComponent<UIMover>(slide);
    auto& view = root.AddComponent<GameStatusView>();
    auto& navi = Box(scene, "Navi", &root, {0, 0, 400, 120});
    view.m_naviRoot = &navi;
    view.m_naviSide = &Picture(scene, "Side", &navi, {0, 0, 400, 120});
    auto& user = NaviFace(scene, "User", navi, view.m_userRoot, view.m_userButton, view.m_userIcon);
    // The level's own blue needs a near-black ground to be read; the side frame's art under it is lighter.
    Picture(scene, "UserLevelPlate", &user, {130, 70, 100, 40}).SetColor(kLabelPlate);
    view.m_userLevel = &Label(scene, "UserLevel", &user, {130, 70, 100, 40});
    view.m_userName = &Label(scene, "UserName", &user, {130, 20, 250, 40});
    view.m_userMaxRoot = &Box(scene, "UserMax", &user, {240, 70, 60, 40});
    auto& gauge = Picture(scene, "UserExp", &user, {130, 0, 250, 15});
    // The fill amount set by SetUserExpGauge shows only on an image of the filled type.
    gauge.SetType(engine::ImageTypeKind::Filled);
    gauge.SetFillMethod(engine::FillMethodKind::Horizontal);
    view.m_userExpGauge = &gauge;
    view.m_userNewIcon = &Box(scene, "UserNew", &user, {100, 90, 20, 20});
    // The back face fills the same box as the user face, so just one of the two may be on at a
    // time; SetNaviMode sees to that.
    auto& back = NaviFace(scene, "Back", navi, view.m_backRoot, view.m_backButton, view.m_backButtonIcon);
    // The way back: an arrow on the button, drawn at the icon's size (a screen may set its own).
    ui::SetSpriteOrHide(view.m_backButtonIcon.Get(), ResourceAtlas::FindCommon("btn_navi_back"));
    view.m_backLabel = &Label(scene, "BackLabel", &back, {130, 40, 200, 40});

    auto& consume = Box(scene, "Consume", &root, {420, 0, 480, 120});
    view.m_consumeRoot = &consume;
    auto& status = root.AddComponent<GameStatus>();
    const char* names[] = {"Ap", "Gold", "Mineral", "Diamond"};
    // Names and slots must stay in the same order, since one index picks both and also the place:
    // Mineral, with index 2, stands at x 240. The boxes are 115 wide in steps of 120, which leaves
    // a gap of 5.
    engine::Ref<GameStatusAmount>* slots[] = {&status.m_apAmount, &status.m_goldAmount, &status.m_mineralAmount, &status.m_diamondAmount};
    for (int i = 0; i < 4; ++i) {
        auto& amountGo = Box(scene, names[i], &consume, {static_cast<float>(i) * 120, 0, 115, 120});
        amountGo.SetActive(false);  // the amount wakes once its widgets are set
        amountGo.AddComponent<engine::Image>();
        auto& amount = amountGo.AddComponent<GameStatusAmount>();
        amount.m_button = &amountGo.AddComponent<engine::Button>();
        // The amount is the box's only word: it stands in the middle of it, like a caption.
        amount.m_numberLabel = &Label(scene, "Number", &amountGo, {0, 0, 115, 120});
        amount.m_useMax = i == 0;  // action points show their maximum
        *slots[i] = &amount;
        amountGo.SetActive(true);
    }
    // The tickets take the same place as the resource amounts, so they start hidden and
    // SetVisibleMode swaps the two groups.
    auto& tickets = Box(scene, "Tickets", &root, {420, 0, 480, 120});
    view.m_ticketsRoot = &tickets;
    view.m_ticketNormalAmount = &Label(scene, "TicketNormal", &tickets, {0, 0, 150, 60});
    view.m_ticketFriendAmount = &Label(scene, "TicketFriend", &tickets, {160, 0, 150, 60});
    view.m_ticketAdvAmount = &Label(scene, "TicketAdv", &tickets, {320, 0, 150, 60});
    tickets.SetActive(false);
    view.m_chatButton = &MakeButton(scene, "ChatButton", &root, {900, 0, 100, 120});
    // The unread mark: the common "new" picture at the chat button's upper right corner.
    auto& chatAlert = Picture(scene, "ChatAlert", &root, {970, 90, 30, 30});
    ui::SetSpriteOrHide(&chatAlert, ResourceAtlas::FindCommon("icon_new"));
    view.m_chatAlert = &chatAlert.gameObject();
    status.m_view = &view;
    // Both faces are active when made. Applying the current mode leaves the right one on, and it
    // works only after m_view is set.
    status.SetNaviMode(status.m_naviMode);
    return status;
}

void GameStatus::Start() {
    auto* empire = Player::PlayerEmpire::Instance();
    if (empire) {
        engine::Ref<GameStatus> self(this);
        m_empireSubscription = empire->RxInfo().Subscribe([self](const Player::PlayerEmpire::InfoPtr& info) {
            if (auto* me = self.Get(); me && info) me->UpdateEmpireInfo(info);
        });
    }
    // This handler and those of the buttons below hold a bare pointer to the bar, so OnDestroy has
    // to drop their subscriptions.
    m_alertSubscription = Player::PlayerAlertTitle::Instance().evtStatusChanged.Subscribe([this] { RefreshAlert(); });
    if (GameStatusView* view = m_view.Get()) {
        // Ties a button to a member handler and keeps the subscription in m_clicks; a missing
        // button is passed over.
        auto wire = [this](engine::Button* button, void (GameStatus::*handler)()) {
            if (button) m_clicks.push_back(button->onClick.Subscribe([this, handler] { (this->*handler)(); }));
        };
        wire(view->BackButton(), &GameStatus::OnClick_NaviBack);
        wire(view->ChatButton(), &GameStatus::OnClick_ShowChat);
        wire(view->UserButton(), &GameStatus::OnClick_Profile);
        wire(m_apAmount.Get() ? m_apAmount->Button() : nullptr, &GameStatus::OnClick_AP);
        wire(m_mineralAmount.Get() ? m_mineralAmount->Button() : nullptr, &GameStatus::OnClick_Mineral);
        wire(m_goldAmount.Get() ? m_goldAmount->Button() : nullptr, &GameStatus::OnClick_Gold);
    }
    // It starts hidden, already out of sight (no slide at boot); each scene shows it.
    Close({}, false);
}

// The bar's pictures from the common atlas, once the atlases are loaded (the bar may be made before them):
// the chat button's face, without which the button is a blank box, the back button's arrow and the
// chat's unread mark, which stay switched off until then.
void GameStatus::ShowAtlasPictures() {
    GameStatusView* view = m_view.Get();
    if (!view) return;
    const auto fill = [](engine::Image* image, const char* name) {
        // Only an image still without a sprite is filled. That lets this run again after every
        // scene load and keeps an icon that a screen has set through SetBackButtonIcon.
        if (!image || image->sprite()) return;
        if (auto sprite = ResourceAtlas::FindCommon(name)) ui::SetSpriteOrHide(image, &*sprite);
    };
    engine::Button* button = view->ChatButton();
    fill(button ? button->gameObject().GetComponent<engine::Image>() : nullptr, "icon_chat");
    fill(view->m_backButtonIcon.Get(), "btn_navi_back");
    fill(view->m_chatAlert ? view->m_chatAlert->GetComponent<engine::Image>() : nullptr, "icon_new");
}

void GameStatus::OnEnable() {
    auto* world = engine::World::Current();
    if (!world) return;
    auto& scenes = world->Scenes();
    // The mode follows the scene just loaded, by its name, while m_activeScene stays as it is
    // until the active scene really changes.
    m_listening.Add(scenes.sceneLoaded.Subscribe([this](engine::Scene* scene, engine::LoadSceneMode) {
        if (scene) SetNaviMode(SceneKindUtil::ToEnum(scene->GetName()), m_backButtonStackCount);
        ShowAtlasPictures();
    }));
    m_listening.Add(scenes.sceneUnloaded.Subscribe([this](engine::Scene*) {
        SetNaviMode(SceneLoader::GetActive().second, m_backButtonStackCount);
    }));
    // The kind stored here is what the stack handler and SetVisibleMode work with later, when no
    // scene event is at hand.
    m_listening.Add(scenes.activeSceneChanged.Subscribe([this](engine::Scene*, engine::Scene* next) {
        m_activeScene = next ? SceneKindUtil::ToEnum(next->GetName()) : SceneKind::None;
        SetNaviMode(m_activeScene, m_backButtonStackCount);
    }));
    // BuildGameScene adds the stack before it builds the bar, so it can be found here. Enabled
    // without a stack, the bar would not learn of changed counts and would choose its face by the
    // scene alone.
    if (auto* stack = BackButtonStack::Instance()) {
        m_listening.Add(stack->EvtChangedCount.Subscribe([this](int count) {
            m_backButtonStackCount = count;
            SetNaviMode(m_activeScene, count);
        }));
    }
    m_listening.Add(GameFlow::Instance().evtChatAdded.Subscribe([this] { OnChatAdded(); }));
}

// Drops the scene, stack and chat listeners together, so that enabling the bar again does not
// leave two sets of them. The last stack count is kept.
void GameStatus::OnDisable() { m_listening.Clear(); }

// The subscriptions made in Start last through disabling and enabling and end only here.
void GameStatus::OnDestroy() {
    m_alertSubscription.Dispose();
    m_empireSubscription.Dispose();
    m_clicks.clear();
}

// Without a mover there is nothing to wait for, and the callback runs at once, so a caller that
// waits for it still goes on.
void GameStatus::Appear(Callback completed) {
    if (auto* mover = gameObject().GetComponent<UIMover>()) mover->PlayForward(std::move(completed), engine::Ease::Linear);
    else if (completed) completed();
}

void GameStatus::Disappear(Callback completed) {
    if (auto* mover = gameObject().GetComponent<UIMover>()) mover->PlayBackward(std::move(completed), engine::Ease::Linear);
    else if (completed) completed();
}

// Puts the bar at its end position in or out without a slide; the false passed to the mover turns
// the tween off.
void GameStatus::Jump(bool entered, Callback completed) {
    auto* mover = gameObject().GetComponent<UIMover>();
    if (!mover) {
        if (completed) completed();
    } else if (entered) {
        mover->Enter(std::move(completed), false);
    } else {
        mover->Exit(std::move(completed), false);
    }
}

void GameStatus::Show(Callback completed, bool ani) {
    // The wish is recorded before any movement, so the flag tells where the bar is heading and not
    // whether it has arrived.
    m_isShow = true;
    if (ani) BaseBehaviour::Show(std::move(completed), true);
    else Jump(true, std::move(completed));
}

void GameStatus::Close(Callback completed, bool ani) {
    m_isShow = false;
    if (ani) BaseBehaviour::Close(std::move(completed), true);
    else Jump(false, std::move(completed));
}

void GameStatus::CloseAll() {
    // The windows opened from the bar are closed first, and only if they show, then the bar itself
    // slides out.
    if (m_instantPurchase.IsShow()) m_instantPurchase.Close({}, true);
    if (m_chatDashboard.IsShow()) m_chatDashboard.Close({}, true);
    Close({}, true);
}

void GameStatus::SetNaviMode(NaviMode naviMode) {
    m_naviMode = naviMode;
    if (GameStatusView* view = m_view.Get()) {
        view->SetUserVisible(naviMode == NaviMode::User);
        view->SetBackVisible(naviMode == NaviMode::Back);
    }
}

void GameStatus::SetNaviMode(SceneKind sceneKind, int backButtonStackCount) {
    // The portrait appears only in the Main scene with an empty stack. Main with one entry on the
    // stack gives the back button, and so does any other scene with none.
    SetNaviMode(backButtonStackCount <= 0 && sceneKind == SceneKind::Main ? NaviMode::User : NaviMode::Back);
}

bool GameStatus::GetVisibleNavi() const { return m_view.Get() ? m_view->NaviVisible() : m_naviVisible; }

void GameStatus::ShowNavi() {
    m_naviVisible = true;
    if (auto* view = m_view.Get()) view->SetNaviVisible(true);
    // Raised after the switch, so a listener that asks GetVisibleNavi gets the new state. HideNavi
    // keeps the same order.
    EvtNavi_Visible.Invoke(true);
}

void GameStatus::HideNavi() {
    m_naviVisible = false;
    if (auto* view = m_view.Get()) view->SetNaviVisible(false);
    EvtNavi_Visible.Invoke(false);
}

void GameStatus::EnableNavi() {
    if (auto* view = m_view.Get()) {
        if (auto* b = view->UserButton()) b->SetInteractable(true);
        if (auto* b = view->BackButton()) b->SetInteractable(true);
    }
}

// The corner stays visible and merely stops answering. Both buttons are set, because the face may
// change while the corner is locked.
void GameStatus::DisableNavi() {
    if (auto* view = m_view.Get()) {
        if (auto* b = view->UserButton()) b->SetInteractable(false);
        if (auto* b = view->BackButton()) b->SetInteractable(false);
    }
}

engine::Button* GameStatus::GetBackbutton() const { return m_view.Get() ? m_view->BackButton() : nullptr; }

void GameStatus::SetTicketsAmount(int normal, int friendAmount, int adv) {
    if (auto* view = m_view.Get()) {
        view->SetTickeNormalAmount(normal);
        view->SetTicketFriendAmount(friendAmount);
        view->SetTicketAdvAmount(adv);
    }
}

void GameStatus::SetVisibleMode() {
    // Uses the kind stored at the last change of the active scene; a call made before the switch
    // would still choose by the scene being left.
    const bool recruit = m_activeScene == SceneKind::HeroRecruit;
    if (auto* view = m_view.Get()) view->SetVisibleMode(!recruit, recruit);
}

void GameStatus::UpdateEmpireInfo(const std::shared_ptr<Player::PlayerEmpireInfo>& info) {
    // Info without a name changes nothing, not even the amounts. Their silent first value
    // therefore comes from a named empire, and an unnamed one cannot become the baseline for later
    // effects.
    if (!info || IsBlank(info->name)) return;
    Player::PlayerEmpireInfoDto dto(info);
    Player::PlayerEmpireLevelDto levelDto(info);
    UpdateUserSide(dto.GetSide());
    UpdateUserName(dto);
    UpdateInfoLevel(dto, levelDto);
    UpdateInfoAp(dto.GetResApCurrent(), dto.GetResApMax());
    UpdateInfoGold(dto.GetResGold());
    UpdateInfoMineral(dto.GetResMineral());
    UpdateInfoDiamond(dto.GetDiamond());
}

void GameStatus::UpdateUserSide(int side) {
    if (auto* view = m_view.Get()) view->SetUserSide(side);
}

void GameStatus::UpdateUserName(const Player::PlayerEmpireInfoDto& infoDto) {
    if (auto* view = m_view.Get()) view->SetUserName(infoDto.GetUserName());
}

void GameStatus::UpdateInfoLevel(const Player::PlayerEmpireInfoDto& infoDto, const Player::PlayerEmpireLevelDto& levelDto) {
    GameStatusView* view = m_view.Get();
    if (!view) return;
    // The portrait's id is read from the current empire and not from the values passed in; with no
    // info there, the old portrait stays.
    if (auto* empire = Player::PlayerEmpire::Instance(); empire && empire->GetInfo()) view->SetUserIconId(empire->GetInfo()->hero_img_id);
    view->SetUserLevel(infoDto.GetLevel());
    view->SetUserExpGauge(std::get<2>(levelDto.GetExp()));
    view->SetVisibleUserMaxLabel(levelDto.IsMax());
}

void GameStatus::UpdateInfoAp(int current, int max) {
    if (auto* amount = m_apAmount.Get()) amount->SetNumber(current, max);
}
void GameStatus::UpdateInfoGold(int current) {
    // The -1 only fills the parameter: Build sets m_useMax for action points alone, so no other
    // amount prints a maximum.
    if (auto* amount = m_goldAmount.Get()) amount->SetNumber(current, -1);
}
void GameStatus::UpdateInfoMineral(int current) {
    if (auto* amount = m_mineralAmount.Get()) amount->SetNumber(current, -1);
}
void GameStatus::UpdateInfoDiamond(int current) {
    if (auto* amount = m_diamondAmount.Get()) amount->SetNumber(current, -1);
}

void GameStatus::RefreshAlert() {
    if (auto* view = m_view.Get()) view->SetIsUserNewIcon(Player::PlayerAlertTitle::Instance().IsOnAny());
}

void GameStatus::OnChatAdded() {
    // While the dashboard is open the message needs no mark. Otherwise the mark stays until
    // OnClick_ShowChat opens the dashboard.
    if (m_chatDashboard.IsShow()) return;
    if (auto* view = m_view.Get()) view->SetChatAlertVisible(true);
}

// Taps count only while nothing is moving: no scene loading or changing and no panel animation. A
// loader or controller that does not exist counts as idle, so it does not block the bar.
bool GameStatus::IsClickable() const {
    if (!m_interactable) return false;
    if (auto* loader = SceneLoader::Instance(); loader && loader->IsLoading()) return false;
    const GameFlow& flow = GameFlow::Instance();
    const GameController* controller = GameController::Instance();
    const bool changing = controller && controller->IsChangingScene();
    return !changing && !flow.isPanelAnimating && !BaseBehaviour::ANIMATE_IS_RUNNING();
}

void GameStatus::OnClick_NaviBack() {
    if (!IsClickable()) return;
    if (auto* controller = GameController::Instance()) controller->PlayNaviBack();
}

void GameStatus::OnClick_ShowChat() {
    if (!IsClickable()) return;
    // While the quick purchase window is open the chat button does nothing, not even its sound, so
    // the dashboard does not open together with it.
    if (m_instantPurchase.IsShow()) return;
    // A second tap closes the dashboard again, with the back sound instead of the opening one.
    if (m_chatDashboard.IsShow()) {
        SfxManager::Play(SfxKind::ui_btn_back);
        m_chatDashboard.Close({}, true);
        return;
    }
    SfxManager::Play(SfxKind::ui_btn_lobby_sub);
    if (auto* view = m_view.Get()) view->SetChatAlertVisible(false);
    m_chatDashboard.Show({}, true);
}

void GameStatus::OnClick_Profile() {
    if (!IsClickable()) return;
    SfxManager::Play(SfxKind::ui_btn_lobby_sub);
    // The account window belongs to the Main scene. The sound has already played by now, so a tap
    // in another scene is heard but opens nothing.
    if (!SceneLoader::IsActiveScene(SceneKind::Main)) return;
    if (auto* accountInfo = Lobby::MyInfoAccountInfoLink::Get()) accountInfo->Show();
}

void GameStatus::OpenInstantPurchase(int kind) {
    if (!IsClickable()) return;
    SfxManager::Play(SfxKind::ui_btn_lobby_sub);
    // The kind goes to the window before it is shown, so that it opens for the tapped resource: 1
    // for action points, 2 for gold, 3 for mineral, as the three handlers below pass them.
    if (m_instantPurchaseSetResKind) m_instantPurchaseSetResKind(kind);
    m_instantPurchase.Show({}, true);
}

void GameStatus::OnClick_AP() { OpenInstantPurchase(1); }
void GameStatus::OnClick_Gold() { OpenInstantPurchase(2); }
void GameStatus::OnClick_Mineral() { OpenInstantPurchase(3); }

} // namespace Norvik
