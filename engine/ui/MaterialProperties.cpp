/*
 * Answers whether a material draws in grey and how bright it is, by matching names without regard
 * to case.
 */
#include "engine/ui/MaterialProperties.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// The cast matters: `std::tolower` is undefined for negative values, which a plain char can hold.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool ContainsNoCase(std::string_view text, std::string_view word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char x, char y) { return Lower(x) == Lower(y); }) != text.end();
}

} // namespace

bool IsGrayScale(const Material* material) { return material && EqualsNoCase(material->name, kGrayScaleMaterial); }

float BrightnessOf(const std::shared_ptr<const Material>& material) {
    const PropertyMaterial* properties = PropertyMaterial::Of(material);
    if (!properties) return 1;
    // The map is sorted by name, so among several matches the first in that order wins, whatever
    // order they were set in.
    for (const auto& [name, value] : properties->floats)
        if (ContainsNoCase(name, kBrightnessProperty)) return Mathf::Clamp01(value);
    return 1;
}

} // namespace engine
