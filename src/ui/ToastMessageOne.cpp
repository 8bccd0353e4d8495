/*
 * Builds a toast cell and drives it through one show, from pop to recycling. `Show` puts the cell
 * back in its starting state and starts `DoShow`, which awaits tweens and pauses in turn and hands
 * the cell to the parent `ToastMessageBox` and back. Two things move the cell: tweens inside
 * `DoShow` at first, then `Update`, which takes over once `m_move` is set. The marquee is
 * separate: `DoShow` starts it, `LateUpdate` swings it, and disabling the cell stops it.
 */
#include "ui/ToastMessageOne.h"

#include "ui/ToastMessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Norvik {

namespace {
constexpr engine::Vector2 kCellSize{800, 80};
constexpr float kIconSize = 60;
constexpr float kMaskWidth = 680;

// Both anchors sit on one point, so `size` is the rect's real size and doesn't stretch with the
// parent.
engine::RectTransform& MakeRect(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Vector2 size,
                                engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position) {
    auto& go = scene.CreateUIObject(name, parent);
    auto* rt = go.rectTransform();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return *rt;
}
} // namespace

// ---- ToastMessageOneView ----

void ToastMessageOneView::SetVisible(bool value) { gameObject().SetActive(value); }
void ToastMessageOneView::SetAlpha(float alpha) {
    if (auto* group = m_canvasGroup.Get()) group->SetAlpha(alpha);
}
void ToastMessageOneView::SetTxt(const std::string& text) {
    if (auto* label = m_message.Get()) label->SetText(text);
}
void ToastMessageOneView::SetIcon(const engine::Sprite& sprite) {
    if (auto* icon = m_icon.Get()) icon->SetSprite(sprite);
}

// ---- ToastMessageOneMarquee ----

void ToastMessageOneMarquee::Setup(engine::RectTransform* mask, engine::RectTransform* content, engine::Text* text) {
    m_mask = mask;
    m_content = content;
    m_text = text;
    // Kept so that `OnEnable` can undo whatever offset the last swing left on a reused cell.
    if (content) m_savedContentAnchoredPosition = content->anchoredPosition();
    m_maskWidth = mask ? static_cast<int>(mask->rect().width) : 0;
}

void ToastMessageOneMarquee::OnEnable() {
    if (auto* content = m_content.Get()) content->SetAnchoredPosition(m_savedContentAnchoredPosition);
}

void ToastMessageOneMarquee::OnDisable() {
    m_run = false;
    m_flip = false;
}

// Does nothing for a text that fits. With the 680 wide mask, a text 800 wide gives a length of 120
// and swings; one 600 wide gives 0 and stays still.
void ToastMessageOneMarquee::Play() {
    auto* text = m_text.Get();
    auto* content = m_content.Get();
    if (!text || !content) return;
    m_length = std::max(0, static_cast<int>(text->preferredWidth()) - m_maskWidth);
    if (m_length <= 0) return;
    content->SetSizeWithCurrentAnchors(true, static_cast<float>(m_length));
    // Speed follows the overflow within the limits: 120 pixels move at 120 per second, so a pass
    // takes one second, while 600 pixels are held to 150 per second and take four.
    m_speed = std::clamp(static_cast<float>(m_length), SPEED_MIN, SPEED_MAX);
    m_run = true;
}

// Moves the content between x = 0 and x = -`m_length`. The direction turns only after a limit has
// been passed, so the content may overshoot by up to one frame's travel.
void ToastMessageOneMarquee::LateUpdate() {
    auto* content = m_content.Get();
    if (!m_run || !content) return;
    engine::Vector2 p = content->anchoredPosition();
    float d = engine::Time::deltaTime() * m_speed;
    if (!m_flip) {
        p.x += d;
        // Content resting at 0 passes this limit on its first moving frame, so the visible swing
        // begins to the left and uncovers the hidden end of the text.
        if (p.x > 0) m_flip = !m_flip;
    } else {
        p.x -= d;
        if (p.x < -static_cast<float>(m_length)) m_flip = !m_flip;
    }
    content->SetAnchoredPosition(p);
}

// ---- ToastMessageOne ----

