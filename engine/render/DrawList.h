#pragma once
// One frame's picture as a flat list, built from the object tree: world sprites and skeletons first (by
// their sorting order), then every canvas's graphics in the order the event system hits them (canvas
// sorting order, then hierarchy order), so what is drawn on top is what takes the tap. Rectangles are in
// screen pixels with the origin at the lower left, like `RectTransform::WorldRect`. Colours already carry
// the selectable tint and the alpha of the canvas groups above; what a graphic's material does to them (grey
// scale, brightness) is the renderer's to draw.
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

enum class DrawKind : int {
    Rect = 0,         // a filled rectangle: an image without a sprite
    Sprite = 1,       // an image's sprite, from the atlas page that holds it
    Text = 2,         // a label's styled runs
    Placeholder = 3,  // a skeleton or a sprite nobody can show: an outlined box with a name
};

struct DrawCommand {
    DrawKind kind = DrawKind::Rect;
    Rect rect;
    Color color = Color::White();
    std::optional<Rect> clip;  // from the `RectMask2D`s above
    int sortingOrder = 0;
    const GameObject* object = nullptr;  // a borrow for this frame
    // The graphic's material: drawn in grey (picture and colours), and its colours times `brightness`.
    bool grayScale = false;
    float brightness = 1;

    // Sprite: what to cut from its page, how, and the factor from sprite pixels to screen pixels
    // (sliced borders keep their pixel size on the canvas).
    Sprite sprite;
    ImageTypeKind imageType = ImageTypeKind::Simple;
    float pixelScale = 1;

    // Text: the runs laid out inside `rect`, `fontSize` in canvas units and `pixelScale` from canvas units
    // to screen pixels.
    std::vector<ui::TextRun> runs;
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchorKind alignment = TextAnchorKind::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    FontStyleKind fontStyle = FontStyleKind::Normal;

    // Placeholder: the shown name (the current attachment, the sprite's name or the object's name).
    std::string label;
};

struct DrawList {
    Color clearColor = Color::Black();
    std::vector<DrawCommand> commands;
};

// Walks the world's loaded scenes and canvases; inactive objects, disabled components and invisible
// colours add nothing.
DrawList BuildDrawList(World& world);

} // namespace engine
