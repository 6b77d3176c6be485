/*
 * Keeps one screen size for the process; SetResolution raises each side to at least 1, so 0 x 1920
 * becomes 1 x 1920.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int g_width = 1080;
int g_height = 1920;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::SetResolution(int width, int height) {
    g_width = std::max(1, width);
    g_height = std::max(1, height);
}

}  // namespace engine
