#pragma once

#include <cstdint>

#include "engine/math/Mathf.h"

namespace engine {

// Linear float colour; components are nominally in [0, 1] but are not clamped (HDR values pass through).
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // Not pure yellow: (255, 235, 4) in 8-bit terms, the warm yellow the content colours were chosen against.
  static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  // Component-wise (tinting).
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
  friend constexpr Color operator*(float s, Color x) { return x * s; }
  friend constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
  friend constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
  constexpr Color& operator+=(Color o) { return *this = *this + o; }
  constexpr Color& operator-=(Color o) { return *this = *this - o; }
  constexpr Color& operator*=(Color o) { return *this = *this * o; }
  constexpr Color& operator*=(float s) { return *this = *this * s; }
  constexpr Color& operator/=(float s) { return *this = *this / s; }

  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

  // Hue, saturation and value of rgb, each in [0, 1] (hue 0 = red, 1/3 = green, 2/3 = blue); alpha is ignored.
  // Grey gives hue 0 and saturation 0.
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);
  // Opaque colour of hue h (wrapped into [0, 1)), saturation s and value v.
  static Color HSVToRGB(float h, float s, float v);
};

// 8-bit colour. Converting from Color clamps each component to [0, 1], scales by 255 and rounds
// halves to even; converting back divides by 255.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  friend constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }

 private:
  static std::uint8_t ToByte(float f) {
    if (!(f > 0.0f)) return 0;  // also NaN
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Min(f, 1.0f) * 255.0f));
  }
};

}  // namespace engine
