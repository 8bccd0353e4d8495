/*
 * Writes the sort term into the button's title once, at start.
 */
#include "hero/HeroSort.h"

#include "core/TermLookup.h"

#include "engine/ui/Text.h"

namespace Norvik::Hero {

void HeroSort::Start() {
    if (auto* title = m_sortTitle.Get()) title->SetText(TermLookup::GetValue("button_hero_sort"));
}

} // namespace Norvik::Hero
