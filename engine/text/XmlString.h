#pragma once
// A single string value as an XML document, the way a serializer of one string writes it: the UTF-8
// declaration, then one `string` element holding the XML-escaped text, without indentation. Reading
// accepts what that writer makes, attributes on the element and a line break after the declaration.
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

std::string ToXmlString(std::string_view value);
// The element's text with its entities resolved; none for anything that is not such a document.
std::optional<std::string> FromXmlString(std::string_view document);

} // namespace engine::text
