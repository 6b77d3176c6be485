/*
 * Answers application and device queries from one process-wide record with headless defaults,
 * which SetInfo and SetDevice overwrite. Link opening goes to a hook when one is set, and quitting
 * is a flag for others to poll.
 */
#include "engine/runtime/Application.h"

#include "engine/core/Debug.h"

namespace engine {
namespace {

struct AppState {
    int targetFrameRate = -1;
    std::string version = "1.0.0";
    std::string identifier = "com.Pellinor.Zarvex";
    std::string productName = "Zarvex";
    std::string language = "English";
    std::string model = "Headless";
    std::string os = "Linux";
    Delegate<void(const std::string&)> opener;
    bool quit = false;
};

// Built on first call, so it is ready even when another file's static initialiser asks for it.
AppState& A() {
    static AppState a;
    return a;
}

}  // namespace

int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::set_targetFrameRate(int fps) { A().targetFrameRate = fps; }
bool Application::isFocused() { return true; }
// The string getters return references into the live record, so a held reference shows the new
// text after SetInfo or SetDevice; copy it to keep the old value.
const std::string& Application::version() { return A().version; }
const std::string& Application::identifier() { return A().identifier; }
const std::string& Application::productName() { return A().productName; }
const std::string& Application::systemLanguage() { return A().language; }
const std::string& Application::deviceModel() { return A().model; }
const std::string& Application::operatingSystem() { return A().os; }
// Fixed, and independent of SetDevice: setting the os text to "Android" still reports LinuxPlayer
// here.
RuntimePlatform Application::platform() { return RuntimePlatform::LinuxPlayer; }

void Application::SetInfo(const std::string& version, const std::string& identifier, const std::string& productName) {
    A().version = version;
    A().identifier = identifier;
    A().productName = productName;
}

void Application::SetDevice(const std::string& model, const std::string& os, const std::string& language) {
    A().model = model;
    A().os = os;
    A().language = language;
}

void Application::OpenURL(const std::string& url) {
    // The log line is the fallback for an unset hook; with a hook set, nothing is logged here.
    if (A().opener)
        A().opener(url);
    else
        Debug::Log("Application: open " + url);
}

Delegate<void(const std::string&)>& Application::urlOpener() { return A().opener; }
// Ends nothing by itself, and no function here clears the flag again.
void Application::Quit() { A().quit = true; }
bool Application::quitRequested() { return A().quit; }

}  // namespace engine