engine::GameObject& ToastMessageOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "ToastMessageOne", parent, kCellSize, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    auto& go = root.gameObject();
    // Toasts never take taps meant for the screen below.
    auto& group = go.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    auto& background = go.AddComponent<engine::Image>();
    background.SetRaycastTarget(false);
    // Dark, so the white message reads over any screen.
    background.SetColor({49 / 255.0f, 49 / 255.0f, 49 / 255.0f, 0.9f});

    auto& content = MakeRect(scene, "Content", &go, kCellSize, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    auto& iconRt = MakeRect(scene, "Icon", &content.gameObject(), {kIconSize, kIconSize}, {0, 0.5f}, {0, 0.5f}, {10, 0});
    auto& icon = iconRt.gameObject().AddComponent<engine::Image>();
    icon.SetRaycastTarget(false);
    // The icon covers x 10 to 70 and the mask 90 to 770 of the 800 wide cell. The marquee moves
    // `TextRoot` inside this mask, so the icon stays put.
    auto& maskRt = MakeRect(scene, "Mask", &content.gameObject(), {kMaskWidth, kCellSize.y}, {0, 0.5f}, {0, 0.5f}, {90, 0});
    maskRt.gameObject().AddComponent<engine::RectMask2D>();
    auto& textRoot = MakeRect(scene, "TextRoot", &maskRt.gameObject(), {kMaskWidth, kCellSize.y}, {0, 0.5f}, {0, 0.5f}, {0, 0});
    auto& textRt = MakeRect(scene, "Message", &textRoot.gameObject(), {kMaskWidth, kCellSize.y}, {0, 0.5f}, {0, 0.5f}, {0, 0});
    auto& text = textRt.gameObject().AddComponent<engine::Text>();
    text.SetRaycastTarget(false);
    text.SetFontSize(30);
    // Without overflow the text would wrap at the rect's width instead of running past the mask on
    // one line.
    text.SetHorizontalOverflow(engine::HorizontalWrapKind::Overflow);

    auto& view = go.AddComponent<ToastMessageOneView>();
    view.m_background = &background;
    view.m_icon = &icon;
    view.m_message = &text;
    view.m_canvasGroup = &group;
    go.AddComponent<ToastMessageOneMarquee>().Setup(&maskRt, &textRoot, &text);

    auto& one = go.AddComponent<ToastMessageOne>();
    one.m_view = &view;
    one.m_root = &root;
    one.m_content = &content;
    one.m_sprNotice.name = "toast_icon_notice";
    one.m_sprNotice.size = {kIconSize, kIconSize};
    one.m_sprNew.name = "toast_icon_new";
    one.m_sprNew.size = {kIconSize, kIconSize};
    return go;
}

void ToastMessageOne::Start() {
    if (auto* box = GetComponentInParent<ToastMessageBox>()) m_recycledHandler = box->OnRecycledOne.Subscribe([] {});
}

void ToastMessageOne::OnDestroy() { m_recycledHandler.Dispose(); }

// `DoShow` moves the anchors to the left edge and the pivot to x = 0; a reused cell needs both
// centred again before it is placed.
void ToastMessageOne::ResetPlacement() {
    if (auto* root = m_root.Get()) root->pivot = root->anchorMin = root->anchorMax = {0.5f, 0.5f};
}

// `m_move` is cleared first so that `Update` doesn't pull the cell towards an old slot during the
// pop. Alpha is set back to 1 because the previous show faded it to 0.
void ToastMessageOne::Show(engine::Vector3 position, std::function<void()> completed) {
    m_move = false;
    ResetPlacement();
    if (auto* root = m_root.Get()) root->SetPosition(position);
    if (auto* view = m_view.Get()) view->SetAlpha(1);
    gameObject().SetActive(true);
    StartRoutine(DoShow(std::move(completed)));
}

