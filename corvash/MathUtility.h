#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace corvash {

// Clock texts and small vector, angle and ratio operations. Angles are in degrees.
class MathUtility {
public:
    enum class TwoAxises { XY = 0, XZ = 1, YZ = 2 };

    struct Line {
        engine::Vector2 p1;
        engine::Vector2 p2;
        Line(engine::Vector2 p1, engine::Vector2 p2) : p1(p1), p2(p2) {}
    };

    // "mm:ss" below an hour, else "hh:mm:ss" with as many hour digits as needed. The float form
    // truncates toward zero first.
    static std::string SecondsToTimeString(float seconds);
    static std::string SecondsToTimeString(int seconds);

    // Each component uniform in [-range, +range] (both ends), drawn x, y, z from engine::Random.
    static engine::Vector3 GetRandomVector3(engine::Vector3 randomRange);

    static float DistanceXY(engine::Vector3 a, engine::Vector3 b);
    static float DistanceXZ(engine::Vector3 a, engine::Vector3 b);
    static float DistanceYZ(engine::Vector3 a, engine::Vector3 b);
    static float DistanceXYZ(engine::Vector3 a, engine::Vector3 b);

    static engine::Vector2 Clamp(engine::Vector2 value, float min, float max);
    static engine::Vector2 Clamp(engine::Vector2 value, engine::Vector2 min, engine::Vector2 max);
    // Both ends excluded.
    static bool IsBetween(float value, float min, float max);
    // min + (max - min) × ratio, the ratio clamped to [0, 1] first.
    static float Between(float min, float max, float ratio);
    static engine::Vector3 Between(engine::Vector2 min, engine::Vector2 max, float ratio);
    static engine::Vector3 Between(engine::Vector3 min, engine::Vector3 max, float ratio);
    // How far `time` is through `duration`; a zero duration reads as over (1), never as 0 / 0.
    static float TimeRatio(float time, float duration);

    static engine::Vector2 NewVector2(float value);
    static engine::Vector2 NewVector2(engine::Vector3 value, TwoAxises axises);
    static engine::Vector3 NewVector3(float value);
    static engine::Vector2 ToVector2(float angle);
    static float ToAngle(engine::Vector2 direction);
    static float GetAngle(engine::Vector2 from, engine::Vector2 to);

    // Rule of three; the pointer marks the unknown that is written.
    static void CrossOp(float* xCurrent, float xTotal, float yCurrent, float yTotal);
    static void CrossOp(float xCurrent, float* xTotal, float yCurrent, float yTotal);

    // (component-wise minimum, component-wise maximum).
    static std::pair<engine::Vector2, engine::Vector2> SortMinMax(engine::Vector2 a, engine::Vector2 b);
    // Divides every number by the common dividers below the smallest number (never by the
    // smallest itself): [4, 8] gives [1, 2], [3, 6] stays. A list with a negative number is
    // returned as it is. The list must not be empty.
    static std::vector<int> GetRatio(const std::vector<int>& numbers);
    // The crossing point of the two infinite lines; empty when it is not a number (coincident
    // lines), infinite components for parallel distinct lines.
    static std::optional<engine::Vector2> GetIntersection(Line lineA, Line lineB);
    // Whether the square of half-width posRadius around pos overlaps the box (strictly).
    static bool IsIntersect(engine::Vector2 pos, engine::Vector2 otherPosMin, engine::Vector2 otherPosMax,
                            float posRadius);
};

}  // namespace corvash
