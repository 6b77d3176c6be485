/*
 * Answers the current time through a replaceable source held in a function-local static, which
 * exists from first use whatever the initialization order.
 */
#include "game/save/SaveClock.h"

#include <utility>

namespace game {

namespace {
std::function<engine::DateTime()>& Source() {
    static std::function<engine::DateTime()> source;
    return source;
}
}  // namespace

engine::DateTime SaveClock::Now() {
    auto& source = Source();
    return source ? source() : engine::DeviceClock::Now();
}

void SaveClock::SetSource(std::function<engine::DateTime()> source) { Source() = std::move(source); }

}  // namespace game
