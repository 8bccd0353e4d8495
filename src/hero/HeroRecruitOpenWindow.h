#pragma once
// The full-screen reveal of one recruited hero, opened by the result cards: in open mode the reveal
// animation darkens and lights the hero's figure, speaks a line and slides the details in; in detail mode
// the figure and the details show at once. Built by the recruitment scene's layout; lives with the scene.
#include "player/PlayerHero.h"
#include "ui/UiForward.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>

namespace Norvik {
class UIFxSpineGraphic;
class UIMover;
} // namespace Norvik

namespace Norvik::Hero {

class HeroDetailInfoWindow;
class HeroSingleHolder;

class HeroRecruitOpenWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_chOpenSpeechText;
};

class HeroRecruitOpenWindow : public engine::Behaviour {
public:
    enum class Mode : int { Open = 0, Detail = 1 };
    enum class ChOpenkAniName : int { idle_R = 0, idle_SR = 1, end = 2 };
    enum class ChOpenkEvent : int {
        ch_black_vfx_start = 0, ch_black_end = 1, result = 2, break_1 = 3, break_2 = 4, break_3 = 5, break_4 = 6, break_all = 7,
        text_on = 8, text_off = 9,
    };
    static std::string ToStr(ChOpenkEvent e);
    // Where the lit figure settles and its scale there.
    static constexpr engine::Vector2 kSettledPosition{0, 220};
    static constexpr float kSettledScale = 1.3f;
    static constexpr float kDarkScale = 1.7f;

    void SetHeroInfo(Player::PlayerHero::InfoPtr hero) { m_heroInfo = std::move(hero); }
    void Show(Mode mode);
    void OpenCard();
    void DetailCard();
    void Close();
    void OnClick_Close() { Close(); }
    bool IsShow() const { return gameObject().activeSelf(); }

    engine::Ref<HeroRecruitOpenWindowView> m_view;
    engine::Ref<engine::SkeletonGraphic> m_gliterEffect;
    engine::Ref<engine::SkeletonGraphic> m_chOpenSkeletonAni;
    engine::Ref<HeroDetailInfoWindow> m_detailInfoWindow;
    engine::Ref<UIMover> m_detailInfoDetail;
    engine::Ref<engine::GameObject> m_detailInfoBasic;
    engine::Ref<engine::SkeletonGraphic> m_detailInfoNameAni;
    std::string m_idleAniName = "idle";
    std::string m_eventName = "show_name";
    engine::Ref<engine::GameObject> m_heroSingleRoot;
    engine::Ref<engine::GameObject> m_heroSingleMoveTarget;
    engine::Ref<HeroSingleHolder> m_heroSingle;
    engine::Ref<UIFxSpineGraphic> m_uiFxGacha;
    engine::Ref<UIButtonOne> m_closeButton;
    Player::PlayerHero::InfoPtr m_heroInfo;
    bool m_isMoveHeroSingle = false;
    bool m_isScaleHeroSingle = false;
    std::function<void()> onClose;
    bool IsOpening = false;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Clear();
    void FillDetail();
    void PlaceFigure();
    engine::Routine DoOpen();
    engine::Routine DoNamePlate();
    void OnRevealEvent(const std::string& name);
    void SpeakLine();
};

} // namespace Norvik::Hero
