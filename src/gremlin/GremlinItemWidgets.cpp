#include "gremlin/GremlinItemWidgets.h"

#include "core/HelperNumber.h"
#include "ui/UIButtonOne.h"

namespace Norvik::Gremlin {

std::string CompareText(const std::string& valueText, int difference) {
    if (difference == 0) return valueText;
    return valueText + (difference < 0 ? " (<color=red>" : " (<color=green>") + HelperNumber::ToSign(difference) + "</color>)";
}

void SetInteractable(const PendingButtons& buttons, bool value) {
    for (const auto& button : buttons)
        if (auto* b = button.Get()) b->SetInteractableButton(value);
}

} // namespace Norvik::Gremlin
