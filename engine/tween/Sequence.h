#pragma once
// A timeline of tweens and callbacks that plays as one tween. Tweens added to it leave the manager's top
// level and are driven by the sequence only; they start (and capture their start values) when the
// sequence reaches them, and die with it.
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();
    ~Sequence() override;

    // Adds at the current end of the timeline.
    Sequence& Append(Tween& tween);
    // Adds at the start time of the tween added last (Append or Insert), so both run together.
    Sequence& Join(Tween& tween);
    Sequence& Insert(float atSeconds, Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything already in the sequence later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback fn);
    Sequence& InsertCallback(float atSeconds, Callback fn);

    size_t ItemCount() const { return m_items.size(); }

protected:
    void Render(float localTime, int loop, bool fireCallbacks) override;
    void ReleaseTargets() override;
    bool LinksAlive() const override;

private:
    struct Item {
        float at = 0;
        std::shared_ptr<Tween> tween;  // or a callback
        Callback callback;
    };
    bool Adopt(Tween& tween);
    void Place(float at, Tween& tween);
    void RewindChildren();

    std::vector<Item> m_items;
    float m_lastStart = 0;
    float m_time = -1;  // sequence time last shown in the current loop; -1 before the loop's first frame
    int m_loop = -1;
};

} // namespace engine
