#pragma once
// Types a label's pages character by character; a tap shows the page whole, and once a page stands a tap
// goes on to the next page or ends the effect (the object hides itself).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Norvik {

class TypeWriterEffect : public engine::Behaviour {
public:
    TypeWriterEffect(engine::Text* text, float delay, float skipDelay, int dialogCount = 1)
        : delay(delay), Skip_delay(skipDelay), dialog_cnt(dialogCount), m_text(text) {}

    void Get_Typing(int dialog_cnt, const std::string& fullText);
    // Bound to a tap: completes the page being typed, or moves on from a complete one.
    void End_Typing();

    float delay = 0.05f;
    float Skip_delay = 0.5f;
    int cnt = 0;
    std::vector<std::string> fulltext;
    int dialog_cnt = 1;
    std::string currentText;
    bool text_exit = false;
    bool text_full = false;
    bool text_cut = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine DoTyping();
    void StartTyping();

    engine::Ref<engine::Text> m_text;
    engine::RoutineHandle m_typing;
};

} // namespace Norvik
