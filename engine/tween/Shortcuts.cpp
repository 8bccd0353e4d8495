/*
 * Builds ready-made tweens for transforms, colours, volume, text, shakes and paths, all created by
 * the current `TweenManager`. Plain properties use a value tween with a getter and a setter;
 * shakes and punches add a computed offset to a captured origin; paths and typed text work out the
 * whole value from the fraction. Data captured at the start sits in shared pointers, because the
 * start and step lambdas both need it. Lambdas on components hold raw pointers, so those tweens
 * are also linked to their component.
 */
#include "engine/tween/Shortcuts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {

namespace {

template <class T>
ValueTween<T>& MakeValue(Component& owner, typename ValueTween<T>::Getter g, typename ValueTween<T>::Setter s, T to,
                         float duration, bool snapping = false) {
    auto& tween = TweenManager::Current().Make<ValueTween<T>>(std::move(g), std::move(s), to, duration);
    // The getter and setter hold the owner's raw address, so the tween is linked to that owner as
    // well as targeting it.
    tween.SetTarget(&owner).SetLink(owner);
    tween.SetSnapping(snapping);
    return tween;
}

// One axis of a vector property, tweened as a float; the other axes keep what they hold at each step.
template <class Owner, class V>
FloatTween& AxisTween(Owner& t, V (Owner::*get)() const, void (Owner::*set)(V), float V::*axis, float to,
                      float duration, bool snapping = false) {
    // Reading the whole vector again at each step lets an x tween and a y tween run on one object
    // without undoing each other's work.
    return MakeValue<float>(
        t, [p = &t, get, axis] { return (p->*get)().*axis; },
        [p = &t, get, set, axis](float x) {
            V v = (p->*get)();
            v.*axis = x;
            (p->*set)(v);
        },
        to, duration, snapping);
}

// Builds the offsets a shake passes through: 0, then the random points, then 0 again.
std::shared_ptr<std::vector<Vector3>> ShakePoints(float duration, Vector3 strength, int vibrato, float randomness,
                                                  bool fadeOut) {
    // `vibrato` is points per second, rounded down: 10 over 0.5 seconds gives 5. At least two
    // points are kept so that a very short shake still moves.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    auto points = std::make_shared<std::vector<Vector3>>();
    points->reserve(static_cast<size_t>(count) + 2);
    points->push_back(Vector3::Zero());
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        // The strength fades in equal steps: with four points the factors are 1, 0.75, 0.5 and
        // 0.25, and the closing zero point finishes the fade.
        float decay = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        // Each point lies roughly opposite the one before, off by at most `randomness` degrees.
        // With 0 the shake swings along one line; with 180 any direction can follow.
        if (i > 0) angle = angle - 180.0f + Random::Range(-randomness, randomness);
        float rad = angle * Mathf::Deg2Rad;
        // The angle covers only x and y, so z gets its own swing: the sign alternates and the size
        // is between half and full strength.
        float zSide = (i % 2 == 0 ? 1.0f : -1.0f) * Random::Range(0.5f, 1.0f);
        points->push_back(Vector3(std::cos(rad) * strength.x, std::sin(rad) * strength.y, zSide * strength.z) * decay);
    }
    points->push_back(Vector3::Zero());
    return points;
}

