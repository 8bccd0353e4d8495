#include "lobby/OptionWindow.h"

#include "lobby/LobbyWidgets.h"

#include "core/GameController.h"
#include "core/LoginKind.h"
#include "core/SoundPlayers.h"
#include "network/actions/HttpActionLogin.h"
#include "player/PlayerSetting.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Norvik::Lobby {

using namespace widgets;
using Player::PlayerSetting;

namespace {

// May be null. The callers test it and store the setting either way, so a change is kept even with
// no mixer to apply it.
AudioMixerController* Mixer() { return AudioMixerController::Instance(); }

void SetToggleLabel(engine::Toggle* toggle, const std::string& text) {
    // Passing true extends the search to inactive children, so a label that is switched off still
    // gets its text. A null toggle or one without a label is skipped.
    if (auto* label = toggle ? toggle->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr) label->SetText(text);
}

// One of the window's settings panels at `r`: `fill` lays out its view, and the panel, given the view,
// wakes only once both stand.
template <class Panel, class View, class Fill>
Panel& BuildSettingsPanel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, Fill&& fill) {
    auto& root = MakeRect(scene, name, parent, r);
    // The object is switched off before the components are added. The panel's OnEnable gives up
    // when it has no view, so a panel enabled before m_view is set would come up with its controls
    // unfilled.
    root.SetActive(false);
    auto& v = root.AddComponent<View>();
    fill(root, v);
    auto& panel = root.AddComponent<Panel>();
    panel.m_view = &v;
    // Enables the finished panel; from here its OnEnable can reach the view and the controls that
    // `fill` created.
    root.SetActive(true);
    return panel;
}

} // namespace

// ---- Sound panel ----

OptionSoundWindow& OptionSoundWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto fill = [&scene](engine::GameObject& root, OptionSoundWindowView& v) {
        // The label, slider and toggle come in as references to the view's fields, so one call
        // both lays out a row and wires it into the view.
        auto row = [&](const char* name, float y, engine::Ref<engine::Text>& label, engine::Ref<engine::Slider>& slider,
                       engine::Ref<engine::Toggle>& toggle) {
            // The three controls use the row's full width of 860, from -430 to 430: the label
            // spans -430 to -230, the slider -200 to 80 and the toggle 110 to 430. Making one
            // wider takes space from its neighbour.
            auto& go = MakeRect(scene, name, &root, {0, y, 860, 100});
            label = &MakeLabel(scene, "Label", &go, {-330, 0, 200, 60});
            slider = &MakeSlider(scene, "Slider", &go, {-60, 0, 280, 40});
            // Wide enough that its word, set beside the check box, still stands near its middle.
            toggle = &MakeToggle(scene, "Mute", &go, {270, 0, 320, 80});
        };
        // Rows are 100 high and 110 apart, which leaves 10 between them. Together they span -160
        // to 160 and fit the panel's height of 340.
        row("Bgm", 110, v.m_bgmLabel, v.m_bgmSlider, v.m_bgmToggle);
        row("Effect", 0, v.m_effectLabel, v.m_effectSlider, v.m_effectToggle);
        row("Voice", -110, v.m_voiceLabel, v.m_voiceSlider, v.m_voiceToggle);
    };
    return BuildSettingsPanel<OptionSoundWindow, OptionSoundWindowView>(scene, "OptionSoundWindow", parent,
                                                                        {0, 220, 860, 340}, fill);
}

void OptionSoundWindow::OnEnable() {
    auto* v = m_view.Get();
    if (!v) return;
    // The result decides what is shown: without a stored record the sliders stand at 1.0 and the
    // mute switches are off, whatever GetInfo() holds.
    const bool stored = PlayerSetting::Load();
    const auto& s = PlayerSetting::GetInfo();
    // The values are set without notification. Otherwise showing the panel would run
    // OnSliderChange and OnToggleChange, which save the settings and, for the switches, play the
    // click sound.
    auto put = [](engine::Slider* slider, engine::Toggle* toggle, float volume, bool mute) {
        if (slider) slider->SetValueWithoutNotify(volume);
        if (toggle) toggle->SetIsOnWithoutNotify(mute);
    };
    put(v->m_bgmSlider.Get(), v->m_bgmToggle.Get(), stored ? s.BgmVolume : 1.0f, stored && s.isBgmMute);
    put(v->m_effectSlider.Get(), v->m_effectToggle.Get(), stored ? s.EffectVolume : 1.0f, stored && s.isEffectMute);
    put(v->m_voiceSlider.Get(), v->m_voiceToggle.Get(), stored ? s.VoiceVolume : 1.0f, stored && s.isVoiceMute);
}

