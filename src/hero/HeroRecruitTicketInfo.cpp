/*
 * Turns a recruit kind into what the server is asked for and what a button shows, both read from
 * one constant table. CreateInfo checks the free counts first and may swap the kind before its
 * lookup, while the cost functions look up the kind as given, so a button keeps its ticket price
 * even when pressing it is due to be free. The icon number of a cost then leads through
 * GetIconSprite to the sprite that SetCostIcon puts on an image. A kind without a row yields an
 * empty result, not an error.
 */
#include "hero/HeroRecruitTicketInfo.h"

#include "hero/HeroSceneWidgets.h"

#include "core/TermLookup.h"
#include "player/PlayerHero.h"

#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"

#include <array>

namespace Norvik::Hero {

namespace {

// The shown cost and the three request numbers are independent of each other: Adv_Ten_Diamond
// shows 10 heroes for 200 diamonds, yet its request carries invite 3, num 30 and pay 11. A row
// without a button can still be requested.
struct Row {
    HeroRecruitTicketKind kind;
    std::optional<HeroRecruitCost> button;
    int invite, num, pay;
    const char* note;
};

using K = HeroRecruitTicketKind;
constexpr int D = HeroRecruitTicketUtil::kIconDiamond;

// The array size must match the rows. With too small a size the table does not compile; with too
// large a one the spare rows are zero-filled and carry a null note.
const std::array<Row, 19> kRows{{
    {K::Normal_One_Diamond, HeroRecruitCost{1, D, 2}, 1, 21, 11, "popup_msg_hero_item1"},
    {K::Normal_Ten_Diamond, HeroRecruitCost{10, D, 20}, 1, 30, 11, "popup_msg_hero_item1_x10"},
    {K::Normal_One_Ticket, HeroRecruitCost{1, 1, 1}, 1, 21, 15, "popup_msg_hero_item1"},
    {K::Normal_Ten_Ticket, HeroRecruitCost{10, 1, 10}, 1, 30, 15, "popup_msg_hero_item1_x10"},
    {K::Adv_One_Ticket, HeroRecruitCost{1, 3, 1}, 3, 21, 17, "popup_msg_hero_item3"},
    {K::Adv_Ten_Ticket, HeroRecruitCost{10, 3, 10}, 3, 30, 17, "popup_msg_hero_item3_x10"},
    {K::Adv_One_Diamond, HeroRecruitCost{1, D, 20}, 3, 21, 11, "popup_msg_hero_item3"},
    {K::Adv_Ten_Diamond, HeroRecruitCost{10, D, 200}, 3, 30, 11, "popup_msg_hero_item3_x10"},
    {K::Heart_One, HeroRecruitCost{1, 2, 100}, 2, 21, 12, "popup_msg_hero_item2"},
    {K::Heart_Ten, HeroRecruitCost{10, 2, 1000}, 2, 30, 12, "popup_msg_hero_item2_x10"},
    {K::Mileage_One, std::nullopt, 4, 21, 13, "popup_msg_hero_item0"},
    {K::Heart_One_Ticket, HeroRecruitCost{1, 2, 1}, 2, 21, 16, "popup_msg_hero_item2"},
    {K::Heart_Ten_Ticket, HeroRecruitCost{10, 2, 10}, 2, 30, 16, "popup_msg_hero_item2_x10"},
    {K::Free_Normal, std::nullopt, 1, 21, 14, "popup_msg_hero_item1"},
    {K::Free_Adv, std::nullopt, 3, 21, 14, "popup_msg_hero_item3"},
    {K::Rare_One_Ticket, HeroRecruitCost{1, 4, 1}, 5, 21, 18, "popup_msg_hero_item4"},
    {K::Rare_Ten_Ticket, HeroRecruitCost{10, 4, 10}, 5, 30, 18, "popup_msg_hero_item4_x10"},
    {K::Rare_One_Diamond, HeroRecruitCost{1, D, 200}, 5, 21, 11, "popup_msg_hero_item4"},
    {K::Rare_Ten_Diamond, HeroRecruitCost{10, D, 2000}, 5, 30, 11, "popup_msg_hero_item4_x10"},
}};

const Row* Find(HeroRecruitTicketKind kind) {
    for (const auto& row : kRows)
        if (row.kind == kind) return &row;
    return nullptr;
}

// The free counts (normal, advanced) of the free-recruit record, 0 without one.
std::pair<int, int> FreeCounts() {
    auto* recruit = Player::PlayerHeroRecruit::Instance();
    const auto& info = recruit ? recruit->GetInfo() : nullptr;
    if (!info) return {0, 0};
    const auto [normal, advance] = Player::PlayerHeroRecruitDto(*info).GetTicketCount();
    return {normal, advance};
}

} // namespace

HeroRecruitTicketInfo HeroRecruitTicketInfo::CreateInfo(HeroRecruitTicketKind kind) {
    const auto [normalFree, advanceFree] = FreeCounts();
    // Just the one-ticket kinds are swapped. With a normal free count of 1, Normal_One_Ticket
    // becomes Free_Normal and pays with 14 instead of 15; the ten-ticket and diamond kinds stay
    // paid.
    if (kind == K::Normal_One_Ticket && normalFree > 0) kind = K::Free_Normal;
    if (kind == K::Adv_One_Ticket && advanceFree > 0) kind = K::Free_Adv;
    const Row* row = Find(kind);
    if (!row) return {};
    return {TermLookup::GetValue(row->note), row->invite, row->num, row->pay};
}

std::optional<HeroRecruitCost> HeroRecruitTicketUtil::GetButtonCost(HeroRecruitTicketKind kind) {
    const Row* row = Find(kind);
    return row ? row->button : std::nullopt;
}

std::optional<HeroRecruitCost> HeroRecruitTicketUtil::GetRetryCost(HeroRecruitTicketKind kind) {
    // The mileage recruit has no button, but Retry shows its price in mileage points.
    if (kind == K::Mileage_One) return HeroRecruitCost{1, kIconMileage, 1000};
    return GetButtonCost(kind);
}

std::optional<HeroRecruitTicketUtil::IconSprite> HeroRecruitTicketUtil::GetIconSprite(int icon) {
    if (icon == kIconMileage) return IconSprite{"deco_mileage", 0.3f};
    // Icon 3 gives "ticket_003" at scale 0.65.
    if (icon >= 1 && icon <= 4) return IconSprite{engine::text::Format("ticket_{0:D3}", icon), 0.65f};
    if (icon == kIconDiamond) return IconSprite{"item_diamond", 0.3f};
    return std::nullopt;
}

void HeroRecruitTicketUtil::SetCostIcon(engine::Image* image, int icon) {
    if (!image) return;
    if (const auto sprite = GetIconSprite(icon)) {
        // The old sprite is cleared first, so a name the common atlas lacks ends in a hidden image
        // instead of the previous icon at a new scale.
        image->SetSprite(nullptr);
        if (const auto found = widgets::Common(sprite->name)) image->SetSprite(&*found);
        image->transform().SetLocalScale({sprite->scale, sprite->scale, 1});
    }
    if (image->sprite()) image->SetNativeSize();
    image->gameObject().SetActive(image->sprite() != nullptr);
}

std::string HeroRecruitTicketUtil::CountText(int count) {
    return engine::text::Format("{0}<size=30>{1}</size>", count, TermLookup::GetValue("info_recruit_number"));
}

} // namespace Norvik::Hero
