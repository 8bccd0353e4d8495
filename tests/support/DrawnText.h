#pragma once
// What a label looks like once drawn: its text command in the frame's draw list, the colour of what it
// stands on (the last filled command under its centre drawn before it) and whether anything opaque is
// drawn over it afterwards. Headless screens are checked through the same list the window draws.
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <optional>
#include <string>

namespace testsupport {

struct DrawnText {
    std::string text;             // the runs joined
    engine::Color color;          // the label's drawn colour
    engine::Color ground;         // what it is drawn on (the clear colour when nothing)
    bool covered = false;         // an opaque rectangle or picture is drawn over its centre afterwards
    std::string coveredBy;        // the name of the last object drawn over it
    // Luminance difference between the text and what it stands on (0 to 1).
    float Contrast() const {
        auto lum = [](engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
        return std::fabs(lum(color) - lum(ground));
    }
    bool Readable() const { return !text.empty() && !covered && Contrast() >= 0.4f; }
};

inline std::optional<DrawnText> FindDrawnText(engine::World& world, const engine::Text& label) {
    const engine::DrawList list = engine::BuildDrawList(world);
    std::optional<size_t> at;
    for (size_t i = 0; i < list.commands.size(); ++i)
        if (list.commands[i].kind == engine::DrawKind::Text && list.commands[i].object == &label.gameObject()) at = i;
    if (!at) return std::nullopt;
    const auto& command = list.commands[*at];
    DrawnText drawn;
    for (const auto& run : command.runs) drawn.text += run.text;
    drawn.color = command.color;
    drawn.ground = list.clearColor;
    const engine::Vector2 centre = command.rect.center();
    auto filledOver = [&](const engine::DrawCommand& c) {
        return (c.kind == engine::DrawKind::Rect || c.kind == engine::DrawKind::Sprite) && c.rect.Contains(centre);
    };
    for (size_t i = 0; i < *at; ++i) {
        const auto& c = list.commands[i];
        if (!filledOver(c)) continue;
        // Blended over what lay there before, as the window draws it.
        const float a = c.color.a;
        drawn.ground = {c.color.r * a + drawn.ground.r * (1 - a), c.color.g * a + drawn.ground.g * (1 - a),
                        c.color.b * a + drawn.ground.b * (1 - a), 1};
    }
    for (size_t i = *at + 1; i < list.commands.size(); ++i)
        if (filledOver(list.commands[i]) && list.commands[i].color.a >= 0.5f) {
            drawn.covered = true;
            drawn.coveredBy = list.commands[i].object ? list.commands[i].object->GetName() : std::string("?");
        }
    return drawn;
}

} // namespace testsupport
