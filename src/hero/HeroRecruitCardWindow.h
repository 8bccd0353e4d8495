#pragma once
// The result cards of one recruit: an opening animation, one face-down card dealt per recruited hero,
// the special back of high-grade heroes, then the player turns the cards by touch (each opens the reveal
// window) or all at once with Skip, and either confirms (Complete) or recruits the same kind again
// (Retry). Built by the recruitment scene's layout; lives with the scene. Every wait on an animation ends
// at its completion, so a card without its content never holds the deal up.
#include "hero/HeroRecruitTicketInfo.h"

#include "player/PlayerHero.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvik::Hero {

class HeroRecruitOpenWindow;
class HeroRecruitTicketWindow;

// The recruitment screens' skeleton steps: each plays only on a skeleton that has data, and a missing
// animation completes at once.
class RecruitSpine {
public:
    // Plays `name` on track 0; null when the graphic has no skeleton.
    static engine::TrackEntryPtr Play(engine::SkeletonGraphic* graphic, const std::string& name, bool loop);
    // Seconds of the animation, 0 when there is none.
    static float Duration(const engine::SkeletonGraphic* graphic, const std::string& name);
    // Tracks cleared, an empty animation on track 0 with no mix, the set-up pose.
    static void Empty(engine::SkeletonGraphic* graphic);
    static void Clear(engine::SkeletonGraphic* graphic);
    // A flag that turns true when the entry completes or ends (at once for none), and on `eventName`
    // when one is given.
    static std::shared_ptr<bool> DoneFlag(const engine::TrackEntryPtr& entry, const std::string& eventName = {});
    // Frames until the flag holds.
    static engine::Routine Wait(std::shared_ptr<bool> flag);
};

class HeroRecruitCardOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_grade;
    engine::Ref<engine::Image> m_hero;
    engine::Ref<engine::Text> m_name;
};

class HeroRecruitCardOne : public engine::Behaviour {
public:
    enum class Type : int { Context = 0, Skeleton = 1, ClickBtn = 2, SRCard = 3, RCard = 4, EffectSR = 5, EffectRotate = 6, EffectRotateSR = 7 };
    enum class CardBackAniName : int { change_SR = 0, idle_R = 1, idle_SR = 2, show_R = 3, flip_R = 4, flip_SR = 5, end = 6 };
    static std::string ToStr(CardBackAniName name);
    static constexpr const char* kPrefabAddress = "HeroRecruitCardOne";
    static constexpr const char* kEventNext = "next";
    static constexpr const char* kEventParticle = "particle";
    static constexpr const char* kEventFlip = "flip";
    static constexpr float kScaleSeconds = 0.16f;

    void SetHeroInfo(Player::PlayerHero::InfoPtr hero);
    void Show();
    void Close();
    void Clear();
    // Plays "show_R" once: `onNext` at its "next" event, `onComplete` at its end.
    void PlayCardBack(std::function<void()> onNext, std::function<void()> onComplete);
    // Plays "change_SR" once; its "particle" event turns on the high-grade effect.
    void PlayrCardChange();
    void FinisCardChange();
    // The flip of Skip: the button widens at "flip" (or at the end without one), the effects at "particle".
    void PlayInstantCardVerification();
    void PlayScale(std::function<void()> completed = {});
    void EmptySkeletonGraphic();
    void RefreshGradeSize();
    void IsSetActive(Type type, bool on);
    void IsEnabled(Type type, bool on);
    bool IsHighGrade() const { return HeroInfo && HeroInfo->grade > 4; }

    engine::Ref<HeroRecruitCardOneView> m_view;
    engine::Ref<engine::GameObject> m_Content;
    engine::Ref<engine::GameObject> m_heroSingleRoot;
    engine::Ref<engine::GameObject> m_SRCardFrame, m_RCardFrame;
    engine::Ref<engine::SkeletonGraphic> m_skeletonGraphic;
    engine::Ref<engine::SkeletonGraphic> m_gachOpen;
    engine::Ref<engine::SkeletonGraphic> m_srCard;
    Player::PlayerHero::InfoPtr HeroInfo;
    bool IsFacesUp = false;

private:
    bool m_scaled = false;
};

class HeroRecruitCardWindowView : public engine::Behaviour {
public:
    engine::Ref<UIButtonOne> m_btnSkip, m_btnComplete, m_btnRetry;
    engine::Ref<engine::Image> m_retryIcon;
    engine::Ref<engine::Text> m_retryCost;

protected:
    void Start() override;
};

class HeroRecruitCardWindow : public engine::Behaviour, public WithView<HeroRecruitCardWindowView> {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kOpeningAni = "idle";

    void Initialized(HeroRecruitTicketKind kind, std::vector<Player::PlayerHero::InfoPtr> heroes, Callback completed);
    void Show(Callback completed);
    void Close(Callback completed);
    void OnClick_CardOne(HeroRecruitCardOne* card);
    void OnClick_BtnSkip();
    void OnClick_BtnComplete(Callback completed = {});
    void OnClick_BtnRetry();

    HeroRecruitCardOne* GetOneByIndex(int i) const;
    bool IsAnyUnidentifiedCards() const;
    // The cards dealt now, one per hero.
    std::vector<HeroRecruitCardOne*> DealtCards() const;
    bool IsShow() const { return gameObject().activeSelf(); }
    bool IsSkipping() const { return m_skipping; }
    HeroRecruitTicketKind GetKind() const { return m_heroRecruitTicketKind; }

    std::vector<engine::Ref<HeroRecruitCardOne>> m_heroOneArray;
    engine::Ref<engine::SkeletonGraphic> m_openningSkeletonAni;
    engine::Ref<HeroRecruitTicketWindow> m_recruitTicketWindow;
    engine::Ref<HeroRecruitOpenWindow> m_recruitOpenWindow;
    Callback onClosed;
    bool IsOpening = false;

protected:
    void Start() override;

private:
    void PlayOpening();
    engine::Routine DoOpening();
    engine::Routine DoSkip();
    void ShowRetryCost();
    void RefreshButtons();

    std::vector<Player::PlayerHero::InfoPtr> m_heroInfoList;
    HeroRecruitTicketKind m_heroRecruitTicketKind = HeroRecruitTicketKind::Event_One;
    bool m_skipping = false;
    bool m_wired = false;
};

} // namespace Norvik::Hero
