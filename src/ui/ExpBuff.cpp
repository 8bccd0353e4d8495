/*
 * Fills an experience-buff label in one of two styles: a percent line without an icon, or a sprite
 * with a ready-made effect text. Both end in StyleText for size and colour, and an unset part is
 * skipped.
 */
#include "ui/ExpBuff.h"

#include "core/HelperColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"

namespace Norvik {

void ExpBuff::StyleText(bool vip, int fontSize) {
    auto* text = m_TextBuffEffect.Get();
    if (!text) return;
    text->SetFontSize(fontSize);
    text->SetColor(HelperColor::Make(vip ? kVipColor : kNormalColor, 1.0f));
}

void ExpBuff::SetExpDetailAndSpriteStyle(int _effectPercent, int _leftPadding, bool _vip, int _fontSize) {
    if (auto* image = m_ImageBuff.Get()) image->gameObject().SetActive(false);
    if (auto* text = m_TextBuffEffect.Get()) text->SetText(engine::text::Format("EXP + {0}%", _effectPercent));
    StyleText(_vip, _fontSize);
    // The left padding grows in steps of 10 from a base of 100, so 3 gives 130.
    if (auto* layout = m_LayoutGroup.Get()) layout->padding.left = _leftPadding * 10 + 100;
}

void ExpBuff::SetSemiDetailStyle(const engine::Sprite* _sprite, const std::string& _effect, bool _vip, int _fontSize) {
    if (auto* image = m_ImageBuff.Get()) {
        image->gameObject().SetActive(true);
        image->SetSprite(_sprite);
        image->SetNativeSize();
        // Shrinking follows SetNativeSize, so 0.7 applies to the sprite's own size and repeated
        // calls do not compound.
        image->rectTransform().sizeDelta = image->rectTransform().sizeDelta * 0.7f;
    }
    if (auto* text = m_TextBuffEffect.Get()) text->SetText(_effect);
    StyleText(_vip, _fontSize);
}

} // namespace Norvik
