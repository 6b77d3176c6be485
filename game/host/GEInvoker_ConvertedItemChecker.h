#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "game/common/SceneEvent.h"
#include "game/framework/EntityComponent.h"
#include "game/resources/ResCount.h"

namespace game {

class ResItem;
struct ResConverterComponent;

// Watches a converter once `Init` has run and invokes `onCorrect` for every finished conversion
// that consumed `fromItem`.
class GEInvoker_ConvertedItemChecker : public engine::Behaviour {
public:
    GEInvoker_ConvertedItemChecker() = default;
    // A copy watches nothing until its own Init.
    GEInvoker_ConvertedItemChecker(const GEInvoker_ConvertedItemChecker& other)
        : engine::Behaviour(other), resConverterEC(other.resConverterEC), fromItem(other.fromItem), onCorrect(other.onCorrect) {}

    engine::Ref<EntityComponent> resConverterEC;
    ResItem* fromItem = nullptr;
    SceneEvent onCorrect;

    ResConverterComponent* resConverter = nullptr;

    // Calling it again moves the one subscription rather than adding a second.
    void Init();
    void OnDestroy() override;

private:
    void OnDoneConverting(const std::vector<ResCount>& consumed, const std::vector<ResCount>& produced);
    void Unsubscribe();

    // The holder owns the record, so the subscription can only be taken back while it lives.
    engine::Ref<EntityComponent> subscribedHolder;
    engine::DelegateToken subscription{};
};

}  // namespace game
