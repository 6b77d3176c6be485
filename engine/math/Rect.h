#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Axis-aligned rectangle from (x, y) spanning width and height. Points on the min edges are inside,
// points on the max edges are not.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(Vector2 position_, Vector2 size_) : x(position_.x), y(position_.y), width(size_.x), height(size_.y) {}

  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }

  constexpr bool Contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
  }

  // True when the interiors intersect; rectangles that only touch along an edge do not overlap.
  constexpr bool Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
  }

  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
};

}  // namespace engine
