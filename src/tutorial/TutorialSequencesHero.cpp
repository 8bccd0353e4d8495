/*
 * Runs the guided tutorials for recruiting and training a hero and for making, hatching, deploying
 * and equipping gremlins, as coroutines played over the live screens. A sequence marks itself as
 * playing, awaits its opening, looks up the screen it needs, then alternates arrow steps with
 * short pauses in which the next popup can appear. A tap runs the screen's own handler, and the
 * widgets a tap handler captures are held in engine::Ref and tested when it fires. Where a screen
 * checks local stock first, an item or credit is added to the player stores beforehand. The making
 * sequence plays two tutorials by moving ActiveId from the first to the second, and shares its
 * hatching end with the sequence that only hatches.
 */
#include "tutorial/TutorialSequencesHero.h"

#include "gremlin/GremlinDesignWindow.h"
#include "gremlin/GremlinEquipWindow.h"
#include "gremlin/GremlinMakerIncubator.h"
#include "gremlin/GremlinMakerScene.h"
#include "gremlin/GremlinMakerWindows.h"
#include "gremlin/GremlinPendantOne.h"
#include "gremlin/GremlinRoster.h"
#include "gremlin/GremlinScene.h"
#include "gremlin/PendantEquipWindow.h"
#include "hero/HeroAllOne.h"
#include "hero/HeroAllWindow.h"
#include "hero/HeroDashBoardWindow.h"
#include "hero/HeroDesignWindow.h"
#include "hero/HeroGremlinOne.h"
#include "hero/HeroInfoWindow.h"
#include "hero/HeroManageWindow.h"
#include "hero/HeroRecruitCardWindow.h"
#include "hero/HeroRecruitOpenWindow.h"
#include "hero/HeroRecruitScene.h"
#include "hero/HeroRecruitTicketWindow.h"
#include "hero/HeroScene.h"
#include "hero/HeroSkillUpgradeWindow.h"
#include "lobby/MainScene.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinInfoDto.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "player/PlayerPendant.h"
#include "player/PlayerPendantUtil.h"
#include "player/PlayerTutorial.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Norvik {

namespace {

const engine::Log s_log("tutorial");

} // namespace

// ---- Shared steps ----

engine::Routine TutorialSequenceHeroArea::DoTapButton(const engine::Camera* camera, engine::GameObject* target, engine::Button* button, bool centred) {
    // The tap can come many frames after the arrow is placed, and the screen may have destroyed
    // the button by then. The lambda therefore keeps a Ref and asks for the pointer again when it
    // runs.
    engine::Ref<engine::Button> ref(button);
    // A null button also drops the target, even a valid one, so the arrow never invites a tap that
    // would have no listeners to run.
    NORVIK_AWAIT(DoClick(camera, button ? target : nullptr, centred, ArrowKind::Down, [ref] {
        if (auto* b = ref.Get()) b->onClick.Invoke();
    }));
}

// Changes the local inventory only. With 4 of item 301 in the record, GrantItem(301, 1) leaves 5;
// when AddItemCount returns false, a new record is added that holds just `count`.
void TutorialSequenceHeroArea::GrantItem(int itemId, int count) {
    auto& inventory = Player::PlayerInventory::Instance();
    if (inventory.AddItemCount(itemId, count)) return;
    // No record for the item: make one, so the screen's own count check passes.
    auto info = std::make_shared<Player::PlayerInventory::Info>();
    // Only the id and the count are filled in; the other fields keep the defaults of Info.
    info->item_id = itemId;
    info->item_cnt = count;
    inventory.AddInfo(info);
    s_log.Info("tutorial grant created the inventory record of item {}", itemId);
}

// ---- Recruiting a hero ----