// Treats `f` as a position along equally timed segments. With five points, 0.6 gives 2.4: segment
// 2, 40 percent of the way. There must be at least two points.
Vector3 AlongPoints(const std::vector<Vector3>& points, float f) {
    const float seg = std::clamp(f, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    // At `f` = 1 the index would name the last point, which has no successor; the limit keeps the
    // last segment with a blend of 1 instead.
    size_t k = std::min(static_cast<size_t>(seg), points.size() - 2);
    return Vector3::Lerp(points[k], points[k + 1], seg - static_cast<float>(k));
}

using Vec3Get = std::function<Vector3()>;
using Vec3Set = std::function<void(Vector3)>;

Tween& OffsetTween(Transform& t, float duration, Vec3Get get, Vec3Set set,
                   std::function<Vector3(float)> offsetAt, bool snapping) {
    // Filled when the tween starts and not when it is built, so a tween waiting in a sequence
    // picks up the value of that moment.
    auto origin = std::make_shared<Vector3>();
    auto& tween = TweenManager::Current().Make<FunctionTween>(
        duration, [origin, get] { *origin = get(); },
        [origin, set, offsetAt = std::move(offsetAt), snapping](float f, int) {
            // The offset is added to the captured origin, not to the current value, so steps do
            // not pile up and a zero offset gives back the origin.
            Vector3 v = *origin + offsetAt(f);
            set(snapping ? tweenvalue::Snap(v) : v);
        });
    // The offset function already shapes the motion over time; the default ease would distort it.
    tween.SetEase(Ease::Linear).SetTarget(&t).SetLink(t);
    return tween;
}

Tween& Shake(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut, Vec3Get get,
             Vec3Set set, bool snapping) {
    // The random points are drawn once, when the tween is built, so repeated loops replay the same
    // shake.
    auto points = ShakePoints(duration, strength, vibrato, randomness, fadeOut);
    return OffsetTween(t, duration, std::move(get), std::move(set),
                       [points](float f) { return AlongPoints(*points, f); }, snapping);
}

Vec3Get LocalPositionOf(Transform& t) {
    return [p = &t] { return p->localPosition(); };
}
Vec3Set SetLocalPositionOf(Transform& t) {
    return [p = &t](Vector3 v) { p->SetLocalPosition(v); };
}
Vec3Get ScaleOf(Transform& t) {
    return [p = &t] { return p->localScale(); };
}
Vec3Set SetScaleOf(Transform& t) {
    return [p = &t](Vector3 v) { p->SetLocalScale(v); };
}
Vec3Get EulerOf(Transform& t) {
    return [p = &t] { return p->localEulerAngles(); };
}
Vec3Set SetEulerOf(Transform& t) {
    return [p = &t](Vector3 v) { p->SetLocalEulerAngles(v); };
}

// One UTF-8 character starting at `i`: its byte length (a stray continuation byte counts alone).
size_t CharLength(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte tell the length: 0xC3 shifted right by 5 is 6, so two bytes.
    // Any other byte counts as one, which keeps the calling loops moving forward.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A character cut off at the end of the string yields only the bytes that are there.
    return std::min(n, s.size() - i);
}

// A rich-text tag at `i` ("<b>", "</color>", "<color=#ff0000>"): its length, or 0 when it is plain text.
size_t TagLength(const std::string& s, size_t i, std::string& name, bool& closing) {
    if (s[i] != '<') return 0;
    size_t j = i + 1;
    closing = j < s.size() && s[j] == '/';
    if (closing) ++j;
    size_t nameStart = j;
    while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j]))) ++j;
    // A "<" with no letter after it, as in "a < b", is plain text.
    if (j == nameStart) return 0;
    name = s.substr(nameStart, j - nameStart);
    // Skips the value of an opening tag. In "<color=#ff0000>" the scan stops at the final ">" and
    // the length is 15; another "<" first makes it plain text.
    if (j < s.size() && s[j] == '=' && !closing) {
        while (j < s.size() && s[j] != '>' && s[j] != '<') ++j;
    }
    if (j >= s.size() || s[j] != '>') return 0;
    return j + 1 - i;
}

// Counts whole UTF-8 characters and gives an empty string when `s` has no more than `count` of
// them.
std::string SkipCharacters(const std::string& s, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < s.size(); ++n) i += CharLength(s, i);
    return s.substr(i);
}

Tween& PathTween(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, bool local) {
    // Shared because the start lambda fills the list and the step lambda reads it.
    auto points = std::make_shared<std::vector<Vector3>>();
    Vec3Get get = local ? LocalPositionOf(t) : Vec3Get([p = &t] { return p->position(); });
    Vec3Set set = local ? SetLocalPositionOf(t) : Vec3Set([p = &t](Vector3 v) { p->SetPosition(v); });
    auto& tween = TweenManager::Current().Make<FunctionTween>(
        duration,
        [points, get, waypoints = std::move(waypoints)] {
            // Clearing first keeps a second start from appending to the old path. The current
            // position then becomes the first point, so the object does not jump to the first
            // waypoint.
            points->clear();
            points->push_back(get());
            points->insert(points->end(), waypoints.begin(), waypoints.end());
        },
        [points, set, type](float f, int) { set(EvaluatePath(*points, type, f)); });
    tween.SetTarget(&t).SetLink(t);
    return tween;
}

