/*
 * Turns styled text runs into lines of positioned spans, measured with SDL_ttf faces that are
 * opened on demand and kept. LayOutText feeds each run to a LineBuilder, which cuts it into words,
 * spaces and breaks, measures them through the FontCache and appends spans to the last line;
 * Finish then adds up the total size. Text is split by script both when measured and when
 * appended, so wrapping decisions and span widths use the same faces. Opened faces and measured
 * widths stay in the FontCache from one layout to the next.
 */
#include "engine/window/TextLayout.h"

#include "engine/core/Log.h"
#include "engine/ui/TextMeasurer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine::window {

namespace {

const Log s_log("window");
constexpr size_t kMaxCachedWidths = 20000;

enum class TokenKind { Word, Space, Break };

// The text is a view into the run's own string, so a token must not outlive the run.
struct Token {
    TokenKind kind;
    std::string_view text;
};

// Words, runs of spaces and line breaks, in order.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            out.push_back({TokenKind::Break, text.substr(i, 1)});
            ++i;
            continue;
        }
        // Only ' ' counts as a space; a tab stays inside its word. "ab  c\n" gives Word "ab",
        // Space "  ", Word "c", Break.
        const bool space = text[i] == ' ';
        size_t j = i;
        while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space) ++j;
        out.push_back({space ? TokenKind::Space : TokenKind::Word, text.substr(i, j - i)});
        i = j;
    }
    return out;
}

// The code point of the UTF-8 sequence at the start of `s`, or U+FFFD.
char32_t FirstCodePoint(std::string_view s) {
    if (s.empty()) return 0xFFFD;
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = b(0);
    if (lead < 0x80) return lead;
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || s.size() < length) return 0xFFFD;
    // The mask keeps the lead byte's payload bits, and each following byte adds six more. For C3
    // A9 the length is 2, the mask 0x1F leaves 3, and (3 << 6) | 0x29 gives U+00E9.
    char32_t c = lead & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) c = (c << 6) | (b(i) & 0x3F);
    return c;
}

// Holds at least one line from construction on, so Current() is valid before any text arrives. It
// keeps references to the request and the fonts, which must outlive it.
class LineBuilder {
public:
    LineBuilder(FontCache& fonts, const TextLayoutRequest& r) : m_fonts(fonts), m_request(r) { m_result.lines.emplace_back(); }

    void Add(const ui::TextRun& run) {
        FontKey key;
        // A run without a size of its own takes the label's: 14 at scale 1.5 becomes a 21 pixel
        // face. The clamp keeps tiny scales from asking for a face of size 0.
        const float size = (run.size > 0 ? static_cast<float>(run.size) : m_request.fontSize) * m_request.scale;
        key.size = std::clamp(static_cast<int>(std::lround(size)), 1, ui::kMaxRichTextSize * 4);
        key.bold = run.bold || m_request.bold;
        key.italic = run.italic || m_request.italic;
        for (const Token& t : Tokenize(run.text)) {
            if (t.kind == TokenKind::Break) {
                NewLine(key);
                continue;
            }
            // Escaped '<' carry a zero-width space that no face draws.
            std::string text = Visible(t.text);
            if (text.empty()) continue;
            float w = Measure(key, text);
            const bool wrapping = m_request.wrapWidth > 0;
            // Spaces opening the label's very first line are kept; on later lines of a wrapping
            // label they are dropped, also after a '\n'.
            if (t.kind == TokenKind::Space) {
                // A wrap swallows the space it breaks at: no line ends past the width or starts with it.
                if (wrapping && Current().spans.empty() && m_result.lines.size() > 1) continue;
                if (wrapping && Current().width + w > m_request.wrapWidth) continue;
                Append(key, run, text);
                continue;
            }
            // With a wrap width of 100 and 80 used, a word of 30 moves to a new line, while one of
            // 20 still fits. The width check on the current line avoids leaving a blank line above
            // a word that is too wide anyway.
            if (wrapping && Current().width + w > m_request.wrapWidth && Current().width > 0) NewLine(key);
            if (wrapping && w > m_request.wrapWidth) {
                BreakWord(key, run, text);
                continue;
            }
            Append(key, run, text);
        }
        // Gives the last line a height even if the run was empty or ended in a break, so a
        // trailing '\n' still adds a full line.
        Touch(key);
    }

