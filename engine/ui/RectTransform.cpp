/*
 * Derives a rectangle from anchors, pivot and sizeDelta, and keeps the Transform's local position
 * in agreement with them. rect() asks the parent for its size and so works up the chain, while
 * Sync() climbs the same chain to write positions. Both first refresh links to the parent and root
 * canvas, which are looked up again only when the hierarchy version changes. The caches are
 * mutable so that const queries can update them.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Hierarchy.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Copies the layout values only. Links, cached rect and sync state start fresh, so the copy finds
// its own parent and its first Sync does not mistake the Transform's position for a move.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin(other.anchorMin),
      anchorMax(other.anchorMax),
      pivot(other.pivot),
      anchoredPosition(other.anchoredPosition),
      sizeDelta(other.sizeDelta) {}

void RectTransform::RefreshLinks() const {
    if (linksVersion_ == Hierarchy::version()) return;
    linksVersion_ = Hierarchy::version();
    const Transform* p = transform().parent();
    parentRect_ = p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
    const Canvas* c = GetComponent<Canvas>();
    rootCanvas_ = c && c->isRootCanvas() ? c : nullptr;
}

RectTransform* RectTransform::parentRect() const {
    RefreshLinks();
    return parentRect_;
}

// Without a parent rectangle the size is zero, which leaves sizeDelta as the whole size.
Vector2 RectTransform::ParentSize() const {
    const RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2::zero();
}

Rect RectTransform::rect() const {
    RefreshLinks();
    // Has to run before the inputs are gathered, so that the rectangle reflects the fitted canvas.
    if (rootCanvas_) rootCanvas_->FitToScreen();
    const RectInputs in{anchorMin, anchorMax, pivot, sizeDelta, ParentSize()};
    if (rectCached_ && in == rectInputs_) return rect_;
    // Example: parent width 400, anchors 0.25 to 0.75 and sizeDelta 20 give 400 * 0.5 + 20 = 220;
    // with pivot 0.5 the rectangle starts at x = -110.
    const Vector2 size(in.parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                       in.parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y);
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    rectInputs_ = in;
    rectCached_ = true;
    return rect_;
}

void RectTransform::Sync() const {
    RefreshLinks();
    if (rootCanvas_) {
        rootCanvas_->FitToScreen();
        // A root canvas has its position taken as it stands, not derived from anchors.
        lastApplied_ = Vector2(transform().localPosition());
        synced_ = true;
        return;
    }
    const RectTransform* parent = parentRect_;
    if (parent) parent->Sync();
    const Rect pr = parent ? parent->rect() : Rect();
    const Vector2 anchor(pr.x + pr.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
                         pr.y + pr.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y));
    Transform& t = transform();
    const Vector3 lp = t.localPosition();
    auto* self = const_cast<RectTransform*>(this);
    // Folding a direct move in must precede computing the wanted position, which would otherwise
    // overwrite it. If 50 was applied last and the Transform is now at 65, anchoredPosition.x
    // grows by 15. The first Sync has nothing to compare with and skips this.
    if (synced_ && (lp.x != lastApplied_.x || lp.y != lastApplied_.y))
        self->anchoredPosition += Vector2(lp.x - lastApplied_.x, lp.y - lastApplied_.y);
    const Vector2 wanted = anchor + anchoredPosition;
    if (lp.x != wanted.x || lp.y != wanted.y) t.set_localPosition(Vector3(wanted.x, wanted.y, lp.z));
    lastApplied_ = wanted;
    synced_ = true;
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = rect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0.0f);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0.0f);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0.0f);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0.0f);
}

// Sync comes first because the matrix depends on the local positions it writes.
void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    Sync();
    GetLocalCorners(corners);
    const Matrix4x4 m = transform().localToWorldMatrix();
    for (auto& c : corners) c = m.MultiplyPoint3x4(c);
}

Rect RectTransform::WorldRect() const {
    std::array<Vector3, 4> c;
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot);
}

// Moves the lower-left corner and leaves the upper-right one in place. Raising the left edge by 10
// with pivot 0.5 shrinks sizeDelta by 10 and shifts the pivot by 5.
void RectTransform::set_offsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2::one() - pivot);
}

void RectTransform::set_offsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

// Solves the size formula of rect() for sizeDelta: size 300 under a parent of 400 with an anchor
// span of 0.5 gives 100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vector2 parent = ParentSize();
    sizeDelta[i] = size - parent[i] * (anchorMax[i] - anchorMin[i]);
}

}  // namespace engine
