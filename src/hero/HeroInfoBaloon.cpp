/*
 * Draws one hero against one fleet or island and sends the call that gives the hero that post.
 * Show and the three PlayerSelect subscriptions store the records they receive and redraw through
 * UpdateView, which also picks the button that fits. A press goes by the scene kind to one of two
 * requests, which take their ids from the current selections and not from the stored records. The
 * reply ends in Close, at once or after a notice, and Close runs the callback that Show stored.
 */
#include "hero/HeroInfoBaloon.h"

#include "hero/HeroAssignReply.h"

#include "core/Helper.h"
#include "core/HelperNumber.h"
#include "data/HeroSkillTables.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/SpriteImage.h"

namespace Norvik::Hero {

using namespace Lobby::widgets;
using Player::PlayerHeroStatus;
using Player::PlayerSelect;

namespace {

const engine::Log s_log("hero");

struct HeroAndPost {
    std::int64_t hero;
    std::int64_t post;
};

// The selected hero's id and the selected post's (a fleet or an island), or none, with a warning, while
// either is not selected.
template <class Selection>
std::optional<HeroAndPost> SelectedHeroAndPost(const Selection& selection, const char* postName) {
    // Fleet and island records differ in type, but both carry a uid, which is all the template
    // needs. With neither a hero nor a post selected the warning names the hero.
    const auto hero = PlayerSelect::Instance().Hero.Value();
    const auto post = selection.Value();
    if (!hero || !post) {
        s_log.Warn("the hero balloon has no selected {} to assign", hero ? postName : "hero");
        return std::nullopt;
    }
    return HeroAndPost{hero->uid, post->uid};
}

void SetVisible(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

void SetButtonVisible(const engine::Ref<engine::Button>& button, bool on) {
    if (auto* b = button.Get()) b->gameObject().SetActive(on);
}

void SetAmount(const engine::Ref<engine::Text>& label, int value) { SetText(label.Get(), HelperNumber::ToCurreny(value, false)); }

// A button with its caption, returned as (button, caption).
std::pair<engine::Button*, engine::Text*> BuildButton(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& button = MakePlainButton(scene, name, parent, r);
    auto& label = MakeLabel(scene, "Label", &button.gameObject(), {0, 0, r.width, r.height});
    return {&button, &label};
}

} // namespace

// ---- View ----

void HeroInfoBaloonView::Start() {
    SetText(m_statAttackTitle.Get(), Term("info_hero_attack"));
    SetText(m_statDefenseTitle.Get(), Term("info_hero_defense"));
    SetText(m_statGovernTitle.Get(), Term("info_hero_govern"));
    SetText(m_statLeadershipTitle.Get(), Term("info_hero_command"));
    SetText(m_assginTitle.Get(), Term("button_deploy"));
    SetText(m_changeTitle.Get(), Term("button_switch"));
}

void HeroInfoBaloonView::HeroTitle(const std::string& name, int level) {
    SetText(m_heroTitle.Get(), engine::text::Format("{0} <size=32>Lv{1}</size>", name, level));
}

void HeroInfoBaloonView::HeroSubTitle(const std::string& text) { SetText(m_heroSubTitle.Get(), text); }

void HeroInfoBaloonView::HeroGrade(int grade) {
    auto* image = m_heroGrade.Get();
    if (!image) return;
    const auto sprite = Player::PlayerHeroImageUtil::GetGradeSprite(grade);
    // A grade without a sprite clears the old badge, so the previous hero's grade does not stay on
    // screen. The size is left alone then, as there is no picture to take it from.
    image->SetSprite(sprite ? &*sprite : nullptr);
    if (sprite) image->SetNativeSize();
}

void HeroInfoBaloonView::StatAttack(int value) { SetAmount(m_statAttackAmount, value); }
void HeroInfoBaloonView::StatDefense(int value) { SetAmount(m_statDefenseAmount, value); }
void HeroInfoBaloonView::StatGovern(int value) { SetAmount(m_statGovernAmount, value); }
void HeroInfoBaloonView::StatLeadership(int value) { SetAmount(m_statLeadershipAmount, value); }

void HeroInfoBaloonView::SkillAbility(int id) { SetSkillIcon(m_skillAbilityImage.Get(), PlayerSkillCategory::Ability, id); }
void HeroInfoBaloonView::SkillHero(int id) { SetSkillIcon(m_skillHeroImage.Get(), PlayerSkillCategory::Hero, id); }
void HeroInfoBaloonView::SkillLeader(int id) { SetSkillIcon(m_skillLeaderImage.Get(), PlayerSkillCategory::Leader, id); }

void HeroInfoBaloonView::HeaderVisible(bool visible) { SetVisible(m_headerRoot, visible); }
void HeroInfoBaloonView::BodyVisible(bool visible) { SetVisible(m_bodyRoot, visible); }
void HeroInfoBaloonView::BottomVisible(bool visible) { SetVisible(m_bottomRoot, visible); }

void HeroInfoBaloonView::SetSkillIcon(engine::Image* image, PlayerSkillCategory category, int id) {
    if (!image) return;
    if (id <= 0) {
        image->SetEnabled(false);
        return;
    }
    const auto sprite = PlayerSkillUtil::GetSprite(category, id);
    ui::SetSpriteOrHide(image, sprite);
    if (sprite) image->SetNativeSize();
}

// ---- Balloon ----

HeroInfoBaloon& HeroInfoBaloon::Build(engine::Scene& scene, engine::GameObject* parent, SceneKind kind) {
    // Rectangles are centre and size, with y growing upwards: the header covers 150 to 350, the
    // body -210 to 150 and the bottom -345 to -235, so the blocks do not overlap.
    auto& root = MakeRect(scene, "HeroInfoBaloon", parent, {0, 0, 620, 720});
    root.SetActive(false);
    // Takes the touches no button takes, so a touch anywhere on the balloon closes it.
    root.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.95f});
    auto& frame = MakeImage(scene, "Frame", &root, {0, 0, 620, 720});
    // The frame has the root's full size and lies over it, so it leaves the touches to the root's
    // own image.
    frame.SetRaycastTarget(false);
    auto& view = root.AddComponent<HeroInfoBaloonView>();

