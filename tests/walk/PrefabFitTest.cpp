// Every prefab the game registers (the lobby's and the islands' windows, their cells, the shared tiles),
// instantiated on its own under a root canvas of the signed-in lobby, lies with everything it draws
// inside the reference screen the layouts are made for, independent of which screens a walk reaches.
#include "walk/ScreenWalk.h"

#include "support/StandinWorld.h"

#include "core/HelperScreen.h"

#include "engine/assets/AssetSystem.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace boottest {
namespace {

class PrefabFitTest : public StandinWorldTest {};

TEST_F(PrefabFitTest, EveryRegisteredPrefabLiesInsideTheReferenceScreen) {
    SignInToLobby();
    const engine::Rect screen = walk::ReferenceScreen();
    ASSERT_EQ(engine::Screen::Get().width(), static_cast<int>(screen.width)) << "the client's screen is not the reference screen";
    ASSERT_EQ(engine::Screen::Get().height(), static_cast<int>(screen.height));

    auto [scene, kind] = Norvik::SceneLoader::GetActive();
    ASSERT_NE(scene, nullptr);
    auto& canvas = scene->CreateUIObject("PrefabFit");
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(200);
    walk::ScreenAudit audit;
    int built = 0;
    for (const auto& address : engine::PrefabRegistry::Addresses()) {
        SCOPED_TRACE(address);
        auto* go = engine::AssetSystem::Get().Instantiate(address, &canvas);
        ASSERT_NE(go, nullptr);
        if (!go->activeSelf()) go->SetActive(true);
        World().Step(3);
        ++built;
        audit.Fits(address, *go, screen);
        for (auto* graphic : go->GetComponentsInChildren<engine::Graphic>(false)) {
            if (graphic->gameObject().activeInHierarchy()) audit.Fits(address, graphic->gameObject(), screen);
        }
        engine::Destroy(go);
        World().Step();
    }
    EXPECT_GE(built, 20) << "fewer prefabs than the lobby and the islands register";
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

} // namespace
} // namespace boottest
