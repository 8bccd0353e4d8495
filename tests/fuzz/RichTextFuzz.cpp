// The rich-text parser of labels, on texts from content, servers and other players.
#include "FuzzSupport.h"

#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::ui;
    const std::string_view text = fuzzsupport::Text(data, size);
    for (const auto& run : ParseRichText(text))
        fuzzsupport::Require(run.size >= 0 && run.size <= kMaxRichTextSize, "sizes are clamped");
    fuzzsupport::Require(StripRichText(text).size() <= size, "stripping never adds text");
    // Escaped outside text never forms a tag: every byte shows, unstyled.
    const std::string escaped = EscapeRichText(text);
    std::size_t shown = 0;
    for (const auto& run : ParseRichText(escaped)) {
        fuzzsupport::Require(run.size == 0 && !run.bold && !run.italic && !run.hasColor, "escaped text stays unstyled");
        shown += run.text.size();
    }
    fuzzsupport::Require(shown == escaped.size(), "escaped text shows whole");
    (void)Utf8CodePoints(text);
    engine::Color color;
    (void)ParseHtmlColor(text, color);
    return 0;
}
