#pragma once
// A material with named float properties, the values a shader reads that effects animate (a brightness
// fade, the split point of a two-colour background). A graphic holds it as its plain shared, read-only
// material; whoever made it keeps this typed handle and changes the properties through it, so a change
// reaches every graphic that shows the material.
#include "engine/ui/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct PropertyMaterial : Material {
    std::map<std::string, float, std::less<>> floats;

    static std::shared_ptr<PropertyMaterial> Create(std::string shader) {
        auto material = std::make_shared<PropertyMaterial>();
        material->name = std::move(shader);
        return material;
    }
    void SetFloat(std::string_view property, float value) { floats.insert_or_assign(std::string(property), value); }
    // 0 for a property never set, as a shader reads an unset uniform.
    float GetFloat(std::string_view property) const {
        auto it = floats.find(property);
        return it == floats.end() ? 0.0f : it->second;
    }
    bool HasFloat(std::string_view property) const { return floats.find(property) != floats.end(); }
};

} // namespace engine
