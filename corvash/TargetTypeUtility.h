#pragma once

namespace corvash {

// Kinds of targets of area effects; characters carry their own kinds in `selfTargetType`.
enum class TargetType : int { Enemy = 1, Player = 2, Other = 4, Friendly = 8 };

constexpr TargetType operator|(TargetType a, TargetType b) {
    return static_cast<TargetType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr TargetType operator&(TargetType a, TargetType b) {
    return static_cast<TargetType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasAll(TargetType allowed, TargetType kinds) { return (allowed & kinds) == kinds; }

// The record classes are the game's, so the caller names them: Character has `selfTargetType`,
// and the entity answers TryGetComponent<R>(R*&) and HasComponent<R>().
class TargetTypeUtility {
public:
    template <class Character, class Player, class PlayerInput, class Entity>
    static bool ValidateTargetType(TargetType allowed, const Entity& target) {
        Character* character = nullptr;
        if (target.template TryGetComponent<Character>(character)) return HasAll(allowed, character->selfTargetType);
        if (target.template HasComponent<Player>() || target.template HasComponent<PlayerInput>())
            return HasAll(allowed, TargetType::Player);
        return HasAll(allowed, TargetType::Other);
    }
};

}  // namespace corvash
