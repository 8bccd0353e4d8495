#pragma once
// A material with named float properties, the values a shader reads that effects animate (a brightness
// fade, the split point of a two-colour background). A graphic holds it as its plain shared, read-only
// material; whoever made it keeps this typed handle and changes the properties through it, so a change
// reaches every graphic that shows the material.
// Two effects are drawn by the renderers themselves: the grey-scale material of locked or disabled things,
// and a brightness property that darkens what it is on.
#include "engine/ui/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Made through `Create` only: a plain material has no type to tell the two apart, so the renderer finds
// the properties of a graphic's material by the deleter that `Create` gives it.
struct PropertyMaterial : Material {
    std::map<std::string, float, std::less<>> floats;

    struct Deleter {
        void operator()(PropertyMaterial* material) const { delete material; }
    };
    static std::shared_ptr<PropertyMaterial> Create(std::string shader) {
        std::shared_ptr<PropertyMaterial> material(new PropertyMaterial(), Deleter{});
        material->name = std::move(shader);
        return material;
    }
    // The properties of a graphic's material, when it was made by `Create`; null otherwise.
    static const PropertyMaterial* Of(const std::shared_ptr<const Material>& material) {
        return material && std::get_deleter<Deleter>(material) ? static_cast<const PropertyMaterial*>(material.get()) : nullptr;
    }
    void SetFloat(std::string_view property, float value) { floats.insert_or_assign(std::string(property), value); }
    // 0 for a property never set, as a shader reads an unset uniform.
    float GetFloat(std::string_view property) const {
        auto it = floats.find(property);
        return it == floats.end() ? 0.0f : it->second;
    }
    bool HasFloat(std::string_view property) const { return floats.find(property) != floats.end(); }
};

// The name of the grey-scale material; screens spell it in either case ("GrayScale", "grayscale").
inline constexpr std::string_view kGrayScaleMaterial = "grayscale";
// The word that makes a float property a brightness ("_Brightness_Fade_1"), in any case.
inline constexpr std::string_view kBrightnessProperty = "brightness";

// Whether `material` draws its graphic in grey: its name is the grey-scale material's, in any case.
bool IsGrayScale(const Material* material);
// The factor a material's brightness property puts on the colour it draws: its first float property whose
// name holds the brightness word, clamped to 0..1 (a colour cannot be modulated above itself); 1 for a
// material without one.
float BrightnessOf(const std::shared_ptr<const Material>& material);

} // namespace engine