// Gives `p1` at `u` = 0 and `p2` at `u` = 1; `p0` and `p3` only bend the curve, as the slope at
// `p1` is half of `p2 - p0`. Neighbouring segments therefore meet without a kink.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 SegmentPoint(const std::vector<Vector3>& p, PathType type, size_t k, float u) {
    if (type == PathType::Linear) return Vector3::Lerp(p[k], p[k + 1], u);
    const size_t last = p.size() - 1;
    // The first and last segments lack an outer neighbour, so one is made by mirroring: points at
    // 0 and 3 give -3 before and 6 after. A path of just two points thus stays straight.
    Vector3 p0 = k == 0 ? p[0] * 2.0f - p[1] : p[k - 1];
    Vector3 p3 = k + 2 > last ? p[last] * 2.0f - p[last - 1] : p[k + 2];
    return CatmullRom(p0, p[k], p[k + 1], p3, u);
}

} // namespace

Vector3Tween& DOMove(Transform& t, Vector3 to, float duration, bool snapping) {
    return MakeValue<Vector3>(t, [p = &t] { return p->position(); }, [p = &t](Vector3 v) { p->SetPosition(v); }, to,
                              duration, snapping);
}

FloatTween& DOMoveX(Transform& t, float to, float duration, bool snapping) {
    return AxisTween(t, &Transform::position, &Transform::SetPosition, &Vector3::x, to, duration, snapping);
}

FloatTween& DOMoveY(Transform& t, float to, float duration, bool snapping) {
    return AxisTween(t, &Transform::position, &Transform::SetPosition, &Vector3::y, to, duration, snapping);
}

Vector3Tween& DOLocalMove(Transform& t, Vector3 to, float duration, bool snapping) {
    return MakeValue<Vector3>(t, LocalPositionOf(t), SetLocalPositionOf(t), to, duration, snapping);
}

FloatTween& DOLocalMoveX(Transform& t, float to, float duration, bool snapping) {
    return AxisTween(t, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::x, to, duration, snapping);
}

FloatTween& DOLocalMoveY(Transform& t, float to, float duration, bool snapping) {
    return AxisTween(t, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::y, to, duration, snapping);
}

Vector2Tween& DOAnchorPos(RectTransform& t, Vector2 to, float duration, bool snapping) {
    return MakeValue<Vector2>(
        t, [p = &t] { return p->anchoredPosition(); }, [p = &t](Vector2 v) { p->SetAnchoredPosition(v); }, to, duration,
        snapping);
}

FloatTween& DOAnchorPosX(RectTransform& t, float to, float duration, bool snapping) {
    return AxisTween(t, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, &Vector2::x, to, duration, snapping);
}

FloatTween& DOAnchorPosY(RectTransform& t, float to, float duration, bool snapping) {
    return AxisTween(t, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, &Vector2::y, to, duration, snapping);
}

Vector3Tween& DOScale(Transform& t, float to, float duration) { return DOScale(t, Vector3(to, to, to), duration); }

Vector3Tween& DOScale(Transform& t, Vector3 to, float duration) {
    return MakeValue<Vector3>(t, ScaleOf(t), SetScaleOf(t), to, duration);
}

FloatTween& DOScaleX(Transform& t, float to, float duration) {
    return AxisTween(t, &Transform::localScale, &Transform::SetLocalScale, &Vector3::x, to, duration);
}

FloatTween& DOScaleY(Transform& t, float to, float duration) {
    return AxisTween(t, &Transform::localScale, &Transform::SetLocalScale, &Vector3::y, to, duration);
}

Vector3Tween& DOLocalRotate(Transform& t, Vector3 to, float duration) {
    // The angles are blended as three plain numbers, so going from 350 to 10 turns back through
    // 180 and not forward across 360.
    return MakeValue<Vector3>(t, EulerOf(t), SetEulerOf(t), to, duration);
}

FloatTween& DOFade(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    // No component is known here, so no target or link is set; whatever the two functions refer to
    // must outlive the tween.
    return TweenManager::Current().Make<FloatTween>(std::move(getter), std::move(setter), to, duration);
}

