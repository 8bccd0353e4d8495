/*
 * Builds two speech panels out of code and fills them with the aide's name, portrait and a text.
 * Both go through BuildTip, which wires the shared refs before the component wakes, and both start
 * blank and hidden. The plain tip gets its text in SetData, its height in SetPosition, and is
 * shown or hidden by its caller. The typing tip only stores its text in SetData; Play then shows
 * the root and starts a routine that types the text, waits for the player and hides the root
 * again, so SetData has to come before Play.
 */
#include "tutorial/DialogTip.h"

#include "tutorial/DialogTalk.h"

#include "core/EmpireSideKind.h"
#include "data/TutorialTables.h"
#include "player/PlayerImageUtil.h"
#include "popups/PopupWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/core/Transform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/SpriteImage.h"

#include <array>

namespace Norvik {

using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;

namespace {

// The panel's height for each position, on the 1920 x 1080 reference canvas.
constexpr std::array<float, 8> kPositionY{325, 300, 0, -85, -130, -300, -340, -365};

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

void SetPortrait(const engine::Ref<engine::Image>& image, int id) {
    auto* img = image.Get();
    if (!img) return;
    // An id without a sprite hides only the portrait image; its frame is a separate object and
    // stays. Native size is taken only with a sprite, since it replaces the layout's size with the
    // sprite's own.
    const auto sprite = Player::PlayerHeroImageUtil::GetSprite(id);
    ui::SetSpriteOrHide(img, sprite);
    if (sprite) img->SetNativeSize();
}

// The shared look: a speech panel with a portrait frame, the name and the text.
engine::GameObject& BuildPanel(engine::Scene& scene, engine::GameObject& root, engine::Ref<engine::Image>& heroImg, engine::Ref<engine::Text>& talker,
                               engine::Ref<engine::Text>& message) {
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 1100, 220});
    panel.AddComponent<engine::Image>().SetColor({0.08f, 0.1f, 0.16f, 0.94f});
    auto& frame = MakeRect(scene, "PortraitFrame", &panel, {-460, 0, 180, 200});
    frame.AddComponent<engine::Image>().SetColor({0.3f, 0.34f, 0.5f, 1});
    auto& portrait = MakeRect(scene, "HeroImg", &frame, {0, 0, 180, 200});
    heroImg = &portrait.AddComponent<engine::Image>();
    talker = &MakeLabel(scene, "Talker", &panel, {80, 70, 880, 50});
    message = &MakeLabel(scene, "Message", &panel, {80, -30, 880, 140});
    // The labels take no raycasts, so a tap on the text lands on the panel image behind it, which
    // carries the typing tip's button.
    for (auto* label : {talker.Get(), message.Get()}) {
        label->SetColor(engine::Color::White());
        label->SetRaycastTarget(false);
    }
    return panel;
}

// A tip's holder named `name` under `parent` with the tip on it, and its root with the shared panel;
// `finish` puts the tip's own parts on the panel before the holder is activated, so the tip wakes once
// its parts are set.
template <class Tip, class Finish>
Tip& BuildTip(engine::Scene& scene, engine::GameObject& parent, const char* name, Finish finish) {
    auto& holder = MakeRect(scene, name, &parent, {0, 0, 1920, 1080});
    holder.SetActive(false);
    auto& root = MakeRect(scene, "Root", &holder, {0, 0, 1920, 1080});
    auto& tip = holder.AddComponent<Tip>();
    // Has to be set before the holder is activated: Awake hides the tip through this ref, and with
    // an empty one the panel would stay visible.
    tip.m_root = &root;
    finish(tip, BuildPanel(scene, root, tip.m_heroImg, tip.m_talkerLabel, tip.m_messageLabel));
    holder.SetActive(true);
    return tip;
}

} // namespace

DialogTipData DialogTipData::Create(int id) {
    const auto* row = TutorialGuideTable::Instance().GetInfoById(id);
    return {row ? row->text : std::string("tip")};
}

// ---- DialogTipPanel ----

bool DialogTipPanel::IsActive() const { return m_root.Get() && m_root->activeSelf(); }
// Switches the root below the holder, not the holder itself, so the component stays active while
// its panel is hidden.
void DialogTipPanel::SetIsActive(bool value) {
    if (auto* root = m_root.Get()) root->SetActive(value);
}
// The name is escaped so that markup characters in it show as plain text; message texts are passed
// on unescaped.
void DialogTipPanel::SetHeroName(const std::string& name) { SetLabel(m_talkerLabel, engine::ui::EscapeRichText(name)); }
void DialogTipPanel::SetHeroIconId(int id) { SetPortrait(m_heroImg, id); }

