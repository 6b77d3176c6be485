/*
 * Holds four edge distances, zero unless given, and sums opposite pairs; the constructor takes
 * them clockwise from the left.
 */
#pragma once

namespace corvash {

struct Padding {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    constexpr Padding() = default;
    constexpr Padding(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
};

}  // namespace corvash
