#pragma once
// A content pack with a few sprite atlases on disk, loaded into the sprite look-up of a headless world,
// so views can be checked for the exact sprite names they ask for.
#include "core/HelperCoroutine.h"
#include "core/ResourceAtlas.h"

#include "engine/assets/AssetSystem.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace Norvik::Testing {

class AtlasPack {
public:
    AtlasPack() : m_root(std::filesystem::temp_directory_path() / ("norvik-atlas-" + std::to_string(std::random_device{}()))) {}
    ~AtlasPack() {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    // Writes one atlas per entry (atlas name -> sprite names) and loads them all; an empty scene is made
    // active first so the persistent sprite look-up can live in it.
    void Load(engine::testing::TestWorld& world, const std::map<std::string, std::vector<std::string>>& atlases) {
        engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
        world.Scenes().LoadScene("Empty");
        std::string catalog = R"({"assets": [)";
        bool first = true;
        for (const auto& [atlas, sprites] : atlases) {
            std::string doc = R"({"sprites": [)";
            for (std::size_t i = 0; i < sprites.size(); ++i)
                doc += (i ? "," : "") + std::string(R"({"name": ")") + sprites[i] + R"(", "width": 8, "height": 8})";
            Write("atlas/" + atlas + ".json", doc + "]}");
            catalog += (first ? "" : ",") + std::string(R"({"address": "atlas/)") + atlas + R"(", "file": "atlas/)" + atlas +
                       R"(.json", "kind": "atlas"})";
            first = false;
        }
        Write("catalog.json", catalog + "]}");
        ASSERT_TRUE(world.Service<engine::AssetSystem>().Configure({m_root, m_root / "cache", "", {}}));
        auto run = HelperCoroutine::Start(ResourceAtlas::Instance()->DoPreload([](float) {}));
        ASSERT_TRUE(world.RunUntil([&] { return !run.IsRunning(); }, 200));
    }

    template <class SpriteOpt> static std::string NameOf(const SpriteOpt& sprite) { return sprite ? sprite->name : std::string(); }

private:
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((m_root / file).parent_path());
        std::ofstream(m_root / file) << text;
    }

    std::filesystem::path m_root;
};

} // namespace Norvik::Testing