// One show takes about 3.3 seconds: 0.2 pop, 0.3 slide, 0.3 settling, 2.0 reading and 0.5 fade.
// `completed` runs after the pop and before the cell joins the box, not at the end of the show.
engine::Routine ToastMessageOne::DoShow(std::function<void()> completed) {
    auto* root = m_root.Get();
    if (!root) co_return;
    root->SetLocalScale({1.2f, 1.2f, 1.2f});
    // `InBack` first swells the cell slightly past 1.2, then shrinks it to 1.
    engine::TweenHandle pop(engine::DOScale(*root, 1.0f, 0.2f).SetEase(engine::Ease::InBack));
    co_await pop;
    if (completed) completed();
    if (auto* box = GetComponentInParent<ToastMessageBox>()) box->AddContent(*this);

    // Read again because the rect may have gone while the pop was awaited or the callback ran.
    root = m_root.Get();
    if (!root) co_return;
    root->anchorMin = root->anchorMax = {0, 0.5f};
    // The tween's functions hold a `Ref`, not the raw pointer, so a step after the rect is gone
    // does nothing.
    engine::Ref<engine::RectTransform> rootRef(root);
    auto& pivotTween = engine::DOFloat([rootRef] { return rootRef ? rootRef->pivot.x : 0.0f; },
                                       [rootRef](float x) {
                                           if (rootRef) rootRef->pivot.x = x;
                                       },
                                       0.0f, 0.3f);
    pivotTween.SetLink(*root);
    auto& sequence = engine::NewSequence();
    // The pivot and the position change together over the same 0.3 seconds. The move ends at x = 0
    // and half the cell's height, which is y = 40 for a cell 80 high.
    sequence.Append(pivotTween).Join(engine::DOLocalMove(*root, {0, GetSize().y * 0.5f, 0}, 0.3f));
    sequence.SetLink(*root);
    engine::TweenHandle slide(sequence);
    co_await slide;

    // From here `Update` steers towards `m_destLocalPosition`. Setting this earlier would make it
    // fight the slide tween over the position.
    m_move = true;
    co_await engine::Seconds(0.3);
    if (auto* marquee = GetComponent<ToastMessageOneMarquee>()) marquee->Play();
    co_await engine::Seconds(2.0);

    // The getter is a constant 1, so the fade starts from full alpha whatever the group holds.
    engine::Ref<ToastMessageOneView> view = m_view;
    auto& fade = engine::DOFloat([] { return 1.0f; },
                                 [view](float a) {
                                     if (auto* v = view.Get()) v->SetAlpha(a);
                                 },
                                 0.0f, 0.5f);
    fade.SetLink(gameObject());
    engine::TweenHandle fading(fade);
    co_await fading;

    // The box is found through the parent chain, so the cell goes back to it first. `Close` comes
    // last because it deactivates the object this routine was started on.
    if (auto* box = GetComponentInParent<ToastMessageBox>()) box->Recycle(*this);
    Close();
}

void ToastMessageOne::Update() {
    auto* root = m_root.Get();
    if (!m_move || !root) return;
    engine::Vector3 current = root->localPosition();
    engine::Vector3 dest{m_destLocalPosition.x, m_destLocalPosition.y, 0};
    // Covers a share of the remaining distance each frame, so the cell slows as it nears its slot.
    // At 60 frames per second the share is a sixth: 80 away, the first step is about 13. The
    // destination may change on the way, and the cell simply turns to the new one.
    engine::Vector3 next = engine::Vector3::Lerp(current, dest, engine::Time::deltaTime() * 10);
    next.z = 0;
    root->SetLocalPosition(next);
}

void ToastMessageOne::Close() {
    m_move = false;
    ResetPlacement();
    gameObject().SetActive(false);
}

void ToastMessageOne::SetMessage(const std::string& msg) {
    if (auto* view = m_view.Get()) view->SetTxt(msg);
}

void ToastMessageOne::SetNewArrival(bool value) {
    m_newArrival = value;
    if (auto* view = m_view.Get()) view->SetIcon(value ? m_sprNew : m_sprNotice);
}

void ToastMessageOne::SetParent(engine::Transform& parent) {
    if (auto* root = m_root.Get()) root->SetParent(&parent, true);
}

engine::Vector2 ToastMessageOne::GetSize() const {
    auto* root = m_root.Get();
    return root ? root->size() : engine::Vector2{};
}

} // namespace Norvik
