#pragma once

namespace corvash {

// The moment at which a scene script initialises itself.
enum class EngineInitialMethod { Awake = 0, Start = 1, OnEnable = 2 };

}  // namespace corvash
