#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace corvash {

// Edge and corner points of a box in the x-y plane, from the object's world position, the box's
// size and the object's local scale (not the lossy scale, and not the box's own offset). `Box`
// is any collider with transform() and a `size` whose x and y are the width and height, such as
// engine::BoxCollider seen along z.
class BoxCollider2DUtility {
public:
    template <class Box>
    static engine::Vector2 GetTopPos(const Box& box) {
        return Point(box, 0.0f, 1.0f);
    }
    template <class Box>
    static engine::Vector2 GetBottomPos(const Box& box) {
        return Point(box, 0.0f, -1.0f);
    }
    template <class Box>
    static engine::Vector2 GetRightPos(const Box& box) {
        return Point(box, 1.0f, 0.0f);
    }
    template <class Box>
    static engine::Vector2 GetLeftPos(const Box& box) {
        return Point(box, -1.0f, 0.0f);
    }
    template <class Box>
    static engine::Vector2 GetTopLeftPos(const Box& box) {
        return Point(box, -1.0f, 1.0f);
    }
    template <class Box>
    static engine::Vector2 GetTopRightPos(const Box& box) {
        return Point(box, 1.0f, 1.0f);
    }
    template <class Box>
    static engine::Vector2 GetBottomLeftPos(const Box& box) {
        return Point(box, -1.0f, -1.0f);
    }
    template <class Box>
    static engine::Vector2 GetBottomRightPos(const Box& box) {
        return Point(box, 1.0f, -1.0f);
    }
    template <class Box>
    static engine::Vector2 GetScaledSize(const Box& box) {
        const engine::Vector3 scale = box.transform().localScale();
        return {box.size.x * scale.x, box.size.y * scale.y};
    }

private:
    // sx, sy: -1, 0 or 1 half sizes from the centre.
    template <class Box>
    static engine::Vector2 Point(const Box& box, float sx, float sy) {
        const engine::Vector3 p = box.transform().position();
        const engine::Vector3 scale = box.transform().localScale();
        return {p.x + sx * box.size.x * 0.5f * scale.x, p.y + sy * box.size.y * 0.5f * scale.y};
    }
};

}  // namespace corvash