void OptionSoundWindow::Start() {
    auto* v = m_view.Get();
    if (!v) return;
    SetText(v->m_bgmLabel.Get(), Term("option_bgm"));
    SetText(v->m_effectLabel.Get(), Term("option_effect"));
    SetText(v->m_voiceLabel.Get(), Term("option_voice"));
    // Each subscription captures its kind by value, so one handler can serve three sliders. It
    // also captures the bare `this`, which is why it is tied to the panel with AddTo.
    auto slider = [this](engine::Slider* s, Kind kind) {
        if (s) s->onValueChanged.Subscribe([this, kind](float value) { OnSliderChange(value, kind); }).AddTo(*this);
    };
    // The toggles work the same way and share one caption, since which channel a switch mutes is
    // told by the row's own label.
    auto toggle = [this](engine::Toggle* t, Kind kind) {
        if (!t) return;
        SetToggleLabel(t, Term("button_mute"));
        t->onValueChanged.Subscribe([this, kind](bool value) { OnToggleChange(value, kind); }).AddTo(*this);
    };
    slider(v->m_bgmSlider.Get(), Kind::BgmSlider);
    toggle(v->m_bgmToggle.Get(), Kind::BgmToggle);
    slider(v->m_effectSlider.Get(), Kind::EffectSlider);
    toggle(v->m_effectToggle.Get(), Kind::EffectToggle);
    slider(v->m_voiceSlider.Get(), Kind::VoiceSlider);
    toggle(v->m_voiceToggle.Get(), Kind::voiceToggle);
}

namespace {

// Where each sound channel's slider and switch send their values: the mixer now and the stored settings.
struct SoundChannel {
    // The mixer setters are member functions and need the mixer instance; the store setters are
    // called without an object. Hence the two pointer types.
    OptionSoundWindow::Kind slider, toggle;
    void (AudioMixerController::*setVolume)(float);
    void (*storeVolume)(float);
    void (AudioMixerController::*setMute)(bool);
    void (*storeMute)(bool);
};

// Rows are found by their kinds, so their order carries no meaning. A new channel needs a row here
// besides its controls and its subscriptions in Start, or its changes would match nothing and be
// dropped silently.
const SoundChannel kSoundChannels[] = {
    {OptionSoundWindow::Kind::VoiceSlider, OptionSoundWindow::Kind::voiceToggle, &AudioMixerController::SetVoiceVolume,
     &PlayerSetting::SetVoiceVolume, &AudioMixerController::SetVoiceMute, &PlayerSetting::SetIsVoiceMute},
    {OptionSoundWindow::Kind::EffectSlider, OptionSoundWindow::Kind::EffectToggle, &AudioMixerController::SetEffectVolume,
     &PlayerSetting::SetEffectVolume, &AudioMixerController::SetEffectMute, &PlayerSetting::SetIsEffectMute},
    {OptionSoundWindow::Kind::BgmSlider, OptionSoundWindow::Kind::BgmToggle, &AudioMixerController::SetMusicVolume,
     &PlayerSetting::SetBgmVolume, &AudioMixerController::SetMusicMute, &PlayerSetting::SetIsBgmMute},
};

} // namespace

// Moving the music slider to 0.4 matches the BgmSlider row, calls SetMusicVolume(0.4) on the mixer
// and SetBgmVolume(0.4) on the settings, then saves. This happens for each value the slider
// reports, so one drag can save many times.
void OptionSoundWindow::OnSliderChange(float value, Kind kind) {
    auto* mixer = Mixer();
    for (const auto& channel : kSoundChannels) {
        if (channel.slider != kind) continue;
        // The setter is a pointer to a member function, so it has to be bound to the mixer object
        // with ->* before the call.
        if (mixer) (mixer->*channel.setVolume)(value);
        channel.storeVolume(value);
        PlayerSetting::Save();
    }
}

void OptionSoundWindow::OnToggleChange(bool value, Kind kind) {
    // The click is requested before the mixer is changed, so it precedes a mute of the effect
    // channel.
    SfxManager::Play(SfxKind::ui_checkbox);
    auto* mixer = Mixer();
    for (const auto& channel : kSoundChannels) {
        if (channel.toggle != kind) continue;
        if (mixer) (mixer->*channel.setMute)(value);
        // Muting is stored apart from the volume, which is left as it is. Unmuting therefore needs
        // no volume to be restored here.
        channel.storeMute(value);
        PlayerSetting::Save();
    }
}

