#pragma once
// The story campaign: chapters on a horizontal strip of cards that the player drags or steps through, the
// ten rounds of the centred chapter, their story talks for replay, and the target window of a tapped
// round, whose battle button hands the round to the ready room. The scene's root component; it ends with
// the scene.
#include "war/WarScene.h"
#include "player/PlayerCampaign.h"
#include "tutorial/IDialogTalk.h"
#include "ui/BaseWindow.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
} // namespace engine

namespace Norvik::War {

class IWarTargetEnemyWindow;
class WarCampaignChapterWindow;
class WarCampaignRoundWindow;
class WarCampaignReplayWindow;
class WarCampaignScene;

class WarCampaignChapterOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_mainTitleLabel, m_subTitleLabel, m_levelLimitLabel;
    engine::Ref<engine::Image> m_subTitleDeco, m_lockBackground, m_lockDeco, m_lockIcon;
    engine::Ref<engine::Image> m_chapterSprite, m_blackImage;
    // Put on the chapter picture while the chapter is locked.
    std::shared_ptr<const engine::Material> m_grayScale;
    float amount = 2.0f;

    // The colour both titles darken from: the card's lock state sets it, the labels' own colour until then.
    void SetTitleColor(engine::Color color);
    // The lock decoration at fade `v` (1 shown, 0 gone): background alpha up to 0.5254902, the decoration
    // and the icon at alpha `v`, all grey.
    void SetLockFade(float v);

protected:
    void LateUpdate() override;

private:
    void ReadStartColors();

    bool m_colorsRead = false;
    engine::Color m_mainTitleColor{1, 1, 1, 1}, m_subTitleColor{1, 1, 1, 1};
};

class WarCampaignChapterOne : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    static constexpr int kNoLockChapter = 5;
    static constexpr const char* kFallbackPicture = "img/img_chapter_01";
    static inline WarCampaignChapterOne* DraggedInstance = nullptr;

    int Index = 0;
    Player::PlayerCampaign::InfoPtr Info;
    engine::Ref<WarCampaignChapterOneView> m_view;
    engine::Ref<WarCampaignChapterWindow> m_owner;
    engine::Ref<engine::GameObject> m_lockRoot, m_lockInRoot, m_levelLimitRoot, m_newEffect;
    engine::Ref<engine::Button> m_button;

    void SetIndex(int i);
    void UpdateLockAnim();
    float X() const;
    void SetX(float x);
    bool IsLockByLevel(int level) const;
    engine::Button* GetButton() const { return nullptr; }
    engine::GameObject* LockRoot() const { return m_lockRoot.Get(); }

    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;
    void OnClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Loads the single picture `resId` onto the card; a failed load tries the first chapter's once.
    void LoadPicture(const std::string& resId, bool fallBack);
    void UpdateView();
    void UpdateInteract();
    float m_dragStartPositionX = 0, m_dragOffsetToInputX = 0;
};

class WarCampaignChapterWindow : public engine::Behaviour {
public:
    static constexpr float CELL_SIZE = 200;
    static constexpr float kScaleSec = 0.5f;
    static constexpr float kLockFadeSec = 0.1f;

    // Converts touch positions for a strip drawn outside a canvas; without one, touches are in canvas space.
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::GameObject> m_contents;
    engine::Ref<engine::Button> m_btnLeftArrow, m_btnRightArrow, m_btnReplayBtn;
    engine::Ref<engine::Text> m_btnReplayLabel;
    // The replay button's ground, greyed (`m_grayScale`) while the centred chapter is locked.
    engine::Ref<engine::Image> m_btnReplayBackground;
    std::shared_ptr<const engine::Material> m_grayScale;
    engine::Ref<engine::Image> m_fade;
    engine::Ref<WarCampaignRoundWindow> m_roundWindow;
    engine::Ref<WarCampaignReplayWindow> m_replayWindow;
    engine::Ref<WarCampaignScene> m_scene;
    std::vector<engine::Ref<WarCampaignChapterOne>> m_oneList;
    bool m_moving = false;
    float m_destXofFirstOne = 0;
    int m_prevCellIndex = 1, m_curCellIndex = 0;
    bool m_stopDrag = false;
    bool IsOpenning = false;

