#pragma once
// Three bars the screens place in their layouts: a fill gauge with a label, a signed graph that grows from
// the centre line, and a row of star icons of which one is lit.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Norvik {

class UIBarGage : public engine::Behaviour {
public:
    UIBarGage(engine::Image* gage, engine::Text* label) : m_gage(gage), m_label(label) {}
    void Show();
    void Close();
    bool Visible() const;
    void SetVisible(bool visible);
    // The fill amount, 0 to 1.
    void SetValue(float value);
    void SetLabel(const std::string& text);

private:
    engine::Ref<engine::Image> m_gage;
    engine::Ref<engine::Text> m_label;
};

class UIBarGraph : public engine::Behaviour {
public:
    UIBarGraph(engine::Image* graph, int min, int max) : m_graph(graph), m_min(min), m_max(max) {}
    void Show();
    void Close();
    int Min() const { return m_min; }
    void SetMin(int v) { m_min = v; }
    int Max() const { return m_max; }
    void SetMax(int v) { m_max = v; }
    int Value() const { return m_value; }
    // Clamped to [min, max]: width |v|, x v / 2 (so it grows right for positive values and left for
    // negative ones), red up to 0 and blue above.
    void SetValue(int v);

private:
    engine::Ref<engine::Image> m_graph;
    int m_min = 0;
    int m_max = 0;
    int m_value = 0;
};

class UIBarStar : public engine::Behaviour {
public:
    explicit UIBarStar(std::vector<engine::GameObject*> icons);
    void Show(int num);
    void Close();
    // Lights only the icon at position num - 1; none for 0 or beyond the row.
    void SetNumber(int num);

private:
    std::vector<engine::Ref<engine::GameObject>> m_iconArray;
};

} // namespace Norvik