// ---- Notification panel ----

OptionNotificationWindow& OptionNotificationWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Two columns at -220 and 220 with toggles 400 wide leave 40 between them, and rows at 55 and
    // -55 with a height of 90 leave 20. The grid reaches 420 sideways and 100 up and down, inside
    // the panel's 860 by 240.
    auto fill = [&scene](engine::GameObject& root, OptionNotificationWindowView& v) {
        v.m_apMax = &MakeToggle(scene, "ApMax", &root, {-220, 55, 400, 90});
        v.m_return = &MakeToggle(scene, "Return", &root, {220, 55, 400, 90});
        v.m_start = &MakeToggle(scene, "Start", &root, {-220, -55, 400, 90});
        v.m_grem = &MakeToggle(scene, "Grem", &root, {220, -55, 400, 90});
    };
    // Centred at -85 with a height of 240, the panel ends at 35 on top, 15 below the sound panel's
    // lower edge at 50.
    return BuildSettingsPanel<OptionNotificationWindow, OptionNotificationWindowView>(
        scene, "OptionNotificationWindow", parent, {0, -85, 860, 240}, fill);
}

void OptionNotificationWindow::OnEnable() {
    auto* v = m_view.Get();
    if (!v) return;
    // Without a stored record the defaults (every switch on) are shown.
    PlayerSetting::Load();
    // Read whether or not a record was loaded, unlike in the sound panel, which replaces the
    // values with its own defaults.
    const auto& s = PlayerSetting::GetInfo();
    // These pairs must match the setters chosen in OnToggleChange. If the two disagreed, a switch
    // would store one setting and show another the next time the panel is enabled.
    const std::pair<engine::Toggle*, bool> switches[] = {
        {v->m_apMax.Get(), s.isNotiApFull}, {v->m_return.Get(), s.isNotiIslandFind},
        {v->m_start.Get(), s.isNotiWarRaceStart}, {v->m_grem.Get(), s.isNotiGremlinBorn}};
    for (auto [toggle, on] : switches)
        if (toggle) toggle->SetIsOnWithoutNotify(on);
}

void OptionNotificationWindow::Start() {
    auto* v = m_view.Get();
    if (!v) return;
    // One table ties each toggle to its kind and its caption key, so a switch cannot be captioned
    // as one alarm and report as another unless its row is wrong.
    const std::tuple<engine::Toggle*, Kind, const char*> switches[] = {
        {v->m_apMax.Get(), Kind::ApMaxOnToggle, "button_apmax_alarm"},
        {v->m_return.Get(), Kind::ReturnOnToggle, "button_discover_alarm"},
        {v->m_start.Get(), Kind::StartOnToggle, "button_war_alarm"},
        {v->m_grem.Get(), Kind::GremToggle, "button_gremlin_alarm"}};
    for (auto [toggle, kind, caption] : switches) {
        if (!toggle) continue;
        SetToggleLabel(toggle, Term(caption));
        // The kind is copied into a capture of its own because C++17 does not let a lambda capture
        // a structured binding by name alone.
        toggle->onValueChanged.Subscribe([this, kind = kind](bool value) { OnToggleChange(value, kind); }).AddTo(*this);
    }
}

void OptionNotificationWindow::OnToggleChange(bool value, Kind kind) {
    SfxManager::Play(SfxKind::ui_checkbox);
    switch (kind) {
    case Kind::ApMaxOnToggle: PlayerSetting::SetIsNotiApFull(value); break;
    case Kind::ReturnOnToggle: PlayerSetting::SetIsNotiIslandFind(value); break;
    case Kind::StartOnToggle: PlayerSetting::SetIsNotiWarRaceStart(value); break;
    case Kind::GremToggle: PlayerSetting::SetIsNotiGremlinBorn(value); break;
    // A kind without a case leaves here before the save, so nothing is written when no setting has
    // changed.
    default: return;
    }
    PlayerSetting::Save();
}

// ---- Copyright and customer service ----

CopyrightWindow& CopyrightWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeShadedRoot(scene, "CopyrightWindow", parent, 0.8f);
    auto& panel = root.AddComponent<CopyrightWindow>();
    panel.m_title = &MakeLabel(scene, "Title", &root, {0, 600, 800, 70});
    panel.m_note = &MakeLabel(scene, "Note", &root, {0, 0, 800, 1100});
    panel.m_btnClose = &MakePlainButton(scene, "BtnClose", &root, {420, 600, 90, 90});
    return panel;
}

