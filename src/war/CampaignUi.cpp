/*
 * Supports the war screens in three ways: it stages a fight before the scene changes, waits for a
 * batch of server calls, and builds plain widgets from rectangles, images and labels. The widget
 * builders stack on each other, the close button on the general button and that on the label.
 */
#include "war/CampaignUi.h"

#include "core/GameController.h"
#include "network/HttpAction.h"
#include "popups/PopupWidgets.h"

#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"

namespace Norvik::War::campaignui {

using namespace Popups::widgets;

void EnterReadyRoom(BaseScene& scene, const Player::PlayerWarSituationHeader& header, std::shared_ptr<Player::PlayerWarSituationEnemy> enemy) {
    auto& situation = Player::PlayerWarSituation::Instance();
    situation.SetHeader(header);
    situation.SetMy(std::make_shared<Player::PlayerWarSituationMy>());
    situation.SetEnemy(std::move(enemy));
    // The situation is one shared instance, so a buff left from an earlier fight is cleared before
    // the room opens.
    situation.SetBuff(std::nullopt);
    if (auto* controller = GameController::Instance()) controller->ChangeSceneAsync(scene, SceneKind::WarSituationRoom);
}

engine::Routine SendAndWait(engine::Ref<engine::Behaviour> owner, std::vector<std::shared_ptr<Network::HttpAction>> calls) {
    // The counter is shared with the callbacks because they can outlive this routine, which ends
    // early when `owner` goes. It holds the full count before the first send, so an early answer
    // is counted too; an empty list ends without waiting a frame.
    auto pending = std::make_shared<int>(static_cast<int>(calls.size()));
    auto done = [pending](auto&&...) { --*pending; };
    for (const auto& call : calls) call->OnCompleted(done, done, done)->RequestAsync();
    while (owner && *pending > 0) co_await engine::NextFrame();
}

engine::GameObject& Panel(engine::Scene& scene, const char* name, engine::GameObject& parent, float x, float y, float w, float h,
                          engine::Color color) {
    auto& go = MakeRect(scene, name, &parent, {x, y, w, h});
    go.AddComponent<engine::Image>().SetColor(color);
    return go;
}

engine::Text& Label(engine::Scene& scene, const char* name, engine::GameObject& parent, float x, float y, float w, float h) {
    auto& text = MakeLabel(scene, name, &parent, {x, y, w, h});
    text.SetColor({1, 1, 1, 1});
    return text;
}

engine::Button& MakeButton(engine::Scene& scene, const char* name, engine::GameObject& parent, float x, float y, float w, float h,
                           engine::Ref<engine::Text>* label) {
    auto& go = MakeRect(scene, name, &parent, {x, y, w, h});
    go.AddComponent<engine::Image>().SetColor({0.25f, 0.3f, 0.5f, 1});
    auto& button = go.AddComponent<engine::Button>();
    // The label is inset within the button: 200 by 60 leaves 192 by 56 for the text.
    auto& text = Label(scene, "Label", go, 0, 0, w - 8, h - 4);
    if (label) *label = &text;
    return button;
}

engine::Button& MakeCloseButton(engine::Scene& scene, engine::GameObject& parent, float x, float y, float w, float h) {
    engine::Ref<engine::Text> label;
    auto& button = MakeButton(scene, "BtnClose", parent, x, y, w, h, &label);
    label->SetText("X");
    return button;
}

} // namespace Norvik::War::campaignui
