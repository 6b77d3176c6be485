// Player skins: the panel's locks, badges and choice, and the swap that re-points the player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/PFXTargetComponent.h"
#include "game/dormant/PlayerSkin.h"
#include "game/dormant/PlayerSkinButton.h"
#include "game/dormant/PlayerSkinComponent.h"
#include "game/dormant/PlayerSkinSwapperComponent.h"
#include "game/dormant/PlayerSkinSwapperSystem.h"
#include "game/dormant/PlayerSkinUIComponent.h"
#include "game/dormant/PlayerSkinUISystem.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/resources/ResDropDisplayerComponent.h"
#include "game/world/player/PlayerAnimationComponent.h"
#include "game/world/player/PlayerComponent.h"
#include "tests/game/dormant/DormantFixture.h"

namespace {

using game::PlayerSkin;
using game::PlayerSkinButton;
using game::PlayerSkinComponent;

// Covers the skin panel and the swap it leads to. The panel compares each skin's minimum level
// with the player's, shows locks and badges, and raises a swap for the chosen skin when it closes.
// The swapper answers by instancing the skin's model and pointing the player's other records at
// its parts. Both systems work from one skin list, and the tests set the player's level through a
// plain member.
class PlayerSkinTest : public zx::test::DormantFixture {
protected:
    void SetUp() override {
        DormantFixture::SetUp();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PlayerSkinSwapperSystem>());
        systems.push_back(std::make_unique<game::PlayerSkinUISystem>());
        Start(std::move(systems));
        // Reads the member at each call, so a test changes the player's level by assignment alone.
        bus->GetPlayerLevel = [this] { return level; };
        bus->GetPlayer = [this] { return player; };
        // Added after Start, so it runs behind the swapper's own handler; that is why the swap is
        // the last entry in the swap test's log.
        bus->OnSwapPlayerSkin += [this](game::PlayerSkinSwapperComponent*, PlayerSkin* s) { log.push_back("swap " + s->id); };
        list = Asset<game::PlayerSkinList>("skins");
        // Two skins share minimum level 3, so a single level-up can unlock more than one.
        for (auto [id, minimum] : {std::pair{"rookie", 0}, {"knight", 3}, {"ninja", 3}}) {
            PlayerSkin* skin = Asset<PlayerSkin>(id);
            skin->id = id;
            skin->minimumLevel = minimum;
            // Makes the numbers tell the skins apart: level 3 gives a health of 130 and an attack
            // of 53, against 100 and 50 for the first skin.
            skin->baseMaxHealth = 100 + 10 * minimum;
            skin->closeAttackBaseAttack = 50 + minimum;
            skin->icon = Asset<engine::Sprite>(std::string(id) + "-icon");
            skin->fullPreview = Asset<engine::Sprite>(std::string(id) + "-preview");
            skin->skinPrefab = &Model(id);
            list->skinList.push_back(skin);
        }
    }
    // A skin model template with one renderer, an animator, a stack anchor and two effect points.
    game::EntityComponent& Model(const std::string& id) {
        game::EntityComponent& holder = Holder(id + "Model", {}, true);
        PlayerSkinComponent* model = Add<PlayerSkinComponent>(holder);
        model->meshes.emplace_back(&Child(holder, "Body").AddComponent<engine::MeshRenderer>());
        model->animator = &holder.gameObject().AddComponent<engine::Animator>();
        model->benderPos = &Child(holder, "Back").transform();
        model->pfxTargetPos = {&Child(holder, "Head").transform(), &Child(holder, "Feet").transform()};
        // Two empty slots; only their number is compared after a swap.
        model->upgradeModels.resize(2);
        return holder;
    }
    PlayerSkinButton* ButtonPrefab() {
        engine::GameObject& go = activeScene().CreateGameObject("SkinButton");
        go.AddComponent<engine::RectTransform>();
        auto& b = go.AddComponent<PlayerSkinButton>();
        b.button = &go.AddComponent<engine::Button>();
        auto part = [&](const char* name) -> engine::GameObject& {
            engine::GameObject& child = activeScene().CreateGameObject(name, &go.transform());
            child.AddComponent<engine::RectTransform>();
            return child;
        };
        b.iconCanvasGroup = &part("Icon").AddComponent<engine::CanvasGroup>();
        b.iconImage = &b.iconCanvasGroup->gameObject().AddComponent<engine::Image>();
        b.lockImage = &part("Lock").AddComponent<engine::Image>();
        b.redBadge = &part("Badge");
        b.selectedEffects = {&part("Glow")};
        // The template is kept hidden; the panel shows the instances it makes from it.
        go.SetActive(false);
        return &b;
    }
    game::PlayerSkinUIComponent* Panel() {
        game::EntityComponent& holder = Holder("SkinPanel");
        game::PlayerSkinUIComponent* ui = Add<game::PlayerSkinUIComponent>(holder);
        ui->skinList = list;
        auto& go = holder.gameObject();
        ui->canvas = &go.AddComponent<engine::Canvas>();
        ui->panelCanvasGroup = &go.AddComponent<engine::CanvasGroup>();
        auto part = [&](const char* name) -> engine::GameObject& {
            engine::GameObject& child = Child(holder, name);
            child.AddComponent<engine::RectTransform>();
            return child;
        };
        ui->showButton = &part("Show").AddComponent<engine::Button>();
        ui->showButtonRedBadge = &part("ShowBadge");
        ui->hideButtons = {&part("Hide").AddComponent<engine::Button>()};
        ui->inGameSkinIconImage = &part("InGameIcon").AddComponent<engine::Image>();
        ui->skinPreviewImage = &part("Preview").AddComponent<engine::Image>();
        ui->infoPanel = &part("Info").AddComponent<engine::CanvasGroup>();
        ui->hpText = &part("HP").AddComponent<engine::Text>();
        ui->attackText = &part("Attack").AddComponent<engine::Text>();
        ui->lockedDescText = &part("Locked").AddComponent<engine::Text>();
        ui->skinButtonPrefab = ButtonPrefab();
        ui->skinButtonsParent = part("Buttons").GetComponent<engine::RectTransform>();
        // Everything is wired before this call, since set-up already closes the panel and so uses
        // its parts.
        Init(holder);
        return ui;
    }
    // The player wearing `worn`'s model as the first child of its model parent.
    game::PlayerSkinSwapperComponent* Player() {
        game::EntityComponent& holder = Holder("Player");
        player = Add<game::PlayerComponent>(holder);
        swapper = Add<game::PlayerSkinSwapperComponent>(holder);
        swapper->skinList = list;
        engine::GameObject& parent = Child(holder, "Model");
        swapper->modelParent = &parent.transform();
        // Stands for the model placed in the scene, which the first swap has to replace.
        oldModel = &activeScene().CreateGameObject("SceneModel", &parent.transform());
        Init(holder);
        return swapper;
    }
    // Valid only after the panel has been opened, as that is when the buttons are made.
    PlayerSkinButton* ButtonOf(game::PlayerSkinUIComponent* ui, int i) { return ui->currentSkinButtons[i].Button; }
    // Invokes the click event directly, with no pointer input or layout involved.
    void Press(engine::Button* b) { b->onClick.Invoke(); }

