#pragma once
// Draws its object's mesh with a material; the material's named texture offsets and scales are what
// scrolling or stretched effects animate.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The per-renderer state of a material: its main texture and the offset and scale of each named texture
// (offset (0, 0) and scale (1, 1) until set).
struct RendererMaterial {
    std::string mainTexture;
    std::map<std::string, Vector2, std::less<>> textureOffsets;
    std::map<std::string, Vector2, std::less<>> textureScales;

    void SetTextureOffset(std::string_view name, Vector2 offset) { textureOffsets.insert_or_assign(std::string(name), offset); }
    Vector2 GetTextureOffset(std::string_view name) const {
        auto it = textureOffsets.find(name);
        return it == textureOffsets.end() ? Vector2{0, 0} : it->second;
    }
    void SetTextureScale(std::string_view name, Vector2 scale) { textureScales.insert_or_assign(std::string(name), scale); }
    Vector2 GetTextureScale(std::string_view name) const {
        auto it = textureScales.find(name);
        return it == textureScales.end() ? Vector2{1, 1} : it->second;
    }
};

class MeshRenderer : public Behaviour {
public:
    RendererMaterial material;
    int sortingOrder = 0;
};

} // namespace engine
