/*
 * Names four directions and gives them fixed numbers from 0 to 3.
 */
#pragma once

namespace corvash {

enum class Direction4 { Right = 0, Left = 1, Up = 2, Down = 3 };

}  // namespace corvash
