// The ".NET-style" text formatter that texts from content and servers go through.
#include "FuzzSupport.h"

#include "engine/text/Format.h"

#include <cstdint>
#include <limits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view format = fuzzsupport::Text(data, size);
    const std::string a = engine::text::Format(format, 1234567, -3.25, "text", 0.7f, std::numeric_limits<std::int64_t>::min(),
                                               std::numeric_limits<std::uint64_t>::max(), 1e300, true);
    const std::string b = engine::text::Format(format);
    // Widths and precisions are clamped: the result stays near the size of what it was made from.
    fuzzsupport::Require(a.size() <= 160 * (size + 8), "formatted text stays bounded");
    fuzzsupport::Require(b.size() <= 160 * (size + 8), "formatted text without arguments stays bounded");
    return 0;
}
