#include "engine/math/Random.h"

#include <cmath>

namespace engine {

void Random::Seed(int seed) {
  // Spread the seed over the four words (the multiplier of the classic Mersenne Twister seeding); the +1
  // keeps the state non-zero even for seed 0.
  state_[0] = static_cast<std::uint32_t>(seed);
  for (int i = 1; i < 4; ++i) state_[i] = state_[i - 1] * 1812433253u + 1u;
}

std::uint32_t Random::NextUInt() {
  std::uint32_t t = state_[0] ^ (state_[0] << 11);
  state_[0] = state_[1];
  state_[1] = state_[2];
  state_[2] = state_[3];
  state_[3] = state_[3] ^ (state_[3] >> 19) ^ t ^ (t >> 8);
  return state_[3];
}

float Random::NextValue() {
  // 23 random bits over 2^23 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::NextRange(float min, float max) {
  float t = NextValue();
  // Weighted form so that t = 0 and t = 1 give min and max exactly.
  return min * (1.0f - t) + max * t;
}

Vector2 Random::NextInsideUnitCircle() {
  for (;;) {
    Vector2 p(NextSigned(), NextSigned());
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::NextInsideUnitSphere() {
  for (;;) {
    Vector3 p(NextSigned(), NextSigned(), NextSigned());
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::NextOnUnitSphere() {
  for (;;) {
    Vector3 p(NextSigned(), NextSigned(), NextSigned());
    float sqr = p.sqrMagnitude();
    // Points near the centre are rejected too: their direction is poorly resolved.
    if (sqr <= 1.0f && sqr > 1e-4f) return p / std::sqrt(sqr);
  }
}

Quaternion Random::NextRotation() {
  // A uniform point in the 4-ball, projected onto the unit 3-sphere, is a uniform rotation.
  for (;;) {
    Quaternion q(NextSigned(), NextSigned(), NextSigned(), NextSigned());
    float sqr = Quaternion::Dot(q, q);
    if (sqr <= 1.0f && sqr > 1e-4f) {
      float inv = 1.0f / std::sqrt(sqr);
      return {q.x * inv, q.y * inv, q.z * inv, q.w * inv};
    }
  }
}

Random& Random::Default() {
  static Random instance;
  return instance;
}

}  // namespace engine
