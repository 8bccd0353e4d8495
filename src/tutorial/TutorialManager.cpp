/*
 * Builds the tutorial overlay, owns the ordered sequences and runs one sequence script at a time
 * as a routine on the manager. The selection methods move m_seqCur through the list, and Play
 * replaces the running script with the chosen one. GiveUp hides the overlay at once but leaves
 * stopping the script to the next Update, while Clear stops everything in the same call. Progress
 * is read from the player's tutorial records, and DoReward claims a finished tutorial's reward and
 * then shows it. The overlay root's active flag doubles as the tutorial's on and off state.
 */
#include "tutorial/TutorialManager.h"

#include "core/GameTimer.h"
#include "core/TermLookup.h"
#include "network/actions/HttpActionTutorial.h"
#include "player/PlayerTutorial.h"
#include "popups/PopupWidgets.h"
#include "tutorial/IDialogTalk.h"
#include "tutorial/IDialogTip.h"
#include "tutorial/TutorialButton.h"
#include "tutorial/TutorialLinkFromScene.h"
#include "tutorial/TutorialSequences.h"
#include "ui/DialogConfirm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik {

namespace {

const engine::Log s_log("tutorial");

using Player::PlayerTutorial;
using Player::PlayerTutorialStatus;

// Null entries are skipped, and an empty record list answers false. IsFirst and IsRewardedAll both
// negate this, so without records both are true.
bool AnyRecord(const std::function<bool(const PlayerTutorial::Info&)>& test) {
    for (const auto& info : PlayerTutorial::Instance().GetInfoList())
        if (info && test(*info)) return true;
    return false;
}

// A tap area: an invisible graphic that takes touches, with the button on it.
engine::Button& MakeTapArea(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect rect, bool full) {
    using namespace Popups::widgets;
    // The rect counts only for an area that is not full, which is why the full-screen caller
    // passes an empty one.
    auto& go = full ? MakeFull(scene, name, parent) : MakeRect(scene, name, parent, rect);
    go.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    return go.AddComponent<engine::Button>();
}

} // namespace

TutorialManager& TutorialManager::Create(engine::Scene& scene) {
    using namespace Popups::widgets;
    auto& managerGo = scene.CreateUIObject("TutorialManager");
    auto& canvasGo = scene.CreateUIObject("TutorialCanvas", &managerGo);
    auto& canvas = canvasGo.AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kSortingOrder);
    auto& root = MakeFull(scene, "Root", &canvasGo);

    // Everything the overlay's own parts do not take ends here.
    auto& touchblock = MakeFull(scene, "Touchblock", &root);
    touchblock.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.01f});
    touchblock.AddComponent<TutorialTouch>();
    auto& dialogs = MakeFull(scene, "Dialogs", &root);
    DialogConfirm& reward = DialogConfirm::Create(root);

    // The component sits on an outer object and switches an inner root. Hiding the part therefore
    // leaves the component's own object active; the arrow and the toast are built the same way.
    auto& fullGo = MakeFull(scene, "ButtonFullScreen", &root);
    auto& fullScreen = fullGo.AddComponent<TutorialButton>();
    auto& fullRoot = MakeFull(scene, "Root", &fullGo);
    fullScreen.m_root = &fullRoot;
    fullScreen.m_button = &MakeTapArea(scene, "Button", &fullRoot, {}, true);
    // Bind subscribes to whatever button is set at that moment and does nothing without one, so it
    // has to follow the assignment of m_button.
    fullScreen.Bind();
    fullRoot.SetActive(false);

    auto& arrowGo = MakeRect(scene, "ButtonArrow", &root, {0, 0, 0, 0});
    auto& arrow = arrowGo.AddComponent<TutorialButton>();
    auto& arrowRoot = MakeRect(scene, "Root", &arrowGo, {0, 0, 0, 0});
    arrow.m_root = &arrowRoot;
    arrow.m_button = &MakeTapArea(scene, "Button", &arrowRoot, {0, 0, 240, 240}, false);
    auto& pointer = MakeRect(scene, "ArrowRoot", &arrowRoot, {0, 0, 0, 0});
    arrow.m_arrowRoot = &pointer;
    // The starting y gives way to the value from PlaceArrow at the first SetArrow or
    // SetButtonSize.
    auto& arrowImage = MakeRect(scene, "Arrow", &pointer, {0, 170, 90, 110});
    arrowImage.AddComponent<engine::Image>().SetColor({1, 0.85f, 0.2f, 1});
    arrow.m_arrowRectTrans = arrowImage.rectTransform();
    arrow.Bind();
    arrowRoot.SetActive(false);

    auto& toastGo = MakeRect(scene, "Toast", &root, {0, 380, 900, 90});
    auto& toast = toastGo.AddComponent<TutorialToast>();
    auto& toastRoot = MakeRect(scene, "Root", &toastGo, {0, 0, 900, 90});
    toastRoot.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.7f});
    auto& toastText = MakeLabel(scene, "Message", &toastRoot, {0, 0, 860, 80});
    toastText.SetColor(engine::Color::White());
    toast.m_toastRoot = &toastRoot;
    toast.m_toastText = &toastText;
    toastRoot.SetActive(false);
    // A new manager thus counts as inactive until SetActive(true).
    root.SetActive(false);

    // The references are filled in only after AddComponent returns, so Awake must not depend on
    // any overlay part.
    auto& manager = managerGo.AddComponent<TutorialManager>();
    manager.m_root = &root;
    manager.m_touchblock = &touchblock;
    manager.m_dialogRoot = &dialogs;
    manager.m_dlgReward = &reward;
    manager.m_btnArrow = &arrow;
    manager.m_btnFullScreen = &fullScreen;
    manager.m_toast = &toast;
    return manager;
}