    // Call once, last: it accumulates into the result and then moves it out. Without any runs the
    // single line keeps height 0.
    TextLayoutResult Finish() {
        for (auto& line : m_result.lines) {
            if (line.height <= 0) line.height = m_emptyHeight;
            m_result.size.x = std::max(m_result.size.x, line.width);
            m_result.size.y += line.height;
        }
        return std::move(m_result);
    }

private:
    static std::string Visible(std::string_view text) {
        std::string out(text);
        for (size_t p; (p = out.find(ui::kZeroWidthSpace)) != std::string::npos;) out.erase(p, ui::kZeroWidthSpace.size());
        return out;
    }

    LaidLine& Current() { return m_result.lines.back(); }

    static FontKey KeyOf(FontKey key, bool latin) {
        key.latin = latin;
        return key;
    }

    // Each script run measured in its own face.
    float Measure(FontKey key, std::string_view text) {
        float w = 0;
        for (const ScriptRun& part : SplitLatinRuns(text)) w += m_fonts.Width(KeyOf(key, part.latin), part.text);
        return w;
    }

    // A line is as tall as the tallest run that touched it, so mixed sizes share one line height.
    void Touch(FontKey key) {
        const float h = m_fonts.LineHeight(key) * m_request.lineSpacing;
        if (m_emptyHeight <= 0) m_emptyHeight = h;
        Current().height = std::max(Current().height, h);
    }

    void NewLine(FontKey key) {
        Touch(key);
        m_result.lines.emplace_back();
    }

    // A span per script run, so each is drawn in the face it was measured with. The line's height is
    // that of the label's face in either script, so a Latin label keeps its place.
    void Append(FontKey key, const ui::TextRun& run, std::string_view text) {
        Touch(key);
        for (const ScriptRun& part : SplitLatinRuns(text)) {
            const FontKey face = KeyOf(key, part.latin);
            const float w = m_fonts.Width(face, part.text);
            LaidLine& line = Current();
            if (!line.spans.empty()) {
                LaidSpan& last = line.spans.back();
                // Neighbouring pieces of the same face and colour merge into one span. The colour
                // is compared only when the run sets one, since otherwise it has no meaning.
                if (last.font == face && last.hasColor == run.hasColor && (!run.hasColor || last.color == run.color)) {
                    last.text += part.text;
                    last.width += w;
                    line.width += w;
                    continue;
                }
            }
            line.spans.push_back({std::string(part.text), face, run.hasColor, run.color, line.width, w});
            line.width += w;
        }
    }

    void BreakWord(FontKey key, const ui::TextRun& run, const std::string& word) {
        std::string chunk;
        float chunkWidth = 0;
        for (auto cp : ui::Utf8CodePoints(word)) {
            const float w = m_fonts.Width(KeyOf(key, IsLatinCodePoint(FirstCodePoint(cp))), cp);
            // A chunk takes at least one character before it can be flushed, so a wrap width
            // narrower than a single glyph still makes progress, one character per line.
            if (!chunk.empty() && Current().width + chunkWidth + w > m_request.wrapWidth) {
                Append(key, run, chunk);
                NewLine(key);
                chunk.clear();
                chunkWidth = 0;
            }
            chunk += cp;
            chunkWidth += w;
        }
        if (!chunk.empty()) Append(key, run, chunk);
    }

    FontCache& m_fonts;
    const TextLayoutRequest& m_request;
    TextLayoutResult m_result;
    float m_emptyHeight = 0;
};

} // namespace

// Spaces, digits and ASCII punctuation count as Latin too, so a space between two Hangul words
// forms a run of its own. U+FFFD falls outside both ranges.
bool IsLatinCodePoint(char32_t c) { return c < 0x0250 || (c >= 0x1E00 && c < 0x1F00); }

