/*
 * Packs the pictures of texts into shared textures and hands out the rectangle each one got. Place
 * converts the surface to ARGB8888, asks Fit for room page by page, and opens a new page when none
 * has any. Free finds the page again by its texture and returns the stretch through ReleasePlace
 * and Release. Fit reserves the text's width plus the gap, and ReleasePlace has to give back
 * exactly that, or the free lists no longer match what is in use.
 */
#include "engine/window/TextPages.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace engine::window {

namespace {

// A clear pixel between two texts, so that no rounding of a copy reaches its neighbour's picture.
constexpr int kGap = 1;
// A text takes a place on a shelf no more than a quarter taller than itself; else it opens a shelf.
bool SuitsShelf(int shelfHeight, int height) { return height <= shelfHeight && 4 * (shelfHeight - height) <= shelfHeight; }

} // namespace

TextPages::~TextPages() {
    for (Page& page : m_pages) SDL_DestroyTexture(page.texture);
}

SDL_Texture* TextPages::NewTexture(int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

bool TextPages::Fit(Page& page, int width, int height, TextPlace& out) {
    const int w = width + kGap, h = height + kGap;
    for (Shelf& shelf : page.shelves) {
        // Both heights count the gap: a shelf of 28 rows takes a text needing 21 (4 * 7 = 28) but
        // not one needing 20 (4 * 8 = 32).
        if (!SuitsShelf(shelf.height, h)) continue;
        auto span = std::find_if(shelf.free.begin(), shelf.free.end(), [&](const Span& s) { return s.width >= w; });
        if (span == shelf.free.end()) continue;
        out = {nullptr, span->x, shelf.y, width, height};
        span->x += w;
        span->width -= w;
        if (span->width == 0) shelf.free.erase(span);
        return true;
    }
    if (page.bottom + h > kPageSize) return false;
    // The new text takes the columns from 0 to w, so only the rest is listed free; a text 1023
    // wide needs all 1024 and leaves nothing.
    Shelf shelf{page.bottom, h, {{w, kPageSize - w}}};
    if (shelf.free.front().width == 0) shelf.free.clear();
    page.shelves.push_back(std::move(shelf));
    page.bottom += h;
    out = {nullptr, 0, page.shelves.back().y, width, height};
    return true;
}

TextPlace TextPages::Place(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> converted(nullptr, SDL_FreeSurface);
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return {};
        surface = converted.get();
    }
    TextPlace place;
    Page* page = nullptr;
    if (surface->w + kGap > kPageSize || surface->h + kGap > kPageSize) {
        Page own;
        own.texture = NewTexture(surface->w, surface->h);
        own.own = true;
        if (!own.texture) return {};
        m_pages.push_back(std::move(own));
        // The pointer is taken after push_back, which may move the pages in memory.
        page = &m_pages.back();
        place = {nullptr, 0, 0, surface->w, surface->h};
    } else {
        for (Page& p : m_pages)
            if (!p.own && Fit(p, surface->w, surface->h, place)) {
                page = &p;
                break;
            }
        if (!page) {
            Page fresh;
            fresh.texture = NewTexture(kPageSize, kPageSize);
            if (!fresh.texture) return {};
            m_pages.push_back(std::move(fresh));
            page = &m_pages.back();
            Fit(*page, surface->w, surface->h, place);
        }
    }
    const SDL_Rect rect{place.x, place.y, place.width, place.height};
    if (SDL_UpdateTexture(page->texture, &rect, surface->pixels, surface->pitch) != 0) {
        // A failed upload is undone here. The live count has not been raised yet, so a shared page
        // only gets its stretch back.
        if (page->own) {
            SDL_DestroyTexture(page->texture);
            m_pages.pop_back();
        } else {
            ReleasePlace(*page, place);
        }
        return {};
    }
    ++page->live;
    place.texture = page->texture;
    return place;
}

void TextPages::Release(Shelf& shelf, Span span) {
    // Free stretches are kept in order and merged with their neighbours.
    auto next = std::lower_bound(shelf.free.begin(), shelf.free.end(), span.x, [](const Span& s, int x) { return s.x < x; });
    // Freeing 10 to 30 between free 0 to 10 and 30 to 50 first takes in the right one, then widens
    // the left one to 0 to 50.
    if (next != shelf.free.end() && span.x + span.width == next->x) {
        span.width += next->width;
        next = shelf.free.erase(next);
    }
    if (next != shelf.free.begin() && std::prev(next)->x + std::prev(next)->width == span.x) {
        std::prev(next)->width += span.width;
        return;
    }
    shelf.free.insert(next, span);
}

void TextPages::Free(const TextPlace& place) {
    auto page = std::find_if(m_pages.begin(), m_pages.end(), [&](const Page& p) { return p.texture == place.texture; });
    if (!place.texture || page == m_pages.end()) return;
    if (page->own) {
        SDL_DestroyTexture(page->texture);
        m_pages.erase(page);
        return;
    }
    // When the last text goes, the whole page is reset, so its rows can be cut into shelves of
    // other heights; the texture is kept.
    if (--page->live == 0) {
        page->shelves.clear();
        page->bottom = 0;
        return;
    }
    ReleasePlace(*page, place);
}

void TextPages::ReleasePlace(Page& page, const TextPlace& place) {
    // Shelves never overlap, so the top row alone tells which one the place came from.
    for (Shelf& shelf : page.shelves)
        if (shelf.y == place.y) {
            Release(shelf, {place.x, place.width + kGap});
            return;
        }
}

} // namespace engine::window
