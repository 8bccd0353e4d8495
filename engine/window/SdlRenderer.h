#pragma once
// Draws a frame's draw list into an SDL window: the game's screen (its reference resolution) scaled to
// fit the window and centred, bars around it; sprites from their atlas pages (tinted, nine-sliced where
// the image is sliced) or from the decoded pixels they carry, plain rectangles where there is no picture, labels through the shared font cache,
// mask rectangles as clip rectangles, named boxes for skeletons and sprites nobody can show, and over
// it all the local document the desktop web view shows.
// Made and owned by the window front end, which keeps the SDL window and renderer alive around it.
#include "engine/render/DrawBatches.h"
#include "engine/render/Occlusion.h"
#include "engine/render/Renderer.h"
#include "engine/window/FramePixels.h"
#include "engine/window/SpritePages.h"
#include "engine/window/TextLayout.h"
#include "engine/window/TextPages.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {
class World;
}

namespace engine::window {

// Where the game's screen lies in the window's drawable pixels.
struct Viewport {
    float scale = 1;
    float offsetX = 0, offsetY = 0;
    float screenWidth = 0, screenHeight = 0;  // the game's screen, in its own pixels

    // Game screen (origin lower left) to drawable pixels (origin upper left) and back.
    Vector2 ToDrawable(Vector2 screen) const;
    Vector2 ToScreen(Vector2 drawable) const;
    Rect ToDrawable(Rect screen) const;  // the result's y is its top edge
    static Viewport Fit(float screenWidth, float screenHeight, int drawableWidth, int drawableHeight);
};

// One span of a label as the renderer draws it: `box` is the span's advance across its line's height,
// in drawable pixels (origin upper left).
struct PlacedSpan {
    std::string text;
    FontKey font;
    Color color;
    Rect box;
};

class SdlRenderer final : public Renderer {
public:
    SdlRenderer(World& world, SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts, Vector2 screenSize);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(const DrawList& list) override;
    // Draws `list` and reads it back before showing it.
    FramePixels RenderAndCapture(const DrawList& list);

    // Where the spans of a text command land, as `Render` draws them.
    std::vector<PlacedSpan> PlaceText(const DrawCommand& c);
    // The faces labels are drawn with.
    FontCache& Fonts() { return *m_fonts; }

    const Viewport& CurrentViewport() const { return m_viewport; }
    void UpdateViewport();

private:
    struct TextTexture {
        TextPlace place;  // the text drawn white, on a shared page
        long lastUsed = 0;
    };
    struct TextKey {
        FontKey font;
        std::string text;
        bool operator<(const TextKey& o) const { return font != o.font ? font < o.font : text < o.text; }
    };

    // One span of a label as a copy of its cached texture.
    struct TextQuad {
        TextPlace source;
        Rect dst;  // drawable pixels, y its top edge
        Color color;
    };
    // A command as it is to be drawn, looked up before any command is drawn.
    struct Resolved {
        SDL_Texture* texture = nullptr;  // a sprite's; null: it is drawn as what stands for it
        Rect source;                     // where on the texture
        bool sliced = false;
        bool opaque = false;             // the texture and the tint are opaque: drawn without blending
        std::vector<TextQuad> quads;     // a label's spans
    };

    void Draw(const DrawList& list);
    // Looks up what `c` draws into `r` and says which pixels it touches and which it paints over.
    DrawCover Resolve(const DrawCommand& c, Resolved& r);
    void ResolveSprite(const DrawCommand& c, Resolved& r);
    // The state the rasteriser draws a resolved command in.
    DrawState StateOf(const DrawCommand& c, const Resolved& r) const;
    // A clip rectangle in drawable pixels: the mask's, else the game's screen.
    PixelBox ClipRect(const std::optional<Rect>& clip) const;
    PixelBox ClipBox(const std::optional<Rect>& clip) const;
    void SetClip(const DrawCommand& c);
    void SetClipBox(const PixelBox& box);
    void FillRect(Rect drawable, Color color);
    void DrawPlainRect(const DrawCommand& c);
    void DrawSprite(const DrawCommand& c);
    void DrawSprite(const DrawCommand& c, const Resolved& r);
    void DrawSliced(SDL_Texture* texture, Rect source, const DrawCommand& c, Rect target);
    void DrawText(const DrawCommand& c);
    void DrawQuads(const std::vector<TextQuad>& quads);
    void DrawPlaceholder(const DrawCommand& c, const std::string& label);
    // Draws the picture the pack holds under a placeholder's name (a figure's body); false without one.
    bool DrawNamedPicture(const DrawCommand& c);
    void DrawWebView();
    void DrawLabel(const std::string& text, FontKey font, Color color, Rect target);
    // The texture of a page or of a loose picture, in grey for the grey-scale material.
    SDL_Texture* PageTexture(const std::filesystem::path& file, bool gray);
    SDL_Texture* PixelsTexture(const std::shared_ptr<const ImagePixels>& pixels, bool gray);
    // A texture of `surface`'s pixels, known as opaque when all of them are.
    SDL_Texture* MakeTexture(SDL_Surface* surface);
    void DestroyTexture(SDL_Texture* texture);
    TextTexture* TextureOf(FontKey font, const std::string& text);
    void TrimTextTextures();

    World& m_world;
    SDL_Renderer* m_renderer;
    std::shared_ptr<FontCache> m_fonts;
    Vector2 m_screenSize;
    Viewport m_viewport;
    SpritePages m_pages;
    std::unordered_map<std::string, SDL_Texture*> m_pageTextures;  // null for pages that failed
    std::unordered_map<std::string, SDL_Texture*> m_grayPageTextures;  // the same in grey, made when first asked
    struct PixelsTextureEntry {
        std::weak_ptr<const ImagePixels> pixels;  // expired: the address may hold other pixels now
        SDL_Texture* textures[2] = {nullptr, nullptr};  // coloured, grey
        bool made[2] = {false, false};
    };
    void DestroyPixelsTextures(PixelsTextureEntry& entry);
    std::unordered_map<const ImagePixels*, PixelsTextureEntry> m_pixelsTextures;
    TextPages m_textPages;
    std::map<TextKey, TextTexture> m_textTextures;
    // Textures every pixel of which is opaque.
    std::unordered_set<SDL_Texture*> m_opaqueTextures;
    // The frame's commands as resolved, the ground's cover and theirs, and the commands drawn (kept to save
    // allocations).
    std::vector<Resolved> m_resolved;
    std::vector<DrawCover> m_covers;
    // The commands kept, or their pieces, and their pixels and states, in the order of the list.
    struct Drawn {
        size_t command = 0;
        std::optional<PixelBox> piece;  // the clip of a piece; none: the command whole, under its own clip
    };
    std::vector<Drawn> m_drawn;
    std::vector<BatchedDraw> m_batched;
    long m_frame = 0;
    int m_outputWidth = -1, m_outputHeight = -1;
};

} // namespace engine::window
