#pragma once
// What one recruit button or recruit variant asks the server for and what its button shows: the recruit
// tabs and kinds, the request `Hero_Scout` takes (made fresh for each press, with the free recruit put
// in where one is due), the button and retry costs, and the cost icons. Plain values and functions.
#include <optional>
#include <string>

namespace engine {
class Image;
}

namespace Norvik::Hero {

enum class HeroRecruitTicketType : int { Friend = 1, Normal = 2, Advance = 3, Special = 4 };

// One family of recruits a line, in value order: one or ten heroes, paid in diamonds or tickets.
enum class HeroRecruitTicketKind : int {
    Normal_One_Diamond = 1, Normal_Ten_Diamond = 2, Normal_One_Ticket = 3, Normal_Ten_Ticket = 4,
    Adv_One_Ticket = 5, Adv_Ten_Ticket = 6, Adv_One_Diamond = 7, Adv_Ten_Diamond = 8,
    Heart_One = 9, Heart_Ten = 10,
    Mileage_One = 11,
    Event_One = 12,
    Heart_One_Ticket = 13, Heart_Ten_Ticket = 14,
    Free_Normal = 15, Free_Adv = 16,
    Rare_One_Ticket = 17, Rare_Ten_Ticket = 18, Rare_One_Diamond = 19, Rare_Ten_Diamond = 20,
};

// The `Hero_Scout` request of one kind: the confirmation text and the three arguments.
struct HeroRecruitTicketInfo {
    std::string Note;
    int Kind = 0;     // eInviteType
    int Num = 0;      // eNumType
    int PayType = 0;  // ePaymentType

    // The request of `kind`; a normal or advanced one-ticket recruit becomes the free one while the
    // free-recruit record holds a free count. Event and unknown kinds give an empty request.
    static HeroRecruitTicketInfo CreateInfo(HeroRecruitTicketKind kind);
};

// What a recruit button shows: heroes per press, the cost icon (1 to 4 the tickets, 2 friendship,
// 4001 diamonds, 0 mileage) and the amount.
struct HeroRecruitCost {
    int count = 0;
    int icon = 0;
    int amount = 0;
};

class HeroRecruitTicketUtil {
public:
    static constexpr int kIconMileage = 0;
    static constexpr int kIconDiamond = 4001;

    // The button row of a kind; none for kinds without a button (11, 12, 15, 16, others).
    static std::optional<HeroRecruitCost> GetButtonCost(HeroRecruitTicketKind kind);
    // The cost the result cards' Retry shows for a kind; none for 12, 15, 16 and others.
    static std::optional<HeroRecruitCost> GetRetryCost(HeroRecruitTicketKind kind);
    // The common-atlas sprite name and scale of a cost icon; none for an icon without a sprite.
    struct IconSprite {
        std::string name;
        float scale = 1;
    };
    static std::optional<IconSprite> GetIconSprite(int icon);
    // Puts the icon's sprite on `image` at its scale and native size, shown only with a sprite; an icon
    // without a sprite keeps what the image shows.
    static void SetCostIcon(engine::Image* image, int icon);
    // "{0}<size=30>{1}</size>": the count and the heroes' unit.
    static std::string CountText(int count);
};

} // namespace Norvik::Hero
