/*
 * Lays out child slot objects under a transform and parks models in them. The slot mode turns an
 * index into a local pose, and the Slotter picks the slot for a model, growing the layout through
 * SetMaxCountAndCreateEnoughSlots when it has to. FirstFree offers a slot only while its flag is
 * up and it has no child, so reserving lowers the flag before the model arrives. The mode needs
 * its parent before it can create slots, which EnsureInit sees to.
 */
#include "game/resources/Slotter.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace game {

namespace {

void ResetLocal(Transform& t) {
    t.set_localPosition(Vector3::zero());
    t.set_localRotation(Quaternion::identity());
    t.set_localScale(Vector3::one());
}

}  // namespace

bool SlotterSlot::IsFree() const {
    const engine::Transform* t = Transform.get();
    return IsAvailable && t && t->childCount() == 0;
}

void SlotterSlotMode::SlotMode::Init(Transform* newParent) {
    if (!parent) parent = newParent;
}

// Starts at the current size, so a lower or equal count adds nothing. With 10 slots and newCount
// 11 only Slot_10 is made. Without a parent the list stays as it is.
void SlotterSlotMode::SlotMode::CreateEnoughSlots(std::vector<SlotterSlot>& slots, int newCount) {
    Transform* under = parent.get();
    if (!under) return;
    for (int i = static_cast<int>(slots.size()); i < newCount; ++i) {
        engine::GameObject& go = under->gameObject().scene()->CreateGameObject("Slot_" + std::to_string(i), under);
        const SlotTransform pose = CalculateTransform(i);
        go.transform().set_localPosition(pose.position);
        go.transform().set_localRotation(pose.rotation);
        go.transform().set_localScale(pose.scale);
        slots.emplace_back(&go.transform());
    }
}

// The base mode ignores the index and puts every slot on the parent's origin.
SlotterSlotMode::SlotTransform SlotterSlotMode::SlotMode::CalculateTransform(int) {
    return {Vector3::zero(), Quaternion::identity(), Vector3::one()};
}

void SlotterSlotMode::SlotMode_BoxY::Init(Transform* newParent) {
    SlotMode::Init(newParent);
    slotRotQuaternion = Quaternion::Euler(slotRot);
}

// With the default 10 x 5 layer, index 63 is slot 13 of layer 1: 3 steps in x, 1 in z and 1 in y,
// which gives (0.75, 0.25, 0.25).
Vector3 SlotterSlotMode::SlotMode_BoxY::CalculatePos(int index) const {
    const int perLayer = maxWidth * maxDepth;
    const int i = index % perLayer;
    return Vector3(spacing.x * static_cast<float>(i % maxWidth), spacing.y * static_cast<float>(index / perLayer),
                   spacing.z * static_cast<float>(i / maxWidth));
}

SlotterSlotMode::SlotTransform SlotterSlotMode::SlotMode_BoxY::CalculateTransform(int index) {
    return {CalculatePos(index), slotRotQuaternion, Vector3::one()};
}

// With the defaults 6 and 4 the shells hold 6, 10 and 14 slots, so index 17 lies past the first 16
// and comes out as layer 2, j 1, n 14.
SlotterSlotMode::SlotMode_Sphere::LayerInfo SlotterSlotMode::SlotMode_Sphere::GetLayerInfo(int index) const {
    int layer = 0, first = 0, count = initialCountPerLayer;
    // A layer that holds no slots would never end the walk.
    while (count > 0 && index >= first + count) {
        first += count;
        count += incrementCountPerLayer;
        ++layer;
    }
    return {layer, index - first, count};
}

Vector3 SlotterSlotMode::SlotMode_Sphere::CalculatePos(int index) const {
    const LayerInfo info = GetLayerInfo(index);
    // Height runs from 1 at the first slot to -1 at the last; a shell of one slot would divide by
    // zero, so it sits at height 0.
    const float y = info.n >= 2 ? 1.0f - 2.0f * static_cast<float>(info.j) / static_cast<float>(info.n - 1) : 0.0f;
    const float r = layerDistance * static_cast<float>(info.layer + 1);
    const float a = GoldenAngle * static_cast<float>(info.j);
    // Rounding may push 1 - y * y just below zero, where the root would be NaN.
    const float s = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return Vector3(s * std::cos(a), y, s * std::sin(a)) * r;
}

Quaternion SlotterSlotMode::SlotMode_Sphere::CalculateRot(const Vector3& position) {
    // A position within 0.01 of the centre, as with layerDistance 0, gives no usable direction to
    // look along.
    if (position.sqrMagnitude() <= 0.0001f) return Quaternion::identity();
    return Quaternion::LookRotation(position, Vector3::up());
}