std::vector<ScriptRun> SplitLatinRuns(std::string_view utf8) {
    std::vector<ScriptRun> out;
    size_t start = 0, at = 0;
    for (std::string_view cp : ui::Utf8CodePoints(utf8)) {
        const bool latin = IsLatinCodePoint(FirstCodePoint(cp));
        if (!out.empty() && out.back().latin == latin) {
            // Widens the last run to end after this code point. For "가AB", A starts a run at byte
            // 3, and B at byte 4 stretches it to 4 + 1 - 3 = 2 bytes. The runs are views into
            // `utf8`.
            out.back().text = utf8.substr(start, at + cp.size() - start);
        } else {
            start = at;
            out.push_back({utf8.substr(at, cp.size()), latin});
        }
        at += cp.size();
    }
    return out;
}

FontCache::FontCache(std::string regularFile, std::string boldFile) : m_files{std::move(regularFile), std::move(boldFile), {}, {}} {}

FontCache::FontCache(FontFiles files) : m_files(std::move(files)) {}

const std::string& FontCache::FileOf(FontKey key) const {
    // The family is chosen before the weight: bold Latin text without a Latin bold file gets the
    // regular Latin file, not the other family's bold one.
    const bool latin = key.latin && !m_files.latin.empty();
    const std::string& bold = latin ? m_files.latinBold : m_files.bold;
    if (key.bold && !bold.empty()) return bold;
    return latin ? m_files.latin : m_files.regular;
}

FontCache::~FontCache() {
    for (auto& [key, face] : m_faces)
        if (face.font) TTF_CloseFont(face.font);
}

FontCache::Face* FontCache::FaceOf(FontKey key) {
    auto it = m_faces.find(key);
    if (it != m_faces.end()) return it->second.font ? &it->second : nullptr;
    // The entry is made before opening, so a failed face stays as a null font and is neither
    // retried nor logged again for that key. Map nodes don't move, so returned Face pointers
    // survive later insertions.
    Face& face = m_faces[key];
    const std::string& file = FileOf(key);
    const bool boldFile = key.bold && file != (key.latin && !m_files.latin.empty() ? m_files.latin : m_files.regular);
    face.font = TTF_OpenFont(file.c_str(), key.size);
    if (!face.font) {
        s_log.Warn("cannot open the font {} at {} px: {}", file, key.size, TTF_GetError());
        return nullptr;
    }
    int style = TTF_STYLE_NORMAL;
    // Bold is synthesised only when no separate bold file was picked; otherwise the strokes would
    // be thickened twice.
    if (key.bold && !boldFile) style |= TTF_STYLE_BOLD;
    if (key.italic) style |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(face.font, style);
    return &face;
}

_TTF_Font* FontCache::Get(FontKey key) {
    Face* face = FaceOf(key);
    return face ? face->font : nullptr;
}

float FontCache::Width(FontKey key, std::string_view text) {
    Face* face = FaceOf(key);
    // Without a face, each visible character counts as half the font size, so four characters at
    // 14 pixels measure 28 and layout still works.
    if (!face) return static_cast<float>(VisibleCharacterCount(text)) * key.size / 2.0f;
    std::string s(text);
    if (auto it = face->widths.find(s); it != face->widths.end()) return it->second;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(face->font, s.c_str(), &w, &h) != 0) w = 0;
    // The limit applies per face. A full table is emptied outright, which costs only measuring
    // again and keeps ever-changing labels from growing it without end.
    if (face->widths.size() >= kMaxCachedWidths) face->widths.clear();
    face->widths.emplace(std::move(s), static_cast<float>(w));
    return static_cast<float>(w);
}

float FontCache::LineHeight(FontKey key) {
    Face* face = FaceOf(key);
    return face ? static_cast<float>(TTF_FontLineSkip(face->font)) : static_cast<float>(key.size);
}

TextLayoutResult LayOutText(FontCache& fonts, const TextLayoutRequest& request) {
    LineBuilder builder(fonts, request);
    if (request.runs) {
        for (const auto& run : *request.runs) builder.Add(run);
    }
    return builder.Finish();
}

} // namespace engine::window
