#pragma once
// The guided tutorial's engine: the overlay (touch blocker, talk and tip dialogs, its own reward dialog,
// the arrow, the full-screen tap area and the toast), the twenty scripted sequences in their fixed
// order, the sequence selected last and the battle flags. It decides which sequence may run, claims the
// rewards of finished ones and answers whether a tutorial (or a tutorial id) is active. The server keeps
// all progress. One instance on the persistent "Game" scene for the whole run; the sequences' steps run
// on it, so they survive every scene change.
#include "tutorial/ITutorialManager.h"
#include "tutorial/TutorialSequence.h"
#include "ui/DialogConfirmItem.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Norvik {

class DialogConfirm;
class IDialogTalk;
class IDialogTip;
class TutorialLinkFromScene;
class TutorialButton;
class TutorialToast;

class TutorialManager : public engine::Behaviour, public ITutorialManager {
public:
    // The overlay's canvas lies above every screen and below the request queue's dialog.
    static constexpr int kSortingOrder = 20000;

    // Builds the manager with its overlay (hidden) under a new object of `scene`.
    static TutorialManager& Create(engine::Scene& scene);
    static TutorialManager* Instance();

    // ---- Activity state ----
    static bool IsActiveId(std::int64_t id);
    bool IsActive() const override;
    void SetActive(bool active) override;
    bool IsTouchblock() const;
    void SetTouchblock(bool value) override;
    bool IsBattle() const override { return m_isBattle; }
    void SetBattle(bool value) override { m_isBattle = value; }
    bool IsBattleWin() const override { return m_isBattleWin; }
    void SetBattleWin(bool value) override { m_isBattleWin = value; }
    std::int64_t ActiveId() const override;
    void SetLink(TutorialLinkFromScene* link) override;
    // The stored link; null (after its log line) when none is stored or its scene is gone.
    TutorialLinkFromScene* GetLinkOrNull() const;
    SceneKind LastSceneKind = SceneKind::None;

    // ---- Overlay parts ----
    IDialogTalk* GetDlgTalk() const;
    IDialogTip* GetDlgTip() const;
    DialogConfirm* GetDlgReward() const { return m_dlgReward.Get(); }
    TutorialButton* GetButtonArrow() const { return m_btnArrow.Get(); }
    TutorialButton* GetButtonFullScreen() const { return m_btnFullScreen.Get(); }
    TutorialToast* GetToast() const { return m_toast.Get(); }
    engine::GameObject* GetTouchblock() const { return m_touchblock.Get(); }
    // Where the story subsystem's talk and tip dialogs are put, and the dialogs themselves (each an
    // object's component, read as absent once that object is gone).
    engine::GameObject* GetDialogRoot() const { return m_dialogRoot.Get(); }
    void SetDlgTalk(IDialogTalk* dlgTalk);
    void SetDlgTip(IDialogTip* dlgTip);

    // ---- Sequences ----
    bool IsFirst() const override;
    bool IsPlayable() const override;
    bool IsRewardedAll() const override;
    std::unique_ptr<TutorialSequence> GetSeqWelcome();
    TutorialSequence* GetSeqFirst();
    TutorialSequence* GetSeqOnPlayable();
    TutorialSequence* GetSeqCur() const { return m_seqCur; }
    TutorialSequence* GetSeqOrNull(std::int64_t id) const;
    TutorialSequence* GetSeqNext();
    std::vector<TutorialSequence*> GetSeqsWithNotReceivedRewards() const;
    const std::vector<std::unique_ptr<TutorialSequence>>& GetSeqList() const { return m_seqList; }

    // Starts `sequence`'s script on the manager (the one running before is stopped).
    void Play(TutorialSequence& sequence);
    // Whether a script runs on the manager now.
    bool IsRunning() const { return static_cast<bool>(m_seqRoutine); }
    // Ends the running script in the next frame, hides the overlay and releases what the script held
    // (the game timer's pause): how a step that cannot go on ends the tutorial.
    void GiveUp();

    engine::Routine DoReward(std::int64_t id) override;
    engine::Routine DoDlgReward(std::int64_t id, DialogConfirmItemList rewardList);
    void Clear() override;

    // What the lobby's gate asks.
    std::vector<std::vector<std::int64_t>> GetSeqIdsWithNotReceivedRewards() const override;
    void PlayOnPlayable() override;
    bool IsFirstSeqPlayable() const override;
    engine::Routine DoPlayWelcome() override;
    void PlayFirstSeq() override;
    engine::Routine DoCustomWarBounty() override;

    // The overlay's parts, set by `Create`.
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_touchblock;
    engine::Ref<engine::GameObject> m_dialogRoot;
    engine::Ref<DialogConfirm> m_dlgReward;
    engine::Ref<TutorialButton> m_btnArrow;
    engine::Ref<TutorialButton> m_btnFullScreen;
    engine::Ref<TutorialToast> m_toast;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void BuildSequenceList();

    TutorialSequence* m_seqCur = nullptr;
    std::unique_ptr<TutorialSequence> m_seqWelcome;
    engine::Ref<TutorialLinkFromScene> m_link;
    std::vector<std::unique_ptr<TutorialSequence>> m_seqList;
    engine::RoutineHandle m_seqRoutine;
    IDialogTalk* m_dlgTalk = nullptr;
    std::shared_ptr<engine::LifeToken> m_dlgTalkLife;
    IDialogTip* m_dlgTip = nullptr;
    std::shared_ptr<engine::LifeToken> m_dlgTipLife;
    bool m_isBattle = false;
    bool m_isBattleWin = false;
    bool m_giveUp = false;
};

} // namespace Norvik
