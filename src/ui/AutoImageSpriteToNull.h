#pragma once
// Clears its image's sprite when the object is destroyed, so no picture outlives the handle that loaded
// it. Only the clearing that the localised images need; the asset pool may extend it.
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace Norvik {

class AutoImageSpriteToNull : public engine::Behaviour {
protected:
    void OnDestroy() override {
        if (auto* image = GetComponent<engine::Image>()) image->SetSprite(nullptr);
    }
};

} // namespace Norvik
