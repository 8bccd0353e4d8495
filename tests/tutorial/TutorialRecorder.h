#pragma once
// The overlay's talk and tip as the sequence tests see them: a talk ends at once, and each voice line and
// guide tip asked for is written down.
#include "tutorial/IDialogTalk.h"
#include "tutorial/IDialogTip.h"

#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tutorialtest {

class Recorder final : public engine::Behaviour, public Norvik::IDialogTalk, public Norvik::IDialogTip {
public:
    std::vector<int> voices;
    std::vector<std::int64_t> tips;
    bool tipShown = false;

    engine::Routine DoPlayPrologue(Norvik::EmpireSideKind, std::vector<int>, std::vector<Norvik::CampaignDialogueLine>, std::function<void()> completed) override {
        if (completed) completed();
        co_return;
    }
    void Close() override {}
    engine::Routine DoPlayTutorial(Norvik::EmpireSideKind, std::string, int, Norvik::WordsMent ment) override {
        voices.push_back(std::stoi(ment.voice_file.empty() ? "0" : ment.voice_file));
        co_return;
    }
    void SetTip(std::int64_t tipId) override { tips.push_back(tipId); }
    void SetPosition(PositionKind) override {}
    bool IsActive() const override { return tipShown; }
    void IsActive(bool active) override { tipShown = active; }
};

} // namespace tutorialtest
