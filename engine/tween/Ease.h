#pragma once
// Easing curves of the tween engine: the standard names over tweeny's equations, and `AnimationCurve`,
// a keyframed curve used as a custom ease or evaluated on its own.
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

enum class Ease : int {
    Linear = 0,
    InSine = 1, OutSine = 2, InOutSine = 3,
    InQuad = 4, OutQuad = 5, InOutQuad = 6,
    InCubic = 7, OutCubic = 8, InOutCubic = 9,
    InQuart = 10, OutQuart = 11, InOutQuart = 12,
    InQuint = 13, OutQuint = 14, InOutQuint = 15,
    InExpo = 16, OutExpo = 17, InOutExpo = 18,
    InCirc = 19, OutCirc = 20, InOutCirc = 21,
    InElastic = 22, OutElastic = 23, InOutElastic = 24,
    InBack = 25, OutBack = 26, InOutBack = 27,
    InBounce = 28, OutBounce = 29, InOutBounce = 30,
};

// The ease of a new tween when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased fraction of `t` in [0, 1]; exactly 0 at 0 and 1 at 1 so tweens land on their end values.
float EvaluateEase(Ease ease, float t);
// Looks an ease up by its name ("OutBack"); false when unknown.
bool ParseEase(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

using EaseFunction = std::function<float(float)>;

// A curve through keyframes with Hermite tangents (zero tangents give smooth steps); clamped at both ends.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    void AddKey(Key key);
    const std::vector<Key>& keys() const { return m_keys; }
    float Evaluate(float time) const;

private:
    std::vector<Key> m_keys;  // sorted by time
};

} // namespace engine
