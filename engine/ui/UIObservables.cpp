/*
 * Turns a button's clicks into a stream: subscribing adds a listener to onClick, and the
 * disposable handed back keeps the token that removes it.
 */
#include "engine/ui/UIObservables.h"

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Selectable.h"

namespace engine {

Observable<Unit> OnClickAsObservable(Button& button) {
    Ref<Button> target(&button);
    return Observable<Unit>::Create([target](Observer<Unit> o) {
        Button* b = target.get();
        // Subscribing after the button is destroyed yields a default Disposable, with no value and
        // no completion sent.
        if (!b) return Disposable();
        auto onNext = o.onNext;
        const DelegateToken token = b->onClick.AddListener([onNext] {
            if (onNext) onNext(Unit{});
        });
        return Disposable::Create([target, token] {
            if (Button* alive = target.get()) alive->onClick.RemoveListener(token);
        });
    });
}

ZX_REGISTER(ObservablePointerEventTrigger, ZX_BASES(Behaviour));

}  // namespace engine
