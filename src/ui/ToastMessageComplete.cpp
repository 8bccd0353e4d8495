/*
 * Builds a completion banner and runs it for a mission or a title. Each Show goes through Begin,
 * which stops the previous routine and resets the panel, and then starts one timed routine, so two
 * never compete for the same labels. The routine fills in the texts, waits, hides the panel and
 * lowers the running flag; the title routine adds a second phase that shows the achievement's
 * frame and symbol.
 */
#include "ui/ToastMessageComplete.h"

#include "ui/UIFxSpineGraphic.h"
#include "ui/UISound.h"
#include "ui/UiSfxKind.h"

#include "core/TermLookup.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/SpriteImage.h"

namespace Norvik {

namespace {
// The celebration's animation; its skeleton comes with the layout's content.
constexpr const char* kFxAnimation = "animation";

engine::GameObject& MakeChild(engine::Scene& scene, const char* name, engine::GameObject& parent, engine::Vector2 size,
                              engine::Vector2 position) {
    auto& go = scene.CreateUIObject(name, &parent);
    go.rectTransform()->sizeDelta = size;
    go.rectTransform()->SetAnchoredPosition(position);
    return go;
}

// Labels take no hits, so the banner's text does not catch taps meant for what lies under it.
engine::Text& MakeLabel(engine::Scene& scene, const char* name, engine::GameObject& parent, engine::Vector2 size,
                        engine::Vector2 position) {
    auto& text = MakeChild(scene, name, parent, size, position).AddComponent<engine::Text>();
    text.SetRaycastTarget(false);
    return text;
}

// The frame and icon are made with hits off, so they never count as tap areas: a missing picture
// switches its image off instead of leaving it enabled and clear.
void SetPicture(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    if (!image) return;
    ui::SetSpriteOrHide(image, sprite);
}
} // namespace

ToastMessageComplete& ToastMessageComplete::Create(engine::GameObject& parent) {
    engine::Scene& scene = *parent.scene();
    auto& go = scene.CreateUIObject("ToastMessageComplete", &parent);
    auto& panel = MakeChild(scene, "Panel", go, {900, 240}, {0, 300});
    panel.AddComponent<engine::Image>().SetRaycastTarget(false);

    auto& fx = MakeChild(scene, "Fx", panel, {900, 240}, {0, 0});
    auto& fxGraphic = fx.AddComponent<engine::SkeletonGraphic>();
    auto& fxComponent = fx.AddComponent<UIFxSpineGraphic>(&fxGraphic, UIFxSpineGraphic::Settings{kFxAnimation, "", false});
    fx.SetActive(false);

    auto& title = MakeLabel(scene, "Title", panel, {860, 60}, {0, 60});
    auto& note = MakeLabel(scene, "Note", panel, {860, 100}, {0, -30});

    auto& achievement = MakeChild(scene, "Achievement", panel, {160, 160}, {-340, 0});
    auto& frame = MakeChild(scene, "Frame", achievement, {160, 160}, {0, 0}).AddComponent<engine::Image>();
    auto& icon = MakeChild(scene, "Icon", achievement, {120, 120}, {0, 0}).AddComponent<engine::Image>();
    frame.SetRaycastTarget(false);
    icon.SetRaycastTarget(false);

    auto& banner = go.AddComponent<ToastMessageComplete>();
    banner.m_panelRoot = &panel;
    banner.m_titleLabel = &title;
    banner.m_noteLabel = &note;
    banner.m_achievementRoot = &achievement;
    banner.m_achievementFrame = &frame;
    banner.m_achievementIcon = &icon;
    banner.m_fx = &fxComponent;
    // Only the panel and the achievement are hidden. The banner's own object is left active
    // because its routines run on it and stop when it is disabled.
    panel.SetActive(false);
    achievement.SetActive(false);
    return banner;
}

// If this runs before Create has filled in the references, both tests fail and nothing happens;
// Create hides the two objects itself at its end.
void ToastMessageComplete::Awake() {
    if (auto* panel = m_panelRoot.Get()) panel->SetActive(false);
    if (auto* achievement = m_achievementRoot.Get()) achievement->SetActive(false);
}

void ToastMessageComplete::OnDisable() {
    // The routine stops with the object; a waiting caller must not wait for it forever.
    m_isRunning = false;
}

void ToastMessageComplete::Begin() {
    // A banner put over a running one replaces it, so the old routine cannot end the new banner early.
    StopAllRoutines();
    // A title routine stopped during its second phase leaves the achievement showing, and a
    // mission banner does not touch it, so it is hidden here for both kinds.
    if (auto* achievement = m_achievementRoot.Get()) achievement->SetActive(false);
    // Raised before the routine is started, so the banner already counts as running when Show
    // returns.
    m_isRunning = true;
    if (auto* panel = m_panelRoot.Get()) panel->SetActive(true);
}

// The description is worked out now and handed over as a string, so the routine does not refer to
// the caller's mission info after Show returns.
void ToastMessageComplete::Show(const Player::PlayerMissionInfo& missionInfo) {
    Begin();
    StartRoutine(DoMission(Player::PlayerMissionInfoDto(missionInfo).GetDesc()));
}

void ToastMessageComplete::Show(const Player::PlayerTitle::Info& titleInfo) {
    Begin();
    StartRoutine(DoTitle(Player::PlayerTitleDtoInfo(titleInfo)));
}

// The note is taken by value because the routine outlives the call that started it; a reference
// could dangle once it is suspended.
engine::Routine ToastMessageComplete::DoMission(std::string note) {
    if (auto* fx = m_fx.Get()) fx->Play();
    UISound::PlaySfx(UiSfxKind::msg_mission_complete);
    if (auto* label = m_titleLabel.Get()) label->SetText(TermLookup::GetValue("popup_info_current"));
    if (auto* label = m_noteLabel.Get()) label->SetText(note);
    co_await engine::Seconds(kMissionSeconds);
    if (auto* panel = m_panelRoot.Get()) panel->SetActive(false);
    m_isRunning = false;
}

// The DTO is held by value for the same reason, and is still needed after the first wait, when the
// sprites are read from it.
engine::Routine ToastMessageComplete::DoTitle(Player::PlayerTitleDtoInfo dto) {
    if (auto* fx = m_fx.Get()) fx->Play();
    UISound::PlaySfx(UiSfxKind::msg_mission_complete);
    if (auto* label = m_titleLabel.Get()) label->SetText(TermLookup::GetValue("popup_info_current"));
    if (auto* label = m_noteLabel.Get()) label->SetText(dto.GetTitleDesc());
    co_await engine::Seconds(kTitleTextSeconds);
    // The pictures are set while the achievement is still hidden, so those of an earlier title do
    // not flash up. The texts stay on through this phase, which makes the panel's total time the
    // sum of the two waits.
    SetPicture(m_achievementFrame.Get(), dto.GetFrameSprite());
    SetPicture(m_achievementIcon.Get(), dto.GetSymbolSprite());
    if (auto* achievement = m_achievementRoot.Get()) achievement->SetActive(true);
    co_await engine::Seconds(kTitleAchievementSeconds);
    // The achievement has its own active state, which hiding the panel would not change; left on,
    // it would come back with the panel.
    if (auto* achievement = m_achievementRoot.Get()) achievement->SetActive(false);
    if (auto* panel = m_panelRoot.Get()) panel->SetActive(false);
    // Lowered last, so whoever waits on the flag goes on only after the panel is hidden.
    m_isRunning = false;
}

} // namespace Norvik