SlotterSlotMode::SlotTransform SlotterSlotMode::SlotMode_Sphere::CalculateTransform(int index) {
    const Vector3 p = CalculatePos(index);
    return {p, CalculateRot(p), Vector3::one()};
}

void Slotter::Awake() { EnsureInit(); }

void Slotter::Start() {
    if (createSlotsAtStart) SetMaxCountAndCreateEnoughSlots(maxCount);
}

void Slotter::EnsureInit() {
    if (slotMode && !slotMode->parent) slotMode->Init(&transform());
}

void Slotter::SetMaxCountAndCreateEnoughSlots(int newMaxCount) {
    EnsureInit();
    maxCount = newMaxCount;
    slotMode->CreateEnoughSlots(slots, maxCount);
}

Slotter::Slot* Slotter::FirstFree() {
    for (Slot& s : slots)
        if (s.IsFree()) return &s;
    return nullptr;
}

bool Slotter::TryInsertToSlot(Transform* target, bool resetTransform) {
    Slot* s = FirstFree();
    if (!s) return false;
    InsertToSlot(target, *s, resetTransform);
    return true;
}

void Slotter::InsertToSlot(Transform* target, Slot& slot, bool resetTransform) {
    target->SetParent(slot.Transform.get(), true);
    slot.IsAvailable = false;
    if (resetTransform) ResetLocal(*target);
}

Slotter::Slot& Slotter::ReserveSlot() {
    Slot* s = FirstFree();
    if (!s) {
        // Growth may move the slots in memory, so the free one is searched for again afterwards.
        SetMaxCountAndCreateEnoughSlots(maxCount + 1);
        s = FirstFree();
    }
    s->IsAvailable = false;
    return *s;
}

void Slotter::ReserveAndInsertToSlot(Transform* target, bool resetTransform) {
    InsertToSlot(target, ReserveSlot(), resetTransform);
}

Slotter::Slot& Slotter::GetVacantSlot() {
    if (Slot* s = FirstFree()) return *s;
    SetMaxCountAndCreateEnoughSlots(maxCount + 1);
    return slots.back();
}

// Raises only the flag: a slot whose model is still its child stays taken for IsFree until that
// child leaves. An unknown transform is ignored.
void Slotter::ReleaseSlot(Transform* slotTransform) {
    for (Slot& s : slots)
        if (s.Transform == slotTransform) {
            s.IsAvailable = true;
            return;
        }
}

void Slotter::ReleaseAllSlots() {
    for (Slot& s : slots) s.IsAvailable = true;
}

// k is the lowest slot still open as a target. With slot 0 reserved, slot 1 empty and a model in
// slot 2, k steps over 0, the model moves from 2 to 1 and slot 2 becomes available again.
void Slotter::CompactSlots() {
    size_t k = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        Transform* from = slots[i].Transform.get();
        if (!from || from->childCount() == 0) continue;
        if (i > k)
            while (k < i && !slots[k].IsFree()) ++k;
        if (k < i) {
            Transform& model = from->GetChild(0);
            model.SetParent(slots[k].Transform.get(), true);
            model.set_localPosition(Vector3::zero());
            model.set_localRotation(Quaternion::identity());
            slots[i].IsAvailable = true;
        }
        slots[k].IsAvailable = false;
        ++k;
    }
}

// Leaves maxCount alone, so the next request for slots rebuilds the layout from index 0.
void Slotter::DeleteSlots() {
    for (size_t i = slots.size(); i-- > 0;)
        if (Transform* t = slots[i].Transform.get()) engine::Destroy(t->gameObject());
    slots.clear();
}

ZX_REGISTER_AS(SlotterSlotMode::SlotMode, "SlotterSlotMode.SlotMode", ZX_NO_BASES);
ZX_REGISTER_AS(SlotterSlotMode::SlotMode_BoxY, "SlotterSlotMode.SlotMode_BoxY", ZX_BASES(SlotterSlotMode::SlotMode),
               spacing, maxWidth, maxDepth, slotRot);
ZX_NON_NEGATIVE(SlotterSlotMode::SlotMode_BoxY, maxWidth, maxDepth);
ZX_REGISTER_AS(SlotterSlotMode::SlotMode_Sphere, "SlotterSlotMode.SlotMode_Sphere",
               ZX_BASES(SlotterSlotMode::SlotMode), layerDistance, initialCountPerLayer, incrementCountPerLayer);
ZX_NON_NEGATIVE(SlotterSlotMode::SlotMode_Sphere, initialCountPerLayer, incrementCountPerLayer);
ZX_REGISTER(Slotter, ZX_BASES(engine::Behaviour), createSlotsAtStart, slotMode, maxCount);
ZX_NON_NEGATIVE(Slotter, maxCount);

}  // namespace game
