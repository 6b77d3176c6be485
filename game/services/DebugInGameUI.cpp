/*
 * Runs an in-game panel that moves from a tapped button to a phrase input and then to command rows
 * and a list of logged problems. Awake wires the listeners and starts collecting log messages,
 * Start hides the views, and a one-second routine shows or hides the button as the observed canvas
 * group changes. A correct phrase leads through ShowAllPanels, which builds the rows; each row
 * hands its label and input text to RunCommand, which acts through the callbacks that Bus finds.
 * The views share one canvas, which has to be enabled before a view can be seen and is switched
 * off once none is open. Log entries gather from Awake on, so problems from before the unlock are
 * listed too.
 */
#include "game/services/DebugInGameUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "corvash/MathUtility.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Crypto.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Content.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/ServiceCore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/host/GameManager.h"
#include "game/host/PlayerDataComponent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"
#include "game/services/GameVersionInfo.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

// Averages over the whole window instead of one frame, and the window closes on the first frame
// that reaches UPDATE_INTERVAL. For example, 61 frames in 1.02 s give 59.8, which Text shows as
// "60fps". Until a window closes, currentFPS keeps its previous value. The counters are static, so
// all callers feed the same window.
void FPSCalculator::Update(float unscaledDeltaTime) {
    timePassed += unscaledDeltaTime;
    ++frameCount;
    if (timePassed >= UPDATE_INTERVAL) {
        currentFPS = static_cast<float>(frameCount) / timePassed;
        timePassed = 0;
        frameCount = 0;
    }
}

std::string FPSCalculator::Text() { return fmt::format("{:.0f}fps", currentFPS); }

void FPSCalculator::Reset() {
    timePassed = 0;
    frameCount = 0;
    currentFPS = 0;
}

// Old listeners are removed first, so initializing the same row twice does not run its action
// twice per click.
void DebugInGameUI_CommandPanel::Initialize(Parameter parameter) {
    if (buttonText) buttonText->text = parameter.ButtonText;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, action = std::move(parameter.OnButtonClick)] {
        // The input is read at the click, not at setup, so the action gets what is typed at that
        // moment. A row without an input field passes an empty string.
        if (action) action(inputField ? inputField->text() : std::string());
    });
}

// Replaces the text and the click listener together, so a reused row cannot open the content of
// its former entry. An empty onClick leaves the button without effect.
void DebugInGameUI_LogPanel::Initialize(const std::string& content, std::function<void()> onClick) {
    if (text) text->text = content;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([onClick = std::move(onClick)] {
        if (onClick) onClick();
    });
}

void DebugInGameUI_LogExpandPanel::Awake() {
    if (copyButton) copyButton->onClick.AddListener([this] { Copy(); });
    if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
}

// Puts the icon back to white because Copy leaves it green; otherwise a newly opened entry would
// look already copied.
void DebugInGameUI_LogExpandPanel::Show(const std::string& content) {
    gameObject().SetActive(true);
    if (text) text->text = content;
    if (copyIconImage) copyIconImage->color = engine::Color(1, 1, 1, 1);
}

void DebugInGameUI_LogExpandPanel::Copy() {
    engine::Services::clipboard().SetText(text ? text->text : std::string());
    if (copyIconImage) copyIconImage->color = engine::Color(0, 1, 0, 1);
}

// Deactivates itself before calling onClosed, because the callback set by DebugInGameUI checks
// which views are still active. In the other order this panel would count as open and the canvas
// would stay on.
void DebugInGameUI_LogExpandPanel::Close() {
    gameObject().SetActive(false);
    if (onClosed) onClosed();
}

