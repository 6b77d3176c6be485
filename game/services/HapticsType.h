/*
 * Names the kinds of haptic feedback by fixed integer values.
 */
#pragma once

namespace game {

enum class HapticsType : int { Tiny = 999, Light = 1519, Medium = 1520, Success = 1521 };

}  // namespace game
