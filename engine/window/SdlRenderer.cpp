#include "engine/window/SdlRenderer.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopServices.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawBatches.h"
#include "engine/render/Occlusion.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine::window {

namespace {

const Log s_log("window");
constexpr long kTrimEveryFrames = 120;
constexpr long kKeepUnusedFrames = 240;
constexpr float kWebViewMargin = 24;
constexpr int kWebViewFontSize = 28;
constexpr size_t kWebViewMaxCharacters = 6000;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255)); }

SDL_FRect ToSdl(Rect r) { return {r.x, r.y, r.width, r.height}; }
SDL_Rect ToSdl(const TextPlace& p) { return {p.x, p.y, p.width, p.height}; }

// Luma as a grey-scale shader weighs the channels (ITU-R BT.601).
float Luma(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }

// What a command's material makes of a colour it draws: grey of the same luma, then darkened.
Color Shaded(const DrawCommand& c, Color color) {
    if (c.grayScale) {
        const float y = Luma(color.r, color.g, color.b);
        color = {y, y, y, color.a};
    }
    return {color.r * c.brightness, color.g * c.brightness, color.b * c.brightness, color.a};
}

// `surface`'s pixels in grey of their luma, alpha kept: the grey-scale material's picture.
SDL_Surface* GrayCopy(SDL_Surface* surface) {
    SDL_Surface* gray = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!gray) return nullptr;
    SDL_LockSurface(gray);
    for (int y = 0; y < gray->h; ++y) {
        auto* p = static_cast<Uint8*>(gray->pixels) + static_cast<size_t>(y) * gray->pitch;
        for (int x = 0; x < gray->w; ++x, p += 4) {
            const Uint8 v = static_cast<Uint8>(std::lround(Luma(p[0], p[1], p[2])));
            p[0] = p[1] = p[2] = v;
        }
    }
    SDL_UnlockSurface(gray);
    return gray;
}

// Whether every pixel of `surface` is opaque, so a copy of it may overwrite what lies under it.
bool AllOpaque(SDL_Surface* surface) {
    if (SDL_HasColorKey(surface)) return false;
    if (!surface->format->Amask && !surface->format->palette) return true;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    bool opaque = true;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (p[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return opaque;
}

PixelBox Union(PixelBox a, PixelBox b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool IsVertical(TextAnchorKind a, int row) { return static_cast<int>(a) / 3 == row; }
bool IsHorizontal(TextAnchorKind a, int column) { return static_cast<int>(a) % 3 == column; }

} // namespace

Vector2 Viewport::ToDrawable(Vector2 p) const { return {offsetX + p.x * scale, offsetY + (screenHeight - p.y) * scale}; }

Vector2 Viewport::ToScreen(Vector2 d) const {
    if (scale <= 0) return {};
    return {(d.x - offsetX) / scale, screenHeight - (d.y - offsetY) / scale};
}

Rect Viewport::ToDrawable(Rect r) const {
    return {offsetX + r.x * scale, offsetY + (screenHeight - r.yMax()) * scale, r.width * scale, r.height * scale};
}

Viewport Viewport::Fit(float screenWidth, float screenHeight, int drawableWidth, int drawableHeight) {
    Viewport v;
    v.screenWidth = screenWidth;
    v.screenHeight = screenHeight;
    if (screenWidth <= 0 || screenHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return v;
    v.scale = std::min(drawableWidth / screenWidth, drawableHeight / screenHeight);
    v.offsetX = (drawableWidth - screenWidth * v.scale) / 2;
    v.offsetY = (drawableHeight - screenHeight * v.scale) / 2;
    return v;
}

Color FramePixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Black();
    const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

SdlRenderer::SdlRenderer(World& world, SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts, Vector2 screenSize)
    : m_world(world), m_renderer(renderer), m_fonts(std::move(fonts)), m_screenSize(screenSize), m_textPages(renderer) {
    UpdateViewport();
}

SdlRenderer::~SdlRenderer() {
    for (auto* pages : {&m_pageTextures, &m_grayPageTextures})
        for (auto& [file, texture] : *pages) DestroyTexture(texture);
    for (auto& [key, entry] : m_pixelsTextures) DestroyPixelsTextures(entry);
}

void SdlRenderer::UpdateViewport() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    if (w != m_outputWidth || h != m_outputHeight) {
        // The window system may report the new size before SDL has seen the resize event; the drawing
        // area follows the drawable at once, so no frame is drawn into the old corner.
        m_outputWidth = w;
        m_outputHeight = h;
        SDL_RenderSetViewport(m_renderer, nullptr);
    }
    m_viewport = Viewport::Fit(m_screenSize.x, m_screenSize.y, w, h);
}

void SdlRenderer::Render(const DrawList& list) {
    Draw(list);
    SDL_RenderPresent(m_renderer);
}

FramePixels SdlRenderer::RenderAndCapture(const DrawList& list) {
    Draw(list);
    FramePixels frame;
    SDL_GetRendererOutputSize(m_renderer, &frame.width, &frame.height);
    frame.rgba.resize(static_cast<size_t>(frame.width) * frame.height * 4);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, frame.rgba.data(), frame.width * 4) != 0) {
        s_log.Warn("cannot read the frame back: {}", SDL_GetError());
        frame.rgba.assign(frame.rgba.size(), 0);
    }
    SDL_RenderPresent(m_renderer);
    return frame;
}

