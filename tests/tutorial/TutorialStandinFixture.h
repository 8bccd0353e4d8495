#pragma once
// A new guest against the stand-in started with new tutorials, the overlay's talk box recording each
// line, and the player's way of following the arrow.
#include "TutorialPlayHelpers.h"
#include "support/StandinWorld.h"

#include "tutorial/IDialogTalk.h"
#include "tutorial/TutorialManager.h"

#include "core/SceneLoader.h"
#include "network/actions/HttpActionTutorial.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerTutorial.h"
#include "ui/DialogConfirm.h"
#include "ui/DialogConfirmOne.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace tutorialtest {

using namespace std::chrono_literals;

// The talk box of the overlay as this test sees it: it writes down each line it is asked to play and
// plays it for half a second.
class RecordingTalk final : public engine::Behaviour, public Norvik::IDialogTalk {
public:
    std::vector<std::string> lines;
    bool playing = false;

    engine::Routine DoPlayPrologue(Norvik::EmpireSideKind, std::vector<int>, std::vector<Norvik::CampaignDialogueLine>, std::function<void()> completed) override {
        if (completed) completed();
        co_return;
    }
    void Close() override { playing = false; }
    bool IsPlaying() const override { return playing; }
    engine::Routine DoPlayTutorial(Norvik::EmpireSideKind side, std::string aideName, int aideId, Norvik::WordsMent ment) override {
        lines.push_back(std::to_string(static_cast<int>(side)) + " " + aideName + " " + std::to_string(aideId) + " " + ment.voice_file + " " +
                        ment.ment);
        playing = true;
        co_await engine::Seconds(0.5);
        playing = false;
    }
};

class TutorialStandinTest : public boottest::StandinWorldTest {
protected:
    void SetUp() override {
        StandinWorldTest::SetUp();
        server.reset();
        StartServer(standin::SampleWorldFolder(), true);
    }

    Norvik::TutorialManager* Manager() { return Norvik::TutorialManager::Instance(); }

    // Waits for the arrow and taps it where the player sees it.
    void TapArrow(const char* what) {
        SCOPED_TRACE(what);
        auto* arrow = Manager()->GetButtonArrow();
        ASSERT_TRUE(Pump([&] { return arrow->IsActive(); }, 10s)) << "no arrow for " << what;
        World().Step(2);
        ASSERT_TRUE(tutorialtest::TapWhereTheArrowPoints(World(), *arrow)) << what;
    }

    std::string Status(int id) {
        auto info = Norvik::Player::PlayerTutorial::Instance().GetInfoOrNull(id);
        return info ? info->status : "";
    }

    // Sends `call` from the manager and waits for its status.
    int Send(const std::shared_ptr<Norvik::Network::HttpAction>& call, std::any* extra = nullptr) {
        auto status = std::make_shared<int>(-1);
        auto kept = std::make_shared<std::any>();
        call->OnCompleted(
            [status, kept](const Norvik::Network::HttpResponse& r) {
                *kept = r.extra;
                *status = static_cast<int>(r.statusCode);
            },
            [status](Norvik::Network::HttpStatusCode code) { *status = static_cast<int>(code); });
        call->RequestAsync();
        EXPECT_TRUE(Pump([&] { return *status != -1; }));
        if (extra) *extra = *kept;
        return *status;
    }
    engine::Ref<engine::Behaviour> Owner() { return engine::Ref<engine::Behaviour>(Manager()); }
    // The id's status as the server keeps it for the signed-in empire.
    std::string ServerStatus(int id) {
        const auto& empire = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
        return empire ? server->Service().Tutorials().StatusOf(empire->uid, id) : "no empire";
    }

    RecordingTalk* talk = nullptr;
};

} // namespace tutorialtest
