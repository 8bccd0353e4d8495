/*
 * Declares the device row, its table and the two classes that work on it. A single device goes
 * from row to Dto, whose constructor decodes the effect code into a Data record that the getters
 * read. For a fleet, the table's row list and the device ids go to Sum, which returns the same
 * kind of record.
 */
#pragma once
// The ship devices (up to four per fleet): one effect code and its parameters per row, turned into stat
// deltas and a description by `ShipDeviceTableDto`, and summed over a fleet by `ShipDeviceTableUtil`.
#include "core/FleetFlags.h"
#include "data/ListTable.h"

#include <boost/describe/class.hpp>

#include <span>
#include <string>
#include <vector>

namespace Norvik {

// `type` is the effect code that decides what `value1` and `value2` mean; `value3` and `value4`
// are used only to fill the description.
struct DeviceInfo {
    int id = 0;
    std::string name;
    std::string desc;
    int type = 0, lv = 0;
    int temp1 = 0, temp2 = 0, temp3 = 0, temp4 = 0;
    int value1 = 0, value2 = 0, value3 = 0, value4 = 0;
};
BOOST_DESCRIBE_STRUCT(DeviceInfo, (), (id, name, desc, type, lv, temp1, temp2, temp3, temp4, value1, value2, value3, value4))

class ShipDeviceTable : public IdListTable<ShipDeviceTable, DeviceInfo> {
public:
    using DeviceInfo = Norvik::DeviceInfo;

    // Gives the live list, not a copy; it is the form Sum takes as its first argument.
    const std::vector<DeviceInfo>& GetInfoList() const { return m_infoList; }

    NORVIK_LIST_TABLE(ShipDeviceTable, "ship_device", "device_data", "device_info")
};

class ShipDeviceTableDto {
public:
    // Changes to a ship's stats, not absolute values: 0 means no effect, and a negative number
    // lowers the stat.
    struct Data {
        // The weapons the effect touches; None for effects such as speed or durability.
        FleetWeaponFlag fleetWeaponFlag = FleetWeaponFlag::None;
        int dmg_repeater = 0, dmg_ballista = 0, dmg_beam = 0, dmg_railgun = 0;
        int acc_repeater = 0, acc_ballista = 0, acc_beam = 0, acc_railgun = 0;
        int rss_repeater = 0, rss_ballista = 0, rss_beam = 0, rss_railgun = 0;
        int eva_repeater = 0, eva_ballista = 0, eva_beam = 0, eva_railgun = 0;
        int durability = 0;
        int speed = 0;
        int steath_distance = 0;
        int restoration_success_rate = 0;
        int provoking_rate = 0;
    };

    // The row must outlive this object, because the name, id and description are read from it on
    // demand.
    explicit ShipDeviceTableDto(const DeviceInfo& deviceInfo);

    // Returned by value, so the record stays usable after the Dto and its row are gone.
    Data GetData() const { return m_data; }
    int GetId() const { return m_info->id; }
    const std::string& GetName() const { return m_info->name; }
    int GetInfoType() const { return m_info->type; }
    int GetLevel() const { return m_info->lv; }
    // The description with its "{{valueN}}" placeholders filled and ", " turned into line breaks.
    std::string GetDesc() const;
    int GetDurability() const { return m_data.durability; }
    int GetSpeed() const { return m_data.speed; }

    int GetDmgRepeater() const { return m_data.dmg_repeater; }
    int GetDmgBallista() const { return m_data.dmg_ballista; }
    int GetDmgBeam() const { return m_data.dmg_beam; }
    int GetDmgRailgun() const { return m_data.dmg_railgun; }
    int GetAccRepeater() const { return m_data.acc_repeater; }
    int GetAccBallista() const { return m_data.acc_ballista; }
    int GetAccBeam() const { return m_data.acc_beam; }
    int GetAccRailgun() const { return m_data.acc_railgun; }
    int GetRssRepeater() const { return m_data.rss_repeater; }
    int GetRssBallista() const { return m_data.rss_ballista; }
    int GetRssBeam() const { return m_data.rss_beam; }
    int GetRssRailgun() const { return m_data.rss_railgun; }
    int GetEvaRepeater() const { return m_data.eva_repeater; }
    int GetEvaBallista() const { return m_data.eva_ballista; }
    int GetEvaBeam() const { return m_data.eva_beam; }
    int GetEvaRailgun() const { return m_data.eva_railgun; }

    // Each total adds the four weapon fields of one stat, whatever the flag says. A device giving
    // 10 to all four weapons has a total of 40.
    int GetDmgTotal() const;
    int GetAccTotal() const;
    int GetRssTotal() const;
    int GetEvaTotal() const;

private:
    void Parser();

    const DeviceInfo* m_info;
    Data m_data;
};

class ShipDeviceTableUtil {
public:
    // The added deltas of the listed devices (unknown ids and 0 skipped, repeats counted again).
    static ShipDeviceTableDto::Data Sum(const std::vector<DeviceInfo>& deviceInfoList, std::span<const long long> device_ids);
};

} // namespace Norvik
