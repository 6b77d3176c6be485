/*
 * Turns haptic requests from the event bus into Android vibrations, with lengths picked by API
 * level. SetupEvents connects both handlers; Vibrate then checks the isEnabled switch that
 * SetVibration writes.
 */
#include "game/services/HapticsSystem.h"

#include <cstdint>
#include <vector>

#include "game/framework/GameEvent.h"
#include "game/services/AndroidVibration.h"

namespace game {

void HapticsSystem::SetupEvents() {
    Connect(gameEvent->OnVibrate, engine::Bind<&HapticsSystem::Vibrate>(this));
    Connect(gameEvent->OnSetVibration, engine::Bind<&HapticsSystem::SetVibration>(this));
}

void HapticsSystem::Vibrate(HapticsType type) {
    if (type == HapticsType::Tiny || !isEnabled) return;
    // Older vibrators (API 27 and below) feel much stronger at the same length.
    const bool modern = AndroidVibration::ApiLevel() > 27;
    switch (type) {
        case HapticsType::Light: AndroidVibration::Vibrate(modern ? 40 : 10); break;
        case HapticsType::Medium: AndroidVibration::Vibrate(modern ? 60 : 20); break;
        case HapticsType::Success: {
            // Milliseconds in Android's pattern order of wait, on, off, on: start at once, buzz
            // 60, rest 50, buzz 60. The -1 below means no repeat.
            static const std::vector<std::int64_t> kModern{0, 60, 50, 60};
            static const std::vector<std::int64_t> kOld{0, 20, 50, 20};
            AndroidVibration::Vibrate(modern ? kModern : kOld, -1);
            break;
        }
        default: break;
    }
}

}  // namespace game
