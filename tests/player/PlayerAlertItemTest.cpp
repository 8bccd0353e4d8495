/*
 * Checks that the hand-written JSON writer for alert records gives exactly the text of the generic
 * struct mapping, and that reading that text and writing it again changes nothing. The cases run
 * from an empty record to the smallest and largest ids.
 */
#include "player/PlayerAlertItem.h"

#include "engine/json/JsonMapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace Norvik::Player;

namespace {

PlayerAlertItemData Record(engine::DateTime stamp, std::vector<PlayerAlertItem> items) {
    PlayerAlertItemData data;
    data.lastDateTime = stamp;
    data.items = std::move(items);
    return data;
}

} // namespace

// The record is written by hand for speed; it must stay the very text the described structs map to, so
// stored badges read back the same whichever writer made them.
TEST(PlayerAlertItemTest, RecordTextIsTheTextOfTheDescribedStructs) {
    // The milliseconds end in 250, so the stamp has a fraction, which a whole second would leave
    // out of the text.
    const auto stamp = engine::DateTime::FromTimePoint(std::chrono::system_clock::time_point(std::chrono::milliseconds(1798790401250)));
    const struct {
        const char* name;
        PlayerAlertItemData data;
    } cases[] = {
        {"empty, never saved", Record({}, {})},
        {"one fresh item", Record(stamp, {PlayerAlertItem{}})},
        {"every kind of field",
         Record(stamp, {{301012, 0, PlayerAlertItemKind::NewArrival, PlayerAlertItemStatus::Off, false},
                        {8, 9, PlayerAlertItemKind::NewComplete, PlayerAlertItemStatus::On, true},
                        {-4, -1, PlayerAlertItemKind::Mail_NewPurchase, PlayerAlertItemStatus::None, true},
                        {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<int>::min(), PlayerAlertItemKind::Gremlin_DoneIncubating,
                         PlayerAlertItemStatus::On, false},
                        {std::numeric_limits<std::int64_t>::min(), 0, PlayerAlertItemKind::None, PlayerAlertItemStatus::Off, false}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = PlayerAlertItemDataToJson(c.data);
        EXPECT_EQ(text, engine::json::ToJsonText(c.data));
        PlayerAlertItemData read;
        ASSERT_TRUE(PlayerAlertItemDataFromJson(text, read));
        // Comparing the second text with the first checks the fields without needing equality on
        // the structs: a non-default value lost in reading shows up as different text.
        EXPECT_EQ(PlayerAlertItemDataToJson(read), text);
    }
}
