/*
 * Keeps a line's points and its look as plain data, with index access that tolerates a bad index.
 */
#pragma once
// A polyline through points, with widths and colours along it. State for logic; a window front end may
// draw it.
#include "engine/anim/MeshRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class LineRenderer : public Behaviour {
public:
    int positionCount() const { return static_cast<int>(m_positions.size()); }
    // A negative count empties the line. Growing keeps the old points and adds default ones;
    // shrinking drops points from the end.
    void SetPositionCount(int count) { m_positions.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
    // Doesn't grow the list: with 3 points, index 3 is ignored, so set the count first.
    void SetPosition(int index, Vector3 p) {
        if (index >= 0 && static_cast<size_t>(index) < m_positions.size()) m_positions[static_cast<size_t>(index)] = p;
    }
    // An index out of range yields a default Vector3.
    Vector3 GetPosition(int index) const {
        return index >= 0 && static_cast<size_t>(index) < m_positions.size() ? m_positions[static_cast<size_t>(index)] : Vector3{};
    }
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
    const std::vector<Vector3>& positions() const { return m_positions; }

    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    int sortingOrder = 0;
    RendererMaterial material;

private:
    std::vector<Vector3> m_positions;
};

} // namespace engine
