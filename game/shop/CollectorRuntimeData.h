#pragma once
#include <memory>
#include <string>
#include <utility>

namespace game {

// One owned card. Shared, so that a gift waiting for the player's Get can reach the record it
// came from only while the record lives.
class CollectorRuntimeData : public std::enable_shared_from_this<CollectorRuntimeData> {
public:
    CollectorRuntimeData() = default;
    CollectorRuntimeData(int level, int count, std::string metaData)
        : level(level), count(count), metaData(std::move(metaData)) {}

    // 1 when first obtained, +1 per upgrade.
    int level = 1;
    // Copies available for upgrades: every copy received, the first included, less those spent.
    int count = 0;
    // Ability state kept verbatim (a cooldown's end); empty when none.
    std::string metaData;
    // A cooldown gift shown and not taken yet; never saved.
    bool isGiftPending = false;
};

}  // namespace game
