#pragma once
// The compare popup: a newly found island beside the one found before it, with Yes and No. The discovery
// window opens it and sets the two one-shot answers; both are cleared once either has run. Made from its
// prefab under the opener's popup layer.
#include "ui/BaseWindow.h"

#include "player/PlayerIsland.h"
#include "ui/UiForward.h"

#include <array>
#include <functional>

namespace Norvik::Island {

// One island's column of the popup.
struct IslandCompareSide {
    // In the environment order forest 1, desert 2, polar 3, volcano 4, paradise 5.
    std::array<engine::Ref<engine::SkeletonGraphic>, 5> envAnis;
    engine::Ref<engine::Image> grade;
    engine::Ref<engine::Text> maxLevelLabel;
    engine::Ref<engine::Text> maxLevel;
    engine::Ref<engine::Text> bonusTitle;
    engine::Ref<engine::Text> bonusEffect;
};

class IslandCompareWindowView : public engine::Behaviour {
public:
    IslandCompareSide m_old;
    IslandCompareSide m_new;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_subTitle;
    engine::Ref<UIButtonOne> m_yes;
    engine::Ref<UIButtonOne> m_no;
    engine::Ref<engine::Button> m_close;

    UIButtonOne* YesButtonOne() const { return m_yes.Get(); }
    UIButtonOne* NoButtonOne() const { return m_no.Get(); }
    engine::Button* CancelButton() const { return m_close.Get(); }
    engine::Text* Title() const { return m_title.Get(); }
    engine::Text* SubTitle() const { return m_subTitle.Get(); }

protected:
    void Start() override;
};

class IslandCompareWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "IslandCompareWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    std::function<void()> onYes;
    std::function<void()> onNo;

    void ShowIslandComparePopup(const Player::PlayerIsland::InfoPtr& newIsland, const Player::PlayerIsland::InfoPtr& oldIsland);
    void OnClick_Yes();
    void OnClick_No();
    void OnClick_Cancel();

    IslandCompareWindowView* GetView() const { return m_view.Get(); }
    engine::Ref<IslandCompareWindowView> m_view;

protected:
    void Start() override;

private:
    static void Fill(IslandCompareSide& side, const Player::PlayerIsland::InfoPtr& island);
    void Answer(bool yes);
};

} // namespace Norvik::Island
