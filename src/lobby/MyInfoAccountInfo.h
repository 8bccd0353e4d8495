#pragma once
// The holder of the commander's profile windows: the information window and the title, ranking,
// account, options and portrait windows it opens. The lobby instantiates it by its address; it registers
// itself for the status bar's profile button and the return to the login scene while it lives.
#include "lobby/IMyInfoAccountInfo.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

namespace Norvik::Lobby {

class MyInfoWindow;

class MyInfoAccountInfo : public engine::Behaviour, public IMyInfoAccountInfo {
public:
    static constexpr const char* TAG = "MyInfoAccountInfo";

    // Builds the holder and every window under it (all hidden) beneath `parent`.
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // The active holder found by its tag, or null.
    static MyInfoAccountInfo* Get();

    void Show() override;
    bool IsShow() const;
    void Close() override;
    // Reloads the empire record and shows the information window.
    void Request_EmpireInfo();

    MyInfoWindow* InfoWindow() const { return m_myInfoWindow.Get(); }

    engine::Ref<MyInfoWindow> m_myInfoWindow;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Norvik::Lobby
