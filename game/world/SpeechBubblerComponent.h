/*
 * A component that adds no members to IComponent, and the group type declared over that component.
 */
#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct SpeechBubblerComponent : IComponent {};

class SpeechBubblerComponentGroup : public ComponentGroup1<SpeechBubblerComponentGroup, SpeechBubblerComponent> {};

}  // namespace game
