#pragma once
// Labels whose frame follows their text, for the war screens' timers and notices.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Norvik::War {

// Sets the text and sizes its frame to the text's preferred width and preferred height plus `extraHeight`.
inline void SetTextFitted(engine::Text* text, const std::string& value, float extraHeight) {
    if (!text) return;
    text->SetText(value);
    if (auto* rect = text->gameObject().rectTransform()) rect->sizeDelta = {text->preferredWidth(), text->preferredHeight() + extraHeight};
}

} // namespace Norvik::War
