#pragma once
// Small helpers the war screens share: term lookup, guarded text setters, the shared confirm dialog and
// the skill icon of a commander's skill.
#include "core/GameCommon.h"
#include "core/PlayerSkillUtil.h"
#include "data/TextTables.h"
#include "ui/DialogConfirm.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <string_view>

namespace Norvik::War {

inline std::string Term(std::string_view key) { return InfoTermTable::GetValue(key); }

inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

inline DialogConfirm* ConfirmDialog() {
    auto* common = GameCommon::Instance();
    return common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
}

// The icon of a commander's skill: apostle skills are the ids above 900, every other one a hero skill.
inline std::optional<engine::Sprite> SkillIconOf(int skillId) {
    return PlayerSkillUtil::GetSprite(skillId > 900 ? PlayerSkillCategory::Apostle : PlayerSkillCategory::Hero, skillId);
}

// The share of `part` in `whole`, 0 when `whole` is 0 or less.
inline float Ratio(float part, float whole) { return whole > 0 ? part / whole : 0.0f; }

} // namespace Norvik::War
