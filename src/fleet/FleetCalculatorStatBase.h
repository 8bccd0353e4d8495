#pragma once
// The common part of the fleet stat calculators: the fleet record with the table rows, the device sum,
// the commanding hero and its job row they are computed from, read once in the constructor, and the
// number texts of the breakdown rows. A calculator is a short-lived value made for one display; it
// observes no store and is never updated.
#include "fleet/FleetCalculatorStatKind.h"

#include "core/FleetFlags.h"
#include "data/ShipDeviceTable.h"
#include "player/PlayerFleet.h"
#include "player/PlayerHeroInfo.h"

#include "engine/ui/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvik {
struct ArmorInfo;
struct EngineInfo;
struct HeroJobData;
struct ShipInfo;
struct WeaponInfo;
} // namespace Norvik

namespace Norvik::Fleet {

// One breakdown row: a title, its number text and, for a header, the stat icon.
struct FleetCalculatorStatData {
    std::string title;
    std::string number;
    std::optional<engine::Sprite> symbol;
};

class FleetCalculatorStatBase {
public:
    // One step of a computation: the step's own contribution and the running total after it.
    struct Pair {
        int value = 0;
        int total = 0;
        bool operator==(const Pair&) const = default;
    };

    explicit FleetCalculatorStatBase(const Player::PlayerFleetInfo& fleet);
    virtual ~FleetCalculatorStatBase() = default;
    FleetCalculatorStatBase(const FleetCalculatorStatBase&) = delete;
    FleetCalculatorStatBase& operator=(const FleetCalculatorStatBase&) = delete;

    // The breakdown rows, in display order (a header first for the six headline stats).
    virtual std::vector<FleetCalculatorStatData> Run() = 0;
    virtual int GetValue() const { return 0; }
    virtual float GetBasicAbility() const { return 0; }

    // (percent / 100 + 1) x baseValue, rounded toward negative infinity, all in single precision with no
    // wider intermediate: (100, 57) gives 157 where a double gives 156.
    static int MakeTotalValue(int baseValue, int percent);
    // "+ ", "- " or " " by the sign, then the grouped digits of |value| rounded down.
    static std::string MakeDescNumber(float value);
    // "+ " (also before a negative value, "+ -5%"), the grouped value rounded down, "%".
    static std::string MakeDescPercent(float value);
    // Rounds toward negative infinity; values beyond the int range stop at its ends, NaN gives 0.
    static int FloorValue(float value);

protected:
    // Row helpers: the header (term title, short total, common-atlas icon) and a plain term row.
    static FleetCalculatorStatData MakeHeader(const char* termKey, float total, const char* iconName);
    static FleetCalculatorStatData MakeRow(const char* termKey, std::string number);

    Player::PlayerFleetInfo m_fleetInfo;
    std::shared_ptr<Player::PlayerHeroInfo> m_heroInfo;       // none without a commanding hero
    const ShipInfo* m_tbShipInfo = nullptr;
    ShipDeviceTableDto::Data m_tbDeviceInfo;                  // the four device slots added up
    const WeaponInfo* m_tbWeaponInfo = nullptr;
    const EngineInfo* m_tbShipEngineInfo = nullptr;
    const ArmorInfo* m_tbShipArmorInfo = nullptr;
    const HeroJobData* m_tbJobData = nullptr;                 // none without a hero or a job row
    Norvik::FleetWeaponFlag FleetWeaponFlag = Norvik::FleetWeaponFlag::None;
    Norvik::FleetShipFlag FleetShipFlag = Norvik::FleetShipFlag::None;
};

} // namespace Norvik::Fleet
