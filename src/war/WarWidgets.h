#pragma once
// Small helpers the war screens share: term lookup, guarded text setters and the shared confirm dialog.
#include "core/GameCommon.h"
#include "data/TextTables.h"
#include "ui/DialogConfirm.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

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

// The share of `part` in `whole`, 0 when `whole` is 0 or less.
inline float Ratio(float part, float whole) { return whole > 0 ? part / whole : 0.0f; }

} // namespace Norvik::War
