#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// Tangents are slopes (value units per time unit). An infinite tangent on either side of a segment makes
// the segment a step that holds the left key's value.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
  constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

// Piecewise cubic Hermite curve through keys kept sorted by time. Between two keys the curve uses the left
// key's out tangent and the right key's in tangent; before the first key and after the last it holds
// their values. An empty curve evaluates to 0.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // No allocation.
  float Evaluate(float time) const;

  // Inserts in time order and returns the new key's index, or -1 (and changes nothing) when a key already
  // sits at that time.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

  const std::vector<Keyframe>& keys() const { return keys_; }
  // Replaces every key; they are sorted by time (equal times keep their order).
  void SetKeys(std::vector<Keyframe> keys);
  const Keyframe& operator[](int index) const { return keys_.at(static_cast<std::size_t>(index)); }
  // The number of keys.
  int length() const { return static_cast<int>(keys_.size()); }

  // Smooth S-curve from (timeStart, valueStart) to (timeEnd, valueEnd) with flat ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Straight line between the two points.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // value throughout.
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
