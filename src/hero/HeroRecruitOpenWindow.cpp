/*
 * Show readies the window and then either lays everything out at once or starts the DoOpen
 * routine. DoOpen plays the reveal track, and the events on that track call OnRevealEvent, which
 * lights the figure, speaks the line and brings the details in. The figure's movement is split
 * off: the events only raise two flags, and Update moves and scales the figure root by them each
 * frame. Clear puts flags, effects and panels back, so it runs both before a new reveal and on
 * closing.
 */
#include "hero/HeroRecruitOpenWindow.h"

#include "hero/HeroDetailInfoWindow.h"
#include "hero/HeroRecruitCardWindow.h"
#include "hero/HeroSceneWidgets.h"
#include "hero/HeroSingle.h"
#include "hero/HeroSingleHolder.h"

#include "data/WordsTables.h"
#include "player/PlayerHeroInfoDto.h"
#include "ui/UIButtonOne.h"
#include "ui/UIFxSpineGraphic.h"
#include "ui/UIMover.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace Norvik::Hero {

using namespace widgets;

// These texts are compared with the event names of the reveal animation, so they must match the
// content letter for letter. A value outside the enum gives an empty string.
std::string HeroRecruitOpenWindow::ToStr(ChOpenkEvent e) {
    switch (e) {
    case ChOpenkEvent::ch_black_vfx_start: return "ch_black_vfx_start";
    case ChOpenkEvent::ch_black_end: return "ch_black_end";
    case ChOpenkEvent::result: return "result";
    case ChOpenkEvent::break_1: return "break_1";
    case ChOpenkEvent::break_2: return "break_2";
    case ChOpenkEvent::break_3: return "break_3";
    case ChOpenkEvent::break_4: return "break_4";
    case ChOpenkEvent::break_all: return "break_all";
    case ChOpenkEvent::text_on: return "text_on";
    case ChOpenkEvent::text_off: return "text_off";
    }
    return {};
}

// The button stays closed until DetailCard or DoOpen shows it.
void HeroRecruitOpenWindow::Awake() {
    if (auto* close = m_closeButton.Get()) close->Close();
}

// Runs on each activation, so a window that was closed half way through a reveal starts again from
// fresh skeletons. A graphic without skeleton data is skipped.
void HeroRecruitOpenWindow::OnEnable() {
    for (auto* graphic : {m_gliterEffect.Get(), m_chOpenSkeletonAni.Get()})
        if (graphic && graphic->SkeletonDataAsset()) graphic->Initialize(true);
}

void HeroRecruitOpenWindow::Start() {
    if (auto* name = m_detailInfoNameAni.Get(); name && name->SkeletonDataAsset()) name->Initialize(true);
    OnPress(m_closeButton.Get(), *this, [this] { Close(); });
}

// The order matters: routines of an earlier reveal stop before Clear, or they could go on changing
// what it has just reset. Clear in turn has to precede the mode branch, since it hides the figure
// root that DetailCard shows.
void HeroRecruitOpenWindow::Show(Mode mode) {
    gameObject().SetActive(true);
    StopAllRoutines();
    Clear();
    FillDetail();
    PlaceFigure();
    if (mode == Mode::Detail) DetailCard();
    else OpenCard();
}

void HeroRecruitOpenWindow::FillDetail() {
    auto* detail = m_detailInfoWindow.Get();
    if (!detail || !m_heroInfo) return;
    detail->SetDetail(m_heroInfo);
    // The reveal shows the panel's blocks itself; the panel's own show (frame, figure) is not used.
    if (auto* view = detail->GetView()) view->HeroBasicInfoVisible(true);
}

// With no hero or no image the id is 0 and the holder is released, so the figure of the hero shown
// before does not stay on screen.
void HeroRecruitOpenWindow::PlaceFigure() {
    auto* holder = m_heroSingle.Get();
    if (!holder) return;
    const int id = m_heroInfo ? Player::PlayerHeroInfoDto(m_heroInfo).GetImageId() : 0;
    if (id <= 0) {
        holder->Release();
        return;
    }
    // Touch is switched off here and again after the call, which covers a figure handed over later
    // as well as one already in the holder.
    holder->Show(id, [](HeroSingle* figure) {
        if (figure) figure->SetTouchArea(false);
    });
    if (auto* figure = holder->Figure()) figure->SetTouchArea(false);
}

