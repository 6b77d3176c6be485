/*
 * Keeps a list of slot transforms under one parent and uses them as places for models.
 * CreateEnoughSlots lays the slots out flat, and UpdateBendPos later moves and tilts them from the
 * curve and the current bend force. The insert methods find room by looking for a slot without
 * children, so parenting a model is what occupies a slot, and CompactSlots closes the gaps that
 * removed models leave.
 */
#include "game/resources/Bender.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

using engine::Transform;
using engine::Vector3;

namespace game {

void Bender::Start() {
    if (createSlotsAtStart) CreateEnoughSlots(slots, maxCount, maxRowCount, spacing, &transform(), std::nullopt, slotRot);
}

void Bender::SetBendForce(float force) {
    bendForce = force;
    UpdateBendPos();
}

void Bender::UpdateBendPos() {
    for (size_t s = 0; s < slots.size(); ++s) {
        // The list is filled column by column: with maxRowCount 20, slot 23 is row 3 of column 1.
        // Its bend is the curve at 3 / 20 = 0.15 times the force. The top row samples 0.95, so the
        // curve is never read at 1.
        const int r = static_cast<int>(s) % maxRowCount;
        const int c = static_cast<int>(s) / maxRowCount;
        const float e = bendCurve.Evaluate(static_cast<float>(r) / static_cast<float>(maxRowCount)) * bendForce;
        slots[s]->set_localPosition(Vector3(0, CalculateBendPos(r, e, bendPos.y, spacing.y, bendPosYType),
                                            CalculateBendPos(c, e, bendPos.z, spacing.z, bendPosZType)));
        slots[s]->set_localEulerAngles(CalculateBendRot(e, bendRotZ));
    }
}

void Bender::SetMaxCount(int newMaxCount, std::optional<Vector3> localScale) {
    maxCount = newMaxCount;
    CreateEnoughSlots(slots, maxCount, maxRowCount, spacing, &transform(), localScale, slotRot);
}

void Bender::CreateEnoughSlots(std::vector<Transform*>& slots, int newCount, int rowsPerColumn, Space spacing,
                               Transform* parent, std::optional<Vector3> localScale, std::optional<Vector3> localEuler) {
    // Only adds slots: with 10 present and a count of 12 it creates Slot_10 and Slot_11, and a
    // lower count removes nothing. Scale and rotation reach new slots only.
    for (int s = static_cast<int>(slots.size()); s < newCount; ++s) {
        engine::GameObject& go = parent->gameObject().scene()->CreateGameObject("Slot_" + std::to_string(s), parent);
        Transform& t = go.transform();
        t.set_localPosition(Vector3(0, spacing.y * static_cast<float>(s % rowsPerColumn),
                                    spacing.z * static_cast<float>(s / rowsPerColumn)));
        t.set_localRotation(localEuler ? engine::Quaternion::Euler(*localEuler) : engine::Quaternion::identity());
        t.set_localScale(localScale ? *localScale : Vector3::one());
        slots.push_back(&t);
    }
}

bool Bender::TryInsertToSlot(Transform* target, bool resetTransform) {
    for (Transform* s : slots)
        if (s->childCount() == 0) {
            InsertToSlot(target, resetTransform, s);
            return true;
        }
    return false;
}

void Bender::ForceInsertToSlot(Transform* target, bool resetTransform) {
    if (TryInsertToSlot(target, resetTransform)) return;
    // With 10 slots, all taken, this creates Slot_10, which the second search then finds.
    SetMaxCount(maxCount + 1);
    TryInsertToSlot(target, resetTransform);
}

void Bender::InsertToSlot(Transform* target, bool resetTransform, Transform* slot) {
    target->SetParent(slot, true);
    if (resetTransform) {
        // Set after parenting, so that these values are relative to the slot.
        target->set_localPosition(Vector3::zero());
        target->set_localRotation(engine::Quaternion::identity());
        target->set_localScale(Vector3::one());
    }
}

void Bender::CompactSlots() {
    size_t k = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]->childCount() == 0) continue;
        // k counts the occupied slots so far, so slot k is already empty when k < i. With slots 0,
        // 2 and 3 occupied, the models of 2 and 3 move to 1 and 2, in the same order.
        if (k < i) {
            Transform& model = slots[i]->GetChild(0);
            model.SetParent(slots[k], true);
            model.set_localPosition(Vector3::zero());
            model.set_localRotation(engine::Quaternion::identity());
        }
        ++k;
    }
}

void Bender::DeleteSlots() {
    for (size_t i = slots.size(); i-- > 0;) engine::Destroy(slots[i]->gameObject());
    // Drops the pointers to the destroyed slots; maxCount stays, so SetMaxCount can build them
    // anew.
    slots.clear();
}

float Bender::CalculateBendPos(int index, float bend, float bendOffset, float spacing, NumberType rule) {
    const float v = bend * bendOffset;
    // For bend 0.5 and offset -0.2, v is -0.1: Plus gives +0.1, Minus and PlusMinus give -0.1.
    const float o = rule == NumberType::Plus ? std::fabs(v) : rule == NumberType::Minus ? -std::fabs(v) : v;
    return static_cast<float>(index) * spacing + o;
}

Vector3 Bender::CalculateBendPos(int column, int row, float bend, Space offsets, Space spacings, NumberType zRule,
                                 NumberType yRule) {
    return Vector3(0, CalculateBendPos(row, bend, offsets.y, spacings.y, yRule),
                   CalculateBendPos(column, bend, offsets.z, spacings.z, zRule));
}

ZX_REGISTER_AS(Bender::Space, "Bender.Space", ZX_NO_BASES, z, y);
ZX_REGISTER(Bender, ZX_BASES(engine::Behaviour), createSlotsAtStart, spacing, maxRowCount, slotRot, bendCurve, bendPos,
            bendPosZType, bendPosYType, bendRotZ, bendForce, maxCount);
ZX_NON_NEGATIVE(Bender, maxRowCount, maxCount);

}  // namespace game
