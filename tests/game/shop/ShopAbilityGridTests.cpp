/*
 * Checks the grid that shows running grants with their time left, from the text for a given span
 * to the countdown and the hiding of ended grants. The fixture builds a view template and a grid,
 * a test fills iap with end dates, and Initialize sets up one view per grant id. After that the
 * views are read while game time moves on a second at a time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/host/GameTime.h"
#include "game/save/SaveData.h"
#include "game/shop/ShopAbilityGrid.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

// The text takes the largest unit that fits and drops the rest, so 25 hours is 1d and 59 minutes
// 59 seconds is 59m. 3650 days reads FOREVER; an hour less still gives 3649d.
TEST(ShopAbilityGridText, RemainingTimeTexts) {
    using S = TimeSpan;
    struct Case {
        TimeSpan left;
        const char* text;
    } cases[] = {
        {S::FromDays(3650), "FOREVER"},
        {S::FromDays(3649) + S::FromHours(23), "3649d"},
        {S::FromHours(25), "1d"},
        {S::FromHours(24), "1d"},
        {S::FromHours(23) + S::FromMinutes(59), "23h"},
        {S::FromMinutes(59) + S::FromSeconds(59), "59m"},
        {S::FromMinutes(1), "1m"},
        {S::FromSeconds(30), "30s"},
        {S::FromSeconds(0), "0s"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShopAbilityGrid::FormatRemaining(c.left), c.text) << c.text;
}

class ShopAbilityGridTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        SetClock(engine::DateTime(2026, 3, 10, 12, 0, 0));
        GameTime::Reset();
        Boot([](engine::Scene&) {});
        engine::GameObject& tpl = activeScene().CreateGameObject("AbilityTemplate");
        tpl.AddComponent<engine::RectTransform>();
        auto& view = tpl.AddComponent<ShopAbilityView>();
        view.abilityImage.reset(&tpl.AddComponent<engine::Image>());
        engine::GameObject& label = activeScene().CreateGameObject("Left", &tpl.transform());
        view.leftTime.reset(&label.AddComponent<engine::Text>());
        tpl.SetActive(false);

        engine::GameObject& go = activeScene().CreateGameObject("Grid");
        parent = &go.AddComponent<engine::RectTransform>();
        grid = &go.AddComponent<ShopAbilityGrid>();
        grid->abilityView.reset(&view);
        grid->parentRectTransform.reset(parent);
        // Two entries for one id show that the first wins; an id without an entry gets no sprite.
        grid->abilityIcons = {{IAPGrantID::NoAds, &noAdsIcon}, {IAPGrantID::NoAds, nullptr}};
    }
    // Reads of the game clock between frames are cached for the next frame; forget them first.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) {
            GameTime::Reset();
            Step(1, 1.0f);
        }
    }
    // at() throws for an id that has no view, so Initialize has to run first.
    ShopAbilityView* View(IAPGrantID id) { return grid->abilityViews.at(id).get(); }
    bool Shown(IAPGrantID id) { return View(id)->gameObject().activeSelf(); }
    std::string Left(IAPGrantID id) { return View(id)->leftTime->text; }

    engine::Sprite noAdsIcon;
    // The grid goes on reading this object after Initialize: a grant added later in the test still
    // shows up. It has to live as long as the grid uses it.
    SaveData::IAPData iap;
    engine::RectTransform* parent = nullptr;
    ShopAbilityGrid* grid = nullptr;
};

TEST_F(ShopAbilityGridTest, ShowsRunningGrantsWithTheirTimeLeftAndHidesEndedOnes) {
    const engine::DateTime now = GameTime::Now();
    // 3651 days is a day above the FOREVER limit, so the few seconds that pass in this test cannot
    // change the text.
    iap.AddGrantData(IAPGrantID::NoAds, DateTimeRaw(now.AddSeconds(3651.0 * 86400.0)));
    iap.AddGrantData(IAPGrantID::InfiniteFuel, DateTimeRaw(now.AddSeconds(3.0)));
    iap.AddGrantData(IAPGrantID::SpeedDrink, DateTimeRaw(now));  // ended: exactly now
    grid->Initialize(iap);

    ASSERT_EQ(parent->transform().childCount(), 4) << "one view per grant id";
    EXPECT_EQ(View(IAPGrantID::NoAds)->abilityImage->sprite, &noAdsIcon) << "the first icon of the id";
    EXPECT_EQ(View(IAPGrantID::DiamondDaily)->abilityImage->sprite, nullptr);
    EXPECT_FALSE(Shown(IAPGrantID::DiamondDaily));
    EXPECT_TRUE(Shown(IAPGrantID::NoAds));
    EXPECT_EQ(Left(IAPGrantID::NoAds), "FOREVER");
    EXPECT_TRUE(Shown(IAPGrantID::InfiniteFuel));
    EXPECT_EQ(Left(IAPGrantID::InfiniteFuel), "3s");
    EXPECT_FALSE(Shown(IAPGrantID::SpeedDrink));

    Seconds(1);
    EXPECT_EQ(Left(IAPGrantID::InfiniteFuel), "2s") << "counts down each second";
    // Three seconds in all bring the clock to the end time, and a grant that ends exactly now
    // counts as ended.
    Seconds(2);
    EXPECT_FALSE(Shown(IAPGrantID::InfiniteFuel)) << "an ended grant hides its icon";

    // Inactive, the countdown stops; active again, it restarts at once.
    iap.AddGrantData(IAPGrantID::DiamondDaily, DateTimeRaw(GameTime::Now().AddSeconds(90.0 * 60.0)));
    grid->gameObject().SetActive(false);
    Seconds(2);
    EXPECT_FALSE(Shown(IAPGrantID::DiamondDaily));
    grid->gameObject().SetActive(true);
    // There is no Step between SetActive and this check, so the activation itself refreshes the
    // views. Two of the 90 minutes' seconds are gone, and 1 h 29 min 58 s reads as 1h.
    EXPECT_TRUE(Shown(IAPGrantID::DiamondDaily));
    EXPECT_EQ(Left(IAPGrantID::DiamondDaily), "1h");
}

}  // namespace
}  // namespace game
