#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/rx/ObjectLifetime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIObservables.h"

namespace game {

// Clicks of a button on a panel that opens and closes with a tween: one passes only while the panel
// is showing and the panel still exists, at most one per `throttle` unscaled seconds; the
// subscription ends with the panel's object.
template <class Panel>
void BindShowingPanelClicks(Panel* panel, engine::Button* button, float throttle, std::function<void()> onClick) {
    if (!button) return;
    engine::Ref<Panel> self(panel);
    engine::AddTo(engine::OnClickAsObservable(*button)
                      .Where([self](const engine::Unit&) { return self && self->isShowing; })
                      .ThrottleFirst(throttle, engine::TimerClock::Unscaled)
                      .Subscribe([self, onClick](const engine::Unit&) {
                          if (self) onClick();
                      }),
                  panel->gameObject());
}

}  // namespace game
