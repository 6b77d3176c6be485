#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/EnumValues.h"

namespace engine {

struct RectOffset {
    static constexpr bool zxRegisteredStruct = true;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Per-child layout settings: a child that ignores layout keeps its own placement; a preferred
// size of -1 means the child's current size.
class LayoutElement final : public Behaviour {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
};

// Places the active children of its RectTransform (in sibling order) inside its rectangle less
// the padding, anchoring each child at the top-left corner. Layouts are applied in LateUpdate
// every frame while the nearest canvas above the group is enabled (a hidden screen is not laid
// out, and is laid out in the frame in which its canvas is enabled again), and at once by
// LayoutRebuilder.
class LayoutGroup : public Behaviour {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;
    void LateUpdate() override;

protected:
    // Places `child` with its top-left corner at (x, y) below the group's top-left, size (w, h).
    void Place(RectTransform& child, float x, float y, float w, float h) const;
    float Alignment(int axis) const;
    // Active children that take part in the layout, into a reused buffer.
    const std::vector<RectTransform*>& Children() const;
};

// Children in a row (horizontal) or a column (vertical). With childControl the group sets the
// children's size along that axis (preferred size, or the whole span across the row); with
// childForceExpand the free space along the row is shared equally (grown sizes when the group
// controls them, wider cells otherwise).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

protected:
    void Arrange(int mainAxis);
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
    void SetLayout() override { Arrange(0); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
    void SetLayout() override { Arrange(1); }
};

// Children in cells of `cellSize`, filled along `startAxis` from `startCorner`.
class GridLayoutGroup final : public LayoutGroup {
public:
    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
};
ZX_ENUM_VALUES(GridLayoutGroup::Axis, Horizontal, Vertical);
ZX_ENUM_VALUES(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount);
ZX_ENUM_VALUES(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight);

class LayoutRebuilder {
public:
    // Applies the layout groups on `root` and below it, parents before children.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
