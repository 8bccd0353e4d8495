#include "engine/json/ReplyStorage.h"

#include "engine/json/Json.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace engine::json;

namespace {

// A reply of `rows` records, large enough for several blocks of an arena.
std::string Rows(int rows) {
    std::string text = "[";
    for (int i = 0; i < rows; ++i) {
        if (i > 0) text += ',';
        text += R"({"uid":)" + std::to_string(10000 + i) + R"(,"name":"A name longer than a short text )" + std::to_string(i) +
                R"(","level":)" + std::to_string(i % 60) + R"(,"rate":0.5,"tags":["x","y"]})";
    }
    return text + "]";
}

} // namespace

// Trees made one after another in arenas that reuse each other's blocks keep their own contents, also while
// an older tree is still held; a dropped arena's blocks are kept for the next one and taken again.
TEST(ReplyStorage, TreesInReusedBlocksKeepTheirContentsAndTheBlocksAreTakenAgain) {
    const std::string first = Rows(3000), second = Rows(2000);
    const std::size_t keptBefore = KeptReplyBlockBytes();
    {
        boost::system::error_code ec;
        auto held = boost::json::parse(first, ec, MakeReplyStorage());
        ASSERT_FALSE(ec);
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            auto other = boost::json::parse(second, ec, MakeReplyStorage());
            ASSERT_FALSE(ec);
            EXPECT_EQ(Serialize(other), Serialize(boost::json::parse(second)));
        }
        EXPECT_EQ(Serialize(held), Serialize(boost::json::parse(first)));
        EXPECT_GT(KeptReplyBlockBytes(), keptBefore) << "the dropped arenas' blocks are kept";
    }
    const std::size_t keptAfterBoth = KeptReplyBlockBytes();
    {
        boost::system::error_code ec;
        auto again = boost::json::parse(first, ec, MakeReplyStorage());
        ASSERT_FALSE(ec);
        EXPECT_LT(KeptReplyBlockBytes(), keptAfterBoth) << "a new arena takes kept blocks";
        EXPECT_EQ(again.at(2999).at("uid").as_int64(), 12999);
    }
    EXPECT_EQ(KeptReplyBlockBytes(), keptAfterBoth);
    EXPECT_LE(KeptReplyBlockBytes(), kReplyBlocksKept);
}

// Every request is aligned as asked, within a block and across a new one; a request larger than the cap
// of kept bytes is served, and its block is not kept after the arena goes.
TEST(ReplyStorage, RequestsAreAlignedAndABlockBeyondTheCapIsNotKept) {
    {
        auto storage = MakeReplyStorage();
        const struct {
            std::size_t bytes, alignment;
        } requests[] = {{1, 1}, {3, 8}, {5, 16}, {7, 2}, {24, 8}, {100000, 16}, {1, 16}, {9, 4}};
        for (const auto& r : requests) {
            SCOPED_TRACE(r.bytes);
            void* p = storage->allocate(r.bytes, r.alignment);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % r.alignment, 0u);
        }
    }
    const std::size_t kept = KeptReplyBlockBytes();
    {
        auto storage = MakeReplyStorage();
        ASSERT_NE(storage->allocate(kReplyBlocksKept + 1, 8), nullptr);
    }
    EXPECT_EQ(KeptReplyBlockBytes(), kept) << "the oversized block went back to the system";
}
