// The annex greets the hero when he first steps off its arrival spot on the demo tour: a message
// pop-up at once and a calm hint after its own delay, each once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/runtime/Time.h"
#include "game/framework/GameEvent.h"
#include "game/ui/PopUpParameter.h"
#include "support/ShippedGame.h"

namespace zx::test {
namespace {

struct Shown {
    std::string upper, text;
    engine::Vector2 pos;
    float at = 0.0f;
    bool hasIcon = false;
};

TEST(AnnexWelcomeContent, LeavingTheArrivalSpotShowsTheWelcomeMessageAndThenTheCrateHint) {
    std::vector<Shown> messages, calm;
    float annexAt = -1.0f;
    ShippedGame game(FreshDataDir("zx_content_annex_welcome"), "content/demo/touches.json");
    // The host whose bus carries the subscriptions: each start has a new bus, which may take the
    // old one's address, so the host is held by a handle that knows when it is gone.
    engine::Ref<game::GameManager> subscribed;
    while (engine::Time::time() < 34.0f) {
        game.Frame();
        if (!game.Started()) continue;
        if (annexAt < 0.0f && SceneLoaded("Annex")) annexAt = engine::Time::time();
        if (subscribed.get() == game.Host()) continue;
        subscribed = game.Host();
        game::GameEvent* bus = game.Bus();
        bus->OnInitializePopUpPanel_Special += [&messages](game::PopUpPanelComponent_Special*,
                                                           game::PopUpParameter_Special p) {
            messages.push_back({p.UpperText, p.Text, p.Pos, engine::Time::time(), p.Icon != nullptr});
        };
        bus->OnInitializePopUpPanel += [&calm](game::PopUpPanelComponent*, game::PopUpParameter p) {
            calm.push_back({{}, p.Text, p.Pos, engine::Time::time(), p.Icon != nullptr});
        };
    }
    ASSERT_GT(annexAt, 0.0f) << "the tour reaches the annex";

    std::vector<Shown> welcome;
    for (const Shown& m : messages)
        if (m.upper == "THE ANNEX") welcome.push_back(m);
    ASSERT_EQ(welcome.size(), 1u) << "once, however often the hero crosses the spot";
    EXPECT_EQ(welcome[0].text, "Break the crates, ride the machines");
    EXPECT_EQ(welcome[0].pos, engine::Vector2(0.0f, 420.0f));
    EXPECT_GT(welcome[0].at, annexAt) << "after the annex came in, when the hero walked off";

    std::vector<Shown> hint;
    for (const Shown& m : calm)
        if (m.text == "Crates hide scrap") hint.push_back(m);
    ASSERT_EQ(hint.size(), 1u);
    EXPECT_TRUE(hint[0].hasIcon);
    EXPECT_NEAR(hint[0].at - welcome[0].at, 1.5f, 0.05f) << "the hint waits its own 1.5 s";
}

}  // namespace
}  // namespace zx::test
