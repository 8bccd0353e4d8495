/*
 * A routine types the page at cnt, and End_Typing steers it through flags. While a page is being
 * typed, text_cut breaks the loop; text_full, raised once the whole page has stood for Skip_delay,
 * lets a tap advance cnt and restart. When cnt reaches dialog_cnt, text_exit makes Update hide the
 * object.
 */
#include "ui/TypeWriterEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Shortcuts.h"

namespace Norvik {

void TypeWriterEffect::OnEnable() { Get_Typing(dialog_cnt, m_text ? m_text->text() : std::string()); }

void TypeWriterEffect::Get_Typing(int dialogCount, const std::string& fullText) {
    text_exit = text_full = text_cut = false;
    cnt = 0;
    dialog_cnt = dialogCount;
    // A count of zero or less leaves no pages; DoTyping then exits at cnt 0, before it indexes the
    // vector.
    fulltext.assign(dialogCount > 0 ? static_cast<size_t>(dialogCount) : 0, std::string());
    if (!fulltext.empty()) fulltext.back() = fullText;
    StartTyping();
}

void TypeWriterEffect::StartTyping() {
    // One typing at a time: a new start replaces the running one.
    m_typing.Stop();
    if (gameObject().activeInHierarchy()) m_typing = StartRoutine(DoTyping());
}

engine::Routine TypeWriterEffect::DoTyping() {
    if (cnt >= dialog_cnt) {
        text_exit = true;
        co_return;
    }
    const std::string page = fulltext[static_cast<size_t>(cnt)];
    const size_t length = engine::VisibleCharacterCount(page, false);
    for (size_t i = 0; i < length && !text_cut; ++i) {
        currentText = engine::TypedText(page, i + 1, false);
        if (auto* text = m_text.Get()) text->SetText(currentText);
        co_await engine::Seconds(delay);
    }
    currentText = page;
    if (auto* text = m_text.Get()) text->SetText(page);
    engine::Log("ui").Debug("Typing 종료");
    co_await engine::Seconds(Skip_delay);
    engine::Log("ui").Debug("Enter 대기");
    text_full = true;
}

void TypeWriterEffect::End_Typing() {
    if (text_full) {
        // A text_cut left set would end the next page's loop at once and show it whole.
        text_full = text_cut = false;
        ++cnt;
        StartTyping();
        return;
    }
    // A tap during the Skip_delay wait also lands here and does not advance the page.
    text_cut = true;
}

void TypeWriterEffect::Update() {
    if (text_exit) gameObject().SetActive(false);
}

} // namespace Norvik
