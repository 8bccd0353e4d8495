#pragma once
// The talk box of the opening battle: the speaker's name and the line, one line after another, each for
// `LINE_SEC` scaled seconds or until the player taps the box. It stands in for the story's talk box,
// whose calls it implements, until that box is part of the game. A component of the battle scene.
#include "tutorial/IDialogTalk.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Norvik::War {

class PrologueTalkBox : public engine::Behaviour, public IDialogTalk {
public:
    static constexpr float LINE_SEC = 2.5f;

    engine::Routine DoPlayPrologue(EmpireSideKind empireSide, std::vector<int> heroImageIds, std::vector<CampaignDialogueLine> dlgList,
                                   std::function<void()> completed) override;
    void Close() override;
    bool IsShow() const;

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::Text> m_nameLabel;
    engine::Ref<engine::Text> m_lineLabel;
    engine::Ref<engine::Button> m_btnNext;

protected:
    void Awake() override;
    void Start() override;

private:
    bool m_next = false;
};

} // namespace Norvik::War