void DialogTipPanel::SetAide() {
    // The side is read on each call, so a panel filled before the empire is known shows the aide
    // of side 0 until it is filled again.
    const int side = static_cast<int>(DialogTalk::PlayerSide());
    SetHeroName(EmpireSideKindUtil::ToAideName(side));
    SetHeroIconId(EmpireSideKindUtil::ToAideId(side));
}

// ---- DialogTip ----

DialogTip& DialogTip::Build(engine::Scene& scene, engine::GameObject& parent) {
    return BuildTip<DialogTip>(scene, parent, "DialogTip", [](DialogTip& tip, engine::GameObject& panel) { tip.m_panel = &panel; });
}

void DialogTip::Awake() {
    SetLabel(m_talkerLabel, {});
    SetLabel(m_messageLabel, {});
    SetIsActive(false);
}

void DialogTip::SetData(const DialogTipData& tipData) {
    SetAide();
    SetLabel(m_messageLabel, tipData.msg);
}

void DialogTip::SetPosition(PositionKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    auto* panel = m_panel.Get();
    auto* rect = panel ? panel->rectTransform() : nullptr;
    // The cast to an unsigned index turns a negative kind into a huge one, so this single check
    // rejects both ends and leaves the panel where it was. LittleBottom (3), for example, gives y
    // = -85; x is kept.
    if (!rect || index >= kPositionY.size()) return;
    rect->SetAnchoredPosition({rect->anchoredPosition().x, kPositionY[index]});
}


// ---- DialogTipTyping ----

DialogTipTyping& DialogTipTyping::Build(engine::Scene& scene, engine::GameObject& parent) {
    return BuildTip<DialogTipTyping>(scene, parent, "DialogTipTyping", [&scene](DialogTipTyping& tip, engine::GameObject& panel) {
        tip.m_btnDone = &panel.AddComponent<engine::Button>();
        auto& arrow = MakeRect(scene, "ArrowDown", &panel, {500, -80, 40, 30});
        arrow.AddComponent<engine::Image>().SetColor(engine::Color::White());
        tip.m_arrowDown = &arrow;
    });
}

void DialogTipTyping::Awake() {
    SetLabel(m_talkerLabel, {});
    SetLabel(m_messageLabel, {});
    if (auto* arrow = m_arrowDown.Get()) arrow->SetActive(false);
    SetInteractable(false);
    SetIsActive(false);
}

void DialogTipTyping::Start() { SubscribeDoneTaps(*this); }

void DialogTipTyping::SetData(const DialogTipData& tipData) {
    m_speechStr = tipData.msg;
    SetAide();
    // Blanks the label so that the previous text does not show before the new one starts typing.
    SetLabel(m_messageLabel, {});
}

void DialogTipTyping::Play() {
    SetIsActive(true);
    m_line.Restart();
    SetInteractable(true);
    StartRoutine(DoPlay());
}

engine::Routine DialogTipTyping::DoPlay() {
    // The tip can be destroyed while the routine waits, so this ref is tested after each wait
    // before a member is touched.
    engine::Ref<DialogTipTyping> self(this);
    m_isPlayging = true;
    // The typing time grows with the visible characters: at a speed of 0.1, 40 of them take 0.1 *
    // 40 * 0.5 = 2 seconds.
    const float seconds = m_speechSpeed * static_cast<float>(engine::VisibleCharacterCount(m_speechStr, true)) * 0.5f;
    m_line.Type(m_messageLabel.Get(), m_speechStr, seconds, self);
    SetInteractable(true);
    engine::Routine typed = m_line.DoAwaitTyped(self);
    co_await std::move(typed);
    if (!self) co_return;
    // A tap after the tip had typed itself out, a frame before this step, already asked to go on.
    engine::Routine asked = m_line.DoAwaitNext(self, [this](bool on) { SetInteractable(on); });
    co_await std::move(asked);
    if (!self) co_return;
    m_isPlayging = false;
    SetIsActive(false);
}

void DialogTipTyping::OnClick_Done() {
    // The line decides what the tap means, and the callback lets it switch the button off; DoPlay
    // hands DoAwaitNext a callback that can switch it either way.
    m_line.Tap([this] { SetInteractable(false); });
}

void DialogTipTyping::SetInteractable(bool value) {
    if (auto* b = m_btnDone.Get()) b->SetInteractable(value);
}

} // namespace Norvik
