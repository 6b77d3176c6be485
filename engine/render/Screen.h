#pragma once

namespace engine {

// The size of the (virtual) screen in pixels. A headless run has no display: the size is a
// setting, 1080 x 1920 portrait until a test or the player program sets another.
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);
};

}  // namespace engine
