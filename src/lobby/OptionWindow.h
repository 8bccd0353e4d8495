/*
 * Pairs each panel's logic with a view component that holds only widget references, so layout
 * stays apart from behaviour. The static builders create a panel under a given parent and return
 * it. Widget changes in the sound and notification panels arrive through one callback per widget
 * type, with a Kind telling which control moved. OptionWindow holds the panels and sub-windows by
 * reference and has one handler per button action.
 */
#pragma once
// The options window: the sound and notification panels (each change applied and saved at once), the
// customer-support page and the copyright panel. Under the profile holder; the settings record in memory
// is read again from storage whenever a panel is enabled.
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <string>

namespace Norvik::Lobby {

class OptionSoundWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> m_bgmSlider, m_effectSlider, m_voiceSlider;
    engine::Ref<engine::Toggle> m_bgmToggle, m_effectToggle, m_voiceToggle;
    engine::Ref<engine::Text> m_bgmLabel, m_effectLabel, m_voiceLabel;
};

class OptionSoundWindow : public engine::Behaviour {
public:
    // Numbered in pairs, slider even and toggle odd: 2 and 3 both belong to the effect channel.
    // One enum serves both callbacks, so the type alone doesn't stop a toggle's kind from reaching
    // OnSliderChange.
    enum class Kind : int { BgmSlider = 0, BgmToggle = 1, EffectSlider = 2, EffectToggle = 3, VoiceSlider = 4, voiceToggle = 5 };

    static OptionSoundWindow& Build(engine::Scene& scene, engine::GameObject* parent);
    void OnSliderChange(float value, Kind kind);
    void OnToggleChange(bool value, Kind kind);

    engine::Ref<OptionSoundWindowView> m_view;

protected:
    void OnEnable() override;
    void Start() override;
};

class OptionNotificationWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> m_apMax, m_return, m_start, m_grem;
};

class OptionNotificationWindow : public engine::Behaviour {
public:
    // Runs in the same order as the toggles in the view: 0 goes with m_apMax, 3 with m_grem.
    enum class Kind : int { ApMaxOnToggle = 0, ReturnOnToggle = 1, StartOnToggle = 2, GremToggle = 3 };

    static OptionNotificationWindow& Build(engine::Scene& scene, engine::GameObject* parent);
    void OnToggleChange(bool value, Kind kind);

    engine::Ref<OptionNotificationWindowView> m_view;

protected:
    void OnEnable() override;
    void Start() override;
};

class CopyrightWindow : public engine::Behaviour {
public:
    // The address of the copyright text asset of the content pack.
    static constexpr const char* kTextAddress = "text/copyright";

    // This panel is a plain Behaviour, not a BaseWindow, so its Show and Close take neither a
    // completion callback nor an animation flag.
    static CopyrightWindow& Build(engine::Scene& scene, engine::GameObject* parent);
    void Show();
    void Close();
    bool IsShow() const;

    std::string m_data;
    engine::Ref<engine::Text> m_title, m_note;
    engine::Ref<engine::Button> m_btnClose;

protected:
    void Start() override;
};

class CustomerServiceWindow : public BaseWindow {
public:
    static CustomerServiceWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    engine::Ref<engine::Text> m_title, m_desc, m_subDesc;
    engine::Ref<engine::Button> m_btnClose, m_btnOK;

protected:
    void Start() override;
};

class OptionWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Button> m_close;
    engine::Ref<UIButtonOne> m_community, m_manual, m_customerSupport, m_copyright;

protected:
    void Start() override;
};

class OptionWindow : public BaseWindow {
public:
    // Web pages the window opens; settings of the client.
    static inline std::string s_customerSupportUrl = "https://support.norvik.example/";
    // As inline statics these are single mutable strings shared by the whole program; assigning
    // one changes the page for later readers everywhere.
    static inline std::string s_communityUrl = "https://community.norvik.example/";
    static inline std::string s_guideUrl = "https://guide.norvik.example/";

    static OptionWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    // Default arguments follow the static type of the call: through a BaseWindow reference the
    // defaults declared there apply, not the ones here.
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void OnClick_CustomerCenter();
    void OnClick_Copyright();
    void OnClick_Cafe();
    void OnClick_Manual();
    void OnClick_SignOutGoogle();

    // Needs m_view set and its object alive, since the reference leaves a caller no null to test.
    OptionWindowView& View() const { return *m_view.Get(); }

    engine::Ref<OptionWindowView> m_view;
    engine::Ref<OptionSoundWindow> m_soundWindow;
    engine::Ref<OptionNotificationWindow> m_notiWindow;
    engine::Ref<engine::GameObject> m_testModeRoot;
    engine::Ref<engine::Button> m_testModeButton;
    engine::Ref<engine::Text> m_testModeLabel;
    engine::Ref<engine::GameObject> m_devGoogleOut;
    engine::Ref<CopyrightWindow> m_copyrightWindow;
    engine::Ref<CustomerServiceWindow> m_customerServiceWindow;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Norvik::Lobby