    auto& header = MakeRect(scene, "Header", &root, {0, 250, 600, 200});
    view.m_headerRoot = &header;
    view.m_heroGrade = &MakeImage(scene, "Grade", &header, {-250, 50, 60, 60});
    view.m_heroTitle = &MakeLabel(scene, "Title", &header, {40, 50, 500, 56});
    view.m_heroSubTitle = &MakeLabel(scene, "SubTitle", &header, {0, -40, 580, 100});

    auto& body = MakeRect(scene, "Body", &root, {0, -30, 600, 360});
    view.m_bodyRoot = &body;
    const std::pair<engine::Ref<engine::Text>*, engine::Ref<engine::Text>*> stats[] = {
        {&view.m_statAttackTitle, &view.m_statAttackAmount},
        {&view.m_statDefenseTitle, &view.m_statDefenseAmount},
        {&view.m_statGovernTitle, &view.m_statGovernAmount},
        {&view.m_statLeadershipTitle, &view.m_statLeadershipAmount}};
    // The rows land at 150, 90, 30 and -30; the last one ends at -54, above the skill icons, whose
    // top is at -70.
    float y = 150;
    for (const auto& [title, amount] : stats) {
        *title = &MakeLabel(scene, "StatTitle", &body, {-140, y, 280, 48});
        *amount = &MakeLabel(scene, "StatAmount", &body, {150, y, 260, 48});
        y -= 60;
    }
    view.m_skillAbilityImage = &MakeImage(scene, "SkillAbility", &body, {-180, -120, 100, 100});
    view.m_skillHeroImage = &MakeImage(scene, "SkillHero", &body, {0, -120, 100, 100});
    view.m_skillLeaderImage = &MakeImage(scene, "SkillLeader", &body, {180, -120, 100, 100});

    auto& bottom = MakeRect(scene, "Bottom", &root, {0, -290, 600, 110});
    view.m_bottomRoot = &bottom;
    // Both buttons take the same place, so they must not be shown together; UpdateView switches
    // one on and the other off.
    std::tie(view.m_assginButton, view.m_assginTitle) = BuildButton(scene, "BtnAssign", &bottom, {0, 0, 300, 90});
    std::tie(view.m_changeButton, view.m_changeTitle) = BuildButton(scene, "BtnChange", &bottom, {0, 0, 300, 90});

    auto& balloon = root.AddComponent<HeroInfoBaloon>();
    balloon.m_sceneKind = kind;
    balloon.m_view = &view;
    balloon.m_frame = &frame.gameObject();
    return balloon;
}

