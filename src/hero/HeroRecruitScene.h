#pragma once
// The recruitment scene: it starts and stops the recruitment screen, owns its four windows (tickets,
// result cards, reveal, rates) and places the empire's aide on it. The scene's root component; it ends
// with the scene, and leaving it hands the aide back to the game controller.
#include "core/BaseScene.h"
#include "ui/UiForward.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Norvik::Hero {

class HeroRecruitCardWindow;
class HeroRecruitInfoWindow;
class HeroRecruitOpenWindow;
class HeroRecruitTicketWindow;

class HeroRecruitScene : public BaseScene {
public:
    static void Build(engine::Scene& scene);
    // Registers the scene builder under its kind and the prefab of its result card.
    static void Register();

    SceneKind GetSceneKind() const override { return SceneKind::HeroRecruit; }
    // The ticket window opens on the friendship tab; back, the bar and clicks follow; then the aide and
    // the tutorial.
    void Show(Callback completed) override;
    // Waits a frame and hands the aide back to the game controller's root.
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;

    HeroRecruitTicketWindow* GetTicket() const { return m_ticketWindow.Get(); }
    HeroRecruitCardWindow* GetCard() const { return m_cardWindow.Get(); }
    HeroRecruitInfoWindow* GetInfo() const { return m_infoWindow.Get(); }
    HeroRecruitOpenWindow* GetOpen() const { return m_openWindow.Get(); }
    // Whether the opening has released the input.
    bool IsShown() const { return m_shown; }

    engine::Ref<HeroRecruitTicketWindow> m_ticketWindow;
    engine::Ref<HeroRecruitCardWindow> m_cardWindow;
    engine::Ref<HeroRecruitInfoWindow> m_infoWindow;
    engine::Ref<HeroRecruitOpenWindow> m_openWindow;
    engine::Ref<engine::Transform> m_aideRoot;
    engine::Ref<engine::Canvas> m_canvasScaler;

protected:
    void Start() override;

private:
    engine::Routine DoShow(Callback completed);

    bool m_shown = false;
};

} // namespace Norvik::Hero