engine::Routine TutorialSequenceRecruitHero::DoProgress() {
    IsPlaying = true;
    NORVIK_AWAIT(DoOpening(1031, "summon", 701607, MainScene_MainButton::Recurit, SceneKind::HeroRecruit, 0.3));
    // Looked up after the opening, because that is the step that leads from the lobby to the
    // recruitment screen.
    auto* scene = FindScene(&TutorialLinkFromScene::GetRecruit);
    // The lines below read the camera and three windows straight from the scene, so a missing
    // scene has to stop the sequence here. The hero sequences further down test the pointer at
    // each use instead.
    NORVIK_GIVE_UP_IF(!scene, "the recruitment is not shown");
    engine::Ref<engine::Camera> camera(scene->GetCamera());
    // The three windows are used across many awaits, so each is kept as a Ref and tested again
    // before use.
    engine::Ref<Hero::HeroRecruitTicketWindow> tickets(scene->GetTicket());
    engine::Ref<Hero::HeroRecruitCardWindow> cards(scene->GetCard());
    engine::Ref<Hero::HeroRecruitOpenWindow> open(scene->GetOpen());
    {
        auto* tabs = tickets ? tickets->GetTapView() : nullptr;
        engine::Ref<Hero::HeroRecruitTapOne> tab(tabs ? tabs->m_btnAdvanceTicket.Get() : nullptr);
        // The arrow points at the tab's toggle, but the tap goes through SetSelected on the ticket
        // window, which takes the whole tab and not its toggle.
        NORVIK_AWAIT(DoClick(camera.Get(), tab && tab->m_toggle ? &tab->m_toggle->gameObject() : nullptr, false, ArrowKind::Down, [tickets, tab] {
            if (tickets && tab) tickets->SetSelected(tab.Get());
        }));
    }
    co_await engine::Seconds(0.3);
    {
        // The panel is read after the tab has been selected and the pause has passed, not together
        // with the windows above. A missing panel or ticket ends up as a null target for the click
        // step.
        auto* panel = tickets ? tickets->GetAdvancePanel() : nullptr;
        engine::Ref<Hero::TicketOne> ticket(panel ? panel->GetOneOrNull(Hero::HeroRecruitTicketKind::Adv_One_Ticket) : nullptr);
        NORVIK_AWAIT(DoClickCall(camera.Get(), ObjectOf(ticket.Get()), false, ticket.Get(), &Hero::TicketOne::OnClick_Ticket));
    }
    co_await engine::Seconds(0.3);
    // The ticket's tap is confirmed in the game-wide dialog, which belongs to none of the windows
    // held above, so it has a step of its own.
    NORVIK_AWAIT(DoClickDlgConfirmAtGameCommon(camera.Get()));
    co_await engine::Seconds(0.5);
    {
        // The cards are dealt on the recruit's reply.
        NORVIK_AWAIT(DoWaitBounded([cards] { return !cards || cards->IsShow(); }, "the recruit's reply", nullptr));
    }
    // A second wait is needed because shown cards may still be opening. Testing IsOpening alone
    // could pass at once, before the reply has brought the cards up. A destroyed window also ends
    // both waits.
    NORVIK_AWAIT(DoWaitBounded([cards] { return !cards || !cards->IsOpening; }, "the recruit cards", nullptr));
    {
        // One ticket recruits one hero, so the first card is the one to open.
        engine::Ref<Hero::HeroRecruitCardOne> card(cards ? cards->GetOneByIndex(0) : nullptr);
        NORVIK_AWAIT(DoClick(camera.Get(), ObjectOf(card.Get()), false, ArrowKind::Down, [cards, card] {
            if (cards && card) cards->OnClick_CardOne(card.Get());
        }));
    }
    co_await engine::Seconds(0.5);
    // The pause before this wait gives the opening time to begin; without it IsOpening could still
    // be false and the wait would end before the card has opened.
    NORVIK_AWAIT(DoWaitBounded([open] { return !open || !open->IsOpening; }, "the recruit card opening", nullptr));
    co_await engine::Seconds(0.5);
    // The opened card is closed by a tap anywhere on the screen, so this step has no target and no
    // camera.
    NORVIK_AWAIT(DoClickFullScreen([open] {
        if (auto* o = open.Get()) o->OnClick_Close();
    }));
    co_await engine::Seconds(0.5);
    {
        auto* view = cards ? cards->GetView() : nullptr;
        NORVIK_AWAIT(DoClick(camera.Get(), view ? ObjectOf(view->m_btnComplete.Get()) : nullptr, false, ArrowKind::Down, [cards] {
            if (auto* c = cards.Get()) c->OnClick_BtnComplete();
        }));
    }
    co_await engine::Seconds(0.3);
    // Tip, reward and end are one call here, which is why this body does not clear IsPlaying
    // itself, as DoHatchAndEnd does.
    NORVIK_AWAIT(DoTipRewardAndEnd(151));
}

