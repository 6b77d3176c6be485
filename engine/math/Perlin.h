#pragma once

namespace engine::Mathf {

// Two-dimensional gradient noise. Deterministic (a fixed permutation table), continuous, in [0, 1],
// and 0.5 on every integer lattice point. The pattern repeats every 256 units on each axis.
float PerlinNoise(float x, float y);

}  // namespace engine::Mathf
