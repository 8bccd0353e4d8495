#pragma once
// The notice board: the operators' notices of the player's channel as a list of titles and, for the
// selected one, its picture and an optional link. The lobby instantiates it by address ("NoticeWindow")
// and releases it after it closed; each opening fetches the list and the missing pictures anew.
#include "ui/BaseWindow.h"

#include "player/PlayerNotice.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class LayoutElement;
} // namespace engine

namespace Norvik::Lobby {

enum class NoticeCategoryKind : int { Normal = 1, Update = 2, Check = 3, Event = 11, Apology = 12 };

class NoticeWindow;

// One row of the list: the notice's title and its "new" badge.
class NoticeOne : public engine::Behaviour {
public:
    static constexpr float kSelectedRightOffset = 19.0f;

    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Text> m_titleLabel;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::GameObject> m_newIcon;

    const Player::PlayerNotice::InfoPtr& Info() const { return m_info; }
    void SetInfo(Player::PlayerNotice::InfoPtr notice);
    void UpdateInfo(const Player::PlayerNotice::InfoPtr& notice);
    // Selecting a badged notice reads it: its badge goes off and the badge store is saved.
    void SetSelected(bool selected);
    void Show();
    void Close();
    void Clear() { m_info.reset(); }
    void OnClick();

protected:
    void Start() override;

private:
    Player::PlayerNotice::InfoPtr m_info;
};

class NoticeWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::GameObject> m_body;
    engine::Ref<engine::GameObject> m_empty;
    engine::Ref<engine::GameObject> m_bodyHeader;
    engine::Ref<engine::Text> m_headerTitle;
    engine::Ref<engine::Image> m_headerBackground;
    engine::Ref<engine::Image> m_headerDecoLeft;
    engine::Ref<engine::Image> m_headerDecoRight;
    engine::Ref<engine::GameObject> m_detail;
    engine::Ref<engine::Image> m_banner;
    engine::Ref<engine::Text> m_note;
    engine::Ref<engine::Image> m_detailImage;
    engine::Ref<engine::LayoutElement> m_detailLayout;
    engine::Ref<engine::Button> m_detailButton;

    engine::Button* DetailButton() const { return m_detailButton.Get(); }
    void BodyHeaderVisible(bool value);
    void DetailVisible(bool value);
    void BodyVisible(bool value);
    void EmptyVisible(bool value);
    void CategoryKind(int contentType);
    void Title(const std::string& text);
    // The picture (none clears it): the image is enabled only with one and the area takes its height.
    void Detail(const std::optional<engine::Sprite>& sprite);
    void Note(const std::string& text);

protected:
    void Start() override;
    void OnDestroy() override;
};

class NoticeWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "NoticeWindow";
    // The picture area's height when a notice has no picture.
    static constexpr float kNoPictureHeight = 0.0f;

    struct CachedDetail {
        std::string name;
        engine::Sprite spr;
    };

    engine::Ref<NoticeWindowView> m_view;
    engine::Ref<engine::ScrollRect> m_scrollView;
    engine::Ref<engine::Button> m_closeButton;

    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void OnClick_Close();
    void OnSelected_One(NoticeOne& row);
    void OnLinkClick();
    // Opens a notice link: http and https through the URL service, mailto through the mail composer;
    // any other address is refused (logged). False when nothing was opened.
    static bool OpenLink(const std::string& url);
    void RequesetNoticeInfoList(std::function<void()> completed);
    void RequesetNoticeFiles(std::function<void()> completed);
    void ApplyResponseInfosToOnes();
    void SetInfoList(const std::vector<Player::PlayerNotice::InfoPtr>& notices);
    void ApplyDetailFromFirstOne();
    void SetDetail(const Player::PlayerNotice::InfoPtr& notice);
    std::vector<NoticeOne*> GetOneArray(bool includeInactive) const;
    NoticeOne& CreateOne();

    NoticeWindowView* View() const { return m_view.Get(); }
    NoticeOne* SelectedOne() const { return m_selectedOne.Get(); }
    const Player::PlayerNotice::InfoPtr& ShownInfo() const { return m_info; }
    const std::vector<CachedDetail>& CachedDetails() const { return m_cachedDetails; }
    // Whether the list and its pictures have arrived for this opening.
    bool IsFilled() const { return m_isFilled; }

    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine DoOpen();
    engine::GameObject* Content() const;

    std::vector<CachedDetail> m_cachedDetails;
    engine::Ref<NoticeOne> m_selectedOne;
    Player::PlayerNotice::InfoPtr m_info;
    bool m_isFilled = false;
};

} // namespace Norvik::Lobby