// ---- Training a hero ----

namespace {

// Follows scene, dashboard and hero list, and returns null as soon as one of them is missing, so
// callers can pass a null scene.
Hero::HeroAllOne* HeroCell(Hero::HeroScene* scene, int index) {
    auto* board = scene ? scene->GetDashBoard() : nullptr;
    auto* all = board ? board->GetAll() : nullptr;
    return all ? all->GetOneByIndex(index) : nullptr;
}

} // namespace

// The cell is resolved when the routine runs, so the hero list has to be filled by then. The arrow
// goes to the cell's button while the call goes to the cell itself.
engine::Routine TutorialSequenceHeroArea::DoTapHeroCell(Hero::HeroScene* scene, const engine::Camera* camera, int index) {
    engine::Ref<Hero::HeroAllOne> cell(HeroCell(scene, index));
    NORVIK_AWAIT(DoClickCall(camera, cell ? ObjectOf(cell->GetButton()) : nullptr, false, cell.Get(), &Hero::HeroAllOne::OnClick_Selected));
}

engine::Routine TutorialSequenceHeroTraining::DoProgress() {
    IsPlaying = true;
    NORVIK_AWAIT(DoOpening(1121, "train_orimae", 701610, MainScene_MainButton::Hero, SceneKind::Hero, 0.5));
    // A missing scene does not stop the sequence at this point: camera, cell and info window all
    // become null, and the click steps receive a null target.
    auto* scene = FindScene(&TutorialLinkFromScene::GetHero);
    engine::Ref<engine::Camera> camera(scene ? scene->GetCamera() : nullptr);
    NORVIK_AWAIT(DoTapHeroCell(scene, camera.Get(), 2));
    co_await engine::Seconds(0.5);
    auto* manage = scene ? scene->GetManage() : nullptr;
    // GetInfo returns a more general type, so the cast yields null for any other kind of panel. It
    // is read after the hero has been tapped and the pause has passed.
    engine::Ref<Hero::HeroInfoWindow> info(manage ? dynamic_cast<Hero::HeroInfoWindow*>(manage->GetInfo()) : nullptr);
    ShowTip(170, PositionKind::Middle);
    {
        auto* view = info ? info->GetView() : nullptr;
        // The upgrade item is granted inside the tap and not before the arrow, so a sequence that
        // stops while the arrow is waiting leaves the inventory as it was.
        NORVIK_AWAIT(DoClick(camera.Get(), view ? view->BgAbilityUpgrade() : nullptr, false, ArrowKind::Down, [info] {
            // One upgrade item, so the popup's own check passes; the server's reply overwrites the count.
            GrantItem(301, 1);
            if (auto* i = info.Get()) i->OnClick_Ability_Upgrade();
        }));
    }
    HideTip();
    co_await engine::Seconds(0.5);
    {
        // The popup opens on the quote's reply.
        const double deadline = engine::Time::unscaledTime() + 5.0;
        // Three things end this wait: the info window is gone, the popup exists, or the deadline
        // is reached. Begun at 100.0 seconds it stops at 105.0 at the latest. Unscaled time is
        // used, so a paused game clock cannot hold it. A timeout is not handled here; the next
        // step then works with a null popup.
        auto quoted = engine::Until([info, deadline] { return !info || info->GetUpgrade() || engine::Time::unscaledTime() >= deadline; });
        co_await quoted;
    }
    {
        // The popup is fetched after the wait, since it did not exist before the quote came back.
        engine::Ref<Hero::HeroSkillUpgradeWindow> popup(info ? info->GetUpgrade() : nullptr);
        auto* view = popup ? popup->GetView() : nullptr;
        NORVIK_AWAIT(DoClickCall(camera.Get(), view ? ObjectOf(view->m_okButton.Get()) : nullptr, false, popup.Get(),
                                 &Hero::HeroSkillUpgradeWindow::OnClick_Ok));
    }
    co_await engine::Seconds(0.5);
    // Claims the reward without ending the sequence, because the way back to the lobby is still to
    // be played.
    NORVIK_AWAIT(DoTipAndReward(216));
    co_await engine::Seconds(0.3);
    NORVIK_AWAIT(DoReturnToLobby(camera.Get()));
}