    // The slot a snap to the card at store index `index` comes to rest on, with `n` cards.
    static int SnapCellIndex(int index, int n);
    // The slot the strip is nearest to with its first card at `x`, with `n` cards.
    static int DestCellIndex(float x, int n);

    void CreateCards(engine::Scene& scene, const std::function<engine::GameObject&(engine::Scene&, engine::GameObject&)>& makeCard);
    void Show();
    void Close();
    void SetSelectedOne(WarCampaignChapterOne* card);
    WarCampaignChapterOne* GetIndex(int i) const;
    WarCampaignChapterOne* GetCenterOne() const;
    void SetTouchable(bool value);
    void SnapToDestOne(WarCampaignChapterOne* card);
    void GetDestCellIndex();
    void SnapToAnyOne();
    void OnClick_Left();
    void OnClick_Right();
    void OnClick_ReplayWindow();
    void RefreshChaptper(WarCampaignChapterOne& card);
    bool StopDrag() const { return m_stopDrag; }
    // A touch's screen point as an x along the strip (the cards' parent space).
    float TouchToStripX(engine::Vector2 screen) const;
    // The scale a card rests at with the strip at slot `cell` (0 or less): 1 for the centred chapter
    // (id |cell| + 1), a tenth less for each card further away.
    static float CardScale(int chapterId, int index, int cell);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine DoSnapToNew(WarCampaignChapterOne* card);
    // The lock decoration fades out over kLockFadeSec, then its root hides.
    engine::Routine DoLockFade(WarCampaignChapterOne* card);
    engine::Routine DoOpening(WarCampaignChapterOne* card);
    engine::Routine DoFade(float from, float to);
    engine::Routine DoScaleCard(engine::Ref<WarCampaignChapterOne> card, float scale);
    WarCampaignChapterOne* FindByChapterId(int chapterId) const;
    void UpdateReplayButton();
    std::vector<WarCampaignChapterOne*> ActiveCards() const;
};

class WarCampaignRoundOne : public engine::Behaviour {
public:
    Player::PlayerCampaignRound::InfoPtr Info;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::GameObject> m_locked, m_shine;
    engine::Ref<engine::Image> m_item;
    engine::Ref<engine::Text> m_label;
    engine::Ref<WarCampaignRoundWindow> m_window;

    // A drop without an icon of its own shows this drop's.
    static constexpr int kFallbackDrop = 101;

    void SetInfo(Player::PlayerCampaignRound::InfoPtr info);
    // The NPC-war atlas icon "reward_{drop}_round", or the fallback drop's when that is missing.
    static std::optional<engine::Sprite> RewardIconOf(int drop);

protected:
    void Start() override;
};

class WarCampaignRoundWindow : public engine::Behaviour {
public:
    static constexpr float kFrameOpen = 360, kFrameClosed = 60, kFrameSec = 0.5f;
    static constexpr float kSlideY = -500, kSlideSec = 0.25f;

    int ChapterId = -1;
    bool m_isOpen = false;
    engine::Ref<engine::GameObject> m_roundFrame, m_contents;
    engine::Ref<engine::Button> m_roundDescButton;
    engine::Ref<engine::Image> m_roundDescArrow;
    engine::Ref<engine::Text> m_titleLabel, m_summaryLabel, m_replayLabel;
    std::vector<engine::Ref<WarCampaignRoundOne>> m_oneArray;
    engine::Ref<WarCampaignScene> m_scene;