void HeroRecruitOpenWindow::Clear() {
    if (auto* close = m_closeButton.Get()) close->Close();
    SetActive(m_heroSingleRoot.Get(), false);
    // With both flags down Update leaves the figure root where it is.
    m_isMoveHeroSingle = false;
    m_isScaleHeroSingle = false;
    if (auto* glitter = m_gliterEffect.Get()) {
        RecruitSpine::Clear(glitter);
        glitter->SetEnabled(false);
    }
    if (auto* detail = m_detailInfoDetail.Get()) detail->Exit({}, false, engine::Ease::Linear);
    SetActive(m_detailInfoBasic.Get(), false);
    if (auto* reveal = m_chOpenSkeletonAni.Get()) reveal->gameObject().SetActive(false);
}

// Skips the dark phase and the reveal track, so the close button can appear without waiting.
void HeroRecruitOpenWindow::DetailCard() {
    SetActive(m_heroSingleRoot.Get(), true);
    if (auto* detail = m_detailInfoDetail.Get()) detail->Enter({}, true, engine::Ease::Linear);
    StartRoutine(DoNamePlate());
    if (auto* close = m_closeButton.Get()) close->Show();
}

void HeroRecruitOpenWindow::OpenCard() { StartRoutine(DoOpen()); }

engine::Routine HeroRecruitOpenWindow::DoOpen() {
    // Stays true until the last line of this routine. Close resets it too, because stopping the
    // routine half way means that line is not reached.
    IsOpening = true;
    engine::Ref<HeroRecruitOpenWindow> self(this);
    if (auto* reveal = m_chOpenSkeletonAni.Get()) {
        reveal->gameObject().SetActive(true);
        if (reveal->SkeletonDataAsset()) reveal->Initialize(true);
    }
    // Grade 5 and up plays "idle_SR"; grade 4 and below, or no hero, plays "idle_R".
    const bool high = m_heroInfo && m_heroInfo->grade > 4;
    auto entry = RecruitSpine::Play(m_chOpenSkeletonAni.Get(), high ? "idle_SR" : "idle_R", false);
    if (entry)
        entry->Event += [self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            // The handler goes through the reference and does nothing once the window is gone.
            if (auto* me = self.Get()) me->OnRevealEvent(e.Name());
        };
    engine::Routine revealed = RecruitSpine::Wait(RecruitSpine::DoneFlag(entry));
    co_await std::move(revealed);
    RecruitSpine::Clear(m_chOpenSkeletonAni.Get());

    // The glitter loops from here on; Clear is what stops and disables it.
    if (auto* glitter = m_gliterEffect.Get()) {
        RecruitSpine::Play(glitter, "idle", true);
        glitter->SetEnabled(true);
    }
    co_await engine::NextFrame();
    co_await DoNamePlate();
    // In open mode the button appears only now, after the track has ended and the name plate has
    // started.
    if (auto* close = m_closeButton.Get()) close->Show();
    IsOpening = false;
}

// Used by both modes. It returns as soon as the plate's animation has started and does not wait
// for its end.
engine::Routine HeroRecruitOpenWindow::DoNamePlate() {
    SetActive(m_detailInfoBasic.Get(), true);
    if (auto* name = m_detailInfoNameAni.Get(); name && name->SkeletonDataAsset()) name->Initialize(true);
    co_await engine::EndOfFrame();
    RecruitSpine::Play(m_detailInfoNameAni.Get(), m_idleAniName, false);
}