// ---- A gremlin for a hero ----

bool TutorialSequenceHeroGremlin::IsPlayable() const {
    // The walkthrough needs a hero to open and a gremlin to put into the slot, so an empty store
    // on either side keeps it from being offered.
    return TutorialSequence::IsPlayable() && Player::PlayerHero::Instance().Count() > 0 && Player::PlayerGremlin::Instance().Count() > 0;
}

engine::Routine TutorialSequenceHeroGremlin::DoProgress() {
    IsPlaying = true;
    NORVIK_AWAIT(DoOpening(1133, "gremlin_equip", 701615, MainScene_MainButton::Hero, SceneKind::Hero, 0.5));
    auto* scene = FindScene(&TutorialLinkFromScene::GetHero);
    engine::Ref<engine::Camera> camera(scene ? scene->GetCamera() : nullptr);
    NORVIK_AWAIT(DoTapHeroCell(scene, camera.Get(), 1));
    co_await engine::Seconds(0.5);
    auto* manage = scene ? scene->GetManage() : nullptr;
    auto* design = manage ? dynamic_cast<Hero::HeroDesignWindow*>(manage->GetDesign()) : nullptr;
    // The slot follows the type of the first gremlin in the store, so that the player owns at
    // least one gremlin that fits it. A Battle gremlin leads to the battle slot; any other type,
    // or no record, leads to the support slot.
    const auto first = Player::PlayerGremlin::Instance().GetInfoOrNullByIndex(0);
    const bool battle = first && first->type == static_cast<int>(Player::GremlinTypeKind::Battle);
    auto* slot = design ? (battle ? design->GetBattleOne() : design->GetSupportOne()) : nullptr;
    ShowTip(171, PositionKind::Floor);
    {
        auto* button = slot ? slot->m_button.Get() : nullptr;
        NORVIK_AWAIT(DoTapButton(camera.Get(), ObjectOf(button), button, false));
    }
    HideTip();
    co_await engine::Seconds(0.5);
    // Read only after the slot's tap, which is what opens the equip popup. The cast gives null
    // when the design panel holds something else or nothing.
    engine::Ref<Gremlin::GremlinEquipWindow> popup(design ? dynamic_cast<Gremlin::GremlinEquipWindow*>(design->GetGremlinEquip()) : nullptr);
    {
        // The first cell is picked. An empty list gives a null button, and DoTapButton then passes
        // on a null target too.
        const auto cells = popup ? popup->GetOneArray(false) : std::vector<Gremlin::GremlinEquipOne*>{};
        auto* view = cells.empty() ? nullptr : cells.front()->GetView();
        auto* button = view ? view->m_button.Get() : nullptr;
        NORVIK_AWAIT(DoTapButton(camera.Get(), ObjectOf(button), button, true));
    }
    co_await engine::Seconds(0.5);
    {
        auto* view = popup ? popup->GetView() : nullptr;
        // Deploy comes after the cell's tap because it acts on the popup as a whole and is not
        // told which gremlin is meant.
        NORVIK_AWAIT(DoClickCall(camera.Get(), view ? ObjectOf(view->m_btnDeployOne.Get()) : nullptr, false, popup.Get(),
                                 &Gremlin::GremlinEquipWindow::OnClick_Deploy));
    }
    co_await engine::Seconds(0.3);
    // The end of 1133 is requested and awaited before the reward step; the other sequences here go
    // to their reward without this request.
    NORVIK_AWAIT(DoRequestTutorialEndOnCompleted(1133));
    co_await engine::Seconds(0.3);
    NORVIK_AWAIT(DoTipRewardAndEnd(172));
}

// ---- Making and hatching gremlins ----

