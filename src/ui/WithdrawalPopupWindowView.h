#pragma once
// A text view of a title and fourteen lines, filled from one list of strings.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Norvik {

class WithdrawalPopupWindowView : public engine::Behaviour {
public:
    static constexpr size_t kLines = 14;

    WithdrawalPopupWindowView(engine::Text* titleText, std::vector<engine::Text*> texts);

    // The first string is the title, the next fourteen the lines.
    void SetText(const std::vector<std::string>& strings);
    // The strings, in order, into the lines from the first on.
    void InitText(const std::vector<std::string>& list);

private:
    engine::Ref<engine::Text> m_titleText;
    std::vector<engine::Ref<engine::Text>> m_texts;
};

} // namespace Norvik
