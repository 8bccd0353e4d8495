#include "battle/WarBattleInfo.h"

#include "core/EmpireSideKind.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Norvik::War {

namespace {
void SetSide(engine::Image* icon, engine::Text* label, int side, const std::string& name) {
    if (label) label->SetText(engine::ui::EscapeRichText(name));
    if (!icon) return;
    const auto sprite = EmpireSideKindUtil::ToSpriteThmOrNull(side);
    icon->SetSprite(sprite ? &*sprite : nullptr);
    icon->SetEnabled(sprite.has_value());
}
} // namespace

void WarBattleInfo::SetData(int mySide, const std::string& myName, int enemySide, const std::string& enemyName) {
    SetSide(m_mySideIcon.Get(), m_myNameLabel.Get(), mySide, myName);
    SetSide(m_enemySideIcon.Get(), m_enemyNameLabel.Get(), enemySide, enemyName);
}

void WarBattleInfo::Show() { gameObject().SetActive(true); }
void WarBattleInfo::Close() { gameObject().SetActive(false); }

} // namespace Norvik::War
