#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/resources/ResCount.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace game {

class Collection;
class ResItem;

// One card or item dealt by the pack-opening screen.
class PreviewCard {
public:
    PreviewCard(engine::Sprite* icon, std::string title, int count, int level)
        : icon_(icon), title_(std::move(title)), count_(count), level_(level) {}
    virtual ~PreviewCard() = default;

    engine::Sprite* Icon() const { return icon_; }
    const std::string& Title() const { return title_; }
    // Copies or items.
    int Count() const { return count_; }
    int Level() const { return level_; }

private:
    engine::Sprite* icon_;
    std::string title_;
    int count_;
    int level_;
};

class PreviewCard_Collection : public PreviewCard {
public:
    // The card's icon and name, the copies drawn and the card's level after crediting.
    PreviewCard_Collection(game::Collection* collection, int count, int level);
    game::Collection* Collection() const { return collection_; }

private:
    game::Collection* collection_;
};

class PreviewCard_Res : public PreviewCard {
public:
    // The item's icon and name; level 0.
    PreviewCard_Res(game::ResItem* item, int count);
    game::ResItem* ResItem() const { return item_; }

private:
    game::ResItem* item_;
};

// A pack to present: the previews in dealing order, the wrapper halves and the pack's effect.
class OpenCollectionPackShowParameters {
public:
    OpenCollectionPackShowParameters(std::vector<std::shared_ptr<const PreviewCard>> collections,
                                     engine::Sprite* packHead, engine::Sprite* packBody, engine::ParticleSystem* vfx)
        : collections_(std::move(collections)), packHead_(packHead), packBody_(packBody), vfx_(vfx) {}
    virtual ~OpenCollectionPackShowParameters() = default;

    const std::vector<std::shared_ptr<const PreviewCard>>& Collections() const { return collections_; }
    engine::Sprite* PackHead() const { return packHead_; }
    engine::Sprite* PackBody() const { return packBody_; }
    // The effect template, or none.
    engine::ParticleSystem* VFX() const { return vfx_; }

private:
    std::vector<std::shared_ptr<const PreviewCard>> collections_;
    engine::Sprite* packHead_;
    engine::Sprite* packBody_;
    engine::ParticleSystem* vfx_;
};

// A pack that came out of the treasure grinder, shown with the treasure's contents.
class OpenCollectionPackShowParameters_WithResCounts : public OpenCollectionPackShowParameters {
public:
    OpenCollectionPackShowParameters_WithResCounts(std::vector<std::shared_ptr<const PreviewCard>> collections,
                                                   engine::Sprite* packHead, engine::Sprite* packBody,
                                                   engine::ParticleSystem* vfx, std::vector<ResCount> resCounts,
                                                   engine::Sprite* treasureIcon)
        : OpenCollectionPackShowParameters(std::move(collections), packHead, packBody, vfx),
          resCounts_(std::move(resCounts)),
          treasureIcon_(treasureIcon) {}

    const std::vector<ResCount>& ResCounts() const { return resCounts_; }
    engine::Sprite* TreasureIcon() const { return treasureIcon_; }

private:
    std::vector<ResCount> resCounts_;
    engine::Sprite* treasureIcon_;
};

}  // namespace game