// The callbacks hold a Ref and look the balloon up on each run, and AddTo ties the subscriptions
// to this component. Fleet and island are both followed whatever the scene kind; UpdateView reads
// just the one that matters.
void HeroInfoBaloon::Start() {
    engine::Ref<HeroInfoBaloon> self(this);
    auto& select = PlayerSelect::Instance();
    select.Hero.Subscribe([self](const HeroPtr& hero) {
        if (auto* me = self.Get()) me->UpdateHero(hero);
    }).AddTo(*this);
    select.Fleet.Subscribe([self](const FleetPtr& fleet) {
        if (auto* me = self.Get()) me->UpdateFleet(fleet);
    }).AddTo(*this);
    select.Island.Subscribe([self](const IslandPtr& island) {
        if (auto* me = self.Get()) me->UpdateIsland(island);
    }).AddTo(*this);
    if (auto* view = m_view.Get()) {
        for (auto* button : {view->AssginButton(), view->ChangeButton()})
            OnClick(button, *this, [self] {
                if (auto* me = self.Get()) me->OnClick_Hero_AssignOrChangeAtFleet();
            });
    }
}

// Redraws before the object is switched on, so a given hero does not first appear with the
// previous one's values. A callback left from an earlier Show is replaced without being run. The
// frame needs a hero with a positive uid; without one it stays off until UpdateHero brings one.
void HeroInfoBaloon::Show(HeroPtr heroInfo, FleetPtr fleetInfo, IslandPtr islandInfo, std::function<void()> callbackClose) {
    m_heroInfoCur = std::move(heroInfo);
    m_fleetInfoCur = std::move(fleetInfo);
    m_islandInfoCur = std::move(islandInfo);
    Redraw();
    m_onClosed = std::move(callbackClose);
    if (auto* frame = m_frame.Get()) frame->SetActive(m_heroInfoCur && m_heroInfoCur->uid > 0);
    gameObject().SetActive(true);
}

void HeroInfoBaloon::Close() {
    if (!gameObject().activeSelf()) return;
    gameObject().SetActive(false);
    if (m_onClosed) {
        // The callback is moved out and the member cleared before the call, so a callback that
        // calls Show again can store a new one without it being wiped. A nested Close finds the
        // balloon already inactive and returns.
        auto onClosed = std::move(m_onClosed);
        m_onClosed = nullptr;
        onClosed();
    }
}

void HeroInfoBaloon::OnPointerClick(const engine::PointerEventData&) { Close(); }

// A cleared selection keeps the last hero on screen. The frame is switched on here but not off,
// for the case where Show got no valid hero.
void HeroInfoBaloon::UpdateHero(HeroPtr heroInfo) {
    if (!heroInfo) return;
    if (auto* frame = m_frame.Get(); frame && !frame->activeSelf() && heroInfo->uid > 0) frame->SetActive(true);
    m_heroInfoCur = std::move(heroInfo);
    Redraw();
}

void HeroInfoBaloon::UpdateFleet(FleetPtr fleetInfo) {
    if (!fleetInfo) return;
    m_fleetInfoCur = std::move(fleetInfo);
    Redraw();
}

void HeroInfoBaloon::UpdateIsland(IslandPtr islandInfo) {
    if (!islandInfo) return;
    m_islandInfoCur = std::move(islandInfo);
    Redraw();
}

bool HeroInfoBaloon::IsAssigedToFleet(const HeroPtr& hero, const FleetPtr& fleet) {
    // The status must be checked along with the id, because assign_id serves fleets and islands
    // alike: a hero with status Island and assign_id 5 does not hold fleet 5.
    return hero && fleet && hero->status == PlayerHeroStatus::Fleet && hero->assign_id == fleet->uid;
}

bool HeroInfoBaloon::IsAssigedToIsland(const HeroPtr& hero, const IslandPtr& island) {
    return hero && island && hero->status == PlayerHeroStatus::Island && hero->assign_id == island->uid;
}

bool HeroInfoBaloon::IsChangeHero(const HeroPtr& hero, const FleetPtr& fleet) {
    // Only the result of the search counts, not the hero found. That holder may be the given hero
    // itself, so UpdateView has to test IsAssigedToFleet first.
    HeroPtr holder;
    return hero && fleet && Player::PlayerHero::Instance().FindInfoByAssignId(PlayerHeroStatus::Fleet, fleet->uid, holder);
}

bool HeroInfoBaloon::IsChangeHero(const HeroPtr& hero, const IslandPtr& island) {
    HeroPtr holder;
    return hero && island && Player::PlayerHero::Instance().FindInfoByAssignId(PlayerHeroStatus::Island, island->uid, holder);
}

