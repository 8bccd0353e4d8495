#pragma once
// A content pack of one atlas in a temporary folder, for tests that draw sprites: the page is painted by
// the test, the sprites are named rectangles on it (counted from the page's lower-left corner, as atlases
// count them). The folder goes with the object.
#include "engine/assets/AssetSystem.h"
#include "engine/fs/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace windowtest {

class TestAtlas {
public:
    // `paint` fills the page; `spritesJson` is the atlas's "sprites" array.
    TestAtlas(int width, int height, const std::function<void(SDL_Surface&)>& paint, const std::string& spritesJson) {
        std::random_device rd;
        m_dir = std::filesystem::temp_directory_path() / ("norvik_atlas_" + std::to_string(rd()));
        std::filesystem::create_directories(m_dir);
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!page) return;
        paint(*page);
        m_written = IMG_SavePNG(page, (m_dir / "ui.png").c_str()) == 0;
        SDL_FreeSurface(page);
        engine::fs::WriteAll(m_dir / "ui.json", R"({"name":"ui","page":"ui.png","sprites":)" + spritesJson + "}");
        engine::fs::WriteAll(m_dir / "catalog.json", R"({"assets":[{"address":"Atlas/ui","file":"ui.json","kind":"atlas"}]})");
    }
    ~TestAtlas() {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    TestAtlas(const TestAtlas&) = delete;
    TestAtlas& operator=(const TestAtlas&) = delete;

    // Whether the page was written and `assets` now reads this pack.
    bool Configure(engine::AssetSystem& assets) const { return m_written && assets.Configure({m_dir, m_dir / "cache", "", {}}); }
    static constexpr const char* kAddress = "Atlas/ui";

private:
    std::filesystem::path m_dir;
    bool m_written = false;
};

} // namespace windowtest