// The link holds the interface, so the cast gives null both when nothing is registered and when
// the registered manager is of another type.
TutorialManager* TutorialManager::Instance() { return dynamic_cast<TutorialManager*>(TutorialManagerLink::Get()); }

void TutorialManager::Awake() {
    // One manager for the run: one already registered (the first, or a test's) keeps its place.
    if (!TutorialManagerLink::Get()) TutorialManagerLink::Set(this);
    // The list rebuilt below owns the sequences that this raw pointer refers to, so the selection
    // is dropped first.
    m_seqCur = nullptr;
    BuildSequenceList();
}

void TutorialManager::OnEnable() {}
void TutorialManager::OnDisable() {}

void TutorialManager::BuildSequenceList() { m_seqList = MakeTutorialSequenceList(*this); }

void TutorialManager::OnDestroy() {
    // A script may have paused the game timer, and once the manager is gone none of its steps can
    // resume it.
    if (auto* timer = GameTimer::Instance()) timer->Pause = false;
    TutorialManagerLink::Unset(this);
}

// GiveUp can be called from inside the running script, as DoReward does, so the stop waits until
// here instead of ending a routine in the middle of its own step. Emptying the handle makes
// IsRunning false, which ends the wait in DoPlayWelcome.
void TutorialManager::Update() {
    if (!m_giveUp) return;
    m_giveUp = false;
    StopRoutine(m_seqRoutine);
    m_seqRoutine = {};
}

// ---- Activity state ----

bool TutorialManager::IsActiveId(std::int64_t id) {
    const auto* manager = Instance();
    // The selection outlives GiveUp, so the overlay must be active too before the id counts.
    return manager && manager->IsActive() && manager->m_seqCur && manager->m_seqCur->ActiveId == id;
}

bool TutorialManager::IsActive() const {
    const auto* root = m_root.Get();
    return root && root->activeSelf();
}

void TutorialManager::SetActive(bool active) {
    if (auto* root = m_root.Get()) root->SetActive(active);
}

bool TutorialManager::IsTouchblock() const {
    const auto* block = m_touchblock.Get();
    return block && block->activeSelf();
}

void TutorialManager::SetTouchblock(bool value) {
    if (auto* block = m_touchblock.Get()) block->SetActive(value);
}