    int level = 0;
    game::PlayerSkinList* list = nullptr;
    game::PlayerComponent* player = nullptr;
    game::PlayerSkinSwapperComponent* swapper = nullptr;
    engine::GameObject* oldModel = nullptr;
};

TEST_F(PlayerSkinTest, LockedSkinsShowTheirLevelAndTheChoiceIsPutOnWhenThePanelCloses) {
    Player();
    game::PlayerSkinUIComponent* ui = Panel();
    EXPECT_TRUE(log.empty()) << "the set-up close has no button to apply";
    // One short of the 3 that the second and third skins need, so those two are locked.
    level = 2;
    Press(ui->showButton.get());
    ASSERT_EQ(ui->currentSkinButtons.size(), 3u);
    // The panel is raised to order 1 while open and put back to 0 on closing.
    EXPECT_EQ(ui->canvas->sortingOrder, 1);
    for (int i = 0; i < 3; ++i) {
        const bool locked = i > 0;
        EXPECT_EQ(ButtonOf(ui, i)->lockImage->gameObject().activeSelf(), locked) << i;
        EXPECT_FLOAT_EQ(ButtonOf(ui, i)->iconCanvasGroup->alpha, locked ? 0.5f : 1.0f) << i;
    }
    EXPECT_TRUE(ui->currentSkinButtons[0].IsSelected);
    EXPECT_EQ(ui->hpText->text, "100");

    // A locked skin can still be looked at: its preview and its health of 130 are shown, though
    // the choice stays where it was.
    Press(ButtonOf(ui, 1)->button.get());
    EXPECT_TRUE(ui->lockedDescText->gameObject().activeSelf());
    // The minimum level 3 is written as 3 + 1, the same counting from one that the experience bar
    // uses.
    EXPECT_EQ(ui->lockedDescText->text, "LEVEL 4");
    EXPECT_FLOAT_EQ(ui->skinPreviewImage->color.a, 0.5f);
    EXPECT_EQ(ui->hpText->text, "130");
    EXPECT_TRUE(ui->currentSkinButtons[0].IsSelected) << "a locked skin is not chosen";
    EXPECT_FALSE(ui->currentSkinButtons[1].IsSelected);

    // Closing is what raises the swap, and it does so for the selected skin, not for the one last
    // previewed.
    Press(ui->hideButtons[0].get());
    EXPECT_EQ(log, std::vector<std::string>{"swap rookie"});
    EXPECT_EQ(ui->canvas->sortingOrder, 0);
}