    void SetChapterId(int chapterId);
    void Show();
    void Close();
    WarCampaignRoundOne* GetIndex(int i) const;
    void SetSelectedOne(WarCampaignRoundOne* cell);
    // The description frame: expands or collapses it; the close collapses an expanded one only.
    void OnClick_RoundDesc();
    void OnClick_RoundDescClose();
    // True while the cells slide out and back with a chapter's rounds.
    bool IsSliding() const { return m_slide.IsPlaying(); }
    bool IsFrameMoving() const { return m_frameTween.IsPlaying(); }

protected:
    void Start() override;

private:
    void SetupOnes(int chapterId);
    void FillOnes(int chapterId);
    void SetFrame(bool open);

    engine::TweenHandle m_slide, m_frameTween;
};

class WarCampaignReplayOne : public engine::Behaviour {
public:
    Player::PlayerCampaignRound::InfoPtr Info;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::GameObject> m_locked;
    engine::Ref<engine::Text> m_label;
    engine::Ref<WarCampaignReplayWindow> m_window;
    bool m_isPrologue = false, m_isEpilogue = false;

    void SetInfo(Player::PlayerCampaignRound::InfoPtr info);

protected:
    void Start() override;
};

class WarCampaignReplayWindow : public engine::Behaviour {
public:
    int ChapterId = -1;
    engine::Ref<engine::Text> m_titleLabel;
    engine::Ref<WarCampaignReplayOne> m_prologueOne;
    std::vector<engine::Ref<WarCampaignReplayOne>> m_oneArray;   // the last is the epilogue cell
    engine::Ref<WarCampaignScene> m_scene;
    engine::Ref<engine::Button> m_btnClose;

    void SetChapterId(int chapterId);
    void Show();
    void Close();
    bool IsShown() const;
    void SetSelectedPrologue();
    void SetSelectedEpilogue(WarCampaignReplayOne* cell);
    void SetSelectedOne(WarCampaignReplayOne* cell);

protected:
    void Start() override;
};

class WarCampaignScene : public WarScene {
public:
    static void Build(engine::Scene& scene);
    static void Register();

    engine::Ref<engine::GameObject> m_prologueWindow, m_gameCanvas, m_btns;
    engine::Ref<WarCampaignChapterWindow> m_chapterWindow;
    engine::Ref<WarCampaignRoundWindow> m_roundWindow;
    engine::Ref<WarCampaignReplayWindow> m_replayWindow;
    IWarTargetEnemyWindow* m_enemyWindow = nullptr;
    engine::Ref<engine::Behaviour> m_enemyWindowRef;
    IDialogTalk* m_dlgTalk = nullptr;
    engine::Ref<engine::Behaviour> m_dlgTalkRef;

    SceneKind GetSceneKind() const override { return SceneKind::WarCampaign; }
    void Show(Callback completed) override;
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;

    void SelectedRound(const Player::PlayerCampaignRound::InfoPtr& roundInfo);
    void SelectedChapter(int chapterId);
    void SelectedRoundReplay(const Player::PlayerCampaignRound::InfoPtr& roundInfo);
    void SelectedPrologueReplay(int chapterId);
    void SelectedEpilogueReplay(int chapterId, int roundId);
    void SetWarVisible(bool value);
    void ReadyToWarSituationRoom(const Player::PlayerCampaignRound::InfoPtr& roundInfo);
    engine::Routine DoPlayUnlockChapter(int chapterId);

    WarCampaignChapterWindow* GetChapter() const { return m_chapterWindow.Get(); }
    WarCampaignRoundWindow* GetRound() const { return m_roundWindow.Get(); }
    WarCampaignReplayWindow* GetReplay() const { return m_replayWindow.Get(); }
    IWarTargetEnemyWindow* GetTarget() const { return m_enemyWindowRef ? m_enemyWindow : nullptr; }
    IDialogTalk* GetDlgTalk() const { return m_dlgTalkRef ? m_dlgTalk : nullptr; }
    engine::GameObject* GetPrologue() const { return m_prologueWindow.Get(); }

protected:
    void Start() override;

private:
    engine::Routine DoShow();
};

} // namespace Norvik::War
