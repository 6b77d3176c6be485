#pragma once
#include <cstdint>

namespace engine {

// Frame timing of the current runtime. Inside a fixed step, deltaTime() is the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float fixedUnscaledDeltaTime() { return fixedDeltaTime(); }
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static double timeAsDouble();
    static float realtimeSinceStartup();
    // Seconds of game time since the last scene was loaded alone; as time() inside a fixed step.
    static float timeSinceLevelLoad();
    static float timeScale();
    static void set_timeScale(float scale);
    static std::uint64_t frameCount();
    static bool inFixedTimeStep();
    static float maximumDeltaTime();
};

}  // namespace engine
