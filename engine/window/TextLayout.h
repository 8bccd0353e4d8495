#pragma once
// Text set with real fonts: a cache of opened faces by pixel size and style, and the line layout that
// both the window's measurer and its renderer use, so a label's preferred size is the size it is drawn.
// Latin runs are set in a Latin face when there is one: the Hangul faces draw some ASCII characters as
// their Korean forms (the backslash as the won sign).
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
    bool latin = false;  // set in the Latin face (the Hangul one when there is none)
    auto operator<=>(const FontKey&) const = default;
};

// The font files of the window: a face with Hangul and Latin for every script but Latin, and a Latin face
// for Latin runs. A bold file may be empty (the regular face is emboldened); so may the Latin ones.
struct FontFiles {
    std::string regular;
    std::string bold;
    std::string latin;
    std::string latinBold;
};

// Basic Latin, Latin-1, Latin Extended-A/B and Latin Extended Additional.
bool IsLatinCodePoint(char32_t c);

struct ScriptRun {
    std::string_view text;
    bool latin = false;
};
// `utf8` cut where it turns from Latin to another script or back; a malformed byte counts as not Latin.
std::vector<ScriptRun> SplitLatinRuns(std::string_view utf8);

// Opened faces of one font file (and its bold file, when there is one). Owned by the front end; needs
// SDL_ttf to be initialised for its whole life.
class FontCache {
public:
    FontCache(std::string regularFile, std::string boldFile);
    explicit FontCache(FontFiles files);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the face cannot be opened (logged once).
    _TTF_Font* Get(FontKey key);
    float Width(FontKey key, std::string_view text);
    float LineHeight(FontKey key);
    const std::string& File() const { return m_files.regular; }
    // The file a key's face is opened from.
    const std::string& FileOf(FontKey key) const;

private:
    struct Face {
        _TTF_Font* font = nullptr;
        std::unordered_map<std::string, float> widths;
    };
    Face* FaceOf(FontKey key);

    FontFiles m_files;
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
