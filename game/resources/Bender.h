#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/core/EnumValues.h"

namespace engine {
class Transform;
}

namespace game {

// Columns of slots, maxRowCount high, whose slots shift and tilt by a curve of their row times
// the bend force. A slot is free when it has no child; there is no reservation.
class Bender : public engine::Behaviour {
public:
    struct Space {
        static constexpr bool zxRegisteredStruct = true;
        Space() = default;
        Space(float z, float y) : z(z), y(y) {}
        float z = 0;
        float y = 0;
    };
    enum class NumberType : int { PlusMinus = 0, Plus = 1, Minus = 2 };

    bool createSlotsAtStart = true;
    // y within a column, z between columns.
    Space spacing{-0.25f, 0.25f};
    int maxRowCount = 20;
    // Euler degrees.
    engine::Vector3 slotRot{0, 0, 0};
    engine::AnimationCurve bendCurve;
    Space bendPos{1.0f, -0.2f};
    NumberType bendPosZType = NumberType::PlusMinus;
    NumberType bendPosYType = NumberType::PlusMinus;
    // Degrees of tilt per unit of bend.
    float bendRotZ = 30.0f;
    float bendForce = 0;
    int maxCount = 10;

    void Start() override;

    float BendForce() const { return bendForce; }
    int MaxCount() const { return maxCount; }
    const std::vector<engine::Transform*>& Slots() const { return slots; }

    void SetBendForce(float force);
    void UpdateBendPos();
    void SetMaxCount(int newMaxCount, std::optional<engine::Vector3> localScale = std::nullopt);
    static void CreateEnoughSlots(std::vector<engine::Transform*>& slots, int newCount, int rowsPerColumn,
                                  Space spacing, engine::Transform* parent,
                                  std::optional<engine::Vector3> localScale = std::nullopt,
                                  std::optional<engine::Vector3> localEuler = std::nullopt);
    bool TryInsertToSlot(engine::Transform* target, bool resetTransform);
    void ForceInsertToSlot(engine::Transform* target, bool resetTransform);
    void InsertToSlot(engine::Transform* target, bool resetTransform, engine::Transform* slot);
    void CompactSlots();
    void DeleteSlots();
    static float CalculateBendPos(int index, float bend, float bendOffset, float spacing, NumberType rule);
    static engine::Vector3 CalculateBendRot(float bend, float tiltPerBend) { return {bend * tiltPerBend, 0, 0}; }
    static engine::Vector3 CalculateBendPos(int column, int row, float bend, Space offsets, Space spacings,
                                            NumberType zRule, NumberType yRule);

protected:
    std::vector<engine::Transform*> slots;
};
ZX_ENUM_VALUES(Bender::NumberType, PlusMinus, Plus, Minus);

}  // namespace game