// Copies just the configured references and settings. Run state such as the unlock flag, the
// collected logs, the lockout and the routine handle starts from its defaults. The log token must
// not be carried over either, since OnDestroy of the copy would then use a subscription it never
// made.
DebugInGameUI::DebugInGameUI(const DebugInGameUI& other)
    : engine::Behaviour(other),
      canvasGroupToObserve(other.canvasGroupToObserve),
      showButton(other.showButton),
      resetShowButtonDuration(other.resetShowButtonDuration),
      showButtonClickCountToShow(other.showButtonClickCountToShow),
      verifierInputField(other.verifierInputField),
      commandMainPanel(other.commandMainPanel),
      commandCloseButton(other.commandCloseButton),
      commandPanelPrefab(other.commandPanelPrefab),
      commandPanelParent(other.commandPanelParent),
      infoText(other.infoText),
      versionText(other.versionText),
      parameterText(other.parameterText),
      logMainPanel(other.logMainPanel),
      logCloseButton(other.logCloseButton),
      logPanelPrefab(other.logPanelPrefab),
      logPanelParent(other.logPanelParent),
      logExpandPanel(other.logExpandPanel),
      gameVersionInfo(other.gameVersionInfo),
      resItemList(other.resItemList),
      resItemMoney(other.resItemMoney),
      resItemDiamond(other.resItemDiamond),
      audioMixer(other.audioMixer) {}

// The strings are both the button texts and the keys RunCommand compares against, so a renamed or
// added label needs the same change there. The list is built once, and callers get a reference to
// it.
const std::vector<std::string>& DebugInGameUI::CommandLabels() {
    static const std::vector<std::string> labels = {
        "Time Scale", "No Ads", "Money", "Diamond", "Clear Quest", "Next Map", "All Res",
        "Toggle SFX", "Toggle BGM", "Toggle Ambience", "EXP", "Rewarded Ad", "Show Inst"};
    return labels;
}

// Accepts the text only if the number spans all of it: "1.5" gives 1.5, while "1,5" stops at the
// comma and is rejected, as are an empty text and a trailing space.
std::optional<float> DebugInGameUI::ParseTimeScale(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan", hence the isfinite test. NaN would pass both range
    // comparisons, since each of them is false for it.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0 || value > MAX_TIME_SCALE)
        return std::nullopt;
    return static_cast<float>(value);
}

// Parses into a long long and checks the range before narrowing, so the cast to int cannot lose
// digits. "2500" gives 2500; "0", "1.5" and "1000001" give no value, and a number too large even
// for long long is reported through ec.
std::optional<int> DebugInGameUI::ParseAmount(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 1 || value > MAX_AMOUNT) return std::nullopt;
    return static_cast<int>(value);
}

// Subscribes to the log here rather than at the unlock, so earlier messages are already held when
// the log panel first opens. The canvas stays off until a view needs it.
void DebugInGameUI::Awake() {
    canvas = GetComponent<engine::Canvas>();
    if (canvas) canvas->set_enabled(false);
    if (showButton) showButton->onClick.AddListener([this] { OnShowButtonClick(); });
    if (verifierInputField)
        verifierInputField->onSubmit.AddListener([this](const std::string& text) { OnVerifierSubmit(text); });
    if (commandCloseButton) commandCloseButton->onClick.AddListener([this] { CloseCommandPanel(); });
    if (logCloseButton) logCloseButton->onClick.AddListener([this] { HideLogPanel(); });
    if (logExpandPanel) logExpandPanel->onClosed = [this] { DisableCanvasIfNoViewOpen(); };
    logToken = engine::Debug::logMessageReceived() +=
        [this](const std::string& condition, const std::string& stack, engine::LogType type) {
            OnLogMessage(condition, stack, type);
        };
    logHooked = true;
}

// Puts the views into their hidden starting state. The observing routine may be started first
// because it waits a second before it touches a view. Without a canvasGroupToObserve it does not
// run, and the show button then stays hidden.
void DebugInGameUI::Start() {
    if (canvasGroupToObserve) StartCoroutine(ObserveRoutine());
    if (showButton) SetActive(&showButton->gameObject(), false);
    if (verifierInputField) SetActive(&verifierInputField->gameObject(), false);
    SetActive(commandMainPanel.get(), false);
    SetActive(logMainPanel.get(), false);
    if (logExpandPanel) SetActive(&logExpandPanel->gameObject(), false);
    if (versionText && gameVersionInfo) versionText->text = gameVersionInfo->VersionDisplayName;
}

