#pragma once
// The fixture of the mail-area screen tests: the stand-in server restarted on a
// copy of the sample world with the test's replies laid over its sample
// replies.
#include "support/StandinWorld.h"

#include "engine/fs/Files.h"
#include "engine/json/Json.h"

namespace boottest {

class MailWorldTest : public StandinWorldTest {
protected:
    // The sample world's folder the stand-in now serves; `replies` replace the
    // samples of those calls.
    fs::path UseWorld(const engine::json::Object& replies) {
        const fs::path world = m_dir / "world";
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        EXPECT_TRUE(engine::fs::WriteAll(world / "replies" / "zz-test.json", engine::json::Serialize(engine::json::Value(replies))));
        server.reset();
        StartServer(world);
        fs::remove_all(m_dir / "pack");
        MakePack({}, server->Service().BaseUrl() + "/content");
        return world;
    }
    // The sample replies of `file` under the world's replies.
    static engine::json::Object SampleReplies(const char* file) {
        const auto text = engine::fs::ReadAll(standin::SampleWorldFolder() / "replies" / file);
        if (!text) return {};
        auto parsed = engine::json::Parse(*text);
        return parsed && parsed->is_object() ? parsed->as_object() : engine::json::Object{};
    }
};

}   // namespace boottest
