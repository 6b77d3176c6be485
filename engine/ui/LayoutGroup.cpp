/*
 * Works out positions and sizes for the children of row, column and grid groups and writes them
 * into the children's RectTransform fields. A pass starts from LateUpdate or from LayoutRebuilder,
 * gathers its participants with Children(), divides up the padded space and hands every cell to
 * Place(). Inside a pass, coordinates run right and down from the group's top-left corner, and
 * Place() alone turns them into anchored positions with y upwards. The list from Children() is one
 * buffer shared by all groups, so a pass has to be done with it before another begins.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

// With both anchors on one point the anchors span nothing, so sizeDelta is the full size. The
// position is that of the pivot, hence the pivot terms: x 10, y 20, size 100 x 40 and a centred
// pivot give (60, -40).
void LayoutGroup::Place(RectTransform& child, float x, float y, float w, float h) const {
    child.anchorMin = child.anchorMax = Vector2(0.0f, 1.0f);
    child.sizeDelta = Vector2(w, h);
    child.anchoredPosition = Vector2(x + child.pivot.x * w, -(y + (1.0f - child.pivot.y) * h));
}

// A group with no canvas above it is still laid out; only a canvas that is found and disabled
// skips the pass.
void LayoutGroup::LateUpdate() {
    if (const Canvas* canvas = GetComponentInParent<Canvas>(true); canvas && !canvas->enabled()) return;
    SetLayout();
}

// Returns 0, 0.5 or 1, the share of spare space to leave before the content. It relies on
// TextAnchor being numbered row by row: MiddleRight is 5, so 5 % 3 = 2 gives 1 across and 5 / 3 =
// 1 gives 0.5 down.
float LayoutGroup::Alignment(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return 0.5f * static_cast<float>(axis == 0 ? a % 3 : a / 3);
}

// The returned reference holds good only until the next call on any group, since the buffer is
// static and cleared on entry.
const std::vector<RectTransform*>& LayoutGroup::Children() const {
    static std::vector<RectTransform*> buffer;
    buffer.clear();
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& go = t.GetChild(i).gameObject();
        if (!go.activeSelf()) continue;
        auto* rt = go.GetComponent<RectTransform>();
        if (!rt) continue;
        // A disabled LayoutElement has no say here, so its child takes part even with ignoreLayout
        // set.
        if (auto* le = go.GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
        buffer.push_back(rt);
    }
    return buffer;
}

namespace {
// Zero counts as a real preference; any negative value, or a missing or disabled LayoutElement,
// falls back to the current size.
float Preferred(const RectTransform& rt, int axis) {
    if (auto* le = rt.GetComponent<LayoutElement>(); le && le->enabled()) {
        const float p = axis == 0 ? le->preferredWidth : le->preferredHeight;
        if (p >= 0.0f) return p;
    }
    return rt.rect().size()[axis];
}
}  // namespace

// Serves rows and columns alike: the arrays are indexed by axis, 0 for x and 1 for y. Example for
// a row 300 wide, no padding, spacing 10, preferred widths 50 and 90: total is 150 and free is
// 150. With expansion each share is 75, so the cells are 125 and 165 and fill the row. Without it,
// centring starts the row at 75.
void HorizontalOrVerticalLayoutGroup::Arrange(int mainAxis) {
    const RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const int cross = 1 - mainAxis;
    const Rect r = self->rect();
    const float avail[2] = {r.width - static_cast<float>(padding.left + padding.right),
                            r.height - static_cast<float>(padding.top + padding.bottom)};
    const float start[2] = {static_cast<float>(padding.left), static_cast<float>(padding.top)};
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

    const auto& children = Children();
    const size_t n = children.size();
    // Must come before n - 1, which would wrap around for an unsigned zero.
    if (n == 0) return;
    float total = spacing * static_cast<float>(n - 1);
    for (RectTransform* c : children) total += Preferred(*c, mainAxis);
    // Children that need too much room are not shrunk. The start position then goes negative
    // according to the alignment: 140 units centred in 100 start at -20.
    const float free = std::max(0.0f, avail[mainAxis] - total);
    const float share = expand[mainAxis] ? free / static_cast<float>(n) : 0.0f;
    const float used = total + share * static_cast<float>(n);
    float pos = start[mainAxis] + (avail[mainAxis] - used) * Alignment(mainAxis);

    for (size_t k = 0; k < n; ++k) {
        // Reversal changes only which child gets the next cell; the cells still run from the start
        // edge.
        RectTransform& c = *children[reverseArrangement ? n - 1 - k : k];
        const float pref = Preferred(c, mainAxis);
        const float cell = pref + share;
        // A child whose size is not controlled keeps it and is aligned within its cell: size 50 in
        // a cell of 125 is offset 37.5 when centred.
        const float size = control[mainAxis] ? cell : c.rect().size()[mainAxis];
        const float offset = (cell - size) * Alignment(mainAxis);

        float crossSize = c.rect().size()[cross];
        // Force expansion across the row matters only when the group controls that size.
        if (control[cross]) crossSize = expand[cross] ? avail[cross] : Preferred(c, cross);
        const float crossPos = start[cross] + (avail[cross] - crossSize) * Alignment(cross);

        float xy[2], wh[2];
        xy[mainAxis] = pos + offset;
        xy[cross] = crossPos;
        wh[mainAxis] = size;
        wh[cross] = crossSize;
        Place(c, xy[0], xy[1], wh[0], wh[1]);
        pos += cell + spacing;
    }
}

void GridLayoutGroup::SetLayout() {
    const RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const auto& children = Children();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const Rect r = self->rect();
    const float availW = r.width - static_cast<float>(padding.left + padding.right);
    const float availH = r.height - static_cast<float>(padding.top + padding.bottom);

    int columns = 1, rows = 1;
    // At least 1, because the count is used as a divisor below.
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        // Integer division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = (n + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = (n + rows - 1) / rows;
    } else if (startAxis == Axis::Horizontal) {
        // N columns have only N - 1 gaps, so one extra spacing makes this a plain division: width
        // 320, cell 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps float error from losing
        // a column that fits exactly, and a group too narrow for one cell still gets one.
        columns = std::max(1, static_cast<int>(std::floor((availW + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = (n + columns - 1) / columns;
    } else {
        rows = std::max(1, static_cast<int>(std::floor((availH + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
        columns = (n + rows - 1) / rows;
    }
    // Room for 5 columns with 2 children counts as 2, so alignment and mirroring work on the
    // occupied cells.
    const int usedColumns = std::min(columns, startAxis == Axis::Horizontal ? n : columns);
    const int usedRows = std::min(rows, startAxis == Axis::Vertical ? n : rows);
    const float gridW = static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x;
    const float gridH = static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y;
    const float x0 = static_cast<float>(padding.left) + (availW - gridW) * Alignment(0);
    const float y0 = static_cast<float>(padding.top) + (availH - gridH) * Alignment(1);
    const bool flipX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool flipY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        int col = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        // Mirrors the index within the used cells: with 3 columns, 0 becomes 2.
        if (flipX) col = usedColumns - 1 - col;
        if (flipY) row = usedRows - 1 - row;
        Place(*children[static_cast<size_t>(i)], x0 + static_cast<float>(col) * (cellSize.x + spacing.x),
              y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

// Parents go first because a child group reads its own rectangle, which the parent's pass may just
// have resized. Calling SetLayout directly bypasses the canvas check in LateUpdate. The descent
// ends at a child without a RectTransform.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    GameObject& go = root.gameObject();
    for (const auto& c : go.components())
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->enabled()) g->SetLayout();
    const Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* child = t.GetChild(i).gameObject().GetComponent<RectTransform>())
            ForceRebuildLayoutImmediate(*child);
}

}  // namespace engine
