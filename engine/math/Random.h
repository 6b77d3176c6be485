#pragma once

#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Seeded xorshift128 generator. A seed always gives the same sequence: the integer stream and value()
// are exact, and the geometric helpers use only rejection sampling and sqrt, so they reproduce bit for bit
// on any IEEE-754 platform.
//
// Each instance has its own state; the static functions use one process-wide instance (Default()), which
// starts from a fixed seed until InitState is called. Not thread-safe.
class Random {
 public:
  static constexpr int kDefaultSeed = 0x5EED;

  Random() : Random(kDefaultSeed) {}
  explicit Random(int seed) { Seed(seed); }

  void Seed(int seed);

  std::uint32_t NextUInt();
  // [0, 1], both ends included.
  float NextValue();
  // [min, max], both ends included (either order).
  float NextRange(float min, float max);
  // [min, max): max is excluded; min when max <= min. Constrained to int so that mixed arguments pick the
  // float overload.
  template <Mathf::Int T>
  T NextRange(T min, T max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<T>(min + static_cast<std::int64_t>((NextUInt() * span) >> 32));
  }
  // Uniform in the disc / ball of radius 1 (boundary included).
  Vector2 NextInsideUnitCircle();
  Vector3 NextInsideUnitSphere();
  // Uniform direction.
  Vector3 NextOnUnitSphere();
  // Uniformly distributed rotation.
  Quaternion NextRotation();

  static Random& Default();
  static void InitState(int seed) { Default().Seed(seed); }
  static float value() { return Default().NextValue(); }
  static float Range(float min, float max) { return Default().NextRange(min, max); }
  template <Mathf::Int T>
  static T Range(T min, T max) {
    return Default().NextRange(min, max);
  }
  static Vector2 insideUnitCircle() { return Default().NextInsideUnitCircle(); }
  static Vector3 insideUnitSphere() { return Default().NextInsideUnitSphere(); }
  static Vector3 onUnitSphere() { return Default().NextOnUnitSphere(); }
  static Quaternion rotation() { return Default().NextRotation(); }

 private:
  // Uniform in [-1, 1].
  float NextSigned() { return NextValue() * 2.0f - 1.0f; }

  std::uint32_t state_[4]{};
};

}  // namespace engine