ColorTween& DOFade(std::function<Color()> getter, std::function<void(Color)> setter, float toAlpha, float duration) {
    // Only alpha moves; the colour channels stay what the getter gives at each step.
    auto& tween = TweenManager::Current().Make<ColorTween>(
        getter,
        [getter, setter](Color c) {
            // The other channels of `c` are on their way to the black of the end colour below, so
            // only its alpha is used. Reading the colour anew lets another tween change it
            // meanwhile.
            Color now = getter();
            now.a = c.a;
            setter(now);
        },
        Color(0, 0, 0, toAlpha), duration);
    return tween;
}

ColorTween& DOColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration) {
    return TweenManager::Current().Make<ColorTween>(std::move(getter), std::move(setter), to, duration);
}

FloatTween& DOFade(AudioSource& source, float to, float duration) {
    auto& tween = TweenManager::Current().Make<FloatTween>([s = &source] { return s->volume(); },
                                                          [s = &source](float v) { s->SetVolume(v); }, to, duration);
    // The lambdas above hold the raw address of the source, so the tween is linked to it.
    tween.SetTarget(&source).SetLink(source);
    return tween;
}

FloatTween& DOFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return TweenManager::Current().Make<FloatTween>(std::move(getter), std::move(setter), to, duration);
}

// Tags are stepped over without counting: "<b>Hi</b>" has 2 characters with rich text and 9
// without.
size_t VisibleCharacterCount(const std::string& text, bool richText) {
    size_t count = 0;
    std::string name;
    bool closing = false;
    for (size_t i = 0; i < text.size();) {
        if (size_t tag = richText ? TagLength(text, i, name, closing) : 0) {
            i += tag;
            continue;
        }
        i += CharLength(text, i);
        ++count;
    }
    return count;
}

// Copies tags and the first `visibleCount` characters, closes what is still open, then adds `rest`
// without as many leading characters as were shown. "<b>Hello</b>" cut at 2 over "World!" gives
// "<b>He</b>rld!", so new text replaces old text character by character.
std::string TypedText(const std::string& text, size_t visibleCount, bool richText, const std::string& rest) {
    std::string out;
    std::vector<std::string> open;
    std::string name;
    bool closing = false;
    size_t shown = 0;
    for (size_t i = 0; i < text.size();) {
        if (size_t tag = richText ? TagLength(text, i, name, closing) : 0) {
            // Tags right after the cut would open nothing visible; stop at the first character past it.
            if (shown >= visibleCount && !closing) break;
            // Closing tags directly at the cut are still copied, so their elements are not closed
            // a second time at the end.
            out.append(text, i, tag);
            if (closing) {
                auto it = std::find(open.rbegin(), open.rend(), name);
                // The search from the back finds the innermost open tag of that name, and the
                // conversion yields a forward iterator to the same entry, which `erase` needs. A
                // closing tag without a partner is copied but changes nothing here.
                if (it != open.rend()) open.erase(std::next(it).base());
            } else {
                open.push_back(name);
            }
            i += tag;
            continue;
        }
        if (shown >= visibleCount) break;
        size_t n = CharLength(text, i);
        out.append(text, i, n);
        i += n;
        ++shown;
    }
    // The innermost tag closes first, so an open "<b><i>" ends in "</i></b>".
    for (auto it = open.rbegin(); it != open.rend(); ++it) out += "</" + *it + ">";
    out += SkipCharacters(rest, shown);
    return out;
}

Tween& DOText(std::function<std::string()> getter, std::function<void(const std::string&)> setter, std::string to,
              float duration, bool richText) {
    auto start = std::make_shared<std::string>();
    // Counted once, before `to` is moved into the step lambda.
    const size_t total = VisibleCharacterCount(to, richText);
    auto& tween = TweenManager::Current().Make<FunctionTween>(
        duration, [start, getter] { *start = getter ? getter() : std::string(); },
        [start, setter, to = std::move(to), total, richText](float f, int) {
            // The small addition makes up for float rounding: a product of 2.99999 would otherwise
            // show 2 characters instead of 3. The limit on the next line covers eases that
            // overshoot 1.
            auto count = static_cast<size_t>(std::floor(f * static_cast<float>(total) + 1e-4f));
            setter(TypedText(to, std::min(count, total), richText, *start));
        });
    // Linear, so that characters appear at an even pace.
    tween.SetEase(Ease::Linear);
    return tween;
}

