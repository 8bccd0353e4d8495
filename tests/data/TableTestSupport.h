#pragma once
// Shared set-up of the table tests: a clean process state, a test world to run the loading routines and
// the sample content pack (or in-memory documents) as the document source.
#include "core/SingletonRegistry.h"
#include "data/ResourceText.h"
#include "data/SingletonTable.h"

#include "engine/testing/TestWorld.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Norvik::testsupport {

inline std::filesystem::path ContentFolder() { return ::testsupport::SourceDir() / "content"; }

class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        UseContent("en");
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    // The sample pack in the given language folder ("ko" or "en").
    void UseContent(const std::string& lang) {
        auto& rt = ResourceText::Instance();
        rt.SetLanguage(lang == "ko" ? ResourceText::kLanguageKorean : ResourceText::kLanguageEnglish);
        rt.SetDocumentSource(std::make_shared<FolderTableDocumentSource>(ContentFolder()));
        rt.SetResourceSource(std::make_shared<FolderTableDocumentSource>(ContentFolder() / "Resources", ".json"));
    }

    // In-memory documents: `Doc("item", text)` serves "Table/en/item.json".
    MemoryTableDocumentSource& UseMemory() {
        m_memory = std::make_shared<MemoryTableDocumentSource>();
        ResourceText::Instance().SetLanguage(ResourceText::kLanguageEnglish);
        ResourceText::Instance().SetDocumentSource(m_memory);
        ResourceText::Instance().SetResourceSource(m_memory);
        return *m_memory;
    }
    void Doc(const std::string& label, const std::string& text, const std::string& lang = "en") {
        m_memory->Set("Table/" + lang + "/" + label + ".json", text);
    }

    // Runs one table's load to its end; returns every progress value it reported.
    std::vector<float> Load(ISingletonTableLoader& table, float percentMin = 0, float percentMax = 100) {
        std::vector<float> reported;
        bool done = false;
        world.StartRoutine([](ISingletonTableLoader& t, float lo, float hi, std::vector<float>& out, bool& finished) -> engine::Routine {
            engine::Routine load = t.DoLoad(lo, hi, [&out](float p) { out.push_back(p); });
            co_await std::move(load);
            finished = true;
        }(table, percentMin, percentMax, reported, done));
        EXPECT_TRUE(world.RunUntil([&] { return done; }, 100)) << table.GetLabel() << " did not finish loading";
        return reported;
    }

    engine::testing::TestWorld world;

private:
    std::shared_ptr<MemoryTableDocumentSource> m_memory;
};

} // namespace Norvik::testsupport
