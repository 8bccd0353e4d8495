#pragma once
// The textures labels are drawn from: each text's picture is placed on a shared page, so that a frame's
// labels draw from a few textures rather than one each (a software rasteriser pays for every change of
// texture between two draws). A page is packed in shelves of one height; a freed place is reused by a text
// of its shelf's height, and a page whose texts are all freed is packed afresh. A text too large for a page
// gets a texture of its own. Owned by the window's renderer, inside the life of its SDL renderer.
#include <cstddef>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::window {

// Where a text's picture lies.
struct TextPlace {
    SDL_Texture* texture = nullptr;  // null: nothing placed
    int x = 0, y = 0, width = 0, height = 0;  // on `texture`, y from its top
};

class TextPages {
public:
    static constexpr int kPageSize = 1024;

    explicit TextPages(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TextPages();
    TextPages(const TextPages&) = delete;
    TextPages& operator=(const TextPages&) = delete;

    // Copies `surface`'s pixels to a free place; the texture is drawn blended. Nothing placed on failure.
    TextPlace Place(SDL_Surface* surface);
    // The place is free again (a text's own texture is destroyed).
    void Free(const TextPlace& place);
    // Textures held: pages and texts' own.
    std::size_t TextureCount() const { return m_pages.size(); }

private:
    // A row of a page: places of `height` side by side, the free stretches of it listed.
    struct Span {
        int x = 0, width = 0;
    };
    struct Shelf {
        int y = 0, height = 0;
        std::vector<Span> free;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        bool own = false;  // one text's texture, not a shared page
        int bottom = 0;    // rows below it are unused
        int live = 0;      // texts placed on it
        std::vector<Shelf> shelves;
    };
    static bool Fit(Page& page, int width, int height, TextPlace& out);
    static void Release(Shelf& shelf, Span span);
    static void ReleasePlace(Page& page, const TextPlace& place);
    SDL_Texture* NewTexture(int width, int height);

    SDL_Renderer* m_renderer;
    std::vector<Page> m_pages;
};

} // namespace engine::window
