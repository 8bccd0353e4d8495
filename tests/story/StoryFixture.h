#pragma once
// The story player and the tip panels in the signed-in lobby of the stand-in's sample world: tables,
// preferences, the HUD and the hero pool are the game's own. Each test lays a dialogue out on a canvas
// of its own over the lobby.
#include "support/StandinWorld.h"

#include "tutorial/DialogTalk.h"
#include "tutorial/DialogTip.h"

#include "lobby/MainScene.h"
#include "player/PlayerCampaign.h"
#include "player/PlayerEmpire.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <string>

namespace storytest {

using Norvik::DialogTalk;
using Norvik::Player::CutSceneStep;
using Norvik::Player::PlayerCampaign;
using Norvik::Player::PlayerCampaignRound;

class StoryTest : public boottest::StandinWorldTest {
protected:
    void SetUp() override {
        boottest::StandinWorldTest::SetUp();
        SignInToLobby();
        PlayerCampaign::Instance().DeleteSavedData();
        PlayerCampaignRound::Instance().DeleteSavedData();
    }

    engine::GameObject& Canvas() {
        if (!m_canvas) {
            auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
            auto& canvas = lobby->gameObject().scene()->CreateUIObject("StoryTestCanvas");
            canvas.AddComponent<engine::Canvas>().SetSortingOrder(50);
            m_canvas = &canvas;
        }
        return *m_canvas.Get();
    }
    DialogTalk& Talk() {
        if (!m_talk) {
            m_talk = &DialogTalk::Build(*Canvas().scene(), Canvas());
            World().Step();
        }
        return *m_talk.Get();
    }

    void PumpFor(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) World().Step();
    }
    bool Typed(DialogTalk& talk) { return Pump([&] { return talk.IsCompletedMessage() && talk.m_arrowDown->activeSelf(); }); }
    // Reads the talk to its end as a player does: a tap once each line is complete.
    int ReadThrough(DialogTalk& talk) {
        int lines = 0;
        while (talk.IsShow() && lines < 20) {
            if (!Pump([&] { return !talk.IsShow() || (talk.m_arrowDown->activeSelf() && talk.m_btnDone->interactable()); })) break;
            if (!talk.IsShow()) break;
            engine::testing::Tap(World(), talk.m_btnDone->gameObject());
            ++lines;
            World().Step();
        }
        return lines;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); }
    static Norvik::EmpireSideKind Side() { return DialogTalk::PlayerSide(); }

    engine::Ref<engine::GameObject> m_canvas;
    engine::Ref<DialogTalk> m_talk;
};

} // namespace storytest
