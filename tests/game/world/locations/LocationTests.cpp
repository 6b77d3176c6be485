/*
 * Pins down how locations are looked up and how their screen-edge icons behave, from creation
 * through frame updates to removal. The tests raise bus events, step the engine, and then compare
 * the query results, the canvas's entry list and the state of the icon's animator, images and
 * text. Two kinds of state matter throughout: the lookup caches, which can outlive a location's
 * time in play, and the icon's forced-hide flag, which outranks the frame step. Expected positions
 * and timings are worked out from the fixture's 1080 x 1920 screen and 0.02 s frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Runtime.h"
#include "game/dormant/HealthComponent.h"
#include "LocationFixture.h"
#include "support/HeapCounterHooks.h"

namespace game::test {
namespace {

using Locations = std::vector<LocationComponent*>;

// Compares axis by axis, so a failure names the coordinate that is off.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

float DegreesBetween(engine::Quaternion a, engine::Quaternion b) { return engine::Quaternion::Angle(a, b); }

class LocationTest : public LocationFixture {
protected:
    // Takes the entity out of play but leaves its object and record in place, so a test can still
    // compare its address or call Init on it again.
    void Uninit(LocationComponent& location) { master->entityManager->UninitializeEntity(location.owner()); }
    static Entity* EntityOf(const LocationIconComponent* icon) { return icon->owner(); }
    // Copies the returned range into a vector so that it can be compared with a braced list, order
    // included.
    Locations ByTag(const LocationTag* tag) {
        const auto view = bus->GetLocationsByTag(tag);
        return {view.begin(), view.end()};
    }

    LocationTag shops, homes;
};

TEST_F(LocationTest, FindsLocationsByIdNearestIdAndTag) {
    LocationID& shop = Asset("shop", {&shops});
    LocationComponent& a = MakeLocation("ShopA", {0.0f, 0.0f, 10.0f}, &shop);
    LocationComponent& b = MakeLocation("ShopB", {10.0f, 0.0f, 10.0f}, &shop);
    LocationComponent& home = MakeLocation("Home", {50.0f, 0.0f, 0.0f}, &Asset("home", {&homes}));
    Init(a);
    Init(b);
    Init(home);

    EXPECT_EQ(bus->GetLocationByID("shop"), &a) << "the one set up first";
    EXPECT_EQ(bus->GetLocationsByID("shop"), (Locations{&a, &b}));
    // ShopA is 9 units away and ShopB 1 unit.
    EXPECT_EQ(bus->GetNearestLocationByID("shop", {9.0f, 0.0f, 10.0f}), &b);
    // Both are sqrt(5 * 5 + 3 * 3), about 5.83 units away, so a later location has to be strictly
    // nearer to win.
    EXPECT_EQ(bus->GetNearestLocationByID("shop", {5.0f, 3.0f, 10.0f}), &a) << "a tie keeps the earlier";
    EXPECT_EQ(ByTag(&shops), (Locations{&a, &b}));
    EXPECT_EQ(bus->GetLocationByTag(&homes), &home);
    LocationTag unused;
    EXPECT_EQ(bus->GetLocationByTag(&unused), nullptr);
    EXPECT_TRUE(bus->GetLocationsByTag(&unused).empty());

    // A pooled location set up again is listed once.
    Uninit(a);
    Init(a);
    // ShopA keeps its first place: leaving play did not drop it from the cached list, and the
    // second set-up did not append it.
    EXPECT_EQ(bus->GetLocationsByID("shop"), (Locations{&a, &b}));
    EXPECT_EQ(ByTag(&shops), (Locations{&a, &b}));
}

// List queries answer from the cache and may name locations that are out of play. The single
// lookup by tag scans the locations in play instead and writes its result back, so the order of
// the four checks below matters.
TEST_F(LocationTest, CachesKeepLocationsThatLeftPlayUntilATagLookupRescans) {
    LocationID& shop = Asset("shop", {&shops});
    LocationComponent& a = MakeLocation("ShopA", {}, &shop);
    LocationComponent& b = MakeLocation("ShopB", {}, &shop);
    Init(a);
    Init(b);
    Uninit(a);

    EXPECT_EQ(bus->GetLocationsByID("shop"), (Locations{&a, &b}));
    EXPECT_EQ(ByTag(&shops), (Locations{&a, &b}));
    EXPECT_EQ(bus->GetLocationByTag(&shops), &b) << "a fresh scan of the locations in play";
    EXPECT_EQ(ByTag(&shops), (Locations{&b})) << "the scan replaced the cached list";
}

// A failed id lookup leaves an empty list in the cache. An empty list does not count as an answer,
// so the next lookup scans again and can find a location that has taken the id since.
TEST_F(LocationTest, AnUnknownIdScansEveryTimeAndCachesWhatItFinds) {
    LocationID& shop = Asset("shop");
    LocationComponent& a = MakeLocation("ShopA", {}, &shop);
    LocationComponent& b = MakeLocation("ShopB", {}, &shop);
    Init(a);
    Init(b);

    EXPECT_EQ(bus->GetLocationByID("nowhere"), nullptr);
    EXPECT_EQ(bus->GetNearestLocationByID("nowhere", {}), nullptr);
    // Asserted, not just expected, because at() throws on a key that is not there.
    ASSERT_TRUE(locationSystem->locationIDCache.contains("nowhere"));
    EXPECT_TRUE(locationSystem->locationIDCache.at("nowhere").empty());

    // Changing the id at run time does not touch the cache, so it is the scan in the next query
    // that finds the new value.
    a.id.set_ID("nowhere");
    b.id.set_ID("nowhere");
    // ShopB has the id as well but stays out of the list, unlike locations that enter the cache
    // through set-up.
    EXPECT_EQ(bus->GetLocationsByID("nowhere"), (Locations{&a})) << "the scan stops at the first match";
    EXPECT_EQ(bus->GetLocationByID("nowhere"), &a);
}

TEST_F(LocationTest, RuntimeValuesTakeOverridesElseTheAssetAndFillTheIcon) {
    MakeCanvas();
    // Empty sprites are enough here, since they are compared by address alone.
    engine::Sprite shopSprite, questSprite, homeSprite;
    LocationID& shop = Asset("shop");
    shop.displayName = "Shop";
    shop.dotColor = engine::Color::red();
    shop.gpsIconColor = engine::Color::blue();
    shop.icon = &shopSprite;
    LocationComponent& location = MakeLocation("Shop", {}, &shop);
    // An override needs both its flag and its value. Name and GPS colour are overridden; id, dot
    // colour and sprite stay with the asset.
    location.id.isOverrideDisplayName = true;
    location.id.overrideDisplayName = "Corner shop";
    location.id.isOverrideGPSIconColor = true;
    location.id.overrideGpsIconColor = engine::Color::green();
    Init(location);

    const auto& id = location.id;
    EXPECT_EQ(id.ID(), "shop");
    EXPECT_EQ(id.DisplayName(), "Corner shop");
    EXPECT_EQ(id.DotColor(), engine::Color::red());
    EXPECT_EQ(id.GPSIconColor(), engine::Color::green());
    EXPECT_EQ(id.Icon(), &shopSprite);
    EXPECT_TRUE(id.IsOverrideDisplayName());
    EXPECT_TRUE(id.IsOverrideGPSIconColor());
    EXPECT_FALSE(id.IsOverrideID());
    EXPECT_FALSE(id.IsOverrideIcon());

    LocationIconComponent* icon = IconOf(location);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->icon->sprite, &shopSprite);
    // The background takes the GPS icon colour, while the pointer and the dot both take the dot
    // colour. The overriding green therefore shows on the background, and the asset's blue shows
    // nowhere.
    EXPECT_EQ(icon->iconBG->color, engine::Color::green());
    EXPECT_EQ(icon->gpsIcon->color, engine::Color::red());
    EXPECT_EQ(icon->dot->color, engine::Color::red());

    // Changes the runtime record only. The live icon copied its sprite when it was made, so it
    // keeps the old one until the next make.
    bus->OnOverrideLocationRuntimeIcon(&location, &questSprite);
    EXPECT_EQ(id.Icon(), &questSprite);
    EXPECT_TRUE(id.IsOverrideIcon());
    EXPECT_EQ(icon->icon->sprite, &shopSprite) << "the icon refreshes when it is made again";
    bus->OnMakeLocationIcon(&location);
    // A second make reuses the existing entry and fills it again instead of taking another icon
    // from the pool.
    EXPECT_EQ(IconOf(location), icon) << "one icon per location";
    EXPECT_EQ(canvas->locationProperties.size(), 1u);
    EXPECT_EQ(icon->icon->sprite, &questSprite);

    // Without an asset only the overridden values are set.
    LocationComponent& bare = MakeLocation("Bare", {}, nullptr);
    // With no asset to fall back on, the name stays empty and the colours keep their built-in
    // defaults.
    bare.id.isOverrideID = true;
    bare.id.overrideID = "home";
    bare.id.isOverrideIcon = true;
    bare.id.overrideIcon = &homeSprite;
    Init(bare);
    EXPECT_EQ(bare.id.ID(), "home");
    EXPECT_EQ(bare.id.DisplayName(), "");
    EXPECT_EQ(bare.id.DotColor(), kLocationDotColor);
    EXPECT_EQ(bare.id.GPSIconColor(), kLocationGPSIconColor);
    EXPECT_EQ(bare.id.Icon(), &homeSprite);
    EXPECT_EQ(bus->GetLocationByID("home"), &bare);
}

// Runs every case on one canvas, so the icons pile up and can be counted at the end. All the
// locations share the id "shop", which also shows that a location without an icon is still found.
TEST_F(LocationTest, SetUpMakesAnIconUnlessAskedNotToOrTheOwnerIsDead) {
    struct Case {
        const char* name;
        bool initiallyShow;
        // NotReady stands for a health record that is neither initialised nor dead. It blocks the
        // icon just as death does.
        enum { None, Alive, Dead, NotReady } health;
        bool icon;
    };
    const Case cases[] = {
        {"no health record", true, Case::None, true},
        {"alive", true, Case::Alive, true},
        {"dead", true, Case::Dead, false},
        {"health not initialised", true, Case::NotReady, false},
        {"not initially shown", false, Case::None, false},
    };
    MakeCanvas();
    LocationID& shop = Asset("shop");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<HealthComponent> health;
        // For None the pointer stays null, and MakeLocation then adds no second record.
        if (c.health != Case::None) {
            health = std::make_unique<HealthComponent>();
            health->isInitialized = c.health != Case::NotReady;
            health->isDead = c.health == Case::Dead;
        }
        LocationComponent& location = MakeLocation(c.name, {}, &shop, std::move(health));
        // Must be set before Init, because set-up decides whether to make the icon.
        location.isInitiallyShowIcon = c.initiallyShow;
        Init(location);
        EXPECT_EQ(IconOf(location) != nullptr, c.icon);
        const Locations found = bus->GetLocationsByID("shop");
        EXPECT_NE(std::find(found.begin(), found.end(), &location), found.end()) << "found by the queries all the same";
        // Neither the flag nor the health record is consulted when the icon is requested directly.
        if (!c.icon) {
            bus->OnMakeLocationIcon(&location);
            EXPECT_NE(IconOf(location), nullptr) << "an explicit make shows it";
        }
    }

    // Icons live under the canvas; the authored placeholder is gone after the frame.
    EXPECT_EQ(IconOf(*bus->GetLocationByID("shop"))->owner()->transform->parent(), canvas->owner()->transform);
    // The placeholder's removal takes effect by the end of a frame, hence the step before the
    // check.
    Frames(1);
    EXPECT_FALSE(placeholder);
    // All five cases have an icon by now, two of them through the explicit make, and the
    // placeholder no longer counts.
    EXPECT_EQ(canvas->owner()->transform->childCount(), static_cast<int>(std::size(cases)));
}

// Commands raised before the canvas exists are dropped, not queued, so the canvas starts with no
// icon for this location.
TEST_F(LocationTest, WithoutTheCanvasEveryIconCommandDoesNothing) {
    LocationComponent& location = MakeLocation("Shop", {}, &Asset("shop"));
    Init(location);
    bus->OnMakeLocationIcon(&location);
    bus->OnShowLocationIcon(&location.id);
    bus->OnHideLocationIcon(&location.id);
    bus->OnForceShowAllLocationIcons();
    bus->OnForceHideAllLocationIcons();
    bus->OnDestroyLocationIcon(&location);
    // Longer than the 2 s a removal takes, so a delayed step would have had time to run.
    Seconds(3.0f);
    EXPECT_EQ(uiSystem->component, nullptr);
    EXPECT_TRUE(poolSystem->pool.empty()) << "no icon was ever made";

    // A location set up before the canvas keeps no icon; a later make gives it one.
    MakeCanvas();
    EXPECT_EQ(IconOf(location), nullptr);
    LocationComponent& other = MakeLocation("Home", {}, &Asset("home"));
    // `location` is listed twice but gets a single entry, so three pointers give two. `other` was
    // not set up, and an explicit make still works for it.
    uiSystem->MakeLocationIconPropertiesList({&location, &other, &location});
    EXPECT_NE(IconOf(location), nullptr);
    EXPECT_NE(IconOf(other), nullptr);
    EXPECT_EQ(canvas->locationProperties.size(), 2u);
}

// Icon 100 x 80, margins top 190, right 32, bottom 175, left 32 on 1080 x 1920: the icon centre
// stays within x [82, 998] and y [175, 1690].
TEST_F(LocationTest, IconsStayInsideThePaddedScreenAndMirrorBehindTheCamera) {
    struct Case {
        const char* name;
        engine::Vector3 world;
        engine::Vector3 icon;
        bool outside;
    };
    // The limits are 32 + 50 = 82 and 1080 - 32 - 50 = 998 across, and 175 and 1920 - 190 - 40 =
    // 1690 up; half the icon's height counts at the top only. Behind the camera the point is
    // mirrored first, as (998 - x, 1690 - y), and then clamped: screen (640, 1160) gives (358,
    // 530), while (-360, -540) gives (1358, 2230) and so (998, 1690). The outside flag uses other
    // bounds than the clamp: x = 60 counts as outside although it is on screen, y = 150 does not.
    const Case cases[] = {
        {"centre", {0.0f, 0.0f, 50.0f}, {540.0f, 960.0f, 50.0f}, false},
        {"within an icon width of the left edge", {-480.0f, 0.0f, 50.0f}, {82.0f, 960.0f, 50.0f}, true},
        {"on screen below the bottom margin", {0.0f, -810.0f, 50.0f}, {540.0f, 175.0f, 50.0f}, false},
        {"off to the right", {1460.0f, 0.0f, 50.0f}, {998.0f, 960.0f, 50.0f}, true},
        {"off below", {0.0f, -1460.0f, 50.0f}, {540.0f, 175.0f, 50.0f}, true},
        {"off to the top left", {-1540.0f, 2040.0f, 50.0f}, {82.0f, 1690.0f, 50.0f}, true},
        {"behind, mirrored", {100.0f, 200.0f, -50.0f}, {358.0f, 530.0f, -50.0f}, false},
        {"behind, mirrored and clamped", {-900.0f, -1500.0f, -10.0f}, {998.0f, 1690.0f, -10.0f}, true},
    };
    MakeCanvas();
    LocationComponent& location = MakeLocation("Target", {}, &Asset("target"));
    Init(location);
    LocationIconComponent& icon = *IconOf(location);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same icon serves all cases. One frame is enough because the position is set
        // directly, with no easing, and the minimized bool follows in the same step.
        location.owner()->transform->set_position(c.world);
        Frames(1);
        ExpectNear(IconPos(icon), c.icon);
        EXPECT_EQ(Minimized(icon), c.outside);
    }
}

TEST_F(LocationTest, MarginsScaleWithTheCanvasScaler) {
    // Half the reference size in both directions doubles every margin.
    MakeCanvas({540.0f, 960.0f});
    // The screen is 1080 / 540 = 2 and 1920 / 960 = 2 times the reference size, so 190 becomes 380
    // and 175 becomes 350. The margins are ready right after set-up, before any frame has run.
    EXPECT_FLOAT_EQ(canvas->calibratedPaddingTop, 380.0f);
    EXPECT_FLOAT_EQ(canvas->calibratedPaddingRight, 64.0f);
    EXPECT_FLOAT_EQ(canvas->calibratedPaddingBottom, 350.0f);
    EXPECT_FLOAT_EQ(canvas->calibratedPaddingLeft, 64.0f);
    LocationComponent& location = MakeLocation("Target", {-2000.0f, -2000.0f, 50.0f}, &Asset("target"));
    Init(location);
    Frames(1);
    // The target is at screen (-1460, -1040), so both axes clamp to their lower limits. Half the
    // icon width stays 50; only the margin is scaled.
    ExpectNear(IconPos(*IconOf(location)), {50.0f + 64.0f, 350.0f, 50.0f});
    EXPECT_FALSE(placeholder);
}

// The pointer eases towards its goal a little each frame, so the test checks the size of the first
// step and then waits 3 s, or 150 frames, for it to settle. The goal is the direction from the
// icon to the target's screen point plus 90 degrees, or no rotation at all when the target is on
// screen.
TEST_F(LocationTest, PointerTurnsTowardsTheTargetOffScreenAndBackWhenOnScreen) {
    MakeCanvas();
    LocationComponent& location = MakeLocation("Target", {1460.0f, 0.0f, 50.0f}, &Asset("target"));
    Init(location);
    LocationIconComponent& icon = *IconOf(location);
    engine::Transform& pointer = icon.gpsIcon->transform();

    // Straight to the right of the pointer: 0 degrees plus the 90-degree offset.
    const engine::Quaternion right = engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
    Frames(1);
    // A tenth of the 90-degree turn is about 9 degrees; the bounds leave room on both sides but
    // rule out a snap and a standstill.
    const float firstStep = DegreesBetween(engine::Quaternion::identity(), pointer.rotation());
    EXPECT_GT(firstStep, 1.0f);
    EXPECT_LT(firstStep, 20.0f) << "a tenth of the way per 0.02 s frame";
    Seconds(3.0f);
    EXPECT_LT(DegreesBetween(pointer.rotation(), right), 0.5f);
    // The template's picture starts at 30 degrees, so this fails if nothing straightens it.
    EXPECT_LT(DegreesBetween(icon.icon->transform().rotation(), engine::Quaternion::identity()), 0.01f)
        << "the picture is kept upright";

    // Behind the camera at screen (-920, 960): the icon mirrors to (998, 730) and the pointer
    // turns a further half turn.
    location.owner()->transform->set_position({-1460.0f, 0.0f, -50.0f});
    Seconds(3.0f);
    ExpectNear(IconPos(icon), {998.0f, 730.0f, -50.0f});
    // Runs from the mirrored icon to the unmirrored screen point: atan2(230, -1918) is about 173.2
    // degrees, and with 90 and 180 added that makes 443.2, the same as 83.2.
    const float behind = std::atan2(960.0f - 730.0f, -920.0f - 998.0f) * engine::Mathf::Rad2Deg + 90.0f + 180.0f;
    EXPECT_LT(DegreesBetween(pointer.rotation(), engine::Quaternion::Euler(0.0f, 0.0f, behind)), 0.5f);

    location.owner()->transform->set_position({0.0f, 0.0f, 50.0f});
    Seconds(3.0f);
    EXPECT_LT(DegreesBetween(pointer.rotation(), engine::Quaternion::identity()), 0.5f);
}

// The text cuts the distance to whole metres, and the limits follow that whole number, inclusive
// at both ends. By default 10 to 75 shows, so 75.9 counts as 75 and stays visible while 76 does
// not. With a far override of 200, 200.5 still shows and 201 is hidden.
TEST_F(LocationTest, DistanceTextAndLimits) {
    struct Case {
        float distance;
        // -1 leaves the default limit in force.
        int closeOverride;
        int farOverride;
        bool shown;
        const char* text;
    };
    const Case cases[] = {
        {9.9f, -1, -1, false, "9<size=42>m"},  {10.0f, -1, -1, true, "10<size=42>m"},
        {75.9f, -1, -1, true, "75<size=42>m"}, {76.0f, -1, -1, false, "76<size=42>m"},
        {150.0f, -1, 200, true, "150<size=42>m"}, {200.5f, -1, 200, true, "200<size=42>m"},
        {201.0f, -1, 200, false, "201<size=42>m"}, {4.0f, 3, -1, true, "4<size=42>m"},
        {2.5f, 3, -1, false, "2<size=42>m"},   {9.0f, 0, 0, false, "9<size=42>m"},
    };
    MakeCanvas();
    // The player shares the target's y and z, so the distance is simply the x of each case.
    player->transform->set_position({0.0f, 0.0f, 50.0f});
    LocationComponent& location = MakeLocation("Target", {}, &Asset("target"));
    Init(location);
    LocationIconComponent& icon = *IconOf(location);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        location.overrideIconCloseDistance = c.closeOverride;
        location.overrideIconFarDistance = c.farOverride;
        location.owner()->transform->set_position({c.distance, 0.0f, 50.0f});
        Frames(1);
        EXPECT_EQ(Shown(icon), c.shown);
        EXPECT_EQ(icon.distanceText->text, c.text);
    }
}

TEST_F(LocationTest, AnIconWhosePointIsDestroyedHides) {
    MakeCanvas();
    player->transform->set_position({0.0f, 0.0f, 0.0f});
    LocationComponent& location = MakeLocation("Target", {20.0f, 0.0f, 0.0f}, &Asset("target"));
    engine::GameObject& point = scene->CreateGameObject("Point");
    point.transform().set_position({30.0f, 0.0f, 0.0f});
    location.locationPos.reset(&point.transform());
    Init(location);
    LocationIconComponent& icon = *IconOf(location);
    Frames(1);
    ASSERT_TRUE(Shown(icon));
    EXPECT_EQ(icon.distanceText->text, "30<size=42>m") << "measured to the authored point";

    // Destroyed at once, so the next frame already finds the point gone. The location itself is 20
    // units away, within the limits, so a hidden icon shows that its own position is not used
    // instead.
    engine::DestroyImmediate(point);
    Frames(1);
    EXPECT_FALSE(Shown(icon));
}

TEST_F(LocationTest, AForcedHideOutlastsTheFrameStepUntilForceShownOrMadeAgain) {
    MakeCanvas();
    LocationID& shop = Asset("shop");
    // Both locations are 20 units from the player, within the default limits, so the frame step
    // shows their icons unless a forced hide stops it.
    LocationComponent& a = MakeLocation("ShopA", {20.0f, 0.0f, 0.0f}, &shop);
    LocationComponent& b = MakeLocation("ShopB", {-20.0f, 0.0f, 0.0f}, &shop);
    Init(a);
    Init(b);
    LocationIconComponent& iconA = *IconOf(a);
    LocationIconComponent& iconB = *IconOf(b);
    Frames(1);
    ASSERT_TRUE(Shown(iconA));

    // Show and hide go by the runtime record itself, not by its id.
    bus->OnHideLocationIcon(&a.id);
    EXPECT_FALSE(Shown(iconA));
    EXPECT_TRUE(Shown(iconB));
    // A copy has equal contents but another address, so the hide below matches no icon.
    LocationComponent::LocationIDRuntime sameId = b.id;
    bus->OnHideLocationIcon(&sameId);
    EXPECT_TRUE(Shown(iconB));
    Frames(1);
    EXPECT_TRUE(Shown(iconA)) << "a plain hide lasts until the next frame";

    bus->OnForceHideAllLocationIcons();
    Frames(3);
    EXPECT_FALSE(Shown(iconA));
    // A plain show does not lift the forced hide, and the icon is hidden again after the frame.
    bus->OnShowLocationIcon(&a.id);
    Frames(1);
    EXPECT_FALSE(Shown(iconA));
    bus->OnForceShowAllLocationIcons();
    Frames(1);
    EXPECT_TRUE(Shown(iconA));

    bus->OnForceHideAllLocationIcons();
    // Making the icon again clears the flag for this location alone; ShopB stays hidden.
    bus->OnMakeLocationIcon(&a);
    EXPECT_TRUE(Shown(iconA));
    Frames(1);
    EXPECT_TRUE(Shown(iconA));
    EXPECT_FALSE(Shown(iconB));
}

TEST_F(LocationTest, RemovalFadesTheIconOutAndReturnsItToThePoolOnce) {
    MakeCanvas();
    LocationComponent& location = MakeLocation("Shop", {20.0f, 0.0f, 0.0f}, &Asset("shop"));
    Init(location);
    LocationIconComponent* first = IconOf(location);
    Entity* firstEntity = EntityOf(first);
    Frames(1);
    ASSERT_TRUE(Shown(*first));

    // The entry is dropped at once, while the icon object stays in play for 2 s to fade out. The
    // steps below put the clock at 0.5, 1.5 and 2.2 s after this call.
    bus->OnDestroyLocationIcon(&location);
    EXPECT_EQ(IconOf(location), nullptr) << "the entry leaves at once";
    EXPECT_TRUE(first->isForcedToHide);
    EXPECT_FALSE(Shown(*first));
    Seconds(0.5f);
    // Finds no entry any more. If it started a removal of its own, that would end at 2.5 s, after
    // the icon has been handed out again.
    bus->OnDestroyLocationIcon(&location);
    Seconds(1.0f);
    EXPECT_TRUE(firstEntity->inPlay()) << "still fading out";
    EXPECT_TRUE(firstEntity->sceneObject->activeSelf());
    Seconds(0.7f);
    EXPECT_FALSE(firstEntity->inPlay());
    EXPECT_FALSE(firstEntity->sceneObject->activeSelf());

    // Made again before the second destroy's 2 s would have passed: the pooled icon comes back
    // reset and nothing takes it away again.
    bus->OnMakeLocationIcon(&location);
    ASSERT_EQ(IconOf(location), first);
    EXPECT_FALSE(first->isForcedToHide);
    // Takes the clock from 2.2 to 3.2 s, past the 2.5 s mark.
    Seconds(1.0f);
    EXPECT_EQ(IconOf(location), first);
    EXPECT_TRUE(firstEntity->inPlay());
    EXPECT_TRUE(firstEntity->sceneObject->activeSelf());
    EXPECT_TRUE(Shown(*first));
}

// The icon on its way out is not called back. The make takes another one from the pool, and the
// pending removal must hit the old icon and not the location's current one.
TEST_F(LocationTest, AMakeDuringTheRemovalGivesAFreshIconThatStays) {
    MakeCanvas();
    LocationComponent& location = MakeLocation("Shop", {20.0f, 0.0f, 0.0f}, &Asset("shop"));
    Init(location);
    LocationIconComponent* leaving = IconOf(location);
    Frames(1);

    bus->OnDestroyLocationIcon(&location);
    Seconds(1.0f);
    bus->OnMakeLocationIcon(&location);
    LocationIconComponent* fresh = IconOf(location);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, leaving);
    EXPECT_TRUE(leaving->isForcedToHide) << "the leaving icon keeps fading out";
    // 2.5 s after the destroy, so the removal has finished.
    Seconds(1.5f);
    EXPECT_FALSE(EntityOf(leaving)->inPlay());
    ASSERT_EQ(IconOf(location), fresh);
    EXPECT_EQ(canvas->locationProperties.size(), 1u);
    EXPECT_TRUE(EntityOf(fresh)->inPlay());
    EXPECT_TRUE(Shown(*fresh));
    // Shows that the frame step still drives the new icon: 540 - 100 = 440. A depth of 0 counts as
    // in front of the camera, so nothing is mirrored.
    location.owner()->transform->set_position({-100.0f, 0.0f, 0.0f});
    Frames(1);
    ExpectNear(IconPos(*fresh), {440.0f, 960.0f, 0.0f});
}

TEST_F(LocationTest, TheFrameStepAllocatesNothingWhileTheDistanceChanges) {
    MakeCanvas();
    for (int i = 0; i < 4; ++i) {
        LocationComponent& location = MakeLocation("L" + std::to_string(i), {20.0f * static_cast<float>(i + 1), 0.0f, 0.0f},
                                                   &Asset("l" + std::to_string(i)));
        Init(location);
    }
    // Lets first-use allocations happen before counting starts.
    Frames(2);
    zx::test::HeapCounter counter;
    for (int frame = 0; frame < 50; ++frame) {
        // Moving 37 units a frame changes the whole-metre distance each time, so the text has to
        // be rewritten. The icons are beyond the far limit here, yet their text is kept up to
        // date.
        player->transform->set_position({0.0f, 0.0f, 1000.0f + 37.0f * static_cast<float>(frame)});
        // Called directly, so that only this system's work falls under the counter and not the
        // rest of the engine's frame.
        uiSystem->OnUpdate(kFrame);
    }
    // Stopped before the checks, whose lookups and messages may allocate.
    counter.Stop();
    EXPECT_EQ(counter.Count(), 0u);
    // The last frame puts the player at 1000 + 37 * 49 = 2813; the 20 units sideways add less than
    // 0.1.
    EXPECT_EQ(IconOf(*bus->GetLocationByID("l0"))->distanceText->text, "2813<size=42>m");
}

}  // namespace
}  // namespace game::test
