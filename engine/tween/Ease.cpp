/*
 * Maps a time fraction to an eased fraction, converts eases to and from their names, and evaluates
 * keyframed curves. The easing half keeps no state: it pins both ends and runs a tweeny equation
 * in between. The curve half owns a key list ordered by time; the constructor sorts it, `AddKey`
 * keeps the order, and the binary search in `Evaluate` depends on it.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>

namespace engine {

namespace {

using tweeny::easing;

// A template because each tweeny equation has its own type. Running from 0 to 1 makes the result
// the fraction itself; the back and elastic curves may leave that range on the way.
template <class E>
float Run(const E& e, float t) {
    return e.run(t, 0.0f, 1.0f);
}

// The position of a name is the numeric value of its `Ease`, and both lookups below rely on that:
// "OutQuad" sits at index 5 and `Ease::OutQuad` is 5. A new ease needs the same place in both
// lists.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",    "OutSine",      "InOutSine",   "InQuad",     "OutQuad",     "InOutQuad",
    "InCubic",   "OutCubic",  "InOutCubic",   "InQuart",     "OutQuart",   "InOutQuart",  "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",     "InOutExpo",  "InCirc",      "OutCirc",
    "InOutCirc", "InElastic", "OutElastic",   "InOutElastic", "InBack",    "OutBack",     "InOutBack",
    "InBounce",  "OutBounce", "InOutBounce",
};

} // namespace

float EvaluateEase(Ease ease, float t) {
    // The equations are only close to 0 and 1 at the ends (the exponential ones miss by 2^-10).
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Run(easing::sinusoidalIn, t);
    case Ease::OutSine: return Run(easing::sinusoidalOut, t);
    case Ease::InOutSine: return Run(easing::sinusoidalInOut, t);
    case Ease::InQuad: return Run(easing::quadraticIn, t);
    case Ease::OutQuad: return Run(easing::quadraticOut, t);
    case Ease::InOutQuad: return Run(easing::quadraticInOut, t);
    case Ease::InCubic: return Run(easing::cubicIn, t);
    case Ease::OutCubic: return Run(easing::cubicOut, t);
    case Ease::InOutCubic: return Run(easing::cubicInOut, t);
    case Ease::InQuart: return Run(easing::quarticIn, t);
    case Ease::OutQuart: return Run(easing::quarticOut, t);
    case Ease::InOutQuart: return Run(easing::quarticInOut, t);
    case Ease::InQuint: return Run(easing::quinticIn, t);
    case Ease::OutQuint: return Run(easing::quinticOut, t);
    case Ease::InOutQuint: return Run(easing::quinticInOut, t);
    case Ease::InExpo: return Run(easing::exponentialIn, t);
    case Ease::OutExpo: return Run(easing::exponentialOut, t);
    case Ease::InOutExpo: return Run(easing::exponentialInOut, t);
    case Ease::InCirc: return Run(easing::circularIn, t);
    case Ease::OutCirc: return Run(easing::circularOut, t);
    case Ease::InOutCirc: return Run(easing::circularInOut, t);
    case Ease::InElastic: return Run(easing::elasticIn, t);
    case Ease::OutElastic: return Run(easing::elasticOut, t);
    case Ease::InOutElastic: return Run(easing::elasticInOut, t);
    case Ease::InBack: return Run(easing::backIn, t);
    case Ease::OutBack: return Run(easing::backOut, t);
    case Ease::InOutBack: return Run(easing::backInOut, t);
    case Ease::InBounce: return Run(easing::bounceIn, t);
    case Ease::OutBounce: return Run(easing::bounceOut, t);
    case Ease::InOutBounce: return Run(easing::bounceInOut, t);
    }
    // Reached only by a value that matches no enumerator, such as a cast integer; it then acts as
    // linear.
    return t;
}

// The match is exact and case-sensitive. `out` keeps its value on failure, so a caller can preset
// a fallback.
bool ParseEase(std::string_view name, Ease& out) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

std::string_view EaseName(Ease ease) {
    // A negative value turns into a huge index here, so the single range check below catches it
    // too.
    auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

AnimationCurve::AnimationCurve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // The stable sort leaves keys with equal times in the order they were given.
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With both inner tangents equal to the slope of the chord, the cubic becomes a straight line:
    // (0, 0) to (2, 10) gives slope 5. Equal times would divide by zero, hence the 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Key key) {
    // A key with an already used time goes after the existing ones, the same tie order the
    // constructor gives.
    auto it = std::upper_bound(m_keys.begin(), m_keys.end(), key.time, [](float t, const Key& k) { return t < k.time; });
    m_keys.insert(it, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // Finds the first key later than `time`. The end checks above mean it has a key before it, so
    // `a` and `b` enclose the time.
    auto it = std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *it;
    const Key& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time while `s` runs from 0 to 1, so they are scaled by `dt`.
    // With keys (0, 0) and (2, 10), zero tangents and time 0.5, `s` is 0.25, `h01` is 0.15625 and
    // the result 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

} // namespace engine