void HeroInfoBaloon::UpdateView(const HeroPtr& hero, const FleetPtr& fleet, const IslandPtr& island) {
    auto* view = m_view.Get();
    // All checks come before the first write, so a missing hero, an unknown kind or a missing job
    // row leaves the previous picture whole and not half replaced.
    if (!view || !hero) return;
    if (m_sceneKind != SceneKind::Island && m_sceneKind != SceneKind::Fleet) return;
    const auto* job = HeroAbilityTable::Instance().GetInfoByJobId(hero->job);
    if (!job) return;
    const Player::PlayerHeroInfoDto dto(hero);
    view->HeroTitle(Outside(dto.GetName()), dto.GetLevel());
    view->HeroSubTitle(Helper::ReplaceDataTo(job->desc, hero->effect));
    view->HeroGrade(dto.GetGrade());
    view->StatAttack(hero->attack);
    view->StatDefense(hero->defence);
    view->StatGovern(hero->govern);
    view->StatLeadership(hero->leadership);
    view->SkillAbility(hero->ability);
    view->SkillHero(hero->skill);
    view->SkillLeader(hero->leader_id);

    // Take fleet 7. A hero with status Fleet and assign_id 7 gives holds, and the bottom is
    // hidden. If another hero sits on fleet 7, held is true and Switch shows; with no holder in
    // the store, Deploy shows. The order matters because held can be true in the first case as
    // well.
    const bool holds = m_sceneKind == SceneKind::Fleet ? IsAssigedToFleet(hero, fleet) : IsAssigedToIsland(hero, island);
    const bool held = m_sceneKind == SceneKind::Fleet ? IsChangeHero(hero, fleet) : IsChangeHero(hero, island);
    view->BottomVisible(!holds);
    // The buttons keep their old state here. They sit under the hidden bottom, and a redraw that
    // shows it sets both again.
    if (holds) return;
    SetButtonVisible(view->m_changeButton, held);
    SetButtonVisible(view->m_assginButton, !held);
}

void HeroInfoBaloon::OnClick_Hero_AssignOrChangeAtFleet() {
    // A second press before the reply is dropped, so the same assignment is not sent twice.
    if (m_requestPending) return;
    if (m_sceneKind == SceneKind::Island) Request_Hero_Assign_To_Island();
    else if (m_sceneKind == SceneKind::Fleet) Request_Hero_Assign_To_Fleet();
}

void HeroInfoBaloon::Request_Hero_Assign_To_Fleet() {
    const auto ids = SelectedHeroAndPost(PlayerSelect::Instance().Fleet, "fleet");
    if (!ids) return;
    // The reply handler captures the id that was sent, so the follow-up concerns this fleet even
    // if another one is selected by then.
    const std::int64_t fleetId = ids->post;
    SendHeroAssignment<HeroInfoBaloon>(
        *this, &HeroInfoBaloon::m_requestPending,
        std::make_shared<Network::HttpAction_Hero_AssignToFleet>(engine::Ref<engine::Behaviour>(this), fleetId, ids->hero),
        [fleetId](HeroInfoBaloon& me, const Network::HttpResponse& response) {
            // The notice can stay open after this handler has returned, so its callback keeps a
            // Ref and not the reference passed in.
            engine::Ref<HeroInfoBaloon> self(&me);
            // With a disband notice the balloon waits for its OK.
            const bool notice = HeroAssignReply::AfterFleet(fleetId, response, [self] {
                if (auto* balloon = self.Get()) balloon->Close();
            });
            if (!notice) me.Close();
        },
        &HeroInfoBaloon::Refused);
}

// The island reply brings no notice to wait for, so the balloon closes right after AfterIsland.
// Otherwise the flow is that of the fleet request, with the island's uid as the post.
void HeroInfoBaloon::Request_Hero_Assign_To_Island() {
    const auto ids = SelectedHeroAndPost(PlayerSelect::Instance().Island, "island");
    if (!ids) return;
    const std::int64_t islandId = ids->post;
    SendHeroAssignment<HeroInfoBaloon>(
        *this, &HeroInfoBaloon::m_requestPending,
        std::make_shared<Network::HttpAction_Hero_AssignToIsland>(engine::Ref<engine::Behaviour>(this), islandId, ids->hero),
        [islandId](HeroInfoBaloon& me, const Network::HttpResponse&) {
            HeroAssignReply::AfterIsland(islandId);
            me.Close();
        },
        &HeroInfoBaloon::Refused);
}

// A refusal closes the balloon as well and so runs the close callback, which therefore cannot tell
// a success from a failure.
void HeroInfoBaloon::Refused(HeroInfoBaloon& balloon, Network::HttpStatusCode status) {
    ToastStatus(status);
    balloon.Close();
}

} // namespace Norvik::Hero
