/*
 * Passes each vibration call on to the engine's vibrator service and keeps no state of its own.
 * The vibrator is asked for anew before each call, so nothing has to be set up first.
 */
#include "game/services/AndroidVibration.h"

#include "engine/services/DeviceServices.h"

namespace game {

bool AndroidVibration::HasVibrator() { return engine::Services::vibrator().HasVibrator(); }

int AndroidVibration::ApiLevel() { return engine::Services::device().apiLevel; }

void AndroidVibration::Vibrate(std::int64_t milliseconds) {
    if (HasVibrator()) engine::Services::vibrator().Vibrate(milliseconds);
}

void AndroidVibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (HasVibrator()) engine::Services::vibrator().Vibrate(pattern, repeat);
}

void AndroidVibration::Cancel() {
    if (HasVibrator()) engine::Services::vibrator().Cancel();
}

}  // namespace game
