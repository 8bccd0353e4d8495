#pragma once
// Covers the screen with one of four transition effects and the loading bar while scenes change or
// long operations run, then uncovers it. One persistent instance on the "Game" scene; its operations are
// static and call back at once when there is none.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Norvik {

// One full-screen transition effect: its picture, its texture and a factor from 0 (open) to 1 (covered)
// that its show and hide animations drive over its duration.
class ScreenTransitionEffect : public engine::Behaviour {
public:
    float m_duration = 0.5f;
    float Factor() const { return m_factor; }
    // The picture covers the screen as far as the factor says: the group over it fades with it.
    void SetFactor(float factor);
    const std::string& Texture() const { return m_texture; }
    void SetTexture(std::string texture) { m_texture = std::move(texture); }
    engine::Image* GetImage() const;
    void PlayShow();
    void PlayHide();

private:
    void PlayTo(float to);
    float m_factor = 0;
    std::string m_texture;
};

// The loading overlay: a tip line and a scrolling loading picture.
class SceneProgressBar : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_tipLabel;
    engine::Vector2 m_scrollSpeed{0.5f, 0.5f};
    // The loading picture's texture rectangle; x and y scroll, the size stays.
    engine::Rect m_uvRect{0, 0, 1, 1};

    void Show();
    void Close();

protected:
    void OnEnable() override;
    void Update() override;
};

class ScreenTransition : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    enum class EffectMode : int { Fade = 0, Cutoff = 1, Dissolve = 2, Color = 3 };
    enum class EffectTexture : int { DissolveNoise = 0, TransitionText = 1, Glow = 2 };
    enum class TransitioonImage : int {
        Main = 0, Island = 101, IslandOne = 102, Hero = 201, Fleet = 301, FleetPreset = 302, FleetActive = 303,
        Gremlin = 401, Scicence = 501, WarMain = 601, WarRoom = 602, WarBattle = 603, WarResult = 604,
    };
    struct EffectTextureItem {
        EffectTexture kind;
        std::string image;
    };
    struct TransSpriteItem {
        TransitioonImage kind;
        engine::Sprite image;
    };

    ScreenTransition() { s_instance = this; }
    static ScreenTransition* Instance() { return s_instance.Get(); }

    static void Show(Callback completed);
    static void Hide(Callback completed);
    static void SetEffectMode(EffectMode mode);
    static void SetEffectImage(EffectTexture kind);
    static void SetTransitionImage(TransitioonImage kind);
    static bool IsRunning();
    // The selected effect covers part of the screen.
    static bool IsShow();

    // Scene data.
    engine::Ref<SceneProgressBar> m_progressBar;
    std::vector<EffectTextureItem> m_effectTextureList;
    engine::Sprite m_bgSpriteDefault;
    std::vector<TransSpriteItem> m_bgSpriteList;

    ScreenTransitionEffect* GetEffect(EffectMode mode) const;
    ScreenTransitionEffect* SelectedEffect() const { return m_selectedEffect.Get(); }

protected:
    void Awake() override;

private:
    engine::Routine DoShow(Callback completed);
    engine::Routine DoHide(Callback completed);
    void Dress(ScreenTransitionEffect& effect) const;
    std::optional<engine::Sprite> BackgroundSprite() const;

    static inline engine::Ref<ScreenTransition> s_instance;
    EffectMode m_effetMode = EffectMode::Fade;
    EffectTexture m_effectTextureKind = EffectTexture::DissolveNoise;
    TransitioonImage m_bgKind = TransitioonImage::Main;
    engine::Ref<ScreenTransitionEffect> m_effectFade, m_effectCutoff, m_effectDissolve, m_effectColor;
    bool m_isRunning = false;
    engine::Ref<ScreenTransitionEffect> m_selectedEffect;
    engine::RoutineHandle m_doCoroutine;
};

} // namespace Norvik