engine::Routine TutorialSequenceGremlinBase::DoBornQuick() {
    // Starts whatever ActiveId names, so it must already be the hatching tutorial when this runs.
    // The making sequence sets it to 1132 just before.
    NORVIK_AWAIT(DoRequestTutorialStart(ActiveId));
    // Enough credit for the quick hatch's own check, whatever it costs; the reply overwrites it.
    if (auto* empire = Player::PlayerEmpire::Instance(); empire && empire->GetInfo()) {
        // The record is copied, changed and handed back through UpdateInfo, not edited in place,
        // so the other fields keep their values. A credit of 20 becomes 120.
        auto info = std::make_shared<Player::PlayerEmpire::Info>(*empire->GetInfo());
        info->credit += 100;
        empire->UpdateInfo(info, true);
    }
    {
        // The maker binds its buttons once it has shown.
        engine::Ref<Gremlin::GremlinMakerScene> shown(FindScene(&TutorialLinkFromScene::GetGremlinMaker));
        // Five seconds at most, as with the upgrade quote. A scene that has gone ends the wait at
        // once, and a timeout simply goes on to the lookup below.
        const double deadline = engine::Time::unscaledTime() + 5.0;
        auto ready = engine::Until([shown, deadline] { return !shown || shown->IsShown() || engine::Time::unscaledTime() >= deadline; });
        co_await ready;
    }
    // Looked up again, since the scene found before the wait may have been replaced in the
    // meantime.
    auto* maker = FindScene(&TutorialLinkFromScene::GetGremlinMaker);
    auto* design = maker ? maker->GetDesign() : nullptr;
    auto* view = design ? design->GetView() : nullptr;
    auto* quick = view ? view->BtnQuickOne() : nullptr;
    // The quick button may be hidden at this point, and the arrow needs a visible target.
    if (quick) quick->SetIsVisible(true);
    // The maker's camera draws its incubator, not its windows, which sit on a screen-space canvas: the
    // arrow is placed without a camera.
    NORVIK_AWAIT(DoTapButton(nullptr, quick ? &quick->Background() : nullptr, quick ? quick->Button() : nullptr, false));
}

engine::Routine TutorialSequenceGremlinBase::DoHatchAndEnd() {
    NORVIK_AWAIT(DoBornQuick());
    // The hatch leads from the maker back to the gremlin screen. The tip and the back button
    // belong to that screen, so its arrival is awaited first.
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::Gremlin));
    NORVIK_AWAIT(DoTipAndReward(192));
    auto* scene = FindScene(&TutorialLinkFromScene::GetGremlin);
    NORVIK_AWAIT(DoBackButton(scene ? scene->GetCamera() : nullptr));
    // The reward step above does not end the sequence, so the overlay and the playing flag are
    // switched off by hand, after the back button has been handled.
    Mgr().SetActive(false);
    IsPlaying = false;
}

bool TutorialSequenceGremlinMake::IsPlayable() const {
    // An egg that is already incubating rules this sequence out; TutorialSequenceGremlinBorn takes
    // over that case.
    return TutorialSequence::IsPlayable() && !Player::PlayerGremlin::Instance().FindIncubatingStatus();
}

engine::Routine TutorialSequenceGremlinMake::DoGremlin() {
    // The opening of this sequence is given no screen to wait for, so the wait for the gremlin
    // screen is made here.
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::Gremlin));
    co_await engine::Seconds(0.5);
    auto* scene = FindScene(&TutorialLinkFromScene::GetGremlin);
    auto* board = scene ? scene->GetDashBoard() : nullptr;
    auto* all = board ? board->GetGremlinAll() : nullptr;
    auto* view = all ? all->GetView() : nullptr;
    // The incubator button is a wrapper: the arrow uses the wrapper's object, and the tap runs the
    // listeners of the engine button inside it.
    auto* incubator = view ? view->m_incubatorButton.Get() : nullptr;
    NORVIK_AWAIT(DoTapButton(scene ? scene->GetCamera() : nullptr, ObjectOf(incubator), incubator ? incubator->Button() : nullptr, false));
}

