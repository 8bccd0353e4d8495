#include "start/ServerOwnPanel.h"

#include "core/TermLookup.h"
#include "network/HttpServerInfo.h"
#include "ui/WidgetFixture.h"

#include "engine/core/Transform.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <chrono>
#include <string>
#include <vector>

namespace {

using Norvik::Start::ServerOwnOne;
using Norvik::Start::ServerOwnPanel;

struct ServerOwnPanelTest : widgettest::WidgetFixture {
    ServerOwnPanelTest() { Norvik::TermLookup::SetSource([](std::string_view key) { return std::string(key); }); }
    ~ServerOwnPanelTest() override { Norvik::TermLookup::SetSource(nullptr); }

    // One open region with `channels` channels, each with its chat server.
    static void ServeChannels(int channels) {
        Norvik::Network::ResponseRegionsInfo info;
        info.status = 1;
        Norvik::Network::RegionInfo region;
        region.number = 1;
        region.server.login = {0, 20001, 1, "127.0.0.1"};
        region.server.game = {0, 20002, 1, "127.0.0.1"};
        for (int i = 0; i < channels; ++i) {
            region.server.channel_list.push_back("Channel " + std::to_string(i + 1));
            region.server.chat.push_back({0, 20003, 1, "127.0.0.1"});
        }
        info.region.push_back(std::move(region));
        Norvik::Network::HttpServerInfo::Instance().ApplyTo(std::move(info));
    }

    // Seconds to show a new panel over `channels` channels and run the frame after it.
    double ShowAndStep(int channels, ServerOwnPanel*& panel) {
        ServeChannels(channels);
        panel = &ServerOwnPanel::Create(*canvasObject);
        const auto started = std::chrono::steady_clock::now();
        panel->Show();
        world.Step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
};

// A long server list costs in proportion to its length: a hundred times the channels take well under a
// thousand times as long (a walk over the earlier rows for each new one would take ten thousand; the margin
// is for a loaded machine pausing the one long run).
TEST_F(ServerOwnPanelTest, BuildsAHundredThousandRowsInLinearTime) {
    ServerOwnPanel* small = nullptr;
    ServerOwnPanel* large = nullptr;
    ShowAndStep(1000, small);  // warms the allocator and the code paths
    engine::Destroy(&small->gameObject());
    world.Step();
    const double oneThousand = ShowAndStep(1000, small);
    const double hundredThousand = ShowAndStep(100000, large);
    EXPECT_LT(hundredThousand, 1000 * oneThousand) << "1,000 rows: " << oneThousand << " s; 100,000 rows: " << hundredThousand << " s";

    const auto rows = large->GetOneArray();
    ASSERT_EQ(rows.size(), 100000u);
    for (size_t i : {size_t{0}, size_t{1}, size_t{99999}}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->Info.channelName, "Channel " + std::to_string(i + 1));
        EXPECT_EQ(rows[i]->m_txtName->text(), "Channel " + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(rows[i]->gameObject().rectTransform()->anchoredPosition().y, -70.0f - 130.0f * static_cast<float>(i)) << "down from the top";
    }
}

// The list opens on its first rows, inside the list below the title: none over the title or above the
// list, and a list longer than the window scrolls down to its last row.
TEST_F(ServerOwnPanelTest, RowsStartInsideTheListBelowTheTitleAndTheLastOneScrollsIntoView) {
    for (int channels : {3, 12}) {
        SCOPED_TRACE(channels);
        ServerOwnPanel* panel = nullptr;
        ShowAndStep(channels, panel);
        world.Step();
        auto* titleGo = engine::testing::FindByName(panel->gameObject(), "Title");
        auto* scrollGo = engine::testing::FindByName(panel->gameObject(), "Scroll");
        ASSERT_TRUE(titleGo && scrollGo);
        auto* scroll = scrollGo->GetComponent<engine::ScrollRect>();
        ASSERT_TRUE(scroll);
        const engine::Rect title = titleGo->rectTransform()->WorldRect();
        const engine::Rect view = scrollGo->rectTransform()->WorldRect();
        const auto rows = panel->GetOneArray();
        ASSERT_EQ(rows.size(), static_cast<size_t>(channels));
        const engine::Rect first = rows.front()->gameObject().rectTransform()->WorldRect();
        EXPECT_LE(first.yMax(), view.yMax() + 0.5f) << "the first row lies inside the list's top edge";
        EXPECT_LE(first.yMax(), title.y + 0.5f) << "and below the title";
        EXPECT_GE(first.y, view.y);
        scroll->SetVerticalNormalizedPosition(0);
        world.Step();
        const engine::Rect last = rows.back()->gameObject().rectTransform()->WorldRect();
        EXPECT_GE(last.y, view.y - 0.5f) << "scrolled to the end, the last row shows whole";
        EXPECT_LE(last.yMax(), view.yMax() + 0.5f);
        engine::Destroy(&panel->gameObject());
        world.Step();
    }
}

// A shorter list hides the rows of channels that are gone; a longer one shows them again before any
// row is made.
TEST_F(ServerOwnPanelTest, ALaterListShowsExactlyItsChannels) {
    ServeChannels(3);
    auto& panel = ServerOwnPanel::Create(*canvasObject);
    panel.Show();
    world.Step();
    const auto names = [&] {
        std::vector<std::string> out;
        for (auto* row : panel.GetOneArray()) out.push_back(row->m_txtName->text());
        return out;
    };
    for (int channels : {1, 2, 0, 3}) {
        SCOPED_TRACE(channels);
        ServeChannels(channels);
        panel.Show();
        world.Step();
        std::vector<std::string> expected;
        for (int i = 1; i <= channels; ++i) expected.push_back("Channel " + std::to_string(i));
        EXPECT_EQ(names(), expected);
        EXPECT_EQ(panel.GetOneArray(true).size(), 3u);
    }
}

} // namespace