void SdlRenderer::Draw(const DrawList& list) {
    ++m_frame;
    UpdateViewport();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    const Rect screen = m_viewport.ToDrawable(Rect{0, 0, m_screenSize.x, m_screenSize.y});
    const Color ground{list.clearColor.r, list.clearColor.g, list.clearColor.b, 1};
    // A screen that fills the whole drawable leaves no bars: it is cleared in its ground colour at once,
    // rather than cleared black and then filled.
    const bool wholeOutput = screen.x == 0 && screen.y == 0 && screen.width == static_cast<float>(m_outputWidth) &&
                             screen.height == static_cast<float>(m_outputHeight);
    const Color clear = wholeOutput ? ground : Color::Black();
    SDL_SetRenderDrawColor(m_renderer, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
    SDL_RenderClear(m_renderer);

    // Every command is resolved (its texture, its text's spans) before any is drawn, so that those that a
    // later opaque one paints over, or that touch no pixel, are left out: a software rasteriser spends as
    // long on a hidden pixel as on a seen one. The ground of the game's screen takes part as the first.
    const size_t count = list.commands.size();
    m_resolved.resize(count);
    m_covers.resize(count + 1);
    const PixelBox screenClip = ClipBox(std::nullopt);
    m_covers[0] = {PixelBox::Intersect(PixelBox::Touched(screen), screenClip), PixelBox::Intersect(PixelBox::Filled(screen), screenClip)};
    for (size_t i = 0; i < count; ++i) m_covers[i + 1] = Resolve(list.commands[i], m_resolved[i]);
    const std::vector<std::vector<PixelBox>> parts = VisibleParts(m_covers);

    // The draws kept, each cut into the pieces to draw, are drawn grouped by texture, blending and clip
    // where moving one changes no pixel. A piece is drawn clipped to itself.
    m_drawn.clear();
    m_batched.clear();
    for (size_t i = 0; i < count; ++i) {
        const std::vector<PixelBox>& pieces = parts[i + 1];
        const bool cut = pieces.size() != 1 || !(pieces.front() == m_covers[i + 1].touched);
        for (const PixelBox& piece : pieces) {
            m_drawn.push_back({i, cut ? std::optional<PixelBox>(piece) : std::nullopt});
            DrawState state = StateOf(list.commands[i], m_resolved[i]);
            if (cut) state.clip = piece;
            m_batched.push_back({piece, state});
        }
    }
    if (!parts[0].empty() && !wholeOutput) FillRect(screen, ground);
    for (const size_t k : BatchedDrawOrder(m_batched)) {
        const size_t i = m_drawn[k].command;
        const DrawCommand& c = list.commands[i];
        const Resolved& r = m_resolved[i];
        if (m_drawn[k].piece) SetClipBox(*m_drawn[k].piece);
        else SetClip(c);
        switch (c.kind) {
        case DrawKind::Rect: DrawPlainRect(c); break;
        case DrawKind::Sprite: DrawSprite(c, r); break;
        case DrawKind::Text: DrawQuads(r.quads); break;
        case DrawKind::Placeholder:
            if (!DrawNamedPicture(c)) DrawPlaceholder(c, c.label);
            break;
        }
    }
    // The resolved commands hold no texture past the frame: the text cache may drop some below.
    for (auto& r : m_resolved) r = Resolved{};
    DrawWebView();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    if (m_frame % kTrimEveryFrames == 0) TrimTextTextures();
}

DrawCover SdlRenderer::Resolve(const DrawCommand& c, Resolved& r) {
    const PixelBox clip = ClipBox(c.clip);
    const Rect target = m_viewport.ToDrawable(c.rect);
    const Uint8 alpha = Byte(c.color.a);
    switch (c.kind) {
    case DrawKind::Rect: {
        if (alpha == 0) return {};
        const PixelBox opaque = alpha == 255 ? PixelBox::Intersect(PixelBox::Filled(target), clip) : PixelBox{};
        return {PixelBox::Intersect(PixelBox::Touched(target), clip), opaque};
    }
    case DrawKind::Sprite: {
        ResolveSprite(c, r);
        // Without a texture the sprite is drawn as what stands for it, a name may overflow its box.
        if (!r.texture) return {clip, {}};
        if (alpha == 0) return {};
        r.opaque = alpha == 255 && m_opaqueTextures.count(r.texture) > 0;
        // Sliced pieces are placed one by one, and a rasteriser may leave a seam between two of them.
        const PixelBox opaque = r.opaque && !r.sliced ? PixelBox::Intersect(PixelBox::Filled(target), clip) : PixelBox{};
        return {PixelBox::Intersect(PixelBox::Touched(target), clip), opaque};
    }
    case DrawKind::Text: {
        PixelBox touched;
        for (const PlacedSpan& span : PlaceText(c)) {
            TextTexture* t = TextureOf(span.font, span.text);
            if (!t || Byte(span.color.a) == 0) continue;
            const TextPlace& source = t->place;
            const Rect dst{std::round(span.box.x), std::round(span.box.y + (span.box.height - source.height) / 2), static_cast<float>(source.width),
                           static_cast<float>(source.height)};
            r.quads.push_back({source, dst, span.color});
            touched = Union(touched, PixelBox::Touched(dst));
        }
        return {PixelBox::Intersect(touched, clip), {}};
    }
    case DrawKind::Placeholder: return {clip, {}};
    }
    return {clip, {}};
}

DrawState SdlRenderer::StateOf(const DrawCommand& c, const Resolved& r) const {
    DrawState state;
    state.clip = ClipRect(c.clip);
    switch (c.kind) {
    case DrawKind::Rect: state.blend = Byte(c.color.a) != 255; return state;
    case DrawKind::Sprite:
        // A sprite without a picture is drawn as a box with its name.
        state.texture = r.texture;
        state.blend = !r.opaque;
        state.alone = !r.texture;
        return state;
    case DrawKind::Text:
        state.texture = r.quads.empty() ? nullptr : r.quads.front().source.texture;
        state.blend = true;
        state.alone = std::any_of(r.quads.begin(), r.quads.end(), [&](const TextQuad& q) { return q.source.texture != state.texture; });
        return state;
    case DrawKind::Placeholder: break;
    }
    state.alone = true;
    return state;
}

void SdlRenderer::DrawWebView() {
    // The desktop web view has no window of its own: the local document it shows is drawn as plain text
    // over the game's screen, inside the view's frame.
    auto* web = dynamic_cast<platform::DesktopWebView*>(&platform::Platform::WebView());
    if (!web || !web->IsOpen() || web->DocumentText().empty()) return;
    Rect frame = web->Frame();
    if (frame.width <= 0 || frame.height <= 0) frame = {0, 0, m_screenSize.x, m_screenSize.y};
    DrawCommand page;
    page.rect = frame;
    SetClip(page);
    FillRect(m_viewport.ToDrawable(frame), Color::White());
    DrawCommand text;
    text.kind = DrawKind::Text;
    text.rect = {frame.x + kWebViewMargin, frame.y + kWebViewMargin, frame.width - 2 * kWebViewMargin, frame.height - 2 * kWebViewMargin};
    text.color = {0.1f, 0.1f, 0.1f, 1};
    // What fits in the frame is a small part of a long document: the layout need not see the rest.
    ui::TextRun run;
    run.text = web->DocumentText().substr(0, kWebViewMaxCharacters);
    text.runs = {std::move(run)};
    text.fontSize = kWebViewFontSize;
    SetClip(text);
    DrawText(text);
}

PixelBox SdlRenderer::ClipRect(const std::optional<Rect>& clip) const {
    // Nothing draws over the bars around the game's screen.
    const Rect d = m_viewport.ToDrawable(clip ? *clip : Rect{0, 0, m_screenSize.x, m_screenSize.y});
    const int x = static_cast<int>(std::floor(d.x)), y = static_cast<int>(std::floor(d.y));
    return {x, y, std::max(x, static_cast<int>(std::ceil(d.x + d.width))), std::max(y, static_cast<int>(std::ceil(d.y + d.height)))};
}

PixelBox SdlRenderer::ClipBox(const std::optional<Rect>& clip) const {
    return PixelBox::Intersect(ClipRect(clip), {0, 0, std::max(0, m_outputWidth), std::max(0, m_outputHeight)});
}

void SdlRenderer::SetClip(const DrawCommand& c) { SetClipBox(ClipRect(c.clip)); }

void SdlRenderer::SetClipBox(const PixelBox& b) {
    SDL_Rect r{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
    // An empty clip rectangle would turn clipping off in SDL: a 1-pixel rectangle off screen stands for it.
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(m_renderer, &r);
}

void SdlRenderer::FillRect(Rect d, Color color) {
    // An opaque colour replaces what is under it: blending it would read every pixel to no effect. Lines
    // drawn after a fill take its mode.
    SDL_SetRenderDrawBlendMode(m_renderer, Byte(color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    const SDL_FRect r = ToSdl(d);
    SDL_RenderFillRectF(m_renderer, &r);
}

void SdlRenderer::DrawPlainRect(const DrawCommand& c) {
    const Rect d = m_viewport.ToDrawable(c.rect);
    const Color color = Shaded(c, c.color);
    FillRect(d, color);
    // Content without pictures is mostly white on white: a darker edge keeps panels and buttons apart.
    if (color.a < 0.5f || d.width < 4 || d.height < 4) return;
    SDL_SetRenderDrawColor(m_renderer, Byte(color.r * 0.6f), Byte(color.g * 0.6f), Byte(color.b * 0.6f), Byte(color.a));
    const SDL_FRect edge = ToSdl(d);
    SDL_RenderDrawRectF(m_renderer, &edge);
}

SDL_Texture* SdlRenderer::PageTexture(const std::filesystem::path& file, bool gray) {
    auto key = file.string();
    auto& textures = gray ? m_grayPageTextures : m_pageTextures;
    if (auto it = textures.find(key); it != textures.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* page = IMG_Load(key.c_str())) {
        // The grey page is made once, beside the coloured one, and kept as long as it.
        SDL_Surface* shown = gray ? GrayCopy(page) : page;
        if (shown) texture = MakeTexture(shown);
        if (shown && shown != page) SDL_FreeSurface(shown);
        SDL_FreeSurface(page);
    }
    if (!texture) s_log.Warn("cannot load the picture {}: {}", key, IMG_GetError());
    textures.emplace(std::move(key), texture);
    return texture;
}

SDL_Texture* SdlRenderer::MakeTexture(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (AllOpaque(surface)) m_opaqueTextures.insert(texture);
    return texture;
}

void SdlRenderer::DestroyTexture(SDL_Texture* texture) {
    if (!texture) return;
    m_opaqueTextures.erase(texture);
    SDL_DestroyTexture(texture);
}

void SdlRenderer::DestroyPixelsTextures(PixelsTextureEntry& entry) {
    for (SDL_Texture*& texture : entry.textures) {
        DestroyTexture(texture);
        texture = nullptr;
    }
}

SDL_Texture* SdlRenderer::PixelsTexture(const std::shared_ptr<const ImagePixels>& pixels, bool gray) {
    if (!pixels || pixels->width <= 0 || pixels->height <= 0 ||
        pixels->rgba.size() != static_cast<size_t>(pixels->width) * static_cast<size_t>(pixels->height) * 4)
        return nullptr;
    auto it = m_pixelsTextures.find(pixels.get());
    if (it != m_pixelsTextures.end() && it->second.pixels.lock() != pixels) {
        DestroyPixelsTextures(it->second);
        m_pixelsTextures.erase(it);
        it = m_pixelsTextures.end();
    }
    if (it == m_pixelsTextures.end()) {
        // Pictures come and go with the notices that show them: textures of pixels nobody holds are dropped.
        for (auto e = m_pixelsTextures.begin(); e != m_pixelsTextures.end();) {
            if (!e->second.pixels.expired()) {
                ++e;
                continue;
            }
            DestroyPixelsTextures(e->second);
            e = m_pixelsTextures.erase(e);
        }
        PixelsTextureEntry entry;
        entry.pixels = pixels;
        it = m_pixelsTextures.emplace(pixels.get(), entry).first;
    }
    PixelsTextureEntry& entry = it->second;
    if (entry.made[gray]) return entry.textures[gray];
    entry.made[gray] = true;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels->rgba.data()), pixels->width, pixels->height, 32, pixels->width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface && gray) surface.reset(GrayCopy(surface.get()));
    SDL_Texture* texture = surface ? SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->width, pixels->height) : nullptr;
    if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) == 0) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (AllOpaque(surface.get())) m_opaqueTextures.insert(texture);
    } else {
        s_log.Warn("cannot upload a picture of {}x{} pixels: {}", pixels->width, pixels->height, SDL_GetError());
        DestroyTexture(texture);
        texture = nullptr;
    }
    entry.textures[gray] = texture;
    return texture;
}