engine::Routine TutorialSequenceGremlinMake::DoGremlinMake() {
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::GremlinMaker));
    co_await engine::Seconds(0.5);
    // The start of 1131 is requested before any ingredient is placed, so it precedes the
    // incubation that completes the tutorial.
    NORVIK_AWAIT(DoRequestTutorialStart(ActiveId));
    // One of each ingredient, so the maker's own checks pass; the server's replies overwrite the counts.
    for (int item : {1011, 1211, 1411}) GrantItem(item, 1);
    auto* now = TutorialLinkFromScene::GetNowLinkOrNull();
    auto* link = now ? now->GetTutorialLink() : nullptr;
    auto* maker = link ? link->GetGremlinMaker() : nullptr;
    auto* design = maker ? maker->GetDesign() : nullptr;
    // The three slots are read straight from the design window below, so the sequence stops here
    // if there is none.
    NORVIK_GIVE_UP_IF(!design, "the gremlin maker is not shown");
    engine::Ref<Gremlin::GremlinMakerScene> scene(maker);
    // Each pass of the loop takes several awaits, so the later slots are kept as Refs while the
    // earlier ones are being filled.
    std::vector<engine::Ref<Gremlin::GremlinMakerDesignOne>> parts{design->GetPartEgg(), design->GetPartTonic(), design->GetPartTube()};
    for (auto& part : parts) {
        // The design window sits on a screen-space canvas; the maker's camera draws only the incubator.
        NORVIK_AWAIT(DoEquipPart(scene.Get(), nullptr, part.Get()));
    }
}

// Fills one ingredient slot with three taps: the slot, the first cell of the popup it opens, and
// the deploy button. `camera` is for the popup's widgets alone, and the caller passes null for
// them; the slot uses the scene's own camera.
engine::Routine TutorialSequenceGremlinMake::DoEquipPart(Gremlin::GremlinMakerScene* makeScene, const engine::Camera* camera, Gremlin::GremlinMakerDesignOne* partOne) {
    engine::Ref<Gremlin::GremlinIncubator> incubator(makeScene ? makeScene->GetIncubator() : nullptr);
    engine::Ref<Gremlin::GremlinMakerDesignWindow> design(makeScene ? makeScene->GetDesign() : nullptr);
    engine::Ref<Gremlin::GremlinMakerDesignOne> part(partOne);
    // The const is cast away just to store the camera in a Ref, which is then handed to the
    // popup's click steps.
    engine::Ref<engine::Camera> cam(const_cast<engine::Camera*>(camera));
    {
        // The ingredient slots stand in the incubator's world, drawn by the maker's camera: the arrow goes
        // where that camera shows the slot.
        const auto* world = makeScene ? makeScene->GetCamera() : nullptr;
        // Other steps can leave a null target to DoClick, but here the position is computed first,
        // which reads both the slot and the camera.
        NORVIK_GIVE_UP_IF(!incubator || !part || !world, "the arrow has no target");
        // Turns the slot's world position into a screen point and drops the depth: a result of
        // (640, 360, 12) puts the arrow at (640, 360, 0). It is computed once, so the arrow does
        // not follow a camera that moves later.
        const engine::Vector3 seen = world->WorldToScreenPoint(part->transform().position());
        NORVIK_AWAIT(DoClick(nullptr, engine::Vector3{seen.x, seen.y, 0}, ArrowKind::Down, [incubator, part] {
            if (incubator && part) incubator->OnClick_DesignOne(*part);
        }));
    }
    co_await engine::Seconds(0.5);
    engine::Ref<Gremlin::GremlinPartsEquipWindow> popup(design ? design->GetPartsEquip() : nullptr);
    {
        const auto cells = popup ? popup->GetOneArray(false) : std::vector<Gremlin::GremlinPartsEquipOne*>{};
        engine::Ref<Gremlin::GremlinPartsEquipOne> cell(cells.empty() ? nullptr : cells.front());
        NORVIK_AWAIT(DoClick(cam.Get(), ObjectOf(cell.Get()), true, ArrowKind::Down, [popup, cell] {
            // Selecting comes first because the deploy handler called next gets no ingredient as
            // an argument.
            if (popup && cell) popup->SetSelectedInfo(cell->Info());
        }));
    }
    co_await engine::Seconds(0.5);
    {
        auto* view = popup ? popup->GetView() : nullptr;
        NORVIK_AWAIT(DoClickCall(cam.Get(), view ? ObjectOf(view->BtnDeployOne()) : nullptr, false, popup.Get(),
                                 &Gremlin::GremlinPartsEquipWindow::OnClick_Deploy));
    }
    // Leaves the popup time to close before the loop points at the next slot.
    co_await engine::Seconds(0.5);
}

