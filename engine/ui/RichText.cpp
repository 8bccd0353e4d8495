/*
 * Turns label markup into runs of evenly styled text. ParseRichText scans left to right, hands
 * each short tag body to ReadTag and applies the answer to depth counters and value stacks, which
 * set the style of the next run. ReadTag tries ParseHtmlColor first and ParseNamedColor second for
 * a colour value. StripRichText joins the runs of that same parser, so both agree on what counts
 * as markup, while EscapeRichText is meant to be applied to text before it is parsed.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace engine::ui {

namespace {
// Returns 0 to 15, or -1 for anything that is no hex digit, which ParseHtmlColor tests for as a
// negative value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

enum class TagKind { None, Bold, Italic, Size, Color };

// Longer than any tag of ours ("color='#RRGGBBAA'", "color=lightblue", "size=" and a long number), so longer bodies are text.
constexpr size_t kMaxTagBody = 32;

struct Tag {
    TagKind kind = TagKind::None;
    bool closing = false;
    int size = 0;
    Color color;
};

// Reads a tag body (between '<' and '>'); kind None when it is not one of ours.
Tag ReadTag(std::string_view body) {
    Tag t;
    if (!body.empty() && body[0] == '/') {
        t.closing = true;
        body.remove_prefix(1);
        // The rest must match exactly: "/size=3" keeps kind None and is shown as text, although
        // `closing` is already set.
        if (body == "b") t.kind = TagKind::Bold;
        else if (body == "i") t.kind = TagKind::Italic;
        else if (body == "size") t.kind = TagKind::Size;
        else if (body == "color") t.kind = TagKind::Color;
        return t;
    }
    if (body == "b") {
        t.kind = TagKind::Bold;
    } else if (body == "i") {
        t.kind = TagKind::Italic;
    } else if (body.starts_with("size=")) {
        auto v = body.substr(5);
        int n = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The number must fill the whole value, so "12px" is refused because p stops at the 'p'.
        // The second test refuses an empty value, where p is both start and end.
        if (p == v.data() + v.size() && p != v.data()) {
            // All digits: a number past the int range is as clamped as one past the maximum.
            if (ec == std::errc::result_out_of_range) n = kMaxRichTextSize;
            // Zero is refused because a size of 0 in a TextRun already means the label's own size.
            if ((ec == std::errc{} || ec == std::errc::result_out_of_range) && n > 0) {
                t.kind = TagKind::Size;
                t.size = std::min(n, kMaxRichTextSize);
            }
        }
    } else if (body.starts_with("color=")) {
        auto v = body.substr(6);
        // Without the length test a single quote character would count as its own opening and
        // closing quote. Unequal quotes stay in place, and then neither colour parser accepts the
        // value.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
        if (ParseHtmlColor(v, t.color) || ParseNamedColor(v, t.color)) t.kind = TagKind::Color;
    }
    return t;
}
} // namespace

bool ParseNamedColor(std::string_view name, Color& out) {
    // The colour names the toolkit family's rich text knows, with its values (not all of them the web's:
    // darkblue is #0000a0 there).
    struct Named {
        std::string_view name;
        // Packed with red in the top byte, then green, blue and alpha.
        std::uint32_t rgba;
    };
    static constexpr Named kNames[] = {
        {"aqua", 0x00ffffff},   {"black", 0x000000ff},     {"blue", 0x0000ffff},     {"brown", 0xa52a2aff},
        {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff},  {"fuchsia", 0xff00ffff},  {"green", 0x008000ff},
        {"grey", 0x808080ff},   {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},     {"magenta", 0xff00ffff},
        {"maroon", 0x800000ff}, {"navy", 0x000080ff},      {"olive", 0x808000ff},    {"orange", 0xffa500ff},
        {"purple", 0x800080ff}, {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},   {"teal", 0x008080ff},
        {"white", 0xffffffff},  {"yellow", 0xffff00ff},
    };
    for (const auto& n : kNames) {
        if (n.name != name) continue;
        // For orange, 0xffa500ff, a shift of 16 leaves 0xa5, which is 165, so green becomes about
        // 0.647.
        auto channel = [&](int shift) { return static_cast<float>((n.rgba >> shift) & 0xFF) / 255.0f; };
        out = Color{channel(24), channel(16), channel(8), channel(0)};
        return true;
    }
    return false;
}

bool ParseHtmlColor(std::string_view text, Color& out) {
    // With the length settled first, text[0] exists and the digits after it always form whole
    // pairs, three or four of them.
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha keeps this 1 when the text has only three pairs.
    float ch[4] = {1, 1, 1, 1};
    // Channels gather in `ch`, so a bad digit in the last pair still leaves `out` untouched. In
    // "#ff8000" the second round reads '8' and '0', giving 128 / 255.
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color{ch[0], ch[1], ch[2], ch[3]};
    return true;
}

// Bold and italic need only a depth, while sizes and colours are stacked so that a closing tag
// brings back the enclosing value: "<size=20>a<size=30>b</size>c" yields sizes 20, 30 and 20. Each
// kind is tracked apart, so tags may close in a different order than they opened. Text without
// visible characters gives no runs.
std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<int> sizes;
    std::vector<Color> colors;
    int bold = 0, italic = 0;
    TextRun cur;
    // Stores the finished run with the style it was given earlier, then styles `cur` for the text
    // to come. Neighbouring tags add no empty runs.
    auto flush = [&] {
        if (!cur.text.empty()) runs.push_back(cur);
        cur.text.clear();
        cur.bold = bold > 0;
        cur.italic = italic > 0;
        cur.size = sizes.empty() ? 0 : sizes.back();
        cur.hasColor = !colors.empty();
        cur.color = colors.empty() ? Color{} : colors.back();
    };
    // The next '>' is looked up once and kept until the scan passes it, so text full of '<' without a
    // '>' after them (or escaped outside text, where every '<' is inert) costs linear time.
    size_t nextClose = text.find('>');
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            // A npos result is kept for good, since no later search could find a '>' either.
            if (nextClose != std::string_view::npos && nextClose <= i) nextClose = text.find('>', i + 1);
            const size_t close = nextClose;
            if (close != std::string_view::npos && close - i - 1 <= kMaxTagBody) {
                // A refused body consumes only its '<'. In "<x<b>" the body "x<b" fails, the scan
                // goes on, and the second '<' then forms a bold tag with the same '>'.
                Tag tag = ReadTag(text.substr(i + 1, close - i - 1));
                if (tag.kind != TagKind::None) {
                    // A closing tag without its opening one is markup all the same; it changes nothing.
                    switch (tag.kind) {
                    // The floor at zero matters: if a stray closing tag took the depth to -1, the
                    // next opening tag would only bring it back to 0 and show nothing.
                    case TagKind::Bold: bold = tag.closing ? std::max(0, bold - 1) : bold + 1; break;
                    case TagKind::Italic: italic = tag.closing ? std::max(0, italic - 1) : italic + 1; break;
                    case TagKind::Size:
                        if (!tag.closing) sizes.push_back(tag.size);
                        else if (!sizes.empty()) sizes.pop_back();
                        break;
                    case TagKind::Color:
                        if (!tag.closing) colors.push_back(tag.color);
                        else if (!colors.empty()) colors.pop_back();
                        break;
                    case TagKind::None: break;
                    }
                    // Must follow the switch, because flush reads the changed counters and stacks
                    // for the next run.
                    flush();
                    i = close + 1;
                    continue;
                }
            }
        }
        cur.text += text[i];
        ++i;
    }
    // Text after the last tag is still in `cur` and would be lost without this call.
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (auto& r : ParseRichText(text)) out += r.text;
    return out;
}

// The pieces are views into `s`, so the caller must keep that storage alive while using them.
std::vector<std::string_view> Utf8CodePoints(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xE2 shifted right by 4 is 0xE, so three
        // bytes. A stray continuation byte matches no pattern and counts as one.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off at the end of the text yields just the bytes that are left.
        len = std::min(len, s.size() - i);
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}

std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        out += c;
        // "<b>" now has a body that begins with the inserted space, which matches no name in
        // ReadTag.
        if (c == '<') out += kZeroWidthSpace;
    }
    return out;
}

} // namespace engine::ui