void SdlRenderer::ResolveSprite(const DrawCommand& c, Resolved& r) {
    auto* assets = m_world.FindService<AssetSystem>();
    auto place = assets ? m_pages.Find(*assets, c.sprite.name) : std::nullopt;
    r.texture = place ? PageTexture(place->image, c.grayScale) : nullptr;
    // A loose texture made from a picture's bytes (a downloaded notice or banner) is drawn whole.
    if (!r.texture && !place && c.sprite.pixels) {
        r.texture = PixelsTexture(c.sprite.pixels, c.grayScale);
        if (r.texture) place = SpritePlace{{}, Rect{0, 0, static_cast<float>(c.sprite.pixels->width), static_cast<float>(c.sprite.pixels->height)}, {}};
    }
    if (!r.texture) return;
    r.source = place->rect;
    const bool bordered = c.sprite.borderMin != Vector2{} || c.sprite.borderMax != Vector2{};
    r.sliced = c.imageType == ImageTypeKind::Sliced && bordered;
}

void SdlRenderer::DrawSprite(const DrawCommand& c) {
    Resolved r;
    ResolveSprite(c, r);
    r.opaque = Byte(c.color.a) == 255 && m_opaqueTextures.count(r.texture) > 0;
    DrawSprite(c, r);
}

void SdlRenderer::DrawSprite(const DrawCommand& c, const Resolved& r) {
    if (!r.texture) {
        // A world sprite is nothing but its name: show the name. A UI image keeps its rectangle.
        if (!c.label.empty()) DrawPlaceholder(c, c.label);
        else DrawPlainRect(c);
        return;
    }
    const Color color = Shaded(c, c.color);
    SDL_SetTextureColorMod(r.texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(r.texture, Byte(color.a));
    // An opaque picture at full alpha replaces what is under it: blending would read every pixel for nothing.
    SDL_SetTextureBlendMode(r.texture, r.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const Rect target = m_viewport.ToDrawable(c.rect);
    if (r.sliced) {
        DrawSliced(r.texture, r.source, c, target);
        return;
    }
    const SDL_Rect src{static_cast<int>(r.source.x), static_cast<int>(r.source.y), static_cast<int>(r.source.width), static_cast<int>(r.source.height)};
    const SDL_FRect dst = ToSdl(target);
    SDL_RenderCopyF(m_renderer, r.texture, &src, &dst);
}

void SdlRenderer::DrawSliced(SDL_Texture* texture, Rect source, const DrawCommand& c, Rect target) {
    // Source borders in page pixels (left, bottom, right, top); target borders keep their size on the canvas.
    const float sl = c.sprite.borderMin.x, sb = c.sprite.borderMin.y, sr = c.sprite.borderMax.x, st = c.sprite.borderMax.y;
    const float k = c.pixelScale * m_viewport.scale;
    float tl = sl * k, tr = sr * k, tt = st * k, tb = sb * k;
    // A rectangle smaller than its borders shrinks them in proportion.
    if (tl + tr > target.width && tl + tr > 0) {
        const float f = target.width / (tl + tr);
        tl *= f;
        tr *= f;
    }
    if (tt + tb > target.height && tt + tb > 0) {
        const float f = target.height / (tt + tb);
        tt *= f;
        tb *= f;
    }
    const float sx[4] = {source.x, source.x + sl, source.xMax() - sr, source.xMax()};
    const float sy[4] = {source.y, source.y + st, source.yMax() - sb, source.yMax()};
    const float dx[4] = {target.x, target.x + tl, target.xMax() - tr, target.xMax()};
    const float dy[4] = {target.y, target.y + tt, target.yMax() - tb, target.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{static_cast<int>(sx[col]), static_cast<int>(sy[row]), static_cast<int>(sx[col + 1] - sx[col]),
                               static_cast<int>(sy[row + 1] - sy[row])};
            const SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
            SDL_RenderCopyF(m_renderer, texture, &src, &dst);
        }
    }
}

SdlRenderer::TextTexture* SdlRenderer::TextureOf(FontKey font, const std::string& text) {
    TextKey key{font, text};
    auto it = m_textTextures.find(key);
    if (it == m_textTextures.end()) {
        TextTexture t;
        if (TTF_Font* face = m_fonts->Get(font)) {
            // Drawn white once; every colour of the same text is a colour modulation of it.
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                t.place = m_textPages.Place(surface);
                SDL_FreeSurface(surface);
            }
        }
        it = m_textTextures.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = m_frame;
    return it->second.place.texture ? &it->second : nullptr;
}

void SdlRenderer::TrimTextTextures() {
    for (auto it = m_textTextures.begin(); it != m_textTextures.end();) {
        if (m_frame - it->second.lastUsed > kKeepUnusedFrames) {
            m_textPages.Free(it->second.place);
            it = m_textTextures.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<PlacedSpan> SdlRenderer::PlaceText(const DrawCommand& c) {
    const Rect target = m_viewport.ToDrawable(c.rect);
    TextLayoutRequest request;
    request.runs = &c.runs;
    request.fontSize = static_cast<float>(c.fontSize);
    request.scale = c.pixelScale * m_viewport.scale;
    request.lineSpacing = c.lineSpacing;
    request.wrapWidth = c.wrap ? std::max(1.0f, target.width) : 0;
    request.bold = c.fontStyle == FontStyleKind::Bold || c.fontStyle == FontStyleKind::BoldAndItalic;
    request.italic = c.fontStyle == FontStyleKind::Italic || c.fontStyle == FontStyleKind::BoldAndItalic;
    const TextLayoutResult layout = LayOutText(*m_fonts, request);

    std::vector<PlacedSpan> out;
    float y = target.y;
    if (IsVertical(c.alignment, 1)) y += (target.height - layout.size.y) / 2;
    else if (IsVertical(c.alignment, 2)) y += target.height - layout.size.y;
    bool first = true;
    for (const auto& line : layout.lines) {
        // Truncating labels drop the lines that do not fit; the first line always shows.
        if (c.truncate && !first && y + line.height > target.yMax() + 0.5f) break;
        first = false;
        float x = target.x;
        if (IsHorizontal(c.alignment, 1)) x += (target.width - line.width) / 2;
        else if (IsHorizontal(c.alignment, 2)) x += target.width - line.width;
        for (const auto& span : line.spans) {
            const Color color = Shaded(c, span.hasColor ? Color{span.color.r, span.color.g, span.color.b, span.color.a * c.color.a} : c.color);
            out.push_back({span.text, span.font, color, Rect{x + span.x, y, span.width, line.height}});
        }
        y += line.height;
    }
    return out;
}

void SdlRenderer::DrawText(const DrawCommand& c) {
    Resolved r;
    Resolve(c, r);
    DrawQuads(r.quads);
}

void SdlRenderer::DrawQuads(const std::vector<TextQuad>& quads) {
    for (const TextQuad& q : quads) {
        SDL_SetTextureColorMod(q.source.texture, Byte(q.color.r), Byte(q.color.g), Byte(q.color.b));
        SDL_SetTextureAlphaMod(q.source.texture, Byte(q.color.a));
        const SDL_Rect src = ToSdl(q.source);
        const SDL_FRect dst = ToSdl(q.dst);
        SDL_RenderCopyF(m_renderer, q.source.texture, &src, &dst);
    }
}

bool SdlRenderer::DrawNamedPicture(const DrawCommand& c) {
    auto* assets = m_world.FindService<AssetSystem>();
    if (!assets || c.label.empty() || !m_pages.Find(*assets, c.label)) return false;
    // A figure stands on the foot of its box at its picture's square shape, rather than stretched over it.
    DrawCommand picture = c;
    picture.kind = DrawKind::Sprite;
    picture.sprite = Sprite{};
    picture.sprite.name = c.label;
    picture.label.clear();
    const float side = std::min(c.rect.width, c.rect.height);
    picture.rect = {c.rect.x + (c.rect.width - side) / 2, c.rect.y, side, side};
    DrawSprite(picture);
    return true;
}

void SdlRenderer::DrawPlaceholder(const DrawCommand& c, const std::string& label) {
    const Rect d = m_viewport.ToDrawable(c.rect);
    FillRect(d, {c.color.r, c.color.g, c.color.b, c.color.a * 0.25f});
    SDL_SetRenderDrawColor(m_renderer, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a));
    const SDL_FRect outline = ToSdl(d);
    SDL_RenderDrawRectF(m_renderer, &outline);
    if (label.empty()) return;
    FontKey font;
    font.size = std::clamp(static_cast<int>(std::min(d.height / 3, 24 * m_viewport.scale * 2)), 8, 64);
    DrawLabel(label, font, c.color, d);
}

void SdlRenderer::DrawLabel(const std::string& text, FontKey font, Color color, Rect target) {
    TextTexture* t = TextureOf(font, text);
    if (!t) return;
    SDL_SetTextureColorMod(t->place.texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(t->place.texture, Byte(color.a));
    const SDL_Rect src = ToSdl(t->place);
    const SDL_FRect dst{std::round(target.x + (target.width - src.w) / 2), std::round(target.y + (target.height - src.h) / 2),
                        static_cast<float>(src.w), static_cast<float>(src.h)};
    SDL_RenderCopyF(m_renderer, t->place.texture, &src, &dst);
}

} // namespace engine::window
