#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/core/EnumValues.h"

namespace engine {

// The rectangle of a UI object, beside its Transform. Anchors are fractions of the parent
// RectTransform's rectangle; the pivot is a fraction of this rectangle; anchoredPosition is the
// pivot's offset from the anchor point and sizeDelta the size beyond the anchors' span, both in
// the parent's units. A root Canvas sizes its own rectangle to the screen.
//
// The Transform's local position follows from these values: queries (rect, corners, Sync)
// write it. Moving the Transform directly is folded back into anchoredPosition at the next
// query, so both ways of moving an element work.
class Canvas;

class RectTransform final : public Component {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other);

    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // In local units, relative to the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;
    // The world corners' bounding rectangle in x and y (screen pixels under an overlay canvas).
    Rect WorldRect() const;

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void set_offsetMin(Vector2 v);
    void set_offsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    RectTransform* parentRect() const;
    // Brings the Transform's local position in line with the layout values (parents first).
    void Sync() const;

private:
    // Looks the parent's RectTransform and the object's own root canvas up again after any change
    // of the tree (objects or components added, removed, moved or (de)activated).
    void RefreshLinks() const;
    Vector2 ParentSize() const;
    mutable Vector2 lastApplied_;
    mutable bool synced_ = false;

    // Valid while the hierarchy version is linksVersion_; a removed component or object changes
    // it, so the pointers never outlive their targets.
    mutable std::uint64_t linksVersion_ = 0;
    mutable RectTransform* parentRect_ = nullptr;
    mutable const Canvas* rootCanvas_ = nullptr;

    // The last rect and what it was computed from. The layout values are plain fields, so the
    // cache is checked against them (and against the parent's size, which carries any change up
    // the chain, the canvas scaling included) rather than told about each assignment.
    struct RectInputs {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, parentSize;
        bool operator==(const RectInputs&) const = default;
    };
    mutable RectInputs rectInputs_{};
    mutable Rect rect_;
    mutable bool rectCached_ = false;
};
ZX_ENUM_VALUES(RectTransform::Axis, Horizontal, Vertical);

}  // namespace engine
