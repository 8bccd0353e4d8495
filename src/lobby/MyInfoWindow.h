#pragma once
// The commander's profile: portrait, side, title, name, rank, level, medals, experience and win records,
// with the entries to the title, ranking, account, options and portrait windows. Lives under the
// profile holder; its subscriptions end when it is destroyed.
#include "ui/BaseWindow.h"

#include "player/PlayerEmpire.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

namespace Norvik {
class UIFxSpineGraphic;
}

namespace Norvik::Lobby {

class MyInfoHeroEquipWindow;
class MyInfoManageAccountWindow;
class MyInfoRankWindow;
class MyInfoTitleWindow;
class OptionWindow;

class MyInfoWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_heroImage, m_flag, m_titleFrame, m_titleSymbol, m_expFill;
    engine::Ref<engine::Button> m_heroButton;
    engine::Ref<engine::Text> m_sideLabel, m_titleLabel, m_userName, m_rank, m_level, m_medal, m_exp, m_winAttack,
        m_winDefence, m_userNumberLabel, m_userNumber;
    engine::Ref<engine::GameObject> m_titleNew, m_maxLevel;
    engine::Ref<engine::Button> m_option, m_changeStyle, m_totalRank, m_currentServer, m_optionAccount;
    // The fixed captions written on start.
    engine::Ref<engine::Text> m_captionUserNumber, m_captionTitle, m_captionRanking, m_captionServer, m_captionAccount,
        m_captionWarRecord, m_captionNick, m_captionDefence, m_captionAttack, m_captionRank, m_captionMedal;

protected:
    void Start() override;
    void OnDestroy() override;
};

class MyInfoWindow : public BaseWindow {
public:
    static MyInfoWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void PlayFxChangeTitle();
    void PlayFxChangeHeroIcon();
    void UpdateEmpire(const Player::PlayerEmpire::InfoPtr& empire);

    void OnClick_ChangeTitle();
    void OnClick_TotalRank();
    void OnClick_HeroIcon();
    void OnClick_Account();
    void OnClick_Option();

    MyInfoWindowView& View() const { return *m_view.Get(); }

    engine::Ref<MyInfoWindowView> m_view;
    engine::Ref<OptionWindow> m_optionWindow;
    engine::Ref<MyInfoTitleWindow> m_changeTitle;
    engine::Ref<MyInfoManageAccountWindow> m_manageAccount;
    engine::Ref<MyInfoRankWindow> m_totalRank;
    engine::Ref<MyInfoHeroEquipWindow> m_heroBaloon;
    engine::Ref<UIFxSpineGraphic> m_fxChangeHeroIcon;
    engine::Ref<UIFxSpineGraphic> m_fxChangeTitle;

    // The portrait's hero image id: the stored one when the atlas holds it, else the default portrait.
    static int PortraitHeroImageId(const Player::PlayerEmpire::Info& empire);

protected:
    void Start() override;

private:
    void UpdateTitle(const Player::PlayerEmpire::Info& empire);
};

} // namespace Norvik::Lobby