// Unlike IsActiveId this ignores whether the overlay is shown. 0 means that no sequence is
// selected.
std::int64_t TutorialManager::ActiveId() const { return m_seqCur ? m_seqCur->ActiveId : 0; }

void TutorialManager::SetLink(TutorialLinkFromScene* link) { m_link = link; }

TutorialLinkFromScene* TutorialManager::GetLinkOrNull() const {
    auto* link = m_link.Get();
    if (!link) s_log.Debug("<color=red>m_link == null</color>");
    return link;
}

// The interface pointer cannot tell that its object is gone, so the life token is asked first.
// Without a token the dialog is not an engine object, and the pointer is returned as it is.
IDialogTalk* TutorialManager::GetDlgTalk() const { return m_dlgTalkLife && !m_dlgTalkLife->alive ? nullptr : m_dlgTalk; }
IDialogTip* TutorialManager::GetDlgTip() const { return m_dlgTipLife && !m_dlgTipLife->alive ? nullptr : m_dlgTip; }

void TutorialManager::SetDlgTalk(IDialogTalk* dlgTalk) {
    m_dlgTalk = dlgTalk;
    // Casts sideways from the interface to the engine object behind it. Passing null clears both
    // the pointer and the token.
    auto* object = dynamic_cast<engine::Object*>(dlgTalk);
    m_dlgTalkLife = object ? object->LifeHandle() : nullptr;
}

void TutorialManager::SetDlgTip(IDialogTip* dlgTip) {
    m_dlgTip = dlgTip;
    auto* object = dynamic_cast<engine::Object*>(dlgTip);
    m_dlgTipLife = object ? object->LifeHandle() : nullptr;
}

// ---- Sequences ----

bool TutorialManager::IsFirst() const {
    return !AnyRecord([](const auto& info) { return info.status == PlayerTutorialStatus::Complete || info.status == PlayerTutorialStatus::Rewarded; });
}

bool TutorialManager::IsPlayable() const {
    return std::any_of(m_seqList.begin(), m_seqList.end(), [](const auto& seq) { return seq->IsPlayable(); });
}

bool TutorialManager::IsRewardedAll() const {
    return !AnyRecord([](const auto& info) { return info.status != PlayerTutorialStatus::Rewarded; });
}

std::unique_ptr<TutorialSequence> TutorialManager::GetSeqWelcome() { return std::make_unique<TutorialSequenceWelcome>(*this); }

// Selects as well as returns. An empty list makes at() throw, so the result is never null and
// PlayFirstSeq can dereference it.
TutorialSequence* TutorialManager::GetSeqFirst() {
    m_seqCur = m_seqList.at(0).get();
    return m_seqCur;
}

// Selects the first unfinished sequence in list order that may run. When none qualifies the
// selection stays, so the result can be the sequence chosen earlier, and it is null only if
// nothing was selected.
TutorialSequence* TutorialManager::GetSeqOnPlayable() {
    for (const auto& seq : m_seqList) {
        if (seq->IsComplete() || seq->IsRewarded() || !seq->IsPlayable()) continue;
        m_seqCur = seq.get();
        break;
    }
    return m_seqCur;
}

// One sequence can cover several ids; the first one in the list that contains the id is returned,
// and the selection is not touched.
TutorialSequence* TutorialManager::GetSeqOrNull(std::int64_t id) const {
    for (const auto& seq : m_seqList) {
        const auto ids = seq->GetIds();
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return seq.get();
    }
    return nullptr;
}

// Moves the selection one place on, for example from index 2 to 3. The loop stops before the last
// entry, so on the last sequence, or with nothing selected, the selection stays as it is.
TutorialSequence* TutorialManager::GetSeqNext() {
    for (size_t i = 0; i + 1 < m_seqList.size(); ++i) {
        if (m_seqList[i].get() != m_seqCur) continue;
        m_seqCur = m_seqList[i + 1].get();
        break;
    }
    return m_seqCur;
}

