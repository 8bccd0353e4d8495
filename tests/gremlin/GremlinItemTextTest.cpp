// The texts and scales the gremlin equip, pendant and part windows show for given values: the compared
// value of an option row, the part window's title by part id and the pictures' scales.
#include "gremlin/DiscardItemWindow.h"
#include "gremlin/GremlinItemWidgets.h"
#include "gremlin/UpgradeItemWindow.h"

#include <gtest/gtest.h>

namespace {

using Norvik::Gremlin::CompareText;
using Norvik::Gremlin::DiscardItemWindow;
using Norvik::Gremlin::UpgradeItemWindow;

// Checks pure text and scale functions against small tables of input and expected output, with no
// scene or server. A difference is appended in brackets, green with a plus sign when positive and
// red when negative, and a zero difference leaves the value text as it is.
TEST(GremlinItemText, ComparedValueMarksTheDifferenceInItsColour) {
    struct Case {
        const char* value;
        int difference;
        const char* shown;
    } cases[] = {
        {"+45", 15, "+45 (<color=green>+15</color>)"},
        {"+20", -10, "+20 (<color=red>-10</color>)"},
        {"+30", 0, "+30"},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CompareText(c.value, c.difference), c.shown);
    }
}

// Here the hundreds digit goes with the title: 1034 is an egg, 1134 and 1425 are tonics, 1234 and
// 1312 are tubes. 1850 and 300 give an empty term.
TEST(GremlinItemText, PartWindowTitleFollowsThePartLine) {
    struct Case {
        int itemId;
        const char* term;
    } cases[] = {{1034, "slot_gremlin_egg"}, {1425, "slot_gremlin_tonic"}, {1312, "slot_gremlin_tube"}, {1134, "slot_gremlin_tonic"},
                 {1234, "slot_gremlin_tube"}, {1850, ""}, {300, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemId);
        EXPECT_EQ(DiscardItemWindow::TitleTermOf(c.itemId), c.term);
    }
}

TEST(GremlinItemText, PicturesScaleByKind) {
    EXPECT_FLOAT_EQ(DiscardItemWindow::PictureScaleOf(1421), 0.75f);
    EXPECT_FLOAT_EQ(DiscardItemWindow::PictureScaleOf(1031), 1.0f);
    // The two windows scale differently: 1421 is 0.75 by id above, but 0.7 by sprite name here.
    struct Case {
        const char* sprite;
        float scale;
    } cases[] = {{"item_1031", 0.8f}, {"item_1331", 0.6f}, {"item_1431", 0.63f}, {"item_1421", 0.7f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        EXPECT_FLOAT_EQ(UpgradeItemWindow::PictureScaleOf(c.sprite), c.scale);
    }
}

} // namespace
