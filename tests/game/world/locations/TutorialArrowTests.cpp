/*
 * Exercises the two tutorial guides, an arrow that stretches from an origin to a target and a
 * marker that stands on a spot, along with the tutorial location whose icon is moved to follow a
 * target. The fixture builds both guides in the scene and links them in one record, but leaves the
 * record for each test to set up, since the bus commands have no effect before that. Tests then
 * raise show, move and hide events and step frames to catch the fades and scalings midway. Both
 * animations last 0.5 s, so expected values are linear fractions of that time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/world/locations/GoHereArrow.h"
#include "game/world/locations/TutorialArrow.h"
#include "game/world/locations/TutorialArrowComponent.h"
#include "game/world/locations/TutorialArrowSystem.h"
#include "LocationFixture.h"

namespace game::test {
namespace {

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The aiming arrow (alpha 0.8 when shown, scale (0.5, 0.7, 1)), the go-here marker (scale 2,
// child one unit up, tilted 10 degrees) and the record that holds them, not yet set up.
class TutorialArrowTest : public LocationFixture {
protected:
    static constexpr float kAlpha = 0.8f;

    void AddSystemsBeforeLocations(std::vector<std::unique_ptr<AGameSystem>>& systems) override {
        // Joins the list between the pool system and the location systems.
        systems.push_back(std::make_unique<TutorialArrowSystem>());
    }

    void SetUp() override {
        LocationFixture::SetUp();
        // Alpha 0.8 instead of 1 shows whether fades scale to the authored alpha. The uneven
        // colour channels reveal a fade that touches more than alpha.
        material.set_color({1.0f, 0.5f, 0.25f, kAlpha});

        // Authored while inactive, so that they wake with their fields set.
        engine::GameObject& arrowObject = scene->CreateGameObject("Arrow");
        arrowObject.SetActive(false);
        arrowObject.transform().set_localScale({0.5f, 0.7f, 1.0f});
        auto& renderer = arrowObject.AddComponent<engine::MeshRenderer>();
        renderer.set_sharedMaterial(&material);
        arrow = &arrowObject.AddComponent<TutorialArrow>();
        arrow->mr = &renderer;

        engine::GameObject& goHereObject = scene->CreateGameObject("GoHere");
        goHereObject.SetActive(false);
        goHereObject.transform().set_localScale({2.0f, 2.0f, 2.0f});
        engine::GameObject& marker = scene->CreateGameObject("Marker", &goHereObject.transform());
        marker.transform().set_localPosition({0.0f, 1.0f, 0.0f});
        marker.transform().set_localRotation(engine::Quaternion::Euler(0.0f, 0.0f, 10.0f));
        goHere = &goHereObject.AddComponent<GoHereArrow>();
        goHere->arrow = &marker.transform();
        // With the bob curve held at 1, the marker idles at y = 1 + 0.5 = 1.5.
        goHere->idlePosYIncrement = 0.5f;
        // A quarter turn and the full bob for the whole loop, so the idle pose is fixed.
        goHere->rotateCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.25f);
        goHere->idlePosYIncrementCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

        origin = &scene->CreateGameObject("Origin").transform();
        target = &scene->CreateGameObject("Target").transform();
        other = &scene->CreateGameObject("Other").transform();

        engine::GameObject& guide = scene->CreateGameObject("Guide");
        auto record = std::make_unique<TutorialArrowComponent>();
        record->arrow = arrow;
        record->goHereArrow = goHere;
        guideEntity = MakeEntity(guide, std::move(record));
        guideRecord = guideEntity->GetComponent<TutorialArrowComponent>();

        // Woken only now, when every field is set. This happens before the record is set up, so
        // both guides have to start without it.
        arrowObject.SetActive(true);
        goHereObject.SetActive(true);
    }

    // Separate from SetUp because some tests fill in the record's location id first, and one
    // raises commands before this call.
    void SetUpGuide() { bus->OnInitializeEntity(guideEntity); }
    float Alpha() const { return arrow->mr->material().color().a; }
    bool ArrowActive() const { return arrow->gameObject().activeSelf(); }
    bool GoHereActive() const { return goHere->gameObject().activeSelf(); }
    engine::Vector3 GoHereScale() const { return goHere->transform().localScale(); }

    engine::Material material{"Arrow"};
    TutorialArrow* arrow = nullptr;
    GoHereArrow* goHere = nullptr;
    engine::Transform* origin = nullptr;
    engine::Transform* target = nullptr;
    engine::Transform* other = nullptr;
    Entity* guideEntity = nullptr;
    TutorialArrowComponent* guideRecord = nullptr;
};

TEST_F(TutorialArrowTest, AimingArrowFadesInStretchesToTheTargetAndFadesOut) {
    SetUpGuide();
    EXPECT_FLOAT_EQ(arrow->initialColorAlpha, kAlpha);
    // Outlasts the 0.5 s fade that begins on waking, so the arrow starts each scenario inactive
    // and at alpha 0.
    Seconds(0.6f);
    EXPECT_FALSE(ArrowActive()) << "it wakes into a fade-out";
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);

    origin->set_position({1.0f, 0.0f, 1.0f});
    target->set_position({4.0f, 5.0f, 5.0f});
    bus->OnShowTutorialArrow(origin, target);
    EXPECT_TRUE(ArrowActive());
    EXPECT_EQ(arrow->Target(), target);
    // 10 frames are 0.2 s, or 0.4 of the fade, which gives 0.4 * 0.8 = 0.32.
    Frames(10);
    EXPECT_NEAR(Alpha(), 10 * 0.02f * 2.0f * kAlpha, 1e-4f) << "full alpha after 0.5 s";
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Alpha(), kAlpha);
    const engine::Color color = arrow->mr->material().color();
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_FLOAT_EQ(color.g, 0.5f);

    // From 0.25 above the origin, looking along the ground, stretched over the full 3-D distance.
    engine::Transform& t = arrow->transform();
    ExpectNear(t.position(), {1.0f, 0.25f, 1.0f});
    // The ground offset is (3, 0, 4) with length 5, hence (0.6, 0, 0.8); the difference in height
    // is left out of the direction.
    ExpectNear(t.forward(), {0.6f, 0.0f, 0.8f});
    // The length does include height: sqrt(9 + 4.75 * 4.75 + 16) is about 6.90. The authored x and
    // y scale stay as they are.
    ExpectNear(t.localScale(), {0.5f, 0.7f, engine::Vector3::Distance({1.0f, 0.25f, 1.0f}, {4.0f, 5.0f, 5.0f})});

    // Aiming again while fully shown leaves the fade alone.
    bus->OnShowTutorialArrow(origin, other);
    EXPECT_FALSE(arrow->corFade.running());
    Frames(1);
    EXPECT_FLOAT_EQ(Alpha(), kAlpha);

    bus->OnHideTutorialArrow();
    EXPECT_EQ(arrow->Target(), nullptr);
    Frames(10);
    // 0.3 s of the fade remain, so alpha is 0.6 * 0.8 = 0.48.
    EXPECT_NEAR(Alpha(), (0.5f - 10 * 0.02f) * 2.0f * kAlpha, 1e-4f);
    // The object stays active while it fades and is switched off only at the end.
    EXPECT_TRUE(ArrowActive());
    Seconds(0.5f);
    EXPECT_FALSE(ArrowActive());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

// Differs from aiming at full alpha, which leaves the fade alone: at any partial alpha a new show
// drops to 0 and begins again.
TEST_F(TutorialArrowTest, AimingWhilePartlyVisibleRestartsTheFadeFromZero) {
    SetUpGuide();
    Seconds(0.6f);
    bus->OnShowTutorialArrow(origin, target);
    Frames(12);
    // 12 frames bring alpha to 0.48 * 0.8 = 0.384, which is partial and so the case under test.
    ASSERT_GT(Alpha(), 0.3f);
    bus->OnShowTutorialArrow(origin, target);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Frames(5);
    EXPECT_NEAR(Alpha(), 5 * 0.02f * 2.0f * kAlpha, 1e-4f);
}

// Forced invisibility holds alpha at 0 but does not stop the aiming, so position and length are
// still checked.
TEST_F(TutorialArrowTest, AForcedInvisibleArrowStillAimsAndStopsWithoutDeactivating) {
    SetUpGuide();
    Seconds(0.6f);
    arrow->SetForceBeInvisible(true);
    origin->set_position({0.0f, 0.0f, 0.0f});
    target->set_position({0.0f, 0.0f, 6.0f});
    bus->OnShowTutorialArrow(origin, target);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    ExpectNear(arrow->transform().position(), {0.0f, 0.25f, 0.0f});
    EXPECT_NEAR(arrow->transform().localScale().z, engine::Vector3::Distance({0.0f, 0.25f, 0.0f}, {0.0f, 0.0f, 6.0f}), 1e-4f);

    // Stopping an invisible arrow leaves it active, and without a target it stays where it is.
    bus->OnHideTutorialArrow();
    // With the target cleared, moving the origin no longer has an effect.
    origin->set_position({5.0f, 0.0f, 0.0f});
    Seconds(1.0f);
    EXPECT_TRUE(ArrowActive());
    ExpectNear(arrow->transform().position(), {0.0f, 0.25f, 0.0f});
}

TEST_F(TutorialArrowTest, GoHereArrowPopsUpIdlesAndShrinksAway) {
    SetUpGuide();
    Frames(1);
    // After set-up the marker is active but scaled to nothing, so it cannot be seen.
    ExpectNear(GoHereScale(), {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(GoHereActive());

    target->set_position({3.0f, 0.0f, 7.0f});
    bus->OnShowGoHereArrow(target);
    ExpectNear(goHere->transform().position(), {3.0f, 0.0f, 7.0f});
    // 12 frames are 0.24 s of the 0.5 s pop-up, so the scale is 0.48 * 2 = 0.96.
    Frames(12);
    ExpectNear(GoHereScale(), {0.96f, 0.96f, 0.96f}, 1e-3f);
    Seconds(0.5f);
    ExpectNear(GoHereScale(), {2.0f, 2.0f, 2.0f});
    ExpectNear(goHere->arrow->localPosition(), {0.0f, 1.5f, 0.0f});
    // The quarter turn is multiplied on the right, so it spins the marker about its own tilted
    // axis. Swapping the factors would spin it about the parent's upright axis.
    const engine::Quaternion idle =
        engine::Quaternion::Euler(0.0f, 0.0f, 10.0f) * engine::Quaternion::AngleAxis(90.0f, engine::Vector3::up());
    EXPECT_LT(engine::Quaternion::Angle(goHere->arrow->localRotation(), idle), 0.1f);

    // While it idles only a move changes its place.
    other->set_position({-4.0f, 0.0f, 2.0f});
    bus->OnShowGoHereArrow(other);
    // The show is ignored while the marker idles, so it stays on the first target.
    Frames(1);
    ExpectNear(goHere->transform().position(), {3.0f, 0.0f, 7.0f});
    bus->OnMoveGoHereArrow(other);
    ExpectNear(goHere->transform().position(), {-4.0f, 0.0f, 2.0f});
    ExpectNear(GoHereScale(), {2.0f, 2.0f, 2.0f});

    bus->OnHideGoHereArrow();
    // Shrinking runs at the same pace as the pop-up: 2 * (1 - 0.48) = 1.04.
    Frames(12);
    ExpectNear(GoHereScale(), {1.04f, 1.04f, 1.04f}, 1e-3f);
    // Showing while it hides is ignored: it finishes hiding and stays hidden.
    bus->OnShowGoHereArrow(target);
    Seconds(0.5f);
    EXPECT_FALSE(GoHereActive());
    ExpectNear(GoHereScale(), {0.0f, 0.0f, 0.0f});
    // The extra wait shows that the ignored show was not stored and replayed after the hide.
    Seconds(0.5f);
    EXPECT_FALSE(GoHereActive());
    ExpectNear(goHere->transform().position(), {-4.0f, 0.0f, 2.0f});

    // Once the hide has finished, the next show is accepted again and also places the marker.
    bus->OnShowGoHereArrow(target);
    EXPECT_TRUE(GoHereActive());
    ExpectNear(goHere->transform().position(), {3.0f, 0.0f, 7.0f});
    Seconds(1.0f);
    ExpectNear(GoHereScale(), {2.0f, 2.0f, 2.0f});
}

TEST_F(TutorialArrowTest, TheTutorialLocationIconFollowsTheTarget) {
    MakeCanvas();
    LocationID& tutorial = Asset("tutorial");
    LocationComponent& location = MakeLocation("TutorialLocation", {}, &tutorial);
    // Leaves the location without an icon, so the one found later must come from the tutorial
    // command.
    location.isInitiallyShowIcon = false;
    Init(location);
    // Set before set-up and StartGame, after which the record points at the location with this id.
    guideRecord->tutorialLocationID = &tutorial;
    SetUpGuide();
    master->StartGame();
    ASSERT_EQ(guideRecord->tutorialLocationComponent, &location);

    engine::Sprite questIcon, otherIcon;
    target->set_position({30.0f, 0.0f, 0.0f});
    // Moves the location itself to the target, then makes its icon with the given sprite.
    bus->OnShowTutorialLocationIcon(target, &questIcon);
    ExpectNear(location.owner()->transform->position(), {30.0f, 0.0f, 0.0f});
    LocationIconComponent* icon = IconOf(location);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->icon->sprite, &questIcon);
    Frames(1);
    // 540 + 30 = 570. The target is 30 units from the player, inside the default limits, so the
    // icon shows.
    ExpectNear(IconPos(*icon), {570.0f, 960.0f, 0.0f});
    EXPECT_TRUE(Shown(*icon));

    other->set_position({-30.0f, 0.0f, 0.0f});
    // Moves the location only; the sprite argument has no effect on the existing icon.
    bus->OnMoveTutorialLocationIcon(other, &otherIcon);
    Frames(1);
    ExpectNear(IconPos(*icon), {510.0f, 960.0f, 0.0f});
    EXPECT_EQ(icon->icon->sprite, &questIcon) << "a move does not change the icon";

    bus->OnHideTutorialLocationIcon();
    // The entry goes at once, but the icon object is still fading out, so `icon` can still be read
    // on the next line.
    EXPECT_EQ(IconOf(location), nullptr);
    EXPECT_FALSE(Shown(*icon));
}

// First raises the commands with no record set up, then with a record whose id matches no
// location. In the second round the two arrows respond, while the commands for the location icon
// stay without effect.
TEST_F(TutorialArrowTest, CommandsDoNothingWithoutTheRecordOrTheTutorialLocation) {
    MakeCanvas();
    engine::Sprite questIcon;
    // Lets the arrow finish the fade-out it wakes into, which needs no record.
    Seconds(0.6f);
    auto raiseAll = [&] {
        bus->OnShowTutorialArrow(origin, target);
        bus->OnShowGoHereArrow(target);
        bus->OnMoveGoHereArrow(target);
        bus->OnShowTutorialLocationIcon(target, &questIcon);
        bus->OnMoveTutorialLocationIcon(target, &questIcon);
        bus->OnHideTutorialLocationIcon();
    };
    // Away from zero, so that any reaction would show up as a changed position.
    target->set_position({8.0f, 0.0f, 8.0f});
    raiseAll();
    EXPECT_FALSE(ArrowActive());
    ExpectNear(GoHereScale(), {0.0f, 0.0f, 0.0f});
    ExpectNear(goHere->transform().position(), {0.0f, 0.0f, 0.0f});

    // With the record but no location of the configured id, only the icon commands stay idle.
    LocationID& missing = Asset("missing");
    LocationComponent& elsewhere = MakeLocation("Elsewhere", {}, &Asset("elsewhere"));
    // Keeps the canvas list empty, so an entry found later could only come from the commands.
    elsewhere.isInitiallyShowIcon = false;
    Init(elsewhere);
    guideRecord->tutorialLocationID = &missing;
    // A leftover pointer that set-up has to clear; otherwise the commands would move this
    // unrelated location.
    guideRecord->tutorialLocationComponent = &elsewhere;
    SetUpGuide();
    EXPECT_EQ(guideRecord->tutorialLocationComponent, nullptr) << "cleared at set-up";
    master->StartGame();
    EXPECT_EQ(guideRecord->tutorialLocationComponent, nullptr);
    raiseAll();
    EXPECT_TRUE(canvas->locationProperties.empty());
    ExpectNear(elsewhere.owner()->transform->position(), {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(ArrowActive());
    ExpectNear(goHere->transform().position(), {8.0f, 0.0f, 8.0f});
}

}  // namespace
}  // namespace game::test
