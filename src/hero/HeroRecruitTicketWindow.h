#pragma once
// The recruitment scene's working surface: four recruit tabs with their panels of recruit buttons, the
// mileage and stock views, the free-recruit countdowns, the confirmation, the `Hero_Scout` request and
// the hand-over of the recruited heroes to the result cards; a full roster offers a hero slot. Built by
// the scene's layout and owned by the scene's canvas; it ends with the scene.
#include "hero/HeroRecruitTicketInfo.h"

#include "core/LocalizationManager.h"
#include "player/PlayerHero.h"
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Norvik::Player {
struct PlayerEmpireInfo;
}

namespace Norvik::Hero {

class HeroRecruitCardWindow;
class HeroRecruitTicketWindow;

// One recruit button: its kind comes from the layout, its costs from the kind.
class TicketOne : public engine::Behaviour {
public:
    HeroRecruitTicketKind m_heroRecruitTicketKind = HeroRecruitTicketKind::Normal_One_Ticket;
    engine::Ref<engine::Image> m_frame;
    engine::Ref<engine::Text> m_desc;
    engine::Ref<engine::Image> m_costIcon;
    engine::Ref<engine::Text> m_costNumber;
    engine::Ref<engine::GameObject> m_freeRoot;
    engine::Ref<engine::Text> m_freeLabel;
    engine::Ref<engine::Text> m_freeCount;
    engine::Ref<UIButtonOne> m_button;

    // The count text, the cost icon and the thousands-separated cost.
    void SetData(const HeroRecruitCost& cost);
    void SetFree(bool on);
    void OnClick_Ticket();

protected:
    void Start() override;
};

// A tab's panel of recruit buttons, in layout order; the free badge is the first button's.
class TicketPanel : public engine::Behaviour {
public:
    std::vector<engine::Ref<TicketOne>> m_oneArray;
    engine::Ref<engine::GameObject> m_background;

    TicketOne* GetOneOrNull(HeroRecruitTicketKind kind) const;
    void FreeRecruit(bool on);
    void FreeCost(const std::string& text);
    void SetVisible(bool on);

protected:
    void Start() override;
};

class HeroRecruitTapOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_desc;
    engine::Ref<engine::GameObject> m_new;
    engine::Ref<engine::GameObject> m_freeRoot;
    engine::Ref<engine::Text> m_freeLabel;
    engine::Ref<engine::Text> m_freeTime;

    void SetNew(bool on);
    void SetFree(bool on);
    void SetFreeTime(const std::string& text);
    void SetLabelColors(engine::Color title, engine::Color desc);

protected:
    void Start() override;
};

// One tab: its view, its recruit type and its toggle (the four toggles form one group).
class HeroRecruitTapOne : public engine::Behaviour {
public:
    engine::Ref<HeroRecruitTapOneView> m_view;
    HeroRecruitTicketType m_ticketType = HeroRecruitTicketType::Friend;
    engine::Ref<engine::Toggle> m_toggle;

    // The tab's title and description terms by type.
    void SetTicket(HeroRecruitTicketType type);

protected:
    void Start() override;
};

class HeroRecruitTapView : public engine::Behaviour {
public:
    engine::Ref<HeroRecruitTapOne> m_btnHeartFriend, m_btnNormalTicket, m_btnAdvanceTicket, m_btnSpecialTicket;
    // The new-badges of the normal and advanced tabs follow the free-recruit badges.
    void RefreshBadges();

protected:
    void Start() override;
};

class HeroRecruitMileageView : public engine::Behaviour {
public:
    engine::Ref<UIButtonOne> m_btnBuy;
    engine::Ref<UIButtonOne> m_btnQuestion;
    engine::Ref<engine::Slider> m_slider;
    engine::Ref<engine::Text> m_number;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::GameObject> m_guide;
    engine::Ref<engine::Text> m_guideTitle;
    engine::Ref<UIButtonOne> m_btnGuideClose;
    engine::Ref<UIButtonOne> m_btnRecruitInfo;

    // "{0}/{1}" thousands-separated, and the slider at `mileage` of `maximum`.
    void SetMileage(int mileage, int maximum);

protected:
    void Start() override;
};

class HeroRecruitCountView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_friend, m_normal, m_advance, m_special;

    void SetFriend(int value);
    void SetTickets(int normal, int advance, int special);

protected:
    void Start() override;
};

