#include "engine/window/TextPages.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::window::TextPages;
using engine::window::TextPlace;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// A text's picture stand-in: every pixel a colour of its own, so that a copy from the wrong place shows.
SurfacePtr Picture(int width, int height, Uint8 seed) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, static_cast<Uint8>(x * 7 + seed), static_cast<Uint8>(y * 13),
                                                                               seed, static_cast<Uint8>(40 + (x + y) % 200));
    return s;
}

// Pages on a software renderer; a place is read back by copying it, unblended, onto a target of its size.
struct TextPagesTest : ::testing::Test {
    void SetUp() override {
        target.reset(SDL_CreateRGBSurfaceWithFormat(0, TextPages::kPageSize + 8, TextPages::kPageSize + 8, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer = SDL_CreateSoftwareRenderer(target.get());
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        pages = std::make_unique<TextPages>(renderer);
    }
    void TearDown() override {
        pages.reset();
        SDL_DestroyRenderer(renderer);
    }

    // Whether the place shows `picture` pixel for pixel.
    bool Shows(const TextPlace& place, SDL_Surface& picture) {
        if (!place.texture || place.width != picture.w || place.height != picture.h) return false;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(place.texture, SDL_BLENDMODE_NONE);
        const SDL_Rect src{place.x, place.y, place.width, place.height}, dst{0, 0, place.width, place.height};
        SDL_RenderCopy(renderer, place.texture, &src, &dst);
        SDL_RenderFlush(renderer);
        SDL_SetTextureBlendMode(place.texture, SDL_BLENDMODE_BLEND);
        for (int y = 0; y < picture.h; ++y)
            for (int x = 0; x < picture.w; ++x)
                if (static_cast<Uint32*>(target->pixels)[y * target->pitch / 4 + x] != static_cast<Uint32*>(picture.pixels)[y * picture.pitch / 4 + x])
                    return false;
        return true;
    }

    SurfacePtr target{nullptr, SDL_FreeSurface};
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextPages> pages;
};

TEST_F(TextPagesTest, TextsShareAPageAndEachKeepsItsOwnPixels) {
    // Labels of a screen's few sizes, enough to fill several shelves.
    const int heights[] = {28, 30, 36, 41, 28, 57};
    std::vector<SurfacePtr> pictures;
    std::vector<TextPlace> places;
    for (int i = 0; i < 60; ++i) {
        pictures.push_back(Picture(40 + (i * 37) % 300, heights[i % 6], static_cast<Uint8>(i)));
        places.push_back(pages->Place(pictures.back().get()));
    }
    EXPECT_EQ(pages->TextureCount(), 1u);
    // Every picture reads back whole after all were placed: none was written over another.
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(places[i].texture, places[0].texture);
        EXPECT_TRUE(Shows(places[i], *pictures[i]));
    }
}

TEST_F(TextPagesTest, FreedPlacesAreReusedAndAFullPageOpensAnother) {
    // Texts half a page wide, 30 rows of 33: two a shelf, more than one page holds.
    auto wide = Picture(TextPages::kPageSize / 2 - 1, 32, 9);
    std::vector<TextPlace> places;
    while (pages->TextureCount() < 2) places.push_back(pages->Place(wide.get()));
    const size_t perPage = places.size() - 1;
    EXPECT_GE(perPage, 2u * (TextPages::kPageSize / 33));
    // Freeing a place on the full first page makes room there: the next text goes to it, not to a third page.
    const TextPlace freed = places[3];
    pages->Free(freed);
    auto other = Picture(TextPages::kPageSize / 2 - 1, 30, 77);
    const TextPlace again = pages->Place(other.get());
    EXPECT_EQ(again.texture, freed.texture);
    EXPECT_EQ(again.x, freed.x);
    EXPECT_EQ(again.y, freed.y);
    EXPECT_TRUE(Shows(again, *other));
    EXPECT_TRUE(Shows(places[2], *wide));
    EXPECT_TRUE(Shows(places[4], *wide));
    // A page whose texts are all freed is packed afresh, from its corner.
    for (size_t i = 0; i < places.size(); ++i)
        if (i != 3) pages->Free(places[i]);
    pages->Free(again);
    auto tall = Picture(100, 200, 5);
    const TextPlace fresh = pages->Place(tall.get());
    EXPECT_EQ(pages->TextureCount(), 2u);
    EXPECT_EQ(fresh.x, 0);
    EXPECT_EQ(fresh.y, 0);
    EXPECT_TRUE(Shows(fresh, *tall));
}

TEST_F(TextPagesTest, ATextLargerThanAPageHasATextureOfItsOwn) {
    auto small = Picture(50, 30, 1);
    const TextPlace first = pages->Place(small.get());
    auto huge = Picture(TextPages::kPageSize + 4, 20, 2);
    const TextPlace own = pages->Place(huge.get());
    ASSERT_NE(own.texture, nullptr);
    EXPECT_NE(own.texture, first.texture);
    EXPECT_EQ(pages->TextureCount(), 2u);
    EXPECT_TRUE(Shows(own, *huge));
    pages->Free(own);
    EXPECT_EQ(pages->TextureCount(), 1u);
    EXPECT_TRUE(Shows(first, *small));
}

} // namespace