TEST_F(PlayerSkinTest, ALevelUpBadgesTheSkinsItUnlocksUntilTheyAreSeen) {
    Player();
    game::PlayerSkinUIComponent* ui = Panel();
    level = 3;
    // The passed level decides, not the player's own level of 3. Only a minimum equal to it
    // counts: the first skin, with minimum 0, gets no badge either.
    bus->OnPlayerSkinUITryShowRedBadge(2);
    EXPECT_FALSE(ui->showButtonRedBadge->activeSelf()) << "nothing unlocks at 2";
    bus->OnPlayerSkinUITryShowRedBadge(3);
    EXPECT_TRUE(ui->showButtonRedBadge->activeSelf());
    EXPECT_EQ(ui->newUnlockedSkinIDs, (std::vector<std::string>{"knight", "ninja"}));

    Press(ui->showButton.get());
    EXPECT_FALSE(ButtonOf(ui, 0)->redBadge->activeSelf());
    EXPECT_TRUE(ButtonOf(ui, 1)->redBadge->activeSelf());
    EXPECT_TRUE(ButtonOf(ui, 2)->redBadge->activeSelf());
    // Selecting clears this button's badge alone, and being unlocked the skin also becomes the
    // choice and the in-game icon.
    Press(ButtonOf(ui, 2)->button.get());
    EXPECT_FALSE(ButtonOf(ui, 2)->redBadge->activeSelf()) << "selecting clears its badge";
    EXPECT_TRUE(ButtonOf(ui, 2)->selectedEffects[0]->activeSelf());
    EXPECT_FALSE(ButtonOf(ui, 0)->selectedEffects[0]->activeSelf());
    EXPECT_EQ(ui->inGameSkinIconImage->sprite, list->skinList[2]->icon);

    // Closing forgets every new unlock, including the second skin, which was never pressed.
    Press(ui->hideButtons[0].get());
    EXPECT_FALSE(ui->showButtonRedBadge->activeSelf());
    EXPECT_TRUE(ui->newUnlockedSkinIDs.empty());
    EXPECT_EQ(log, std::vector<std::string>{"swap ninja"});
}