// Events without a branch here, such as the break ones, are ignored.
void HeroRecruitOpenWindow::OnRevealEvent(const std::string& name) {
    auto* figure = m_heroSingle ? m_heroSingle->Figure() : nullptr;
    auto* root = m_heroSingleRoot.Get();
    if (name == ToStr(ChOpenkEvent::text_on)) {
        SpeakLine();
        // The same situation kind picks the spoken line in SpeakLine, so motion and words belong
        // together.
        if (figure) figure->Play(HeroSingle::SituationKind::Show);
    } else if (name == ToStr(ChOpenkEvent::text_off)) {
        if (auto* view = m_view.Get()) SetActive(view->m_chOpenSpeechText ? &view->m_chOpenSpeechText->gameObject() : nullptr, false);
    } else if (name == ToStr(ChOpenkEvent::ch_black_vfx_start)) {
        // The figure is blackened before its root is shown, so it first appears as a silhouette,
        // enlarged to kDarkScale and drifting towards the move target.
        if (figure) figure->SetColor(engine::Color::Black());
        SetActive(root, true);
        m_isMoveHeroSingle = true;
        if (root) root->transform().SetLocalScale({kDarkScale, kDarkScale, 0});
    } else if (name == ToStr(ChOpenkEvent::ch_black_end)) {
        // White gives the figure its own colours back, and swapping the flags makes Update settle
        // it at kSettledPosition and kSettledScale.
        if (figure) figure->SetColor(engine::Color::White());
        m_isMoveHeroSingle = false;
        m_isScaleHeroSingle = true;
    } else if (name == ToStr(ChOpenkEvent::result)) {
        if (auto* detail = m_detailInfoDetail.Get()) detail->Enter({}, true, engine::Ease::Linear);
        if (auto* fx = m_uiFxGacha.Get()) fx->Play();
    }
}

void HeroRecruitOpenWindow::SpeakLine() {
    auto* view = m_view.Get();
    auto* speech = view ? view->m_chOpenSpeechText.Get() : nullptr;
    if (!speech) return;
    const int id = m_heroInfo ? Player::PlayerHeroInfoDto(m_heroInfo).GetImageId() : 0;
    const auto lines = HeroWordsTable::Instance().GetInfosBySortId(id, static_cast<int>(HeroSingle::SituationKind::Show));
    if (!lines) {
        speech->SetText("");
        speech->gameObject().SetActive(false);
        return;
    }
    // The index relies on Range leaving out its upper end: with 3 lines it has to be 0, 1 or 2.
    if (!lines->empty()) speech->SetText((*lines)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines->size())))]->ment);
    speech->gameObject().SetActive(true);
}

void HeroRecruitOpenWindow::Update() {
    auto* root = m_heroSingleRoot.Get();
    if (!root) return;
    auto& t = root->transform();
    const float dt = engine::Time::deltaTime();
    const auto at = t.localPosition();
    if (m_isMoveHeroSingle) {
        const auto target = m_heroSingleMoveTarget ? m_heroSingleMoveTarget->transform().localPosition() : engine::Vector3{};
        // Each frame covers a share of the remaining distance, so the motion slows as it nears the
        // target. At 0.02 s the share is 0.04; the clamp stops a long frame from overshooting.
        const float k = engine::Mathf::Clamp01(2 * dt);
        t.SetLocalPosition({at.x + (target.x - at.x) * k, at.y + (target.y - at.y) * k, 0});
    } else if (m_isScaleHeroSingle) {
        // Five times quicker than the dark drift: at 0.02 s the share is 0.2, which takes the
        // scale from 1.7 to 1.62 in the first frame. The flag stays up afterwards and the figure
        // simply converges.
        const float k = engine::Mathf::Clamp01(10 * dt);
        const auto scale = t.localScale();
        t.SetLocalPosition({at.x + (kSettledPosition.x - at.x) * k, at.y + (kSettledPosition.y - at.y) * k, 0});
        t.SetLocalScale({scale.x + (kSettledScale - scale.x) * k, scale.y + (kSettledScale - scale.y) * k, 0});
    }
}

// The callback comes last, so it finds the window inactive, the figure released and IsOpening
// false, and may open the next thing from there.
void HeroRecruitOpenWindow::Close() {
    StopAllRoutines();
    if (auto* holder = m_heroSingle.Get()) holder->Release();
    Clear();
    IsOpening = false;
    gameObject().SetActive(false);
    if (onClose) onClose();
}

} // namespace Norvik::Hero
