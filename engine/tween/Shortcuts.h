#pragma once
// Tween shortcuts in the usual style. Tweens of a transform target it (so `KillTweensOf(&transform)`
// finds them) and are linked to it (killed without callbacks once it is destroyed). Getter/setter forms
// take no target; give them `SetTarget` / `SetLink` when an owner can die first.
#include "engine/core/Math.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class AudioSource;
class RectTransform;
class Transform;

// Positions (world, local) and single axes.
Vector3Tween& DOMove(Transform& t, Vector3 to, float duration, bool snapping = false);
FloatTween& DOMoveX(Transform& t, float to, float duration, bool snapping = false);
FloatTween& DOMoveY(Transform& t, float to, float duration, bool snapping = false);
Vector3Tween& DOLocalMove(Transform& t, Vector3 to, float duration, bool snapping = false);
FloatTween& DOLocalMoveX(Transform& t, float to, float duration, bool snapping = false);
FloatTween& DOLocalMoveY(Transform& t, float to, float duration, bool snapping = false);

// The anchored position of a UI rectangle.
Vector2Tween& DOAnchorPos(RectTransform& t, Vector2 to, float duration, bool snapping = false);
FloatTween& DOAnchorPosX(RectTransform& t, float to, float duration, bool snapping = false);
FloatTween& DOAnchorPosY(RectTransform& t, float to, float duration, bool snapping = false);

// Local scale: uniform, per axis, or one axis.
Vector3Tween& DOScale(Transform& t, float to, float duration);
Vector3Tween& DOScale(Transform& t, Vector3 to, float duration);
FloatTween& DOScaleX(Transform& t, float to, float duration);
FloatTween& DOScaleY(Transform& t, float to, float duration);

// Local Euler angles in degrees, interpolated as numbers (so 0 -> 720 turns twice).
Vector3Tween& DOLocalRotate(Transform& t, Vector3 to, float duration);

// Alpha or colour through a getter/setter pair (canvas groups, images, texts, sprites, skeletons).
FloatTween& DOFade(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
ColorTween& DOFade(std::function<Color()> getter, std::function<void(Color)> setter, float toAlpha, float duration);
ColorTween& DOColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);
// The volume of an audio source; linked to it.
FloatTween& DOFade(AudioSource& source, float to, float duration);

// Any float (`DOTween::To`).
FloatTween& DOFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);

// Types `to` over `duration` (linear by default): the first n characters of `to` followed by the rest of
// the text held at the start, counted in UTF-8 characters. With `richText`, tags count as no characters,
// are shown whole, and tags still open are closed at the cut.
Tween& DOText(std::function<std::string()> getter, std::function<void(const std::string&)> setter, std::string to,
              float duration, bool richText = true);
// Types from an empty text.
Tween& DOText(std::function<void(const std::string&)> setter, std::string to, float duration, bool richText = true);
// The text shown when `visibleCount` characters of `text` are typed (the typing rule above).
std::string TypedText(const std::string& text, size_t visibleCount, bool richText, const std::string& rest = {});
size_t VisibleCharacterCount(const std::string& text, bool richText);

// Shakes around the value held when the shake starts and comes back to it. `vibrato` points per second,
// each turned from the last by 180 ± `randomness` degrees (drawn from `engine::Random` when the shake is
// made), shrinking to 0 with `fadeOut`. Float strengths shake in the x/y plane (rotation: about z).
Tween& DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);
Tween& DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);
Tween& DOShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween& DOShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween& DOShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
Tween& DOShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);

// Scale pushed towards `punch` and springing back around the start scale; `elasticity` 0..1 scales the
// swings past it.
Tween& DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

enum class PathType : int { Linear = 0, CatmullRom = 1 };
// Moves from the current position through the waypoints at constant speed.
Tween& DOPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear);
Tween& DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear);
// The point at `fraction` (0..1, by length) of the path through `points`.
Vector3 EvaluatePath(const std::vector<Vector3>& points, PathType type, float fraction);

// Kills the tweens of a target (a transform, a component, anything passed to SetTarget).
inline int DOKill(const void* target, bool complete = false) { return KillTweensOf(target, complete); }

} // namespace engine
