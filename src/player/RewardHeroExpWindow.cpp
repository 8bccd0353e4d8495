/*
 * Builds a result window and its line cell in code, fills them through view components, and hands
 * control back through one stored callback. An opener calls SetData for the contents and Show with
 * the callback; neither touches the other's state, so their order is free. The OK button reaches
 * OnClick_Ok through the subscription made in Start, which closes first and calls back after.
 * Widgets are held as Ref and tested at use, so a missing one skips its step instead of failing.
 */
#include "player/RewardHeroExpWindow.h"

#include "data/TextTables.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerSelect.h"
#include "popups/PopupWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/SpriteImage.h"

namespace Norvik::Player {

namespace {

// The x and y of the rect are an anchored offset, not a corner: {-240, 0, 80, 80} is an 80 by 80
// box moved 240 to the left.
engine::GameObject& MakeRect(engine::GameObject& parent, const char* name, engine::Rect r) {
    auto& go = parent.scene()->CreateUIObject(name, &parent);
    go.rectTransform()->sizeDelta = {r.width, r.height};
    go.rectTransform()->SetAnchoredPosition({r.x, r.y});
    return go;
}

engine::Text& MakeLabel(engine::GameObject& parent, const char* name, engine::Rect r) {
    auto& text = MakeRect(parent, name, r).AddComponent<engine::Text>();
    // Labels take no raycasts, so a press on the words of the OK button is left to the button
    // beneath them.
    text.SetRaycastTarget(false);
    return text;
}

} // namespace

RewardHeroExpWindowView::RewardHeroExpWindowView(engine::Text* okTitle, engine::Button* okButton, engine::Text* desc,
                                                 engine::Image* thumbnail)
    : m_okTitle(okTitle), m_okButton(okButton), m_desc(desc), m_thumbnail(thumbnail) {}

void RewardHeroExpWindowView::HeroExpGain(int gain) {
    if (auto* desc = m_desc.Get()) desc->SetText(engine::text::Format("+{0}", gain));
}

void RewardHeroExpWindowView::HeroSprite(const std::optional<engine::Sprite>& sprite) {
    auto* image = m_thumbnail.Get();
    if (!image) return;
    ui::SetSpriteOrHide(image, sprite);
    // Must follow the sprite change, since the size is taken from the sprite; it replaces the 300
    // by 300 given in Create.
    if (sprite) image->SetNativeSize();
}

RewardHeroExpOneView::RewardHeroExpOneView(engine::Image* icon, engine::Text* title, engine::Text* number)
    : m_icon(icon), m_title(title), m_number(number) {}

// An empty optional becomes a null sprite here, without the hiding step that HeroSprite takes.
void RewardHeroExpOneView::Icon(const std::optional<engine::Sprite>& sprite) {
    if (auto* icon = m_icon.Get()) icon->SetSprite(sprite ? &*sprite : nullptr);
}

void RewardHeroExpOneView::Title(const std::string& text) {
    if (auto* title = m_title.Get()) title->SetText(text);
}

void RewardHeroExpOneView::Number(const std::string& text) {
    if (auto* number = m_number.Get()) number->SetText(text);
}

RewardHeroExpOne& RewardHeroExpOne::Create(engine::GameObject& parent) {
    auto& root = MakeRect(parent, "RewardHeroExpOne", {0, 0, 600, 100});
    auto& icon = MakeRect(root, "Icon", {-240, 0, 80, 80}).AddComponent<engine::Image>();
    auto& title = MakeLabel(root, "Title", {-40, 0, 300, 80});
    auto& number = MakeLabel(root, "Number", {200, 0, 160, 80});
    // The view comes before the cell because the cell's constructor takes a pointer to it.
    auto& view = root.AddComponent<RewardHeroExpOneView>(&icon, &title, &number);
    auto& cell = root.AddComponent<RewardHeroExpOne>(&view);
    root.SetActive(false);
    return cell;
}

RewardHeroExpWindow& RewardHeroExpWindow::Create(engine::GameObject& parent) {
    auto& root = Popups::widgets::MakeFull(*parent.scene(), "RewardHeroExpWindow", &parent);
    // Black at 0.6 alpha, dimming what lies behind the panel.
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& panel = MakeRect(root, "Panel", {0, 0, 800, 700});
    panel.AddComponent<engine::Image>();
    auto& thumbnail = MakeRect(panel, "Thumbnail", {0, 120, 300, 300}).AddComponent<engine::Image>();
    thumbnail.SetRaycastTarget(false);
    auto& desc = MakeLabel(panel, "Desc", {0, -100, 600, 80});
    auto& okObject = MakeRect(panel, "BtnOk", {0, -250, 300, 100});
    okObject.AddComponent<engine::Image>();
    auto& okButton = okObject.AddComponent<engine::Button>();
    auto& okTitle = MakeLabel(okObject, "Label", {0, 0, 300, 100});

    auto& view = root.AddComponent<RewardHeroExpWindowView>(&okTitle, &okButton, &desc, &thumbnail);
    auto& window = root.AddComponent<RewardHeroExpWindow>();
    window.m_view = &view;
    window.m_onePrefab = &RewardHeroExpOne::Create(panel);
    root.SetActive(false);
    return window;
}

void RewardHeroExpWindow::Start() {
    auto* view = m_view.Get();
    auto* button = view ? view->OkButton() : nullptr;
    // Without a view or button nothing is subscribed, and OnClick_Ok is then reached only through
    // the back button or a direct call.
    if (!button) return;
    engine::Ref<RewardHeroExpWindow> self(this);
    button->onClick.Subscribe([self] {
        if (auto* me = self.Get()) me->OnClick_Ok();
    }).AddTo(*button);
}

void RewardHeroExpWindow::OnEnable() {
    auto* view = m_view.Get();
    // Set on enabling rather than in Create, so the label is read from the table again whenever
    // the window comes up.
    if (auto* title = view ? view->OkTitle() : nullptr) title->SetText(InfoBasicTable::GetValue("msg_button_ok"));
}

void RewardHeroExpWindow::OnDestroy() {
    auto* view = m_view.Get();
    if (auto* button = view ? view->OkButton() : nullptr) button->onClick.Clear();
}

void RewardHeroExpWindow::SetData(const PlayerIsland::Inspect& inspect) {
    std::optional<engine::Sprite> portrait;
    // The gain comes from the inspection but the portrait from the current selection, so the
    // inspected island must still be selected when this is called. With no island or no hero
    // assigned to it, the portrait stays empty and the image is hidden.
    if (const auto& island = PlayerSelect::Instance().Island.Value()) {
        if (auto hero = PlayerHero::Instance().GetInfoByAssignId(PlayerHeroStatus::Island, island->uid))
            portrait = PlayerHeroInfoDto(hero).GetSprite();
    }
    if (auto* view = m_view.Get()) {
        view->HeroExpGain(inspect.hero_get_exp);
        view->HeroSprite(portrait);
    }
}

void RewardHeroExpWindow::Show(Action onCompleted, bool ani) {
    // Kept here and not passed to the base, which gets an empty action. A second Show replaces the
    // earlier callback, and the default argument clears it.
    m_onCompleted = std::move(onCompleted);
    BaseWindow::Show({}, ani);
}

void RewardHeroExpWindow::Close(Action completed, bool ani) {
    (void)ani;   // closing hands over at once, so the callback may open the next window on a closed one
    // The action given here is separate from the one kept by Show: closing directly neither runs
    // nor drops m_onCompleted.
    BaseWindow::Close(std::move(completed), false);
}

void RewardHeroExpWindow::OnClick_Ok() {
    // Taken out before closing, because the callback may show this same window again and store a
    // new action, which clearing afterwards would wipe. A second press finds nothing left to call.
    Action callback = std::move(m_onCompleted);
    m_onCompleted = nullptr;
    Close();
    if (callback) callback();
}

} // namespace Norvik::Player
