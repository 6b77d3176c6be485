/*
 * Converts between RGB and hue, saturation and value by cutting the hue circle into six sectors,
 * numbered alike in both directions, so a colour in [0, 1] survives the round trip except for
 * rounding and its alpha.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  float max = Mathf::Max(rgb.r, Mathf::Max(rgb.g, rgb.b));
  float min = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
  float chroma = max - min;
  v = max;
  // Leaves before the divisions below, since grey has zero chroma and black a zero max.
  if (chroma <= 0.0f || max <= 0.0f) {
    h = 0.0f;
    s = 0.0f;
    return;
  }
  s = chroma / max;
  float sector;  // hue in sixths of the circle
  if (rgb.r == max) {
    sector = (rgb.g - rgb.b) / chroma;
  } else if (rgb.g == max) {
    sector = 2.0f + (rgb.b - rgb.r) / chroma;
  } else {
    sector = 4.0f + (rgb.r - rgb.g) / chroma;
  }
  h = sector / 6.0f;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives sector -0.5, so h is -1/12 and wraps
  // to 11/12.
  if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0.0f) return {v, v, v, 1.0f};
  float sector = (h - std::floor(h)) * 6.0f;
  int index = static_cast<int>(sector);
  float f = sector - static_cast<float>(index);
  index %= 6;  // h just below an integer can round up to a whole turn
  float p = v * (1.0f - s);
  float q = v * (1.0f - s * f);
  float t = v * (1.0f - s * (1.0f - f));
  switch (index) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}

}  // namespace engine
