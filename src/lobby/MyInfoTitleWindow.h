#pragma once
// The title window: one cell per title type, the chosen type's achieved rank and its progress, and the
// apply button that puts the chosen title on the profile. Under the profile holder; its cells come from
// the asset pool on every opening and go back on close.
#include "ui/BaseOne.h"
#include "ui/BaseWindow.h"

#include "player/PlayerTitle.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <memory>

namespace engine {
struct Material;
} // namespace engine

namespace Norvik::Lobby {

class MyInfoWindow;
class MyInfoTitleWindow;

class MyInfoTitleOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_frame, m_symbol;
    engine::Ref<engine::GameObject> m_assigned;
    engine::Ref<engine::Text> m_assignedLabel;
    std::shared_ptr<const engine::Material> m_matGray;
    engine::Ref<engine::GameObject> m_new;
};

class MyInfoTitleOne : public BaseOneInfo<Player::PlayerTitle::Info> {
public:
    static constexpr const char* TAG = "MyInfoTitleOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(InfoPtr info) override;
    void SetSelected(bool value, bool ani = false) override;

    engine::Ref<MyInfoTitleOneView> m_view;
    engine::Ref<engine::GameObject> m_fxSelected;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;
};

class MyInfoTitleWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_titleName, m_titleDesc;
    engine::Ref<engine::GameObject> m_completedRoot, m_currentRoot;
    engine::Ref<engine::Text> m_completedHeading, m_completedText, m_currentHeading, m_percent, m_currentText;
    engine::Ref<engine::Slider> m_progress;
    engine::Ref<UIButtonOne> m_apply;

    // Name, description, completed text and current text.
    void Info(const std::string& name, const std::string& desc, const std::string& completed, const std::string& current);
    void SetProgress(int cur, int goal);

protected:
    void Start() override;
};

class MyInfoTitleWindow : public BaseWindow {
public:
    using InfoPtr = Player::PlayerTitle::InfoPtr;

    static MyInfoTitleWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(InfoPtr info) { m_infoCur = std::move(info); }
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void MakeOnes(Action arrived = {});
    MyInfoTitleOne* FindOne(std::int64_t titleId) const;
    void SetSelectedOne(MyInfoTitleOne* cell);
    void UpdateView();
    void Request_Empire_Title_SetDefault();
    void Reauest_Empire_Info();

    MyInfoTitleWindowView& View() const { return *m_view.Get(); }
    const InfoPtr& InfoNext() const { return m_infoNext; }

    engine::Ref<MyInfoTitleWindowView> m_view;
    engine::Ref<engine::ScrollRect> m_scrollView;
    engine::Ref<MyInfoWindow> m_myInfo;
    int m_hero_id = 0;
    engine::Ref<MyInfoTitleOne> m_selectedOne;
    InfoPtr m_infoNext;
    InfoPtr m_infoCur;

protected:
    void Start() override;
};

} // namespace Norvik::Lobby
