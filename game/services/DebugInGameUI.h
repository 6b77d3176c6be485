#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class AudioMixer;
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class InputField;
class Text;
class Transform;
enum class LogType;
}  // namespace engine

namespace game {

class GameManager;
class GameVersionInfo;
class ResItem;
class ResItemList;
struct GameEvent;
struct PlayerDataComponent;

// Frames per second over windows of at least UPDATE_INTERVAL seconds.
class FPSCalculator {
public:
    static constexpr float UPDATE_INTERVAL = 1.0f;
    static inline float timePassed = 0;
    static inline int frameCount = 0;
    static inline float currentFPS = 0;

    static void Update(float unscaledDeltaTime);
    // "{0:F0}fps".
    static std::string Text();
    static void Reset();
};

// One command row: its button runs the action with the row's input text.
class DebugInGameUI_CommandPanel : public engine::Behaviour {
public:
    struct Parameter {
        std::string ButtonText;
        std::function<void(const std::string&)> OnButtonClick;
    };

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::InputField> inputField;

    void Initialize(Parameter parameter);
};

class DebugInGameUI_LogPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> button;

    void Initialize(const std::string& content, std::function<void()> onClick);
};

class DebugInGameUI_LogExpandPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> copyButton;
    engine::Ref<engine::Image> copyIconImage;
    engine::Ref<engine::Button> closeButton;
    std::function<void()> onClosed;

    void Awake() override;
    void Show(const std::string& content);
    // Onto the device's clipboard; the log never leaves the device otherwise.
    void Copy();
    void Close();
};

// The hidden developer panel. Tapping the hidden button quickly enough times (shown while the
// observed screen is interactable) opens the pass-phrase input; the phrase unlocks the command
// and log panels for the rest of the run.
//
// The phrase is checked with PBKDF2-HMAC-SHA256 under the salt and iteration count of the
// settings file against the digest there; no digest lives in code, and with none configured (or
// the panel switched off there) nothing unlocks. After MAX_FAILED_ATTEMPTS wrong phrases the
// input is locked for FIRST_LOCKOUT_SECONDS of real time, twice as long at each further lock.
// Number inputs are read culture-invariant: the time scale must be finite and within
// [0, MAX_TIME_SCALE], amounts whole numbers within [1, MAX_AMOUNT]; anything else does nothing.
class DebugInGameUI : public engine::Behaviour {
public:
    static constexpr int MAX_LOGS_COUNT = 20;
    static constexpr int MAX_FAILED_ATTEMPTS = 5;
    static constexpr float FIRST_LOCKOUT_SECONDS = 30;
    static constexpr float MAX_LOCKOUT_SECONDS = 24 * 3600;
    static constexpr double MAX_TIME_SCALE = 10;
    static constexpr int MAX_AMOUNT = 1'000'000;

    struct Log {
        std::string Condition;
        std::string StackTrace;
    };

    engine::Ref<engine::CanvasGroup> canvasGroupToObserve;
    engine::Ref<engine::Button> showButton;
    float resetShowButtonDuration = 3;
    int showButtonClickCountToShow = 5;
    engine::Ref<engine::InputField> verifierInputField;
    engine::Ref<engine::GameObject> commandMainPanel;
    engine::Ref<engine::Button> commandCloseButton;
    engine::Ref<DebugInGameUI_CommandPanel> commandPanelPrefab;
    engine::Ref<engine::Transform> commandPanelParent;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::Text> parameterText;
    engine::Ref<engine::GameObject> logMainPanel;
    engine::Ref<engine::Button> logCloseButton;
    engine::Ref<DebugInGameUI_LogPanel> logPanelPrefab;
    engine::Ref<engine::Transform> logPanelParent;
    engine::Ref<DebugInGameUI_LogExpandPanel> logExpandPanel;
    GameVersionInfo* gameVersionInfo = nullptr;
    ResItemList* resItemList = nullptr;
    ResItem* resItemMoney = nullptr;
    ResItem* resItemDiamond = nullptr;
    engine::AudioMixer* audioMixer = nullptr;

    DebugInGameUI() = default;
    DebugInGameUI(const DebugInGameUI& other);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnShowButtonClick();
    void OnVerifierSubmit(const std::string& text);
    void CloseCommandPanel();
    void HideLogPanel();
    bool IsUnlocked() const { return hasShownAllPanelsOnce; }
    bool IsLockedOut() const;
    const std::vector<Log>& Logs() const { return logs; }
    // Runs the command of that label with the text, as its row's button does.
    void RunCommand(std::string_view label, const std::string& text);

    static std::optional<float> ParseTimeScale(std::string_view text);
    static std::optional<int> ParseAmount(std::string_view text);
    // The row labels in panel order.
    static const std::vector<std::string>& CommandLabels();

private:
    void ShowVerifier();
    bool Verify(const std::string& phrase) const;
    void ShowAllPanels();
    void ShowCommandPanel();
    void ShowLogPanel();
    void SetActive(engine::GameObject* object, bool active);
    void DisableCanvasIfNoViewOpen();
    bool AnyViewOpen() const;
    void OnLogMessage(const std::string& condition, const std::string& stack, engine::LogType type);
    engine::Routine ObserveRoutine();
    engine::Routine UpdateEverySecond();
    void UpdateTexts();
    GameEvent* Bus();
    void Credit(ResItem* item, int amount);
    void ToggleMixer(const char* parameter);

    engine::Canvas* canvas = nullptr;
    engine::Ref<GameManager> gameManager;
    int showButtonClickCount = 0;
    float showButtonLastClickedTime = -1e9f;
    bool hasShownAllPanelsOnce = false;
    bool isAutoShowLog = false;
    std::vector<Log> logs;
    PlayerDataComponent* playerData = nullptr;
    bool isNoAds = false;
    engine::RoutineHandle corUpdateEverySecond;
    engine::DelegateToken logToken{};
    bool logHooked = false;
    bool showingLogs = false;
    int failedAttempts = 0;
    int lockouts = 0;
    float lockoutSeconds = 0;
    float lockedUntil = 0;
};

}  // namespace game