std::vector<TutorialSequence*> TutorialManager::GetSeqsWithNotReceivedRewards() const {
    std::vector<TutorialSequence*> out;
    for (const auto& seq : m_seqList)
        if (seq->IsComplete()) out.push_back(seq.get());
    return out;
}

std::vector<std::vector<std::int64_t>> TutorialManager::GetSeqIdsWithNotReceivedRewards() const {
    std::vector<std::vector<std::int64_t>> out;
    for (auto* seq : GetSeqsWithNotReceivedRewards()) out.push_back(seq->GetIds());
    return out;
}

void TutorialManager::Play(TutorialSequence& sequence) {
    StopRoutine(m_seqRoutine);
    // Drops a pending GiveUp of the previous script; otherwise the next Update would stop the one
    // started here.
    m_giveUp = false;
    // The welcome is not in m_seqList, so as the selection it would leave GetSeqNext with no place
    // to move on from.
    if (&sequence != m_seqWelcome.get()) m_seqCur = &sequence;
    m_seqRoutine = StartRoutine(sequence.DoProgress());
}

void TutorialManager::GiveUp() {
    SetActive(false);
    if (auto* arrow = m_btnArrow.Get()) {
        // Hides the button but leaves it able to take taps for its next use. Clearing it
        // afterwards drops the closure, so a later tap cannot carry on the abandoned step.
        arrow->SetActive(false, true);
        arrow->Clear();
    }
    if (auto* full = m_btnFullScreen.Get()) {
        full->SetActive(false, true);
        full->Clear();
    }
    if (auto* tip = GetDlgTip()) tip->IsActive(false);
    if (auto* timer = GameTimer::Instance()) timer->Pause = false;
    m_giveUp = true;
}

void TutorialManager::PlayOnPlayable() {
    // A reward claim that failed has switched the tutorial off for this visit.
    if (!IsActive()) return;
    if (auto* seq = GetSeqOnPlayable()) Play(*seq);
    else SetActive(false);
}

bool TutorialManager::IsFirstSeqPlayable() const { return !m_seqList.empty() && m_seqList.front()->IsPlayable(); }

engine::Routine TutorialManager::DoPlayWelcome() {
    // Selects the first sequence up front, so ActiveId already reports it while the welcome plays.
    GetSeqFirst();
    // Stored before Play, which recognises the welcome by comparing against this pointer.
    m_seqWelcome = GetSeqWelcome();
    TutorialSequence* welcome = m_seqWelcome.get();
    Play(*welcome);
    engine::Ref<TutorialManager> self(this);
    // Also ends when the welcome was given up (its script no longer runs).
    auto done = engine::Until([self, welcome] {
        auto* me = self.Get();
        // The order matters: once m_seqWelcome holds another sequence, the old one is destroyed,
        // and the comparison ends the test before IsComplete would be called on it.
        return !me || me->m_seqWelcome.get() != welcome || welcome->IsComplete() || !me->IsRunning();
    });
    co_await done;
}

void TutorialManager::PlayFirstSeq() {
    if (!IsActive()) return;
    Play(*GetSeqFirst());
}

engine::Routine TutorialManager::DoCustomWarBounty() {
    if (!m_seqCur) co_return;
    NORVIK_AWAIT(m_seqCur->DoCustomWarBounty());
}

