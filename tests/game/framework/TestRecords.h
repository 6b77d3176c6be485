/*
 * Supplies small components and groups for framework tests, and a function that loads them as the
 * component definition. Each group passes its own class first and then the components it is made
 * of; InitTestDefinition turns both kinds into arrays and hands them to ECSDefinition.
 */
#pragma once
#include <array>

#include "game/framework/ComponentGroup.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/IComponent.h"

namespace fwtest {

struct AlphaComponent : game::IComponent {
    int value = 0;
};
struct BetaComponent : game::IComponent {
    int value = 0;
};
struct GammaComponent : game::IComponent {};
// Adds no members, yet it is a type of its own, with record and group entries separate from those
// of BetaComponent.
struct BetaComponent_Special : BetaComponent {};

class AlphaComponentGroup : public game::ComponentGroup1<AlphaComponentGroup, AlphaComponent> {};
class BetaComponentGroup : public game::ComponentGroup1<BetaComponentGroup, BetaComponent> {};
class GammaComponentGroup : public game::ComponentGroup1<GammaComponentGroup, GammaComponent> {};
class BetaComponentGroup_Special : public game::ComponentGroup1<BetaComponentGroup_Special, BetaComponent_Special> {};
class AlphaBetaGroup : public game::ComponentGroup2<AlphaBetaGroup, AlphaComponent, BetaComponent> {};

// Slots deliberately differ from the record order: Gamma (id 2) has slot 0, Alpha (id 0) slot 2.
inline void InitTestDefinition() {
    // Static, so the arrays outlive this call and a repeated call passes the same ones again.
    static const std::array records{
        game::RecordClassOf<AlphaComponent>("AlphaComponent"),
        game::RecordClassOf<BetaComponent>("BetaComponent"),
        game::RecordClassOf<GammaComponent>("GammaComponent"),
        game::RecordClassOf<BetaComponent_Special>("BetaComponent_Special"),
    };
    // The position here gives the slot: Gamma 0, AlphaBeta 1, Alpha 2.
    static const std::array groups{
        game::GroupClassOf<GammaComponentGroup>("GammaComponentGroup"),
        game::GroupClassOf<AlphaBetaGroup>("AlphaBetaGroup"),
        game::GroupClassOf<AlphaComponentGroup>("AlphaComponentGroup"),
        game::GroupClassOf<BetaComponentGroup>("BetaComponentGroup"),
        game::GroupClassOf<BetaComponentGroup_Special>("BetaComponentGroup_Special"),
    };
    game::ECSDefinition::InitVariables();
    game::ECSDefinition::Init(records, groups);
}

}  // namespace fwtest