engine::Routine TutorialSequenceGremlinMake::DoProgress() {
    IsPlaying = true;
    NORVIK_AWAIT(DoOpening(1131, "greamlin_make", 701614, MainScene_MainButton::Gremlin));
    NORVIK_AWAIT(DoGremlin());
    NORVIK_AWAIT(DoGremlinMake());
    {
        auto* maker = FindScene(&TutorialLinkFromScene::GetGremlinMaker);
        auto* info = maker ? maker->GetInfo() : nullptr;
        auto* view = info ? info->GetView() : nullptr;
        auto* start = view ? view->BtnStartOne() : nullptr;
        // The button is needed once more after the tap, and the scene may be gone by then.
        engine::Ref<UIButtonOne> startRef(start);
        NORVIK_AWAIT(DoTapButton(nullptr, start ? &start->Background() : nullptr, start ? start->Button() : nullptr,
                                 false));
        if (auto* s = startRef.Get()) s->SetIsVisible(false);
    }
    {
        // 1131 is completed by the incubation's reply. Its reward is claimed here or never: once 1132 is
        // claimed the sequence is no longer complete, so the lobby would not claim 1131 either.
        const double deadline = engine::Time::unscaledTime() + 5.0;
        // Open means a record in Normal or Start. A missing record counts as not open, so it ends
        // the wait too. After a timeout the reward is still requested.
        auto replied = engine::Until([deadline] {
            const auto info = Player::PlayerTutorial::Instance().GetInfoOrNull(1131);
            const bool open = info && (info->status == Player::PlayerTutorialStatus::Normal || info->status == Player::PlayerTutorialStatus::Start);
            return !open || engine::Time::unscaledTime() >= deadline;
        });
        co_await replied;
    }
    // Must come before ActiveId changes, since the id decides which tutorial is rewarded.
    NORVIK_AWAIT(Mgr().DoReward(ActiveId));
    co_await engine::Seconds(0.5);
    ActiveId = 1132;
    NORVIK_AWAIT(DoHatchAndEnd());
}

bool TutorialSequenceGremlinBorn::IsPlayable() const {
    Player::PlayerGremlin::InfoPtr incubating;
    // Status "I" alone is not enough: the hatch time must still be running, as there is nothing
    // left to speed up otherwise. The pointer is tested before the hatch time is built from it.
    return TutorialSequence::IsPlayable() && Player::PlayerGremlin::Instance().FindInfoByStatus("I", incubating) && incubating &&
           Player::PlayerGremlinHatchTime(incubating).IsRunning();
}

engine::Routine TutorialSequenceGremlinBorn::DoProgress() {
    IsPlaying = true;
    NORVIK_AWAIT(DoOpening(1132, "gremlin", 0, MainScene_MainButton::Gremlin, SceneKind::Gremlin, 0.5));
    auto* scene = FindScene(&TutorialLinkFromScene::GetGremlin);
    engine::Ref<engine::Camera> camera(scene ? scene->GetCamera() : nullptr);
    {
        auto* board = scene ? scene->GetDashBoard() : nullptr;
        auto* all = board ? board->GetGremlinAll() : nullptr;
        const auto cells = all ? all->GetGremlinOneArray(false) : std::vector<Gremlin::GremlinAllOne*>{};
        auto* view = cells.empty() ? nullptr : cells.front()->GetView();
        auto* button = view ? view->m_button.Get() : nullptr;
        NORVIK_AWAIT(DoTapButton(camera.Get(), ObjectOf(button), button, false));
    }
    co_await engine::Seconds(0.5);
    // The egg's tap asks for a confirmation, and the maker screen follows from it.
    NORVIK_AWAIT(DoClickDlgConfirmAtGameCommon(camera.Get()));
    // DoHatchAndEnd looks the maker up almost at once, so the screen has to be there before it is
    // called.
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::GremlinMaker));
    NORVIK_AWAIT(DoHatchAndEnd());
}