TEST_F(PlayerSkinTest, ASwapWearsTheNewModelAndRepointsEveryRecordOfThePlayer) {
    game::EntityComponent& holder = Holder("Player");
    player = Add<game::PlayerComponent>(holder);
    // These are the records that a swap has to re-point; they start without any link to a model.
    auto* health = Add<game::HealthComponent>(holder);
    auto* buffs = Add<game::BuffApplierComponent>(holder);
    auto* animation = Add<game::PlayerAnimationComponent>(holder);
    auto* displayer = Add<game::ResDropDisplayerComponent>(holder);
    auto* target = Add<game::PFXTargetComponent>(holder);
    auto* upgrades = Add<game::UpgradeHolderComponent>(holder);
    swapper = Add<game::PlayerSkinSwapperComponent>(holder);
    engine::GameObject& parent = Child(holder, "Model");
    swapper->modelParent = &parent.transform();
    // A reference that turns false once its object is destroyed, which a plain pointer could not
    // tell.
    const engine::Ref<engine::GameObject> old(&activeScene().CreateGameObject("SceneModel", &parent.transform()));
    Init(holder);
    // The handlers from here on replace the work of systems that are not started in this fixture,
    // and log the order in which the swapper calls them.
    bus->OnReinitializeHealthMeshes = [this](game::HealthComponent*) { log.push_back("health"); };
    bus->OnReinitializeBuffApplierMeshes = [this](game::BuffApplierComponent*) { log.push_back("buffs"); };
    bus->OnResetupPlayerAnimation = [this](game::PlayerAnimationComponent*) { log.push_back("animation"); };
    engine::Transform* bender = nullptr;
    bus->OnSetResDropDisplayerBenderPos = [this, &bender](game::ResDropDisplayerComponent*, engine::Transform* t) {
        bender = t;
        log.push_back("bender");
    };
    bus->OnReapplyUpgradeModels = [this](game::UpgradeHolderComponent*) { log.push_back("upgrades"); };
    // Drops whatever the set-up logged, so that only the swap is compared.
    log.clear();

    // Raised straight on the bus, without a panel, so the swap is tested by itself.
    bus->OnSwapPlayerSkin(swapper, list->skinList[1]);
    PlayerSkinComponent* model = swapper->currentSkinComponent;
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(swapper->currentSkinID, "knight");
    EXPECT_EQ(swapper->currentSkinEC->transform().parent(), &parent.transform());
    EXPECT_NE(swapper->currentSkinEC.get(), list->skinList[1]->skinPrefab.get()) << "an instance, not the template";
    // The health, buff and animation fields checked below are set by the swapper itself, as the
    // handlers only log.
    EXPECT_EQ(log, (std::vector<std::string>{"health", "buffs", "animation", "bender", "upgrades", "swap knight"}));
    EXPECT_EQ(health->baseMaxHealth, 130);
    ASSERT_EQ(health->meshes.size(), 1u);
    // Comparing addresses shows that the record refers to the renderer of the new instance and not
    // to the template's.
    EXPECT_EQ(health->meshes[0].get(), model->meshes[0].get());
    EXPECT_EQ(buffs->meshes.size(), 1u);
    EXPECT_EQ(animation->animator.get(), model->animator.get());
    EXPECT_EQ(bender, model->benderPos.get());
    ASSERT_EQ(target->pos.size(), 2u);
    EXPECT_EQ(target->pos[1].get(), model->pfxTargetPos[1].get());
    EXPECT_EQ(upgrades->upgradeModels.size(), 2u);
    (void)displayer;
    // Destruction takes effect at the end of a frame, so one step must pass before the old model
    // is gone and only the new one is left under the parent.
    Step(1);
    EXPECT_FALSE(old) << "the old model is destroyed";
    EXPECT_EQ(parent.transform().childCount(), 1);
}

}  // namespace
