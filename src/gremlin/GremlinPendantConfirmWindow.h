#pragma once
// The comparison shown before a pendant switch: the worn pendant and the one that replaces it side by
// side, OK to go on. Owned by the pendant popup's layout and reused; OK runs the action it was given.
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "player/PlayerPendant.h"

#include "engine/core/Object.h"

namespace Norvik::Gremlin {

class GremlinPendantConfirmWindowView : public engine::Behaviour {
public:
    struct CompareData {
        engine::Ref<engine::Text> pendantName;
        engine::Ref<engine::Image> pendantImage;
        engine::Ref<engine::GameObject> mainRoot;
        engine::Ref<engine::Image> mainSymbol;
        engine::Ref<engine::Text> mainTitle;
        engine::Ref<engine::Text> mainNum;
        engine::Ref<engine::GameObject> subRoot;
        engine::Ref<engine::Image> subSymbol;
        engine::Ref<engine::Text> subTitle;
        engine::Ref<engine::Text> subNum;
    };
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_subTitle;
    CompareData m_dataCurrent;
    CompareData m_dataNext;
    engine::Ref<UIButtonOne> m_okButtonOne;
    engine::Ref<engine::Button> m_closeButton;

protected:
    void Start() override;
};

class GremlinPendantConfirmWindow : public BaseWindow, public WithView<GremlinPendantConfirmWindowView> {
public:
    static constexpr const char* kPrefabAddress = "GremlinPendantConfirmWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(const Player::PlayerPendant::InfoPtr& pendantInfoCur, const Player::PlayerPendant::InfoPtr& pendantInfoNext);
    void SetOnOk(Action onOk) { m_onOk = std::move(onOk); }
    // Runs the OK action when set, then closes with animation.
    void OnClick_Ok();
    void OnClick_Cancel();

protected:
    void Start() override;

private:
    Action m_onOk;
};

} // namespace Norvik::Gremlin