Tween& DOText(std::function<void(const std::string&)> setter, std::string to, float duration, bool richText) {
    // Without a getter the start text is empty, so the new text grows from nothing.
    return DOText(nullptr, std::move(setter), std::move(to), duration, richText);
}

Tween& DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut) {
    // A single strength shakes x and y only; z keeps its origin.
    return DOShakePosition(t, duration, Vector3(strength, strength, 0), vibrato, randomness, snapping, fadeOut);
}

Tween& DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut) {
    return Shake(t, duration, strength, vibrato, randomness, fadeOut, LocalPositionOf(t), SetLocalPositionOf(t), snapping);
}

Tween& DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeScale(t, duration, Vector3(strength, strength, 0), vibrato, randomness, fadeOut);
}

Tween& DOShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, duration, strength, vibrato, randomness, fadeOut, ScaleOf(t), SetScaleOf(t), false);
}

Tween& DOShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // Only z is shaken here. The z part of the points alternates in sign and does not use the
    // angle, so `randomness` has no influence on this version.
    return DOShakeRotation(t, duration, Vector3(0, 0, strength), vibrato, randomness, fadeOut);
}

Tween& DOShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, duration, strength, vibrato, randomness, fadeOut, EulerOf(t), SetEulerOf(t), false);
}

Tween& DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    // Counts half waves, at least one: a vibrato of 10 over 0.3 seconds gives 4, going out, back,
    // out and back.
    const float swings = 1.0f + std::max(0.0f, static_cast<float>(vibrato) * duration);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return OffsetTween(
        t, duration, ScaleOf(t), SetScaleOf(t),
        [punch, swings, elasticity](float f) {
            float wave = std::sin(f * swings * 3.14159265358979f);
            // Elasticity scales only the swings against the punch: 0 leaves none of them, 1 makes
            // them as strong as the others.
            if (wave < 0) wave *= elasticity;
            // The fade brings the offset to zero at the end even when `swings` is not whole. With
            // 4 swings, elasticity 0.5 and `f` = 0.375, the wave is -1, halved to -0.5, and the
            // offset is -0.3125 times the punch.
            return punch * (wave * (1.0f - f));
        },
        false);
}

Tween& DOPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type) {
    return PathTween(t, std::move(waypoints), duration, type, false);
}

Tween& DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type) {
    return PathTween(t, std::move(waypoints), duration, type, true);
}

// An empty list gives a default vector and a single point gives itself, so the code below has at
// least one segment.
Vector3 EvaluatePath(const std::vector<Vector3>& points, PathType type, float fraction) {
    if (points.empty()) return {};
    if (points.size() == 1) return points[0];
    // Lengths per segment (curves measured in short chords) give constant speed along the whole path.
    constexpr int kSamples = 16;
    const size_t segments = points.size() - 1;
    // Measured anew on each call; a curved path costs 16 point evaluations per segment each time.
    std::vector<float> lengths(segments, 0.0f);
    float total = 0;
    for (size_t k = 0; k < segments; ++k) {
        if (type == PathType::Linear) {
            lengths[k] = Vector3::Distance(points[k], points[k + 1]);
        } else {
            Vector3 last = points[k];
            for (int s = 1; s <= kSamples; ++s) {
                Vector3 p = SegmentPoint(points, type, k, static_cast<float>(s) / kSamples);
                lengths[k] += Vector3::Distance(last, p);
                last = p;
            }
        }
        total += lengths[k];
    }
    // Eases that overshoot are held at the ends of the path and do not run past them.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // When all points coincide there is no length to divide up.
    if (total <= 0) return points.back();
    if (fraction >= 1) return points.back();
    // With segments of length 1 and 3, a fraction of 0.5 is distance 2: the first segment uses up
    // 1, and the remaining 1 is a third of the second.
    float distance = fraction * total;
    for (size_t k = 0; k < segments; ++k) {
        // The last segment takes whatever is left, since rounding in the subtractions may leave
        // slightly more than its length; the clamp then holds `u` at 1. A segment of zero length
        // counts as finished.
        if (distance <= lengths[k] || k + 1 == segments) {
            float u = lengths[k] > 0 ? std::clamp(distance / lengths[k], 0.0f, 1.0f) : 1.0f;
            return SegmentPoint(points, type, k, u);
        }
        distance -= lengths[k];
    }
    return points.back();
}

} // namespace engine
