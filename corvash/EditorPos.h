/*
 * Keeps a running width and height, where adding a column leaves the height alone and adding a row
 * leaves the width alone.
 */
#pragma once
#include "engine/math/Vector2.h"

namespace corvash {

// A size that grows by columns (width) and rows (height).
struct EditorPos {
    float width = 0.0f;
    float height = 0.0f;

    constexpr EditorPos() = default;
    constexpr EditorPos(float width, float height) : width(width), height(height) {}
    // Explicit, so a Vector2 never becomes a size by silent conversion.
    constexpr explicit EditorPos(engine::Vector2 size) : width(size.x), height(size.y) {}

    constexpr float Width() const { return width; }
    constexpr float Height() const { return height; }
    constexpr engine::Vector2 Vector2() const { return {width, height}; }

    // A width of 10 becomes 15 after AddColumn(5).
    constexpr void AddColumn(float add) { width += add; }
    constexpr void AddRow(float add) { height += add; }
};

}  // namespace corvash
