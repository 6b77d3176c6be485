/*
 * Checks the ad, store, notification, analytics, attribution and device services, whose answers
 * are set up by JSON settings and switches on the service objects. A typical test loads settings,
 * subscribes to events, makes a call and then runs frames, because asynchronous answers arrive at
 * a later frame and not inside the call. Services are reached through static accessors and some
 * state is kept in the data folder, so fixtures point PersistentData at a folder of their own and
 * restore the path afterwards. The second half covers store orders across restarts, receipt
 * signatures and the checks made on settings text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/Crypto.h"
#include "engine/io/Json.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PersistentData.h"
#include "engine/core/CultureNumber.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SystemLanguage.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/NotificationService.h"
#include "engine/services/StoreService.h"

namespace engine {
namespace {

// Identifiers of a test build; the services read them from their settings, never from code.
constexpr const char* kSettings = R"({
  "log": {"ads": false, "analytics": false, "attribution": false, "store": false, "notifications": false},
  "ads": {"sdkKey": "TESTSDKKEY", "units": {"banner": "b000000000000001", "interstitial": "i000000000000001",
          "rewarded": "r000000000000001"}, "consentGeography": 1,
          "rewarded": {"rewardLabel": "coins", "rewardAmount": 5, "revenue": 0.02}},
  "analytics": {"remoteConfig": {"interstitial_interval": "120"}},
  "attribution": {"sdkKey": "ATTRIBUTIONKEY0123456789ABCDEFGH"},
  "store": {"verificationKey": "test-receipt-key", "products": [
    {"id": "pack.small", "type": "consumable", "price": 0.99, "priceString": "$0.99", "currency": "USD"},
    {"id": "noads", "type": "nonConsumable", "price": 2.99, "priceString": "$2.99", "currency": "USD"},
    {"id": "pack.big", "price": 9.99, "priceString": "$9.99", "currency": "USD", "outcome": "cancel"}]},
  "notifications": {"permission": "ask"},
  "widgets": {"placed": {"com.example.Widget": [7, 9]}}
})";

// Gives each test a runtime, the settings above and an empty data folder. Members are built before
// the constructor body runs, so the Runtime already exists when the settings are applied.
class ServicesTest : public ::testing::Test {
protected:
    // The stand-ins keep what the phone would remember (a granted permission) in the data folder,
    // so each test gets an empty one.
    ServicesTest() : savedData_(PersistentData::path()) {
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        PersistentData::SetPath(data_);
        // Comes after the path change, so the store is read again for the empty folder and does
        // not carry over values from the previous one.
        KeyValueStore::Reload();
        std::string error;
        EXPECT_TRUE(Services::LoadSettingsText(kSettings, &error)) << error;
    }
    ~ServicesTest() override {
        // The path is put back before the folder is deleted, so PersistentData does not point at a
        // missing folder, and the key-value store is reloaded last for the restored path. The
        // runtime member is still alive during all this, since members are destroyed after the
        // body.
        PersistentData::SetPath(savedData_);
        std::filesystem::remove_all(data_);
        KeyValueStore::Reload();
    }
    void Frames(int n) { runtime.RunFrames(n); }

    // Declared first and filled in the initializer list, so it captures the path before the
    // constructor body replaces it.
    std::filesystem::path savedData_;
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    std::filesystem::path data_ =
        std::filesystem::temp_directory_path() / ("zx-services-" + std::to_string(::getpid()));

    Runtime runtime;
    // Handlers append a short text for every event. Comparing the whole list checks the order and
    // also that nothing unexpected was reported.
    std::vector<std::string> seen;
};

TEST_F(ServicesTest, AnswersArriveAtALaterFrameAfterTheConfiguredDelay) {
    AdService& ads = Services::ads();
    ads.initialized += [&](const AdConfiguration& c) { seen.push_back("started " + std::to_string(c.consentFlowUserGeography)); };
    ads.Initialize();
    EXPECT_TRUE(seen.empty()) << "never during the call";
    Frames(1);
    // The 1 is the consentGeography value from the settings, handed through to the event's
    // configuration.
    EXPECT_EQ(seen, (std::vector<std::string>{"started 1"}));
    EXPECT_TRUE(ads.IsInitialized());

    // Set after the start has been answered, so it delays only the load below. With a delay of 3
    // frames, two frames bring nothing and the third one delivers.
    Services::set_defaultDelay({3, 0});
    bool loaded = false;
    ads.events(AdFormat::Interstitial).loaded += [&](const std::string&, const AdInfo&) { loaded = true; };
    ads.LoadInterstitial(ads.unitId(AdFormat::Interstitial));
    Frames(2);
    EXPECT_FALSE(loaded);
    Frames(1);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(ads.IsInterstitialReady("i000000000000001"));
}

TEST_F(ServicesTest, AdSetToFailReportsTheLoadFailure) {
    AdService& ads = Services::ads();
    const std::string unit = ads.unitId(AdFormat::Interstitial);
    // Makes the next load of this format end in loadFailed. The exact list expected below also
    // rules out a loaded event beside it.
    ads.behaviour(AdFormat::Interstitial).fill = false;
    AdEvents& ev = ads.events(AdFormat::Interstitial);
    ev.loaded += [&](const std::string&, const AdInfo&) { seen.push_back("loaded"); };
    ev.loadFailed += [&](const std::string& u, const AdError& e) { seen.push_back("failed " + u + " " + e.codeName); };
    ev.displayFailed += [&](const std::string&, const AdError&, const AdInfo&) { seen.push_back("display failed"); };
    ads.LoadInterstitial(unit);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"failed i000000000000001 NoFill"}));
    EXPECT_FALSE(ads.IsInterstitialReady(unit));
    // Taken as a baseline so that the check does not depend on how many ads were shown before.
    const int shown = ads.shownCount();
    ads.ShowInterstitial(unit);
    Frames(1);
    EXPECT_EQ(seen.back(), "display failed") << "showing with nothing loaded fails the display";
    EXPECT_EQ(ads.shownCount(), shown) << "a failed show is not counted";
    // The call record holds the load request although it failed, with the unit id as its detail.
    EXPECT_EQ(ads.log().Details("Load interstitial"), (std::vector<std::string>{unit}));
}

TEST_F(ServicesTest, RewardedAdReportsItsRewardInTheClientsOrder) {
    AdService& ads = Services::ads();
    const std::string unit = ads.unitId(AdFormat::Rewarded);
    // The half second splits the show into two phases. Display and revenue are reported in the
    // first frame, the reward and the hidden event only after the watch time has passed.
    ads.behaviour(AdFormat::Rewarded).watchSeconds = 0.5;
    AdEvents& ev = ads.events(AdFormat::Rewarded);
    ev.loaded += [&](const std::string&, const AdInfo&) { seen.push_back("loaded"); };
    ev.displayed += [&](const std::string&, const AdInfo&) { seen.push_back("displayed"); };
    ev.revenuePaid += [&](const std::string&, const AdInfo& i) { seen.push_back("revenue " + std::to_string(i.revenue)); };
    ev.receivedReward += [&](const std::string&, const AdReward& r, const AdInfo&) {
        seen.push_back("reward " + r.label + " " + std::to_string(r.amount));
    };
    ev.hidden += [&](const std::string&, const AdInfo&) { seen.push_back("hidden"); };
    ads.LoadRewarded(unit);
    Frames(1);
    ASSERT_TRUE(ads.IsRewardedReady(unit));
    const int shown = ads.shownCount();
    ads.ShowRewarded(unit);
    // The count rises and the ad is used up inside the call itself, before a frame has run and
    // before displayed is reported.
    EXPECT_EQ(ads.shownCount(), shown + 1);
    EXPECT_FALSE(ads.IsRewardedReady(unit)) << "a shown ad is used up";
    Frames(1);
    // std::to_string prints six decimals, so the configured revenue of 0.02 reads 0.020000.
    EXPECT_EQ(seen.back(), "revenue 0.020000");
    Frames(30);
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "displayed", "revenue 0.020000", "reward coins 5", "hidden"}));

    seen.clear();
    // Ends the show without a reward. The revenue is still reported, since it belongs to the
    // display and not to the finished viewing.
    ads.behaviour(AdFormat::Rewarded).rewards = false;
    ads.LoadRewarded(unit);
    Frames(1);
    ads.ShowRewarded(unit);
    Frames(40);
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "displayed", "revenue 0.020000", "hidden"}))
        << "closed early: no reward";
}

TEST_F(ServicesTest, BannerAndConsentFlow) {
    AdService& ads = Services::ads();
    const std::string unit = ads.unitId(AdFormat::Banner);
    ads.CreateBanner(unit, BannerPosition::BottomCenter);
    // Showing and hiding a banner take effect within the call, so no frame has to run before the
    // state is checked.
    ads.ShowBanner(unit);
    EXPECT_TRUE(ads.IsBannerShowing(unit));
    ads.HideBanner(unit);
    EXPECT_FALSE(ads.IsBannerShowing(unit));

    int completions = 0;
    std::string error;
    ads.consentFlowFails = true;
    // The completion receives an error pointer that may be null, so it is tested before the
    // message is read. The counter proves that the flow answers exactly once.
    ads.ShowConsentFlowForExistingUser([&](const AdError* e) {
        ++completions;
        if (e) error = e->message;
    });
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(error.empty());
}

TEST_F(ServicesTest, PurchaseCompletesCancelsFailsAndRestores) {
    StoreService& store = Services::store();
    EXPECT_EQ(store.GetProduct("pack.small"), nullptr) << "no product data before the store is ready";
    store.initialized += [&] { seen.push_back("ready"); };
    store.purchaseCompleted += [&](const PurchaseOrder& o) {
        seen.push_back("completed " + o.cart[0].productId + " x" + std::to_string(o.cart[0].quantity));
    };
    store.purchaseCancelled += [&](const std::string& id) { seen.push_back("cancelled " + id); };
    store.purchaseFailed += [&](const std::string& id, const std::string&) { seen.push_back("failed " + id); };
    std::string receipt;
    // A second handler on the same event. Both are called for an order, so this one can pick up
    // the receipt without disturbing the list.
    store.purchaseCompleted += [&](const PurchaseOrder& o) { receipt = o.receipt; };
    store.Initialize();
    Frames(1);
    ASSERT_NE(store.GetProduct("pack.small"), nullptr);
    EXPECT_EQ(store.GetProduct("pack.small")->localizedPriceString, "$0.99");
    EXPECT_EQ(store.GetProduct("pack.small")->isoCurrencyCode, "USD");

    // Three outcomes are queued in one go. pack.small has no outcome in the settings and
    // completes, pack.big is set to cancel, and unknown is not a listed product and fails. None of
    // them is reported before the next frame.
    store.Purchase("pack.small", 2);
    store.Purchase("pack.big");
    store.Purchase("unknown");
    EXPECT_EQ(seen, (std::vector<std::string>{"ready"}));
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"ready", "completed pack.small x2", "cancelled pack.big", "failed unknown"}));

    // The receipt is JSON whose Payload member is a string holding another JSON text, so it takes
    // two parses to reach the signed data.
    nlohmann::ordered_json r, payload;
    ASSERT_TRUE(JsonParse(receipt, r));
    EXPECT_EQ(r["Store"], "GooglePlay");
    ASSERT_TRUE(JsonParse(r["Payload"].get<std::string>(), payload));
    EXPECT_TRUE(payload.contains("json") && payload.contains("signature"));

    seen.clear();
    // Buys the non-consumable so that there is something to restore. The pack.small bought earlier
    // must not come back with it.
    store.Purchase("noads");
    Frames(1);
    std::vector<std::string> restored;
    store.purchaseRestored += [&](const PurchaseOrder& o) { restored.push_back(o.cart[0].productId); };
    store.restoreCompleted += [&](bool ok) { restored.push_back(ok ? "done" : "error"); };
    store.RestorePurchases();
    Frames(1);
    EXPECT_EQ(restored, (std::vector<std::string>{"noads", "done"})) << "only non-consumables are restored";
}

TEST_F(ServicesTest, NotificationPermissionDeniedSchedulesNothing) {
    NotificationService& n = Services::notifications();
    // Sets how the simulated permission prompt will be answered. The settings use "ask", so no
    // permission is held until a request has been answered.
    n.grantOnRequest = false;
    std::vector<bool> answers;
    n.permissionResult += [&](const std::string&, bool granted) { answers.push_back(granted); };
    EXPECT_FALSE(n.HasPermission(NotificationService::kPostNotifications));
    n.RequestPermission(NotificationService::kPostNotifications);
    Frames(1);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    // The channel is registered first, so the refusal below can come only from the missing
    // permission and not from an unknown channel.
    n.RegisterChannel({"reminder", "Reminder", 3, "Reminds you"});
    LocalNotification reminder{1, "reminder", "Hey", "Come back", "small", "hi", DateTime(2025, 3, 5, 17, 0, 0)};
    EXPECT_FALSE(n.SendNotification(reminder));
    EXPECT_TRUE(n.scheduled().empty());
    EXPECT_EQ(n.log().Count("SendNotification"), 1) << "the call is still recorded";

    n.grantOnRequest = true;
    n.RequestPermission(NotificationService::kPostNotifications);
    Frames(1);
    EXPECT_TRUE(n.HasPermission(NotificationService::kPostNotifications));
    EXPECT_TRUE(n.SendNotification(reminder));
    // Same id with a new title. The list must still hold one entry and show the new text.
    reminder.title = "Again";
    EXPECT_TRUE(n.SendNotification(reminder));
    EXPECT_FALSE(n.SendNotification({2, "unregistered", "x", "y", "small", "", DateTime(2025, 3, 6, 9, 0, 0)}));
    ASSERT_EQ(n.scheduled().size(), 1u) << "the same id replaces; an unknown channel schedules nothing";
    EXPECT_EQ(n.scheduled()[0].title, "Again");
    n.CancelAll();
    EXPECT_TRUE(n.scheduled().empty());
}

TEST_F(ServicesTest, NotificationsSentBeforeTheGrantAreScheduledOnItAndTheGrantIsRemembered) {
    NotificationService& n = Services::notifications();
    ASSERT_FALSE(n.HasPermission(NotificationService::kPostNotifications));
    // The answer is due in the next frame, so everything sent until then falls into the waiting
    // time and is held.
    n.RequestPermission(NotificationService::kPostNotifications);
    n.RegisterChannel({"reminder", "Reminder", 3, "Reminds you"});
    // Ids 1, 2 and 3 are held for March 6, 7 and 8. Id 2 is then replaced and id 3 cancelled,
    // which leaves two entries to schedule when the grant arrives.
    for (int id = 1; id <= 3; ++id)
        EXPECT_FALSE(n.SendNotification({id, "reminder", "t", "m", "small", "hi", DateTime(2025, 3, 5 + id, 17, 0, 0)}));
    n.SendNotification({2, "reminder", "replaced", "m", "small", "hi", DateTime(2025, 3, 9, 9, 0, 0)});
    n.Cancel(3);
    EXPECT_TRUE(n.scheduled().empty()) << "nothing before the answer";
    Frames(1);
    ASSERT_EQ(n.scheduled().size(), 2u) << "held until the grant, newest per id, cancelled ones dropped";
    // Index 1 is id 2, which keeps its place in the list although its content was replaced.
    EXPECT_EQ(n.scheduled()[1].title, "replaced");
    EXPECT_TRUE(n.held().empty());

    // The next run, again with "ask": the phone remembers the grant.
    n.granted = false;
    // The granted flag was cleared just before, so the true result below has to come from the
    // grant kept in the data folder.
    ASSERT_TRUE(Services::LoadSettingsText(R"({"notifications": {"permission": "ask"}})"));
    EXPECT_TRUE(n.HasPermission(NotificationService::kPostNotifications));
    ASSERT_TRUE(Services::LoadSettingsText(R"({"notifications": {"permission": "denied"}})"));
    EXPECT_FALSE(n.HasPermission(NotificationService::kPostNotifications)) << "a denial setting still wins";

    // A refusal drops what was held.
    n.grantOnRequest = false;
    // The answer will be a refusal. Notification 5 waits for it and is then dropped, while the two
    // that were scheduled earlier stay.
    n.RequestPermission(NotificationService::kPostNotifications);
    n.SendNotification({5, "reminder", "t", "m", "small", "hi", DateTime(2025, 3, 12, 17, 0, 0)});
    Frames(1);
    EXPECT_TRUE(n.held().empty());
    EXPECT_EQ(n.scheduled().size(), 2u);
}

TEST_F(ServicesTest, AnalyticsEventsAndRemoteConfiguration) {
    AnalyticsService& a = Services::analytics();
    // Sent before Initialize on purpose. The event is still recorded, as the count at the end
    // shows.
    a.CustomEvent("Reward", {{"id", "Upgrade"}, {"desc", "magnet"}});
    int updates = 0;
    a.RemoteConfigsUpdated([&] { ++updates; });
    EXPECT_EQ(a.GetRemoteConfigForKey("interstitial_interval", "180"), "180") << "the default before values arrive";
    a.Initialize();
    Frames(1);
    EXPECT_TRUE(a.IsInitialized());
    // Start-up takes two steps: the first frame finishes the initialization and the second brings
    // the remote values. Code that needs the values has to wait for RemoteConfigsReady, not for
    // IsInitialized.
    EXPECT_FALSE(a.RemoteConfigsReady());
    Frames(1);
    EXPECT_TRUE(a.RemoteConfigsReady());
    EXPECT_EQ(updates, 1);
    // The settings hold "120" for this key, which now wins over the caller's default of "180". The
    // next key is not in the settings, so its default is returned even though values have arrived.
    EXPECT_EQ(a.GetRemoteConfigForKey("interstitial_interval", "180"), "120");
    EXPECT_EQ(a.GetRemoteConfigForKey("interstitial_1st_delay", "200"), "200");
    ASSERT_EQ(a.Count("Reward"), 1);
    EXPECT_EQ(a.events()[0].parameters, (EventParameters{{"id", "Upgrade"}, {"desc", "magnet"}}));
}

TEST_F(ServicesTest, KeysNeverReachTheLogOrTheCallRecord) {
    // The settings switch logging off, so it is turned on here. Without any lines the search for
    // keys would prove nothing.
    Services::ads().log().logging = true;
    Services::attribution().log().logging = true;
    Debug::StartCapture();
    Services::ads().Initialize();
    AttributionService& attr = Services::attribution();
    attr.GetInstance(attr.sdkKey()).SetAppStore("GooglePlay");
    attr.Connect();
    auto lines = Debug::StopCapture();
    EXPECT_FALSE(lines.empty()) << "calls are logged while the switch is on";
    for (const auto& l : lines) {
        // Searches for the start of the key and not its full text, so a shortened key in a log
        // line would be noticed too.
        EXPECT_EQ(l.text.find("ATTRIBUTIONKEY"), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find("TESTSDKKEY"), std::string::npos) << l.text;
    }
    EXPECT_TRUE(attr.usingSettingsKey());
    // The record keeps a placeholder where the key was passed as an argument.
    EXPECT_EQ(attr.log().Details("GetInstance"), (std::vector<std::string>{"<key>"}));
    EXPECT_EQ(attr.connectCount(), 1);

    // Only the ad service is silenced here and the attribution switch stays on, so the empty
    // capture shows that the ad switch works for itself.
    Services::ads().log().logging = false;
    Debug::StartCapture();
    Services::ads().LoadInterstitial("i000000000000001");
    EXPECT_TRUE(Debug::StopCapture().empty()) << "a service's switch silences its lines";
}

TEST_F(ServicesTest, DeviceServicesRecordTheirCalls) {
    Application::OpenURL("https://example.com/privacy");
    EXPECT_EQ(Services::links().openedLinks(), (std::vector<std::string>{"https://example.com/privacy"}));

    Vibrator& v = Services::vibrator();
    // A single duration is stored as a pattern of a pause and a pulse, so 40 becomes {0, 40}. An
    // explicit pattern is stored as given.
    v.Vibrate(40);
    v.Vibrate({0, 60, 50, 60}, -1);
    // Without a vibrator the call leaves no entry, which is why two are expected after three
    // calls.
    v.present = false;
    v.Vibrate(20);
    ASSERT_EQ(v.vibrations().size(), 2u);
    EXPECT_EQ(v.vibrations()[0].pattern, (std::vector<std::int64_t>{0, 40}));
    EXPECT_EQ(v.vibrations()[1].pattern, (std::vector<std::int64_t>{0, 60, 50, 60}));

    WidgetHost& w = Services::widgets();
    // The ids 7 and 9 come from widgets.placed in the settings and must pass unchanged into the
    // broadcast.
    auto ids = w.GetWidgetIds("com.example.Widget");
    w.SendBroadcast({"com.example.Widget", WidgetHost::kUpdateAction, ids});
    ASSERT_EQ(w.broadcasts().size(), 1u);
    EXPECT_EQ(w.broadcasts()[0].widgetIds, (std::vector<int>{7, 9}));
    w.pinSupported = false;
    EXPECT_FALSE(w.RequestPin("com.example.Widget"));

    Services::clipboard().SetText("copied");
    EXPECT_EQ(Services::clipboard().GetText(), "copied");
}

// One run of the store on a data folder: its own runtime, the test settings loaded.
class StoreRun {
public:
    // Subscribes before Initialize, because orders left unconfirmed by an earlier run are
    // delivered again during the first frame, which the constructor runs itself. The handler
    // captures this, so a StoreRun has to stay where it was built.
    explicit StoreRun(const std::filesystem::path& folder) {
        PersistentData::SetPath(folder);
        std::string error;
        EXPECT_TRUE(Services::LoadSettingsText(kSettings, &error)) << error;
        store.purchaseCompleted += [this](const PurchaseOrder& o) { delivered.push_back(o); };
        store.Initialize();
        runtime.RunFrames(1);
    }
    // Declared first, so it is built before the store reference is taken and destroyed after the
    // list of delivered orders.
    Runtime runtime;
    StoreService& store = Services::store();
    std::vector<PurchaseOrder> delivered;
};

TEST(StoreOrdersTest, UnconfirmedOrdersSurviveARestartAndIdsStayUnique) {
    const auto folder = std::filesystem::temp_directory_path() / ("zx-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto saved = PersistentData::path();
    std::string first, second;
    {
        // Each block is one run of the application, and leaving it destroys the runtime. Only the
        // data folder carries anything over to the next block.
        StoreRun run(folder);
        run.store.Purchase("pack.small");
        run.store.Purchase("pack.small");
        run.runtime.RunFrames(1);
        ASSERT_EQ(run.delivered.size(), 2u);
        first = run.delivered[0].transactionId;
        second = run.delivered[1].transactionId;
        EXPECT_NE(first, second);
        EXPECT_EQ(run.store.PendingOrders().size(), 2u) << "delivered is not confirmed";
        // Confirms one of two orders. The second one is left open on purpose so that the next run
        // has something to deliver again.
        EXPECT_TRUE(run.store.ConfirmPendingPurchase(first));
        EXPECT_FALSE(run.store.ConfirmPendingPurchase(first)) << "a second confirmation finds nothing";
    }
    {
        // The redelivered order is already in the list here, since the constructor ran the first
        // frame.
        StoreRun run(folder);
        ASSERT_EQ(run.delivered.size(), 1u) << "only the unconfirmed order comes again";
        EXPECT_EQ(run.delivered[0].transactionId, second);
        EXPECT_EQ(run.delivered[0].cart[0].productId, "pack.small");
        run.store.Purchase("pack.small");
        run.runtime.RunFrames(1);
        ASSERT_EQ(run.delivered.size(), 2u);
        // Ids must differ from those of earlier runs as well. The first order is already
        // confirmed, so its id may not be handed out again either.
        EXPECT_NE(run.delivered[1].transactionId, first);
        EXPECT_NE(run.delivered[1].transactionId, second);
        EXPECT_TRUE(run.store.ConfirmPendingPurchase(second));
        EXPECT_TRUE(run.store.ConfirmPendingPurchase(run.delivered[1].transactionId));
    }
    {
        // Both remaining orders were confirmed in the second run, so a third start delivers
        // nothing.
        StoreRun run(folder);
        EXPECT_TRUE(run.delivered.empty());
        EXPECT_TRUE(run.store.PendingOrders().empty());
    }
    PersistentData::SetPath(saved);
    std::filesystem::remove_all(folder);
}

TEST(StoreOrdersTest, ReceiptIsSignedWithTheSigningKey) {
    const auto folder = std::filesystem::temp_directory_path() / ("zx-store-sig-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto saved = PersistentData::path();
    {
        StoreRun run(folder);
        EXPECT_EQ(run.store.verificationKey, "test-receipt-key");
        run.store.Purchase("pack.small", 3);
        // Changed between two purchases that are delivered in the same frame. Only the first
        // signature matches the verification key, so a receipt is signed with the key in force
        // when Purchase is called.
        run.store.signingKey = "forger";
        run.store.Purchase("pack.small");
        run.runtime.RunFrames(1);
        ASSERT_EQ(run.delivered.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            nlohmann::ordered_json receipt, payload, data;
            ASSERT_TRUE(JsonParse(run.delivered[i].receipt, receipt));
            EXPECT_EQ(receipt["TransactionID"], run.delivered[i].transactionId);
            ASSERT_TRUE(JsonParse(receipt["Payload"].get<std::string>(), payload));
            // The signature covers these exact characters. Parsing the text and writing it out
            // again could change them, so the string is kept for the hash and parsed separately
            // for its fields.
            const std::string json = payload["json"].get<std::string>();
            ASSERT_TRUE(JsonParse(json, data));
            EXPECT_EQ(data["productId"], "pack.small");
            EXPECT_EQ(data["orderId"], run.delivered[i].transactionId);
            const std::string expected = Crypto::ToHex(Crypto::HmacSha256("test-receipt-key", json));
            // The right side is true for the first order alone, so this expects a match for order
            // 0 and a mismatch for order 1.
            EXPECT_EQ(payload["signature"] == expected, i == 0) << i;
        }
        EXPECT_EQ(run.delivered[0].cart[0].quantity, 3);
    }
    PersistentData::SetPath(saved);
    std::filesystem::remove_all(folder);
}

// Loads the settings file of the source tree instead of a test text, so an edit that breaks
// content/services.json shows up here. The test build has to define ZX_SOURCE_DIR as a string
// literal.
TEST(ServiceSettingsTest, ShippedSettingsLoadAndNameEveryAdUnit) {
    Runtime runtime;
    std::string error;
    ASSERT_TRUE(Services::LoadSettings(std::string(ZX_SOURCE_DIR) + "/content/services.json", &error)) << error;
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
        EXPECT_FALSE(Services::ads().unitId(f).empty()) << static_cast<int>(f);
    EXPECT_FALSE(Services::attribution().sdkKey().empty());
    EXPECT_NE(Services::links().supportMailAddress.find('@'), std::string::npos);
}

TEST(ServiceSettingsTest, EachBadMemberIsNamedWithItsPathAndNothingIsApplied) {
    // The message is searched for within the reported error, so it may be just the start of a
    // longer list of allowed values.
    struct Case {
        const char* text;
        const char* message;
    };
    // Paths start at $ and use dots for members and [n] for array positions counted from 0. The
    // value 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, so the range has to be checked
    // before narrowing. 1e999 exceeds a double and fails in the parser, before any member is
    // checked.
    const Case cases[] = {
        {R"({"ads": {"units": {"banner": 5}}})", "$.ads.units.banner: expected a string, got number 5"},
        {R"({"ads": {"consentGeography": 3}})", "$.ads.consentGeography: expected an integer from 0 to 2"},
        {R"({"ads": {"rewarded": {"watchSeconds": -1}}})", "$.ads.rewarded.watchSeconds: expected a finite number of 0 or more"},
        {R"({"ads": {"rewarded": {"fil": true}}})", "$.ads.rewarded.fil: expected one of fill, errorCode"},
        {R"({"delay": {"frames": 4294967297}})", "$.delay.frames: expected an integer from 0 to 2147483647"},
        {R"({"delay": {"frames": 1.5}})", "$.delay.frames: expected an integer from 0 to 2147483647"},
        {R"({"store": {"products": [{"id": "a"}, {"price": 1}]}})", "$.store.products[1]: expected a product with an \"id\""},
        {R"({"store": {"products": [{"id": "a", "outcome": "refund"}]}})",
         "$.store.products[0].outcome: expected one of \"complete\", \"cancel\", \"fail\""},
        {R"({"notifications": {"permission": "maybe"}})", "$.notifications.permission: expected one of \"granted\""},
        {R"({"widgets": {"placed": {"W": [1, "2"]}}})", "$.widgets.placed.W[1]: expected an integer"},
        {R"({"device": {"reachability": 7}})", "$.device.reachability: expected an integer from 0 to 2"},
        {R"({"device": {"culture": 49}})", "$.device.culture: expected a string"},
        {R"({"device": {"systemLanguage": "english"}})", "$.device.systemLanguage: expected a system language name"},
        {R"({"device": {"systemLanguage": 10}})", "$.device.systemLanguage: expected a system language name"},
        {R"({"developerPanel": {"iterations": 0}})", "$.developerPanel.iterations: expected an integer from 1 to 10000000"},
        {R"({"developerPanel": {"digest": "ABC"}})", "$.developerPanel.digest: expected 64 lower-case hexadecimal digits"},
        {R"({"store": {"verificationKey": 7}})", "$.store.verificationKey: expected a string"},
        {R"({"log": {"ads": 1}})", "$.log.ads: expected a boolean"},
        {R"({"support": {"mailAddress": "help@x.test?cc=a@b.test"}})", "$.support.mailAddress: expected a mail address"},
        {R"({"support": {"mailAddress": "help@x.test\nBcc: a@b.test"}})", "$.support.mailAddress: expected a mail address"},
        {R"({"support": {"mailAddress": "nobody"}})", "$.support.mailAddress: expected a mail address"},
        {R"({"sound": {}})", "$.sound: expected one of log, delay, ads"},
        {R"([1])", "$: expected an object, got array [1]"},
        {R"({"ads": {"banner": {"revenue": 1e999}}})", "not valid JSON: number overflow"},
    };
    Runtime runtime;
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Services::LoadSettingsText(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << ": " << error;
        // nlohmann puts this marker in its exception texts. The reported error should hold the
        // reason without it.
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    }
    // The good member before the bad one is not applied either.
    Services::ads().behaviour(AdFormat::Rewarded).watchSeconds = 2;
    // watchSeconds 9 is valid and comes first, while reachability 7 is outside 0 to 2. The value
    // must remain 2, so nothing may be written until the whole text has been checked.
    EXPECT_FALSE(Services::LoadSettingsText(R"({"ads": {"rewarded": {"watchSeconds": 9}}, "device": {"reachability": 7}})"));
    EXPECT_EQ(Services::ads().behaviour(AdFormat::Rewarded).watchSeconds, 2);
}

TEST(ServiceSettingsTest, TheDevicesCultureBecomesTheDisplayCulture) {
    Runtime runtime;
    const struct {
        const char* tag;
        // Expected text for 12000.5. In the French entry the bytes C2 A0 are a no-break space in
        // UTF-8, and the literal is split after them because the zeros would otherwise be read as
        // part of the hexadecimal escape.
        const char* twelveThousandAndAHalf;
    } cases[] = {{"de-DE", "12.000,5"}, {"fr-FR", "12\xC2\xA0" "000,5"}, {"en-GB", "12,000.5"}, {"xx", "12,000.5"}};
    for (const auto& c : cases) {
        std::string error;
        ASSERT_TRUE(Services::LoadSettingsText(std::string(R"({"device": {"culture": ")") + c.tag + "\"}}", &error))
            << error;
        EXPECT_EQ(Services::device().culture, c.tag);
        const NumberCulture& culture = CurrentCulture();
        // The text is put together from the grouped whole number, the separator and a 5. For de-DE
        // that is "12.000" + "," + "5". The unknown tag xx gives the same form as en-GB.
        EXPECT_EQ(FormatN0(12000) + culture.decimalSeparator + "5", c.twelveThousandAndAHalf) << c.tag;
    }
    // Settings without a culture leave the one in force.
    ASSERT_TRUE(Services::LoadSettingsText(R"({"device": {"culture": "de"}})"));
    ASSERT_TRUE(Services::LoadSettingsText(R"({"device": {"apiLevel": 30}})"));
    EXPECT_EQ(CurrentCulture().decimalSeparator, ",");
    // The display culture outlives the runtime of a test, so it is set back to the default for
    // whatever runs next.
    SetCurrentCulture({});
}

TEST(ServiceSettingsTest, TheDeviceLanguageIsOneOfTheEnginesLanguages) {
    Runtime runtime;
    // The language belongs to the process and not to this Runtime, so it is kept here and restored
    // by the last SetDevice call.
    const std::string saved = Application::systemLanguage();
    ASSERT_TRUE(Services::LoadSettingsText(R"({"device": {"systemLanguage": "Japanese"}})"));
    EXPECT_EQ(Application::systemLanguage(), "Japanese");
    EXPECT_EQ(CurrentSystemLanguage(), SystemLanguage::Japanese);
    SystemLanguage parsed{};
    // Walks the numeric values from 0 up to Unknown and sends each through its name and back. A
    // language added after Unknown would not be covered by this loop.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        ASSERT_TRUE(TryParseSystemLanguage(SystemLanguageName(language), parsed)) << i;
        EXPECT_EQ(parsed, language);
    }
    // A name outside the known set is accepted by SetDevice and maps to Unknown when it is looked
    // up.
    Application::SetDevice(Application::deviceModel(), Application::operatingSystem(), "Klingon");
    EXPECT_EQ(CurrentSystemLanguage(), SystemLanguage::Unknown);
    Application::SetDevice(Application::deviceModel(), Application::operatingSystem(), saved);
}

TEST(ServiceSettingsTest, ACopyInTheDataFolderOverridesTheContentsFile) {
    const auto folder = std::filesystem::temp_directory_path() / ("zx-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "content");
    const auto saved = PersistentData::path();
    PersistentData::SetPath(folder / "data");
    std::filesystem::create_directories(folder / "data");
    // The data folder is still empty, so the choice falls on the content folder. That file does
    // not exist either, which shows that the path is returned without requiring it.
    EXPECT_EQ(Services::SettingsFile(folder / "content"), folder / "content" / "services.json");
    // The temporary stream is closed at the end of this statement, so the file is in place before
    // the next lookup.
    std::ofstream(folder / "data" / "services.json") << "{}";
    EXPECT_EQ(Services::SettingsFile(folder / "content"), folder / "data" / "services.json");
    PersistentData::SetPath(saved);
    std::filesystem::remove_all(folder);
}

TEST(ServiceSettingsTest, BadSettingsAreReportedWithTheReason) {
    Runtime runtime;
    std::string error;
    EXPECT_FALSE(Services::LoadSettingsText("{ not json", &error));
    EXPECT_FALSE(error.empty());
    // Emptied so that the check below cannot pass on the message of the first failure.
    error.clear();
    EXPECT_FALSE(Services::LoadSettingsText(R"({"ads": {"units": {"banner": 5}}})", &error));
    EXPECT_NE(error.find("service settings"), std::string::npos) << error;
    // A file that cannot be found is reported through the return value, just like text that cannot
    // be parsed.
    EXPECT_FALSE(Services::LoadSettings("/nonexistent/services.json", &error));
}

}  // namespace
}  // namespace engine
