#pragma once
// Controls and pointer events as reactive streams.
#include "engine/core/Behaviour.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Button;

// The clicks of `button` as a stream of units. Each subscription adds one listener to onClick and
// disposing it removes that listener; a button destroyed meanwhile has nothing left to remove.
// Throttle it with ThrottleFirst and gate it with Where, as the panels' buttons do.
Observable<Unit> OnClickAsObservable(Button& button);

// The pointer-event source of a control: its object's pointer downs and ups as streams. It takes
// the events beside the control's own handlers on the same object. The streams complete when the
// object is destroyed.
class ObservablePointerEventTrigger final : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    ObservablePointerEventTrigger() = default;
    ObservablePointerEventTrigger(const ObservablePointerEventTrigger& other) : Behaviour(other) {}

    Observable<PointerEventData> OnPointerDownAsObservable() const { return down_.AsObservable(); }
    Observable<PointerEventData> OnPointerUpAsObservable() const { return up_.AsObservable(); }

    void OnPointerDown(PointerEventData& e) override { down_.OnNext(e); }
    void OnPointerUp(PointerEventData& e) override { up_.OnNext(e); }
    void OnDestroy() override {
        down_.OnCompleted();
        up_.OnCompleted();
    }

private:
    Subject<PointerEventData> down_;
    Subject<PointerEventData> up_;
};

}  // namespace engine
