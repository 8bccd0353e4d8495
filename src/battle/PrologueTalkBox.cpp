/*
 * Plays a list of dialogue lines as a routine that shows the box, holds each line and then hides
 * the box and reports completion. The button and the routine meet only in `m_next`: a tap sets it,
 * and the routine polls it once per frame.
 */
#include "battle/PrologueTalkBox.h"

#include "core/Helper.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Norvik::War {

void PrologueTalkBox::Awake() {
    if (auto* root = m_root.Get()) root->SetActive(false);
}

void PrologueTalkBox::Start() {
    if (auto* b = m_btnNext.Get()) Subscriptions().Add(b->onClick.Subscribe([this] { m_next = true; }));
}

bool PrologueTalkBox::IsShow() const { return m_root.Get() && m_root->activeSelf(); }

engine::Routine PrologueTalkBox::DoPlayPrologue(EmpireSideKind empireSide, std::vector<int> heroImageIds, std::vector<CampaignDialogueLine> dlgList,
                                                std::function<void()> completed) {
    (void)empireSide;
    (void)heroImageIds;
    engine::Ref<PrologueTalkBox> self(this);
    if (auto* root = m_root.Get()) root->SetActive(true);
    for (std::size_t i = 0; i < dlgList.size(); ++i) {
        if (!self) co_return;
        if (auto* t = m_nameLabel.Get()) t->SetText(engine::ui::EscapeRichText(dlgList[i].name));
        if (auto* t = m_lineLabel.Get()) t->SetText(Helper::ReplaceNewline(dlgList[i].dialogue_text));
        // Cleared for every line, so a tap that ended the previous line does not skip this one as
        // well. Three untouched lines take about 7.5 s.
        m_next = false;
        // Scaled time, so the skip question (time scale 0) holds the line.
        float shown = 0;
        // `self` is tested before `m_next` because the component may be destroyed during the wait,
        // and its members must not be read then.
        while (self && !m_next && shown < LINE_SEC) {
            co_await engine::NextFrame();
            shown += engine::Time::deltaTime();
        }
    }
    // When the box is gone, `completed` is not called. An empty list comes straight here, closes
    // the box and does call it.
    if (!self) co_return;
    Close();
    if (completed) completed();
}

void PrologueTalkBox::Close() {
    if (auto* root = m_root.Get()) root->SetActive(false);
}

} // namespace Norvik::War