// The recruit rates, laid out statically; opened from the mileage view.
class HeroRecruitInfoWindow : public BaseWindow {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_listTitle;
    engine::Ref<engine::Text> m_ownNumber;
    engine::Ref<UIButtonOne> m_closeButton;

    // "{0} / {1}".
    void HeroOwnNumber(int owned, int maximum);

protected:
    void Start() override;
};

// The screen's worded decorations, in the player's language: each image is off until its picture came.
class HeroRecruitTicketLocalization : public LocalizationImage {
public:
    static constexpr std::array<const char*, 12> kNames{
        "deco_hire_advanced_01", "deco_hire_advanced_02", "deco_hire_special_01", "deco_hire_special_02",
        "hire_friendship",       "hire_advanced",         "hire_normal",          "hire_special",
        "hire_tab_01",           "hire_tab_02",           "hire_tab_03",          "hire_tab_04"};
    // In the order of `kNames`.
    std::array<engine::Ref<engine::Image>, 12> m_images;

    // Loads "hero_hire/<name>" onto each image.
    void LoadAll();

protected:
    void Awake() override;
    void OnDisable() override { ReleaseAssets(); }
};

class HeroRecruitTicketWindow : public engine::Behaviour {
public:
    // The HUD's mileage scale.
    static constexpr int kMileageMax = 10000;

    void Init();
    void Show();
    void Close();
    void SetSelected(HeroRecruitTapOne* tab);
    void SetSelected(TicketOne* button);
    void OnClick_Ticekt(HeroRecruitTicketKind kind);
    void ShowDlgHeroInvite(HeroRecruitTicketKind kind, HeroRecruitTicketInfo info);
    // Sends the recruit; nothing while one is on its way (the window stays locked until its reply).
    void Request_Hero_InviteAsync(HeroRecruitTicketKind kind, HeroRecruitTicketInfo info);
    void ShowInviteAsync(HeroRecruitTicketKind kind, std::vector<Player::PlayerHero::InfoPtr> heroes);
    void Requst_Ticket_FreeScoutAsync();
    void Request_Inven_ItemListAsync();
    void ShowDlgSlotExpend();
    void Request_Hero_Limit_Extend();
    void RefreshTicketCount();
    void UpdateEmpireInfo(const Player::PlayerEmpireInfo& empire);
    void UpdateSec();
    void LockInteractable();
    void UnlockInteractable();
    void OnCancel() { UnlockInteractable(); }
    void OnClick_MileageQuestionMark();
    void OnClick_MileageInfoClose();
    void OnClick_RecruitInfo();

    HeroRecruitTapView* GetTapView() const { return m_tapView.Get(); }
    HeroRecruitMileageView* GetMileageView() const { return m_mileageView.Get(); }
    HeroRecruitCountView* GetCountView() const { return m_countView.Get(); }
    TicketPanel* GetFriendPanel() const { return m_friendTicketPanel.Get(); }
    TicketPanel* GetNormalPanel() const { return m_normalTicketPanel.Get(); }
    TicketPanel* GetAdvancePanel() const { return m_advanceTicketPanel.Get(); }
    TicketPanel* GetSpecialPanel() const { return m_specialTicketPanel.Get(); }
    TicketPanel* GetTicketPanel(HeroRecruitTicketType type) const;
    TicketPanel* GetSelectedPanel() const { return m_selectedTicketPanel.Get(); }
    HeroRecruitTicketKind GetTicketKind() const { return m_ticketKind; }
    bool IsInviting() const { return *m_inviting; }
    bool IsLocked() const;

    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<HeroRecruitTapView> m_tapView;
    engine::Ref<HeroRecruitMileageView> m_mileageView;
    engine::Ref<HeroRecruitCountView> m_countView;
    engine::Ref<TicketPanel> m_friendTicketPanel, m_normalTicketPanel, m_advanceTicketPanel, m_specialTicketPanel;
    engine::Ref<HeroRecruitCardWindow> m_heroRecruitCardWindow;
    engine::Ref<HeroRecruitInfoWindow> m_recruitInfoWindow;
    engine::Ref<HeroRecruitTicketLocalization> m_localization;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    HeroRecruitTicketKind m_ticketKind = HeroRecruitTicketKind::Event_One;
    engine::Ref<TicketPanel> m_selectedTicketPanel;
    engine::Ref<TicketOne> m_selectedTicketOne;
    // Shared with the recruit's reply, which may come after the window is gone.
    std::shared_ptr<bool> m_inviting = std::make_shared<bool>(false);
};

} // namespace Norvik::Hero