void CopyrightWindow::Start() {
    SetText(m_title.Get(), "Copyright");
    OnClick(m_btnClose.Get(), *this, [this] { Close(); });
    // No load is started when the text is already held or the asset does not exist. In the second
    // case m_data is empty and so is the note.
    if (!m_data.empty() || !engine::AssetSystem::Get().Exists(kTextAddress)) {
        SetText(m_note.Get(), m_data);
        return;
    }
    // The load can finish after the window is gone, so the callback holds a Ref instead of `this`
    // and tests it before writing.
    engine::Ref<CopyrightWindow> self(this);
    auto handle = engine::AssetSystem::Get().LoadAssetAsync<engine::TextAsset>(kTextAddress);
    handle.OnCompleted([self](const engine::AssetHandle<engine::TextAsset>& loaded) {
        auto* me = self.Get();
        const auto* text = loaded.Result();
        // A load without a result leaves the note as it was and m_data empty.
        if (!me || !text) return;
        me->m_data = text->text;
        SetText(me->m_note.Get(), me->m_data);
    });
}

void CopyrightWindow::Show() { gameObject().SetActive(true); }
void CopyrightWindow::Close() { gameObject().SetActive(false); }
bool CopyrightWindow::IsShow() const { return gameObject().activeSelf(); }

CustomerServiceWindow& CustomerServiceWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeShadedRoot(scene, "CustomerServiceWindow", parent, 0.6f);
    auto& w = root.AddComponent<CustomerServiceWindow>();
    w.m_title = &MakeLabel(scene, "Title", &root, {0, 300, 800, 70});
    w.m_desc = &MakeLabel(scene, "Desc", &root, {0, 100, 800, 300});
    w.m_subDesc = &MakeLabel(scene, "SubDesc", &root, {0, -100, 800, 100});
    w.m_btnClose = &MakePlainButton(scene, "BtnClose", &root, {420, 300, 90, 90});
    w.m_btnOK = &MakePlainButton(scene, "BtnOk", &root, {0, -300, 300, 100});
    return w;
}

void CustomerServiceWindow::Start() {
    SetText(m_title.Get(), Term("info_cs_title"));
    SetText(m_desc.Get(), Term("info_cs_desc"));
    OnClick(m_btnClose.Get(), *this, [this] { Close(); });
    // Confirming has no action of its own; both buttons just hide the window.
    OnClick(m_btnOK.Get(), *this, [this] { Close(); });
}

// ---- Options window ----

void OptionWindowView::Start() {
    SetText(m_title.Get(), Term("option_option"));
    if (auto* b = m_community.Get()) b->SetLabel(Term("button_community"));
    if (auto* b = m_manual.Get()) b->SetLabel(Term("button_manual"));
    if (auto* b = m_customerSupport.Get()) b->SetLabel(Term("button_cs"));
    // A fixed caption, where the other buttons take theirs from the term table.
    if (auto* b = m_copyright.Get()) b->SetLabel("Copyright");
}

OptionWindow& OptionWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto [v, root, panel] = MakePopupWith<OptionWindowView>(scene, "OptionWindow", parent, 920, 1000);
    v.m_title = &MakeLabel(scene, "Title", &panel, {0, 440, 700, 70});
    v.m_close = &MakePlainButton(scene, "BtnClose", &panel, {420, 440, 90, 90});
    // The four link buttons form a grid: 300 wide at -220 and 220, 90 high at -300 and -415. That
    // leaves 140 between the columns and 25 between the rows, and the lowest edge, -460, stays
    // inside the panel's -500.
    v.m_community = &MakeButton(scene, "BtnCommunity", &panel, {-220, -300, 300, 90});
    v.m_manual = &MakeButton(scene, "BtnManual", &panel, {220, -300, 300, 90});
    v.m_customerSupport = &MakeButton(scene, "BtnCustomerSupport", &panel, {-220, -415, 300, 90});
    v.m_copyright = &MakeButton(scene, "BtnCopyright", &panel, {220, -415, 300, 90});
    auto& w = root.AddComponent<OptionWindow>();
    w.m_view = &v;
    w.m_soundWindow = &OptionSoundWindow::Build(scene, &panel);
    w.m_notiWindow = &OptionNotificationWindow::Build(scene, &panel);
    auto& testRoot = MakeRect(scene, "TestModeRoot", &panel, {0, 375, 400, 60});
    w.m_testModeRoot = &testRoot;
    w.m_testModeButton = &MakePlainButton(scene, "BtnTestMode", &testRoot, {0, 0, 400, 60});
    w.m_testModeLabel = &MakeLabel(scene, "Label", &testRoot, {0, 0, 400, 60});
    auto& devOut = MakePlainButton(scene, "BtnDevGoogleOut", &panel, {-380, 440, 90, 90});
    w.m_devGoogleOut = &devOut.gameObject();
    w.m_copyrightWindow = &CopyrightWindow::Build(scene, &root);
    w.m_customerServiceWindow = &CustomerServiceWindow::Build(scene, &root);
    return w;
}

