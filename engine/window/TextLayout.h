#pragma once
// Text set with real fonts: a cache of opened faces by pixel size and style, and the line layout that
// both the window's measurer and its renderer use, so a label's preferred size is the size it is drawn.
#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine::window {

struct FontKey {
    int size = 14;  // pixels
    bool bold = false;
    bool italic = false;
    auto operator<=>(const FontKey&) const = default;
};

// Opened faces of one font file (and its bold file, when there is one). Owned by the front end; needs
// SDL_ttf to be initialised for its whole life.
class FontCache {
public:
    FontCache(std::string regularFile, std::string boldFile);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the face cannot be opened (logged once).
    _TTF_Font* Get(FontKey key);
    float Width(FontKey key, std::string_view text);
    float LineHeight(FontKey key);
    const std::string& File() const { return m_regular; }

private:
    struct Face {
        _TTF_Font* font = nullptr;
        std::unordered_map<std::string, float> widths;
    };
    Face* FaceOf(FontKey key);

    std::string m_regular, m_bold;
    std::map<FontKey, Face> m_faces;
};

struct LaidSpan {
    std::string text;
    FontKey font;
    bool hasColor = false;
    Color color;
    float x = 0;  // from the line's left edge
    float width = 0;
};

struct LaidLine {
    std::vector<LaidSpan> spans;
    float width = 0;
    float height = 0;
};

struct TextLayoutResult {
    std::vector<LaidLine> lines;
    Vector2 size;
};

struct TextLayoutRequest {
    const std::vector<ui::TextRun>* runs = nullptr;
    float fontSize = 14;     // of runs without a size of their own
    float scale = 1;         // from the runs' sizes to pixels
    float lineSpacing = 1;
    float wrapWidth = 0;     // pixels; 0: lines break only at '\n'
    bool bold = false;       // the label's own style under the runs'
    bool italic = false;
};

// Breaks at '\n' and, when wrapping, before a word that would pass the width (a word wider than the
// whole line is broken between its characters).
TextLayoutResult LayOutText(FontCache& fonts, const TextLayoutRequest& request);

} // namespace engine::window
