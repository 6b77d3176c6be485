/*
 * Plays the shipped game from fresh save folders and checks what guides a new player: location
 * icons, the swipe hint with the hero's intro line, and the camera shake. Each test starts its own
 * game, waits until it has started, and then moves game time on in fixed steps, so the checks
 * depend on how much time has run before them. Input goes through the pointer driver and the shake
 * through the bus, while results are read from scene objects and from the records of their
 * entities.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/ShippedGame.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/save/SaveData.h"
#include "game/world/locations/LocationComponent.h"
#include "game/world/locations/LocationIconComponent.h"
#include "game/world/locations/LocationUIComponent.h"
#include "game/world/player/PlayerComponent.h"
#include "game/world/ui/SpeechBubbleUIComponent.h"
#include "game/world/ui/SpeechBubblerComponent.h"
#include "game/world/player/SwipeToMoveCanvas.h"

namespace zx::test {
namespace {

using Flag = game::SaveData::OneTimeTutorialFixedID;

// Goes from a scene object through its holder and entity to the record, and gives null if any of
// these is absent. A caller can therefore pass a lookup result straight in and needs a single null
// check at the end.
template <class Record>
Record* RecordOn(engine::GameObject* object) {
    game::EntityComponent* holder = object ? object->GetComponent<game::EntityComponent>() : nullptr;
    game::Entity* entity = holder ? holder->owner() : nullptr;
    Record* record = nullptr;
    return entity && entity->TryGetComponent(record) ? record : nullptr;
}

// The grinder and the workshop are found by id and each has its own live icon under the icon
// canvas, wearing the location's picture and colours and showing its distance from the hero.
TEST(GuidanceContent, TheGrinderAndTheWorkshopShowTheirIconsFromTheStart) {
    ShippedGame game(FreshDataDir("zx_e2e_guidance_locations"));
    ASSERT_TRUE(game.RunUntilStarted());
    game.Run(0.5f);
    game::GameEvent* bus = game.Bus();
    ASSERT_TRUE(bus->GetLocationByID);

    auto* ui = RecordOn<game::LocationUIComponent>(FindInBase("Canvas", "LocationIcons/Icons"));
    ASSERT_NE(ui, nullptr) << "the icon canvas is set up";
    engine::Transform& canvas = ui->owner()->sceneObject->transform();
    // The hero's position is read after the run, and no frame passes before the labels are
    // compared. Without input the hero stands still, so the distances computed here match those
    // the labels were last written with.
    const engine::Vector3 hero = bus->GetPlayer()->owner()->transform->position();

    std::vector<const game::LocationIconComponent*> icons;
    for (const char* id : {"grinder", "workshop"}) {
        SCOPED_TRACE(id);
        game::LocationComponent* location = bus->GetLocationByID(id);
        ASSERT_NE(location, nullptr);
        EXPECT_EQ(location->id.ID(), id);
        ASSERT_NE(location->id.Icon(), nullptr) << "the picture comes from the location asset";
        ASSERT_TRUE(location->locationPos);

        const auto& entries = ui->locationProperties;
        auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.location == location; });
        ASSERT_NE(entry, entries.end()) << "an icon was made at set-up";
        const game::LocationIconComponent& icon = *entry->iconComponent;
        icons.push_back(&icon);
        EXPECT_EQ(icon.owner()->transform->parent(), &canvas);
        EXPECT_TRUE(icon.owner()->sceneObject->activeInHierarchy());
        ASSERT_TRUE(icon.icon && icon.iconBG && icon.dot && icon.distanceText && icon.animator);
        EXPECT_EQ(icon.icon->sprite, location->id.Icon());
        EXPECT_EQ(icon.iconBG->color, location->id.GPSIconColor());
        EXPECT_EQ(icon.dot->color, location->id.DotColor());
        // The cast drops the fraction, so the label must do the same: a distance of 12.9 is
        // expected as "12<size=42>m", not as 13. The size tag is part of the raw text being
        // compared.
        const int metres = static_cast<int>(engine::Vector3::Distance(hero, location->locationPos->position()));
        EXPECT_EQ(icon.distanceText->text, std::to_string(metres) + "<size=42>m");
    }
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_NE(icons[0], icons[1]);
    EXPECT_NE(bus->GetLocationByID("grinder")->id.Icon(), bus->GetLocationByID("workshop")->id.Icon());
    // Exactly two children means that the canvas holds no icon besides those of the two locations,
    // neither a duplicate nor a leftover.
    EXPECT_EQ(canvas.childCount(), 2);
}

// Without input the swipe hint comes up 5 s after the start and the hero says an intro line at
// about the same time; the first swipe then stores flag 10 and the hint plays out and goes.
TEST(GuidanceContent, TheSwipeHintShowsAfterFiveSecondsAndTheFirstSwipeEndsIt) {
    ShippedGame game(FreshDataDir("zx_e2e_guidance_swipe"));
    ASSERT_TRUE(game.RunUntilStarted());
    engine::GameObject* hintObject = FindInBase("Canvas", "SwipeToMove");
    ASSERT_NE(hintObject, nullptr);
    ASSERT_NE(hintObject->GetComponent<game::SwipeToMoveCanvas>(), nullptr);
    // The hint is destroyed later in this test. The Ref then tests as false, where the plain
    // pointer would be left dangling.
    engine::Ref<engine::GameObject> hint(hintObject);

    // The two runs add up, 4.8 s and then 5.2 s, and so bracket the 5 s delay with 0.2 s to spare
    // on either side.
    game.Run(4.8f);
    EXPECT_FALSE(hint->activeInHierarchy()) << "4.8 s after the start";
    game.Run(0.4f);
    ASSERT_TRUE(hint->activeInHierarchy()) << "5.2 s after the start";
    EXPECT_TRUE(hint->GetComponent<engine::Animator>()->GetBool(game::SwipeToMoveCanvas::show_parameter));
    EXPECT_FALSE(game.Save()->Tutorial().HasTutorial(Flag::HasSwipedToMove));

    // The intro line is up by now.
    game.Run(1.0f);
    auto* bubble = RecordOn<game::SpeechBubbleUIComponent>(FindInBase("Canvas", "SpeechBubble"));
    auto* bubbler = RecordOn<game::SpeechBubblerComponent>(game.Bus()->GetPlayer()->owner()->sceneObject);
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubbler, nullptr);
    ASSERT_TRUE(bubble->canvas && bubble->text);
    EXPECT_TRUE(bubble->canvas->enabled());
    // The shown text is looked up among all the intro messages, so the test does not depend on
    // which of them was picked.
    const auto& intro = bubbler->introMessages;
    EXPECT_NE(std::find(intro.begin(), intro.end(), bubble->text->text), intro.end()) << bubble->text->text;

    // The press is held for a moment before the move, so the 200 units of travel are seen as a
    // drag from a known starting point. A press and release on the same spot would be no swipe.
    engine::PointerDriver::Press({400.0f, 900.0f});
    game.Run(0.1f);
    engine::PointerDriver::Move({400.0f, 700.0f});
    game.Run(0.2f);
    engine::PointerDriver::Release();
    game.Run(0.1f);
    EXPECT_TRUE(game.Save()->Tutorial().HasTutorial(Flag::HasSwipedToMove));
    // The object must outlive the swipe for a while: the flag is already stored and the animator's
    // parameter is off, but the hide animation still needs something to play on. The assert also
    // guards the dereference on the next line.
    ASSERT_TRUE(hint) << "the hide animation plays first";
    EXPECT_FALSE(hint->GetComponent<engine::Animator>()->GetBool(game::SwipeToMoveCanvas::show_parameter));
    game.Run(2.0f);
    EXPECT_FALSE(hint) << "gone 2 s after it was hidden";
}

// A big shake raised on the bus moves the rig about and puts it back where the follow camera
// holds it.
TEST(GuidanceContent, ACameraShakeMovesTheRigAndItReturns) {
    ShippedGame game(FreshDataDir("zx_e2e_guidance_shake"));
    ASSERT_TRUE(game.RunUntilStarted());
    // The follow camera gets time to settle first. If the rig were still moving, the position
    // taken as its rest would be wrong and the final comparison would measure the follow movement
    // as well.
    game.Run(2.0f);
    engine::GameObject* rig = FindInBase("CameraRig");
    ASSERT_NE(rig, nullptr);
    const engine::Vector3 rest = rig->transform().position();

    ASSERT_TRUE(game.Bus()->OnPlayCameraVFXShakeBig);
    game.Bus()->OnPlayCameraVFXShakeBig();
    float furthest = 0.0f;
    // The largest distance over 30 frames is kept, because a shaking rig can pass close to its
    // rest position and a single sample could catch it there.
    for (int f = 0; f < 30; ++f) {
        game.Frame();
        furthest = std::max(furthest, engine::Vector3::Distance(rig->transform().position(), rest));
    }
    EXPECT_GT(furthest, 0.05f) << "the rig shook";
    game.Run(1.0f);
    // The tolerance is 50 times smaller than the movement required above, so an offset left behind
    // by the shake would show here.
    EXPECT_LT(engine::Vector3::Distance(rig->transform().position(), rest), 1e-3f);
}

}  // namespace
}  // namespace zx::test
