/*
 * Keeps keyframes sorted by time and evaluates a cubic Hermite curve between neighbouring keys,
 * holding the end values outside their range. Both constructors go through SetKeys, so the
 * factories get sorted keys too, and Evaluate's binary search relies on that order.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Stable, so keys with equal times are kept in the order given; at such a time between the ends,
  // Evaluate starts from the last of them, which makes a step.
  std::stable_sort(keys.begin(), keys.end(), EarlierThan);
  keys_ = std::move(keys);
}

int AnimationCurve::AddKey(Keyframe key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierThan);
  // Unlike SetKeys, a key at an already used time is refused, and -1 tells the caller nothing was
  // inserted.
  if (at != keys_.end() && at->time == key.time) return -1;
  auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // First key strictly after time; time lies in [left.time, right.time).
  auto rightIt = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& right = *rightIt;
  const Keyframe& left = *(rightIt - 1);
  float dt = right.time - left.time;
  // An infinite tangent on either side makes the segment a step that holds the left value; in the
  // formula below it would yield infinities or NaN.
  if (std::isinf(left.outTangent) || std::isinf(right.inTangent)) return left.value;
  float s = (time - left.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  // Hermite basis; the tangents are slopes per unit time, so they scale by the segment length.
  float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  float h10 = s3 - 2.0f * s2 + s;
  float h01 = -2.0f * s3 + 3.0f * s2;
  float h11 = s3 - s2;
  // For EaseInOut(0, 0, 2, 10) at time 0.5, s is 0.25 and h01 is 0.15625, and with flat tangents
  // the result is 1.5625.
  return h00 * left.value + h10 * left.outTangent * dt + h01 * right.value + h11 * right.inTangent * dt;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)};
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  // Equal times have returned above, so the divisor is not zero. With both tangents at the slope
  // the cubic becomes a straight line: from (0, 0) to (2, 10) the slope is 5, and time 0.5 gives
  // 2.5.
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve{Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, value)};
  return AnimationCurve{Keyframe(timeStart, value, 0.0f, 0.0f), Keyframe(timeEnd, value, 0.0f, 0.0f)};
}

}  // namespace engine