void DebugInGameUI::Update() {
    // Frames are counted only while the command panel is open, the one place where the figure is
    // shown.
    if (commandMainPanel && commandMainPanel->activeSelf()) FPSCalculator::Update(engine::Time::unscaledDeltaTime());
    // A lockedUntil of 0 means no lock. Once the time has passed it is reset, so the input is
    // re-enabled once per lock and not on every frame.
    if (lockedUntil > 0 && !IsLockedOut()) {
        lockedUntil = 0;
        if (verifierInputField) verifierInputField->interactable = true;
    }
}

// The log listener captures this, so it has to be removed before the object goes away; a later
// message would otherwise call into a destroyed object. logHooked keeps a token that was never
// assigned from being used.
void DebugInGameUI::OnDestroy() {
    if (logHooked) engine::Debug::logMessageReceived() -= logToken;
    logHooked = false;
}

// Ignores null and skips a call that would change nothing. Callers that pass the address of a
// component's gameObject() must test the component first, because that expression already
// dereferences it.
void DebugInGameUI::SetActive(engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

// Tests each view's own active flag, so the answer does not depend on whether the canvas is
// enabled. A new view has to be added here, or the canvas may be switched off while it is open.
bool DebugInGameUI::AnyViewOpen() const {
    auto open = [](const engine::GameObject* o) { return o && o->activeSelf(); };
    return (showButton && open(&showButton->gameObject())) ||
           (verifierInputField && open(&verifierInputField->gameObject())) || open(commandMainPanel.get()) ||
           open(logMainPanel.get()) || (logExpandPanel && open(&logExpandPanel->gameObject()));
}

void DebugInGameUI::DisableCanvasIfNoViewOpen() {
    if (canvas && !AnyViewOpen()) canvas->set_enabled(false);
}

engine::Routine DebugInGameUI::ObserveRoutine() {
    // Real seconds: the panel itself may set the time scale to 0.
    co_await engine::WaitForSecondsRealtime{1};
    while (true) {
        if (canvasGroupToObserve && canvasGroupToObserve->interactable) {
            if (canvas) canvas->set_enabled(true);
            if (showButton) SetActive(&showButton->gameObject(), true);
        } else {
            // Leaving the observed screen withdraws the button and the phrase input but not the
            // command or log panel. If either of those is open, the canvas stays on.
            if (showButton) SetActive(&showButton->gameObject(), false);
            if (verifierInputField) SetActive(&verifierInputField->gameObject(), false);
            DisableCanvasIfNoViewOpen();
        }
        co_await engine::WaitForSecondsRealtime{1};
    }
}

// After the first unlock a single tap is enough to bring up the phrase input, but the phrase is
// still asked for.
void DebugInGameUI::OnShowButtonClick() {
    if (hasShownAllPanelsOnce) {
        ShowVerifier();
        return;
    }
    const float now = engine::Time::time();
    // The allowed gap is measured from the previous tap, not from the first of the series. With
    // the defaults of 3 seconds and 5 taps, taps at 0, 2, 4, 6 and 8 s open the input, while a
    // pause of 4 s starts again at 1. The very low initial showButtonLastClickedTime makes the
    // first tap start a series.
    if (now - showButtonLastClickedTime > resetShowButtonDuration)
        showButtonClickCount = 1;
    else
        ++showButtonClickCount;
    showButtonLastClickedTime = now;
    if (showButtonClickCount >= showButtonClickCountToShow) ShowVerifier();
}

void DebugInGameUI::ShowVerifier() {
    if (!verifierInputField) return;
    if (canvas) canvas->set_enabled(true);
    SetActive(&verifierInputField->gameObject(), true);
    // Reopening the input during a lockout must not make it usable again, so its state is taken
    // from the lock; Update enables it when the time is up.
    verifierInputField->interactable = !IsLockedOut();
    verifierInputField->Select();
}

bool DebugInGameUI::IsLockedOut() const { return lockedUntil > 0 && engine::Time::realtimeSinceStartup() < lockedUntil; }

// Answers false for any incomplete setup before deriving anything: panel disabled, no salt, an
// iteration count below 1, or a digest that is not hex for exactly 32 bytes, the output size of
// SHA-256. FromHex has to run before the size test, since it fills expected.
bool DebugInGameUI::Verify(const std::string& phrase) const {
    const engine::DeveloperPanelSettings& settings = engine::Services::developerPanel();
    std::vector<std::uint8_t> expected;
    if (!settings.enabled || settings.salt.empty() || settings.iterations < 1 ||
        !engine::Crypto::FromHex(settings.digest, expected) || expected.size() != 32)
        return false;
    const std::vector<std::uint8_t> derived =
        engine::Crypto::Pbkdf2HmacSha256(phrase, settings.salt, settings.iterations, expected.size());
    // A constant-time comparison does not reveal through its duration how many leading bytes
    // matched.
    return engine::Crypto::ConstantTimeEquals(derived, expected);
}

void DebugInGameUI::OnVerifierSubmit(const std::string& text) {
    // An empty submit, or one that arrives while the input is hidden, does not count as a failed
    // attempt.
    if (!verifierInputField || !verifierInputField->gameObject().activeSelf() || text.empty()) return;
    if (IsLockedOut()) return;
    if (Verify(text)) {
        // Only the count of wrong phrases is cleared. lockouts keeps its value, so a lock after a
        // successful entry still continues the doubling.
        failedAttempts = 0;
        // Empties the field so that the phrase is not still there when the input is next opened.
        verifierInputField->SetTextWithoutNotify(std::string());
        SetActive(&verifierInputField->gameObject(), false);
        ShowAllPanels();
        return;
    }
    if (++failedAttempts < MAX_FAILED_ATTEMPTS) return;
    failedAttempts = 0;
    // The first lock lasts 30 s, then 60, 120 and so on. The twelfth lasts 61440 s, and from the
    // thirteenth on the cap of 86400 s applies, because doubling again would give 122880.
    lockoutSeconds = lockouts == 0 ? FIRST_LOCKOUT_SECONDS : std::min(lockoutSeconds * 2, MAX_LOCKOUT_SECONDS);
    ++lockouts;
    lockedUntil = engine::Time::realtimeSinceStartup() + lockoutSeconds;
    verifierInputField->interactable = false;
}

// Looks for the manager until one is found and then keeps it. The result is null as long as the
// manager or its master system is missing, so callers test it and also test each callback before
// calling.
GameEvent* DebugInGameUI::Bus() {
    if (!gameManager) gameManager = engine::FindObjectOfType<GameManager>();
    return gameManager && gameManager->MasterSystem() ? gameManager->MasterSystem()->gameEvent.get() : nullptr;
}

// isAutoShowLog is set even if no log exists yet. ShowLogPanel then returns without opening
// anything, and the next warning or error opens the panel through OnLogMessage.
void DebugInGameUI::ShowAllPanels() {
    hasShownAllPanelsOnce = true;
    isAutoShowLog = true;
    ShowCommandPanel();
    ShowLogPanel();
    if (GameEvent* bus = Bus(); bus && bus->OnByteBrew_Event_DebugInGameUI) bus->OnByteBrew_Event_DebugInGameUI();
}

void DebugInGameUI::ShowCommandPanel() {
    if (!commandMainPanel) return;
    SetActive(commandMainPanel.get(), true);
    if (commandPanelParent) {
        // Rows are rebuilt on every opening, so the old ones are removed first; otherwise the list
        // would grow by a full set each time.
        for (const auto& child : commandPanelParent->children()) engine::Destroy(*child);
        if (commandPanelPrefab)
            for (const std::string& label : CommandLabels()) {
                auto& row = engine::Instantiate(*commandPanelPrefab, commandPanelParent.get());
                row.Initialize({label, [this, label](const std::string& text) { RunCommand(label, text); }});
            }
    }
    // Stops a routine left from an earlier opening, since the panel can be shown again without
    // having been closed and two routines would then update the texts. The reset drops frames
    // counted during the last opening.
    if (corUpdateEverySecond) StopCoroutine(corUpdateEverySecond);
    FPSCalculator::Reset();
    corUpdateEverySecond = StartCoroutine(UpdateEverySecond());
}

void DebugInGameUI::CloseCommandPanel() {
    if (corUpdateEverySecond) StopCoroutine(corUpdateEverySecond);
    // Clears the handle so that the next ShowCommandPanel does not try to stop a routine that has
    // already ended.
    corUpdateEverySecond = {};
    SetActive(commandMainPanel.get(), false);
}

// Writes the texts before the first wait, so they do not stay blank for a second after opening.
// Waiting in real time keeps them updating at time scale 0.
engine::Routine DebugInGameUI::UpdateEverySecond() {
    while (true) {
        UpdateTexts();
        co_await engine::WaitForSecondsRealtime{1};
    }
}

void DebugInGameUI::UpdateTexts() {
    GameEvent* bus = Bus();
    // The player data is requested until it is available and then kept, so the callback is not
    // asked again every second.
    if (!playerData && bus && bus->GetPlayerData) playerData = bus->GetPlayerData();
    if (playerData && infoText && commandMainPanel && commandMainPanel->activeSelf())
        infoText->text = corvash::MathUtility::SecondsToTimeString(static_cast<float>(playerData->playTime)) + ", " +
                         FPSCalculator::Text();
    if (bus && parameterText && bus->GetMax_InterstitialInterval && bus->GetMax_Interstitial1stDelay)
        parameterText->text = fmt::format("Inst interval: {}\nInst 1st delay: {}\n", bus->GetMax_InterstitialInterval(),
                                          bus->GetMax_Interstitial1stDelay());
}

// Goes from the player to its owning entity and that entity's collector, then leaves the actual
// increase to the bus callback. If any link is missing, nothing is credited.
void DebugInGameUI::Credit(ResItem* item, int amount) {
    GameEvent* bus = Bus();
    if (!bus || !item || !bus->GetPlayer || !bus->OnIncreaseCollectorItem) return;
    PlayerComponent* player = bus->GetPlayer();
    Entity* entity = player ? player->owner() : nullptr;
    ResCollectorComponent* collector = nullptr;
    if (entity && entity->TryGetComponent(collector)) bus->OnIncreaseCollectorItem(collector, item, amount);
}

void DebugInGameUI::ToggleMixer(const char* parameter) {
    float decibels = 0;
    if (!audioMixer || !audioMixer->GetFloat(parameter, decibels)) return;
    // Switches between -80 and 0 decibels and does not remember the former level: a parameter at
    // -12 goes to -80, and the next press takes it to 0, not back to -12.
    audioMixer->SetFloat(parameter, decibels > -80 ? -80.0f : 0.0f);
}

// Matches the label text exactly; an unknown label does nothing. Invalid numbers are dropped by
// the parsers, so the branches that use them have no range checks of their own.
void DebugInGameUI::RunCommand(std::string_view label, const std::string& text) {
    GameEvent* bus = Bus();
    if (label == "Time Scale") {
        if (auto scale = ParseTimeScale(text)) engine::Time::set_timeScale(*scale);
    } else if (label == "No Ads") {
        if (!bus) return;
        // One label serves both directions: the first press asks for a pause of one hour, and the
        // next press enables the ads again.
        isNoAds = !isNoAds;
        if (isNoAds) {
            if (bus->OnMax_DisableInterruptingAdsTemporarily)
                bus->OnMax_DisableInterruptingAdsTemporarily(TimeSpan::FromHours(1));
        } else if (bus->OnMax_EnableInterruptingAds) {
            bus->OnMax_EnableInterruptingAds();
        }
    } else if (label == "Money" || label == "Diamond") {
        if (auto amount = ParseAmount(text)) Credit(label == "Money" ? resItemMoney : resItemDiamond, *amount);
    } else if (label == "Clear Quest") {
        if (bus && bus->OnForceClearCurrentQuest) bus->OnForceClearCurrentQuest();
    } else if (label == "Next Map") {
        if (bus && bus->OnLoadNextMapGroup) bus->OnLoadNextMapGroup();
    } else if (label == "All Res") {
        if (auto amount = ParseAmount(text); amount && resItemList)
            for (ResItem* item : resItemList->resItems) Credit(item, *amount);
    } else if (label == "Toggle SFX") {
        ToggleMixer("SFXVolume");
    } else if (label == "Toggle BGM") {
        ToggleMixer("BGMVolume");
    } else if (label == "Toggle Ambience") {
        ToggleMixer("AmbienceVolume");
    } else if (label == "EXP") {
        // The experience feature is dormant: nothing owns the field, so this changes nothing in play.
        auto amount = ParseAmount(text);
        if (!amount || !bus || !bus->OnIncreasePlayerEXP) return;
        PlayerComponent* player = bus->GetPlayer ? bus->GetPlayer() : nullptr;
        Entity* entity = player ? player->owner() : nullptr;
        // Falls back to a default vector if there is no player entity or transform, so the
        // callback is still called with the amount.
        const engine::Vector3 position = entity && entity->transform ? entity->transform->position() : engine::Vector3();
        bus->OnIncreasePlayerEXP(*amount, position);
    } else if (label == "Rewarded Ad") {
        if (bus && bus->OnMax_ShowRewardedAds) bus->OnMax_ShowRewardedAds([] {});
    } else if (label == "Show Inst") {
        if (bus && bus->OnMax_ShowInterstitialAds) bus->OnMax_ShowInterstitialAds();
    }
}

// Keeps warnings, asserts, errors and exceptions, and ignores plain log lines. New entries go to
// the front, so cutting the list to MAX_LOGS_COUNT drops the oldest: the 21st message pushes out
// the first.
void DebugInGameUI::OnLogMessage(const std::string& condition, const std::string& stack, engine::LogType type) {
    if (type == engine::LogType::Log) return;
    logs.insert(logs.begin(), Log{condition, stack});
    if (logs.size() > static_cast<std::size_t>(MAX_LOGS_COUNT)) logs.resize(MAX_LOGS_COUNT);
    // A line logged while the panel is rebuilt is kept and shown at the next rebuild.
    if (isAutoShowLog && !showingLogs) ShowLogPanel();
}

void DebugInGameUI::ShowLogPanel() {
    // With nothing to list the panel is not opened, and an already open one is left as it is.
    if (logs.empty() || !logMainPanel) return;
    showingLogs = true;
    if (canvas) canvas->set_enabled(true);
    SetActive(logMainPanel.get(), true);
    if (logPanelParent) {
        for (const auto& child : logPanelParent->children()) engine::Destroy(*child);
        if (logPanelPrefab)
            for (const Log& log : logs) {
                const std::string content = log.Condition + "\n" + log.StackTrace;
                auto& panel = engine::Instantiate(*logPanelPrefab, logPanelParent.get());
                // The listener holds its own copy of the content, so a row still opens the right
                // text after its entry has been cut from logs.
                panel.Initialize(content, [this, content] {
                    if (logExpandPanel) logExpandPanel->Show(content);
                });
            }
    }
    showingLogs = false;
}

void DebugInGameUI::HideLogPanel() {
    SetActive(logMainPanel.get(), false);
    DisableCanvasIfNoViewOpen();
}

ZX_REGISTER(DebugInGameUI_CommandPanel, ZX_BASES(engine::Behaviour), button, buttonText, inputField);
ZX_REGISTER(DebugInGameUI_LogPanel, ZX_BASES(engine::Behaviour), text, button);
// onClosed is not in the list because it is a callback that DebugInGameUI assigns in Awake.
ZX_REGISTER(DebugInGameUI_LogExpandPanel, ZX_BASES(engine::Behaviour), text, copyButton, copyIconImage, closeButton);
// These are the same fields the copy constructor carries over; a new configurable field belongs in
// both lists.
ZX_REGISTER(DebugInGameUI, ZX_BASES(engine::Behaviour), canvasGroupToObserve, showButton, resetShowButtonDuration,
            showButtonClickCountToShow, verifierInputField, commandMainPanel, commandCloseButton, commandPanelPrefab,
            commandPanelParent, infoText, versionText, parameterText, logMainPanel, logCloseButton, logPanelPrefab,
            logPanelParent, logExpandPanel, gameVersionInfo, resItemList, resItemMoney, resItemDiamond, audioMixer);

}  // namespace game
