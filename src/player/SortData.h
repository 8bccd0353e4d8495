#pragma once
// Sort keys, filter views and filter flags of the owned lists, as bit sets of 32 bits. A list sorts by one
// key at a time; an item passes a filter when its own bit is in the set.
#include <type_traits>

namespace Norvik::Player {

struct SortData {
    enum class Group1 : int {
        None = 0,
        Day = 1,
        Grade = 2,
        Type = 4,
        Environment = 8,
        Attack = 16,
        Defence = 32,
        Govern = 64,
        Composition = 128,
        Level = 256,
        All = 0x7FFFFFFF,
    };

    // The keys each list offers.
    enum class Group1Composition : int {
        _Gremlin = 135,
        _Island = 139,
        _Hero = 243,
        _Fleet = 133,
        _FleetWeapon = 5,
        _GremlinParts = 7,
        _Pendant = 259,
        _Collection = 6,
    };

    // Which filter set the popup shows.
    enum class Group2 : int {
        None = 0,
        Grade = 1,
        Island = 2,
        Fleet = 4,
        FleetWeapon = 8,
        Gremlin = 16,
        GremlinParts = 32,
        Pendant = 64,
        BattleGremlin = 128,
        SupportGremlin = 256,
        IslandGrade = 512,
    };

    enum class GradeFlag : int { None = 0, SR = 1, R = 2, S = 4, A = 8, B = 16, C = 32, D = 64, All = 0x7FFFFFFF };
    enum class IslandFlag : int { None = 0, Paradise = 1, Desert = 2, Forest = 4, Volcano = 8, Polar = 16, All = 0x7FFFFFFF };
    enum class FleetFlag : int { None = 0, Cog = 1, Caravel = 2, Galleon = 4, Hermione = 8, All = 0x7FFFFFFF };
    enum class FleetWeaponFlag : int { None = 0, Repeater = 1, Ballista = 2, Beam = 4, Railgun = 8, All = 0x7FFFFFFF };
    enum class GremlinFlag : int {
        None = 0,
        Lafra = 1,
        Fiyo = 2,
        Luu = 4,
        Rago = 8,
        Shellfe = 16,
        Kruppo = 32,
        All = 0x7FFFFFFF,
    };
    enum class GremlinPartsFlag : int { None = 0, Egg = 1, Tonic = 2, Tube = 4, All = 0x7FFFFFFF };
    enum class PendantFlag : int { None = 0, Cmd = 1, Atk = 2, Def = 4, Gov = 8, Ability = 16, Skill = 32, All = 0x7FFFFFFF };

    // Fixed filter sets.
    enum class GradeComposition : int { _hero = 31, _island = 60 };
    enum class GremlinComposition : int { _battle = 56, _support = 7 };

    // Whether `set` and `flag` share a bit: an item of kind `flag` passes the filter `set`.
    template <class E> static constexpr bool Has(E set, E flag) {
        return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
    }
};

template <class E>
concept SortBits = std::is_same_v<E, SortData::Group1> || std::is_same_v<E, SortData::Group2> ||
                   std::is_same_v<E, SortData::GradeFlag> || std::is_same_v<E, SortData::IslandFlag> ||
                   std::is_same_v<E, SortData::FleetFlag> || std::is_same_v<E, SortData::FleetWeaponFlag> ||
                   std::is_same_v<E, SortData::GremlinFlag> || std::is_same_v<E, SortData::GremlinPartsFlag> ||
                   std::is_same_v<E, SortData::PendantFlag>;

template <SortBits E> constexpr E operator|(E a, E b) { return static_cast<E>(static_cast<int>(a) | static_cast<int>(b)); }
template <SortBits E> constexpr E operator&(E a, E b) { return static_cast<E>(static_cast<int>(a) & static_cast<int>(b)); }
// Clears bits within the 31 value bits, so a set never turns negative.
template <SortBits E> constexpr E operator~(E a) { return static_cast<E>(~static_cast<int>(a) & 0x7FFFFFFF); }
template <SortBits E> constexpr E& operator|=(E& a, E b) { return a = a | b; }
template <SortBits E> constexpr E& operator&=(E& a, E b) { return a = a & b; }

} // namespace Norvik::Player
