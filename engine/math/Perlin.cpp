#include "engine/math/Perlin.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"

namespace engine::Mathf {

namespace {

// A fixed shuffle of 0..255 (Fisher-Yates driven by a constant xorshift32), repeated twice so that
// lattice hashes can index past 255 without wrapping.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
  std::array<std::uint8_t, 256> p{};
  for (int i = 0; i < 256; ++i) p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  std::uint32_t state = 0x9E3779B9u;
  for (int i = 255; i > 0; --i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    auto j = static_cast<std::size_t>(state % static_cast<std::uint32_t>(i + 1));
    std::uint8_t tmp = p[static_cast<std::size_t>(i)];
    p[static_cast<std::size_t>(i)] = p[j];
    p[j] = tmp;
  }
  std::array<std::uint8_t, 512> doubled{};
  for (std::size_t i = 0; i < 512; ++i) doubled[i] = p[i & 255];
  return doubled;
}

constexpr std::array<std::uint8_t, 512> kPermutation = MakePermutation();

// Quintic fade: zero first and second derivative at 0 and 1, so the noise is C2 across cells.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Dot product of the offset (x, y) with one of eight gradients: the four axes and the four diagonals.
float Gradient(std::uint8_t hash, float x, float y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

}  // namespace

float PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  float fx = std::floor(x);
  float fy = std::floor(y);
  // Cell index modulo 256, computed in float (exact: 256 is a power of two) so that huge or negative
  // coordinates never overflow an integer conversion.
  auto xi = static_cast<std::size_t>(fx - 256.0f * std::floor(fx / 256.0f)) & 255;
  auto yi = static_cast<std::size_t>(fy - 256.0f * std::floor(fy / 256.0f)) & 255;
  float dx = x - fx;
  float dy = y - fy;
  float u = Fade(dx);
  float v = Fade(dy);
  std::uint8_t aa = kPermutation[kPermutation[xi] + yi];
  std::uint8_t ab = kPermutation[kPermutation[xi] + yi + 1];
  std::uint8_t ba = kPermutation[kPermutation[xi + 1] + yi];
  std::uint8_t bb = kPermutation[kPermutation[xi + 1] + yi + 1];
  float bottom = LerpUnclamped(Gradient(aa, dx, dy), Gradient(ba, dx - 1.0f, dy), u);
  float top = LerpUnclamped(Gradient(ab, dx, dy - 1.0f), Gradient(bb, dx - 1.0f, dy - 1.0f), u);
  float n = LerpUnclamped(bottom, top, v);
  // n stays within about [-1, 1]; map to [0, 1].
  return Clamp01(0.5f + 0.5f * n);
}

}  // namespace engine::Mathf