engine::Routine TutorialManager::DoReward(std::int64_t id) {
    const auto record = PlayerTutorial::Instance().GetInfoOrNull(id);
    // Only a finished tutorial whose reward is still open is claimed. An unknown id or any other
    // status ends here without a request.
    if (!record || record->status != PlayerTutorialStatus::Complete) co_return;
    // 0 means waiting, 1 answered and 2 failed. The value is shared with the callbacks because
    // they can still fire after this routine was stopped and its locals are gone.
    auto outcome = std::make_shared<int>(0);
    auto call = std::make_shared<Network::HttpAction_Tutorial_GetReward>(engine::Ref<engine::Behaviour>(this), id);
    auto reward = std::make_shared<std::optional<Network::HttpAction_Tutorial_GetReward::Extra>>();
    call->OnCompleted(
        [outcome, reward](const Network::HttpResponse& response) {
            // The pointer form of any_cast gives null for another type instead of throwing. The
            // reward then stays empty and the routine ends without a dialog.
            if (const auto* extra = std::any_cast<Network::HttpAction_Tutorial_GetReward::Extra>(&response.extra)) *reward = *extra;
            *outcome = 1;
        },
        [outcome](Network::HttpStatusCode) { *outcome = 2; }, [outcome](int64_t) { *outcome = 2; });
    call->RequestAsync();
    {
        auto wait = engine::Until([outcome] { return *outcome != 0; });
        co_await wait;
    }
    if (*outcome != 1) {
        // A claim the server refused is tried again at the next lobby visit; the tutorial stops now so
        // the game stays usable.
        s_log.Warn("the reward of tutorial {} was not claimed; the tutorial stops", id);
        GiveUp();
        co_return;
    }
    if (!reward->has_value()) co_return;
    const auto& extra = **reward;
    DialogConfirmItemList list;
    // Currency amounts become item entries so that one dialog can list everything. Zero amounts
    // are left out: credit 100, gold 0 and mineral 5 give two entries.
    if (extra.resources.credit > 0) list.push_back(DialogConfirmItemFactory::CreateRewardItem(4001, extra.resources.credit));
    if (extra.resources.gold > 0) list.push_back(DialogConfirmItemFactory::CreateRewardItem(5001, extra.resources.gold));
    if (extra.resources.mineral > 0) list.push_back(DialogConfirmItemFactory::CreateRewardItem(6001, extra.resources.mineral));
    if (extra.item_list)
        for (const auto& item : *extra.item_list) list.push_back(DialogConfirmItemFactory::CreateRewardItem(item.item_id, item.item_cnt));
    if (list.empty()) co_return;
    NORVIK_AWAIT(DoDlgReward(id, std::move(list)));
}

engine::Routine TutorialManager::DoDlgReward(std::int64_t id, DialogConfirmItemList rewardList) {
    auto* dialog = m_dlgReward.Get();
    if (!dialog) co_return;
    dialog->SetViewMode(ViewMode::ConfirmReward);
    dialog->SetTitle(TermLookup::GetValue("popup_mission_reward"));
    // The id is padded to four digits, so id 7 looks up "toast_tutorial_0007".
    dialog->SetSubTitle(TermLookup::GetValue(engine::text::Format("toast_tutorial_{0:D4}", id)));
    dialog->SetRewardList(DialogConfirmItem::GetExceptHeroOrGremlins(rewardList));
    dialog->Show(BoxButton::OK);
    dialog->RewardSfxEffect();
    // The wait holds a reference instead of the raw pointer, so it also ends when the dialog is
    // destroyed while open.
    engine::Ref<DialogConfirm> shown(dialog);
    auto closed = engine::While([shown] { return shown && shown->IsShow(); });
    co_await closed;
}

// Returns the manager to its idle state in one call. It ends every routine running on the manager,
// reward claims included, and also forgets the selection, which GiveUp keeps.
void TutorialManager::Clear() {
    StopAllRoutines();
    m_seqRoutine = {};
    m_giveUp = false;
    m_seqCur = nullptr;
    // A step may have lifted the blocker; it is put back so that the next run starts with touches
    // blocked, while the hidden root keeps it out of play until then.
    SetTouchblock(true);
    SetActive(false);
    m_isBattle = false;
    if (auto* tip = GetDlgTip()) tip->IsActive(false);
    if (auto* reward = m_dlgReward.Get(); reward && reward->IsShow()) reward->Close();
    for (auto* button : {m_btnArrow.Get(), m_btnFullScreen.Get()})
        if (button) {
            button->SetActive(false, true);
            button->Clear();
        }
    if (auto* toast = m_toast.Get()) toast->IsActive(false);
    if (auto* timer = GameTimer::Instance()) timer->Pause = false;
}

} // namespace Norvik