// ---- A pendant for a gremlin ----

bool TutorialSequenceGremlinPendant::IsPlayable() const {
    if (!TutorialSequence::IsPlayable()) return false;
    const auto candidates = Player::PlayerGremlin::Instance().GetInfoListCanEquipPendant();
    // A gremlin that can take a pendant and a pendant in the store are both needed before their
    // types are worth comparing.
    if (candidates.empty() || Player::PlayerPendant::Instance().Count() == 0) return false;
    const auto types = Player::PlayerPendant::Instance().GetPendantTypeList();
    if (types.empty()) return false;
    // One matching pair is enough. If a gremlin's option_type1 converts to 2, pendant types 1 and
    // 3 do not match, but 1 and 2 do. A null entry is compared as type 0.
    return std::any_of(candidates.begin(), candidates.end(), [&types](const auto& gremlin) {
        const int type = gremlin ? Player::PlayerPendantUtil::GremlinTypeToPedantType(gremlin->option_type1) : 0;
        return std::find(types.begin(), types.end(), type) != types.end();
    });
}

engine::Routine TutorialSequenceGremlinPendant::DoProgress() {
    IsPlaying = true;
    NORVIK_AWAIT(DoOpening(1311, "gremlin_pandent", 701617, MainScene_MainButton::Gremlin, SceneKind::Gremlin, 0.5));
    auto* scene = FindScene(&TutorialLinkFromScene::GetGremlin);
    engine::Ref<engine::Camera> camera(scene ? scene->GetCamera() : nullptr);
    auto* board = scene ? scene->GetDashBoard() : nullptr;
    auto* all = board ? board->GetGremlinAll() : nullptr;
    engine::Ref<Gremlin::GremlinAllOne> cell(all ? all->GetOneOrNullByCanEquip() : nullptr);
    co_await engine::Seconds(0.5);
    // Unlike the other steps, this tap is skipped when no gremlin can be equipped, and the
    // sequence goes on with the panel as it stands.
    if (cell) {
        auto* view = cell->GetView();
        auto* button = view ? view->m_button.Get() : nullptr;
        NORVIK_AWAIT(DoTapButton(camera.Get(), ObjectOf(button), button, false));
    }
    co_await engine::Seconds(0.5);
    ShowTip(176, PositionKind::Top);
    auto* manage = scene ? scene->GetManage() : nullptr;
    auto* design = manage ? manage->GetDesignPanel() : nullptr;
    {
        auto* pendant = design ? design->GetPendantOne() : nullptr;
        auto* button = pendant ? pendant->m_button.Get() : nullptr;
        NORVIK_AWAIT(DoTapButton(camera.Get(), ObjectOf(button), button, false));
    }
    HideTip();
    co_await engine::Seconds(0.5);
    // Fetched after the pendant slot's tap, which opens the popup; a window of another type
    // becomes null.
    engine::Ref<Gremlin::PendantEquipWindow> popup(design ? dynamic_cast<Gremlin::PendantEquipWindow*>(design->GetPendantEquip()) : nullptr);
    {
        const auto cells = popup ? popup->GetOneArray(false) : std::vector<Gremlin::PendantEquipOne*>{};
        engine::Ref<Gremlin::PendantEquipOne> one(cells.empty() ? nullptr : cells.front());
        // The selection is handed to the popup as a cell, and the deploy step below then needs no
        // argument.
        NORVIK_AWAIT(DoClick(camera.Get(), ObjectOf(one.Get()), true, ArrowKind::Down, [popup, one] {
            if (popup && one) popup->SetSelectedOne(one.Get());
        }));
    }
    {
        auto* view = popup ? popup->GetView() : nullptr;
        NORVIK_AWAIT(DoClickCall(camera.Get(), view ? ObjectOf(view->m_btnDeployOne.Get()) : nullptr, false, popup.Get(),
                                 &Gremlin::PendantEquipWindow::OnClick_Deploy));
    }
    co_await engine::Seconds(0.5);
    NORVIK_AWAIT(DoTipRewardAndEnd(177));
}

} // namespace Norvik