void OptionWindow::Awake() {
    // These four entries are hidden as the window wakes, though Start still attaches handlers to
    // them. View() is used without a null test both here and in Start, so the view has to be
    // attached beforehand.
    if (auto* go = m_testModeRoot.Get()) go->SetActive(false);
    if (auto* go = m_devGoogleOut.Get()) go->SetActive(false);
    if (auto* b = View().m_community.Get()) b->gameObject().SetActive(false);
    if (auto* b = View().m_manual.Get()) b->gameObject().SetActive(false);
}

void OptionWindow::Start() {
    auto& v = View();
    OnClick(v.m_close.Get(), *this, [this] {
        SfxManager::Play(SfxKind::ui_btn_back);
        Close();
    });
    OnClick(v.m_community.Get(), *this, [this] { OnClick_Cafe(); });
    OnClick(v.m_manual.Get(), *this, [this] { OnClick_Manual(); });
    OnClick(v.m_customerSupport.Get(), *this, [this] { OnClick_CustomerCenter(); });
    OnClick(v.m_copyright.Get(), *this, [this] { OnClick_Copyright(); });
    // The field holds the game object, which is what Awake hides, so the button has to be looked
    // up on it for the handler.
    if (auto* go = m_devGoogleOut.Get()) OnClick(go->GetComponent<engine::Button>(), *this, [this] { OnClick_SignOutGoogle(); });
    for (auto* b : {v.m_community.Get(), v.m_manual.Get(), v.m_customerSupport.Get()})
        if (b) b->SetInteractableButton(true);
    // Read once at start: a later change of TestMode does not reach the label. Without a
    // controller the label keeps the text it was built with.
    if (auto* controller = GameController::Instance()) SetText(m_testModeLabel.Get(), controller->TestMode ? "테스트 : ON" : "테스트 : OFF");
}

void OptionWindow::Show(Action completed, bool ani) { BaseWindow::Show(std::move(completed), ani); }

void OptionWindow::Close(Action completed, bool ani) {
    if (auto* copyright = m_copyrightWindow.Get(); copyright && copyright->IsShow()) {
        copyright->Close();
        return;
    }
    BaseWindow::Close(std::move(completed), ani);
}

void OptionWindow::OnClick_CustomerCenter() {
    SfxManager::Play(SfxKind::ui_btn_common);
    engine::platform::Platform::Urls().Open(s_customerSupportUrl);
}

void OptionWindow::OnClick_Copyright() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* copyright = m_copyrightWindow.Get()) copyright->Show();
}

void OptionWindow::OnClick_Cafe() {
    SfxManager::Play(SfxKind::ui_btn_common);
    engine::platform::Platform::Urls().Open(s_communityUrl);
}

void OptionWindow::OnClick_Manual() {
    engine::platform::Platform::Urls().Open(s_guideUrl);
    SfxManager::Play(SfxKind::ui_btn_common);
}

void OptionWindow::OnClick_SignOutGoogle() {
    auto& games = engine::platform::Platform::GamesPlatform();
    // Without a signed-in account there is nothing to undo, so neither the sign-out nor the
    // request takes place.
    if (!games.IsSignedIn()) return;
    // The platform sign-out comes first and does not wait for the server. If the unregister
    // request then fails, the player remains signed out on the device and the toast reports the
    // failure.
    games.SignOut();
    std::make_shared<Network::HttpAction_Login_SnsUnregister>(this, LoginKind::Google_Play)
        ->OnCompleted([](const Network::HttpResponse&) { ToastMessageBox::Put("구글 플레이와 연동이 해체 => 성공", 0); },
                      [](Network::HttpStatusCode) { ToastMessageBox::Put("구글 플레이와 연동이 해체 => 실패", 0); })
        ->RequestAsync();
}

} // namespace Norvik::Lobby
